// Runs every tst_*.qml here against the real Korvalin module.
#include "game/card_box.h"
#include "game/game.h"
#include "globals/global_enums.h"
#include "layout_probe.h"
#include "game/stroke_data.h"
#include "models/game_model.h"
#include "models/sublevel_screen_model.h"
#include "platform/platform.h"
#include "platform/tasks.h"
#include "app/record_notice.h"
#include "record/learner_record.h"
#include "record_fixtures.h"
#include "support/fixture.h"
#include "widgets/course_fonts.h"
#include "widgets/layout_mode.h"

#include <QAccessible>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <functional>

Q_IMPORT_QML_PLUGIN(KorvalinPlugin)

// Reads the C++ records that routes hand to screens, for the QML tests.
class Probe : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE QStringList taskAspects(const QVariant &model) const { return model.value<GameModel>().taskAspects; }
    Q_INVOKABLE QStringList answerAspects(const QVariant &model) const { return model.value<GameModel>().answerAspects; }
    Q_INVOKABLE bool isGameModel(const QVariant &model) const { return model.metaType() == QMetaType::fromType<GameModel>(); }
    // How many units' Games are being generated now.
    Q_INVOKABLE int gamesGenerating() const { return Game::generating(); }
    // A letter's value of an aspect key, as the letter database holds it.
    Q_INVOKABLE QString letterValue(const QString &letter, const QString &aspect) const
    {
        const Value value = Tasks::runBlocking(gDB().fetchAdditionalTask(
            letter, getAlephbetDBColObj(QStringLiteral("hebr_buchstabe")), getAlephbetDBColObj(aspect)));
        return value.value_or(QString());
    }
    // A letter's strokes as the course draws them: [[[x, y], ...], ...] in font units.
    Q_INVOKABLE QVariantList strokesOf(const QString &letter) const
    {
        QVariantList strokes;
        for (const Stroke &s : StrokeData::of(letter)) {
            QVariantList points;
            for (const QPointF &p : s)
                points.append(QVariant(QVariantList{p.x(), p.y()}));
            strokes.append(QVariant(points));
        }
        return strokes;
    }
    // Runs an action through the accessibility interface, as a screen reader
    // does ("Press", "Toggle"); false when the item does not offer it.
    Q_INVOKABLE bool accessibleAction(QObject *item, const QString &action) const
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(item);
        QAccessibleActionInterface *actions = face ? face->actionInterface() : nullptr;
        if (!actions || !actions->actionNames().contains(action))
            return false;
        actions->doAction(action);
        return true;
    }
    // The names a screen reader meets under `item`, in its order.
    Q_INVOKABLE QStringList accessibleNames(QObject *item) const
    {
        QStringList names;
        std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *face) {
            if (!face)
                return;
            if (const QString name = face->text(QAccessible::Name); !name.isEmpty())
                names.append(name);
            for (int i = 0; i < face->childCount(); ++i)
                walk(face->child(i));
        };
        walk(QAccessible::queryAccessibleInterface(item));
        return names;
    }
    // Shows a notice as the record would raise it.
    Q_INVOKABLE void raiseNotice(QObject *notice, const QString &text, const QString &detail) const
    {
        qobject_cast<RecordNotice *>(notice)->add(text, detail);
    }
    // Fills the program's record as RecordFixtures does ("due", "done", "full"), now.
    Q_INVOKABLE bool fillRecord(const QString &kind) const
    {
        return Tasks::runBlocking(RecordFixtures::fill(learnerRecord(), kind, QDateTime::currentDateTime()));
    }
    // Makes a folder (and those above it) for a file dialog to move through.
    Q_INVOKABLE bool makeFolder(const QString &path) const { return QDir().mkpath(path); }
    // Empties the program's record.
    Q_INVOKABLE bool resetRecord() const { return Tasks::runBlocking(learnerRecord().reset()); }
    // The letters and aspects of the stored cards due now, "letter/aspect", sorted.
    Q_INVOKABLE QStringList dueCards() const
    {
        QStringList keys;
        const QDateTime now = QDateTime::currentDateTime();
        for (const CardBoxCard &c : Tasks::runBlocking(learnerRecord().cardBox()))
            if (CardBox::isDue({c.letter, c.aspect, c.compartment, c.lastAsked, c.due}, now))
                keys.append(c.letter + u'/' + c.aspect);
        keys.sort();
        return keys;
    }
    Q_INVOKABLE QVariantList sublevels(const QVariant &list) const
    {
        QVariantList out;
        for (const SublevelScreenModel &m : list.value<QList<SublevelScreenModel>>())
            out.append(QVariantMap{{"title", m.title}, {"routeName", m.routeName}, {"color", QColor::fromRgba(m.color)}});
        return out;
    }
};

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        registerCourseFonts();
        LayoutMode::instance()->setOs(QStringLiteral("linux"));
        // Pages that play a mobile system copy files into the app's folders:
        // keep those copies inside this run, never in the user's folders.
        Platform::setDocumentsFolder(m_folders.filePath(QStringLiteral("documents")));
        Platform::setExternalStorageFolder(m_folders.filePath(QStringLiteral("external")));
        Platform::setAppDataFolder(m_folders.filePath(QStringLiteral("appdata")));
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("probe"), &m_probe);
        engine->rootContext()->setContextProperty(QStringLiteral("layoutProbe"), &m_layoutProbe);
        engine->rootContext()->setContextProperty(
            QStringLiteral("fixtureScreens"), QUrl::fromLocalFile(Fixture::sourceFolder() + QStringLiteral("/tests/qml/fixtures/screens/")));
    }

    // A page's readings may still be queued when the last test of a file
    // ends; the leak checker would report their coroutines.
    void cleanupTestCase() { Fixture::waitForQuietQueues(); }

private:
    Probe m_probe;
    LayoutProbe m_layoutProbe;
    QTemporaryDir m_folders;
};

int main(int argc, char **argv)
{
    Setup setup;
    // Without -input: every tst_*.qml beside this file.
    const QByteArray tests = QFile::encodeName(Fixture::sourceFolder() + QStringLiteral("/tests/qml"));
    return quick_test_main_with_setup(argc, argv, "korvalin", tests.constData(), &setup);
}

#include "tst_qml.moc"
