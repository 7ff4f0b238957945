/*
 * Backs the course's start page with its texts, the tables for its buttons and the state of the
 * course documents. The document state stays in one CourseDocuments child: the getters read
 * through to it, and the constructor passes its change signals on, so nothing is copied here that
 * could fall out of step. Preparing the documents begins during construction, and on Android the
 * page shows a loading view until the copies are there or a notice is set.
 */
#include "training_levels_overview.h"

#include "platform/platform.h"

#include <QColor>
#include <QVariantMap>

TrainingLevelsOverviewState::TrainingLevelsOverviewState(QObject *parent)
    : QObject(parent), m_documents(new CourseDocuments(this))
{
    // showsLoadingView() is worked out from pdfFilesCopied and copyNotice, so a change of either
    // must announce it as well. Without the second signal a QML binding would stay on the loading
    // view after the copy had ended.
    connect(m_documents, &CourseDocuments::pdfFilesCopiedChanged, this, [this] {
        emit pdfFilesCopiedChanged();
        emit showsLoadingViewChanged();
    });
    connect(m_documents, &CourseDocuments::copyNoticeChanged, this, [this] {
        emit copyNoticeChanged();
        emit showsLoadingViewChanged();
    });
    connect(m_documents, &CourseDocuments::androidSDKversionChanged, this,
            &TrainingLevelsOverviewState::androidSDKversionChanged);
    // Comes after the connections, so that a signal sent while start() is still running already
    // reaches the page.
    initState();
}

void TrainingLevelsOverviewState::initState() { m_documents->start(); }

bool TrainingLevelsOverviewState::showsLoadingView() const
{
    // Either a finished copy or a notice ends the waiting. On the other systems this is false from
    // the beginning, whatever the documents do.
    return Platform::osKind() == Platform::OsKind::Android && !m_documents->pdfFilesCopied()
           && m_documents->copyNotice().isEmpty();
}

QVariantList TrainingLevelsOverviewState::levels() const
{
    struct Level
    {
        // Written as alpha, red, green, blue: 0x99FFDD33 is alpha 153 of 255 (60 percent), red
        // 255, green 221, blue 51.
        QRgb color;
        const char *routeName;
        QString tableText;
    };
    // Levels 1 to 3 join their parts with an en dash, level 4 with a hyphen.
    const Level table[] = {
        {0x99CFD8DC, "/level01_overview", QStringLiteral("Hebr. Buchstaben – lat. Buchstaben – Zahl")},
        {0x99FFDD33, "/level02_overview", QStringLiteral("Hebr. Buchstaben – Schreibweise – Name – Bedeutung")},
        {0x99FFA304, "/level03_overview", QStringLiteral("Hebr. Buchstaben – Symbolik in rot und blau")},
        {0x99449E00, "/level04", QStringLiteral("Hebr. Buchstaben - Puzzlespiel")},
    };
    QVariantList levels;
    // The number comes from the row's place in the table, the route from the row itself. Moving a
    // row therefore renumbers its level and label but leaves its route as it was.
    int number = 1;
    for (const Level &level : table) {
        // fromRgba() keeps the alpha byte; building a QColor straight from the QRgb would drop it
        // and make the buttons opaque.
        levels.append(QVariantMap{
            {QStringLiteral("number"), number},
            {QStringLiteral("label"), QStringLiteral("Level %1").arg(number)},
            {QStringLiteral("color"), QColor::fromRgba(level.color)},
            {QStringLiteral("routeName"), QString::fromLatin1(level.routeName)},
            {QStringLiteral("tableText"), level.tableText},
        });
        ++number;
    }
    return levels;
}

QVariantList TrainingLevelsOverviewState::menus()
{
    const auto menu = [](const QString &label, QRgb color, const QString &route, const QString &objectName) {
        return QVariantMap{{QStringLiteral("label"), label},
                           {QStringLiteral("color"), QColor::fromRgba(color)},
                           {QStringLiteral("routeName"), route},
                           {QStringLiteral("objectName"), objectName}};
    };
    return {
        // The option form's indigo at the level buttons' transparency.
        menu(QStringLiteral("Training/Prüfung"), 0x995C6BC0, QStringLiteral("/levelmenu"),
             QStringLiteral("trainingMenuButton")),
        // The puzzle's green: writing, like the puzzle, practises one letter at a time.
        menu(QStringLiteral("Schreiben"), 0x99449E00, QStringLiteral("/writing"), QStringLiteral("writingMenuButton")),
        // The first level's grey-blue: reading words is where the letters begin.
        menu(QStringLiteral("Wörter"), 0x9990A4AE, QStringLiteral("/words"), QStringLiteral("wordsMenuButton")),
    };
}

QString TrainingLevelsOverviewState::title() { return QStringLiteral("Training-Level"); }

QString TrainingLevelsOverviewState::firstParagraph()
{
    return QStringLiteral("Dieser Kurs umfasst aktuell vier Level, um die verschiedenen Aspekte der hebräischen "
                          "Buchstaben zu üben. Die Level beinhalten folgende Zuordnungs-Abfragen:");
}

QString TrainingLevelsOverviewState::secondParagraph()
{
    return QStringLiteral("In Level 1-3 sind die Abfragen in jeweils 3 Oktaven gegliedert. Jede neue Oktave beginnt mit "
                          "dem letzten Buchstaben der Voroktave und wird 1x wiederholt, bevor eine neue Oktave beginnt.");
}

QStringList TrainingLevelsOverviewState::linkParagraph()
{
    // Texts and links alternate, so the links sit at indexes 1 and 3, in the order of documents 0
    // and 1. The blanks around each "hier" belong to the neighbouring texts.
    return {QStringLiteral("Zur Unterstützung findest Du "), QStringLiteral("hier"),
            QStringLiteral(" eine Anleitung zu dieser Lern-App und "), QStringLiteral("hier"),
            QStringLiteral(" die Gesamtübersicht der hebr. Buchstaben samt Merkmalen.")};
}

QStringList TrainingLevelsOverviewState::sheetLinkParagraph()
{
    return {QStringLiteral("Zum Schreiben mit dem Stift findest Du "), QStringLiteral("hier"),
            QStringLiteral(" ein Schreibblatt zum Ausdrucken.")};
}

QString TrainingLevelsOverviewState::readyText() { return QStringLiteral("Bist Du bereit? Los geht’s!"); }

// The index goes on unchanged, so its meaning is the one openDocument() gives it; 2 reaches the
// writing sheet.
void TrainingLevelsOverviewState::openDocumentLink(int index) { m_documents->openDocument(index); }
