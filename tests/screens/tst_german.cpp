// What Qt itself writes reads German once the program has started: the
// standard buttons of its dialogs, the file dialog's labels, and dates as
// the file dialog lists them.
#include "app/german.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <memory>

class TestGerman : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QStringList missing = German::use(*QCoreApplication::instance());
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("Qt's German catalogues missing (qt6-translations-l10n): ")
                                               + missing.join(u' ')));
    }

    void qtTexts_data()
    {
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("english");
        QTest::addColumn<QString>("german");
        // Standard buttons of every Qt dialog, from Qt's catalogue.
        QTest::newRow("cancel") << QByteArray("QPlatformTheme") << QByteArray("Cancel") << QStringLiteral("Abbrechen");
        QTest::newRow("open") << QByteArray("QPlatformTheme") << QByteArray("Open") << QStringLiteral("Öffnen");
        // Qt Quick's file dialog (qsTr in FileDialog.qml): filled in by us.
        QTest::newRow("file name") << QByteArray("FileDialog") << QByteArray("File name") << QStringLiteral("Dateiname");
    }

    void qtTexts()
    {
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, english);
        QFETCH(QString, german);
        QCOMPARE(QCoreApplication::translate(context.constData(), english.constData()), german);
    }

    // A real control and the file dialog's own way of showing a date.
    void throughQml()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import QtQuick.Controls.Basic
            DialogButtonBox {
                standardButtons: DialogButtonBox.Cancel
                function cancelText() { return standardButton(DialogButtonBox.Cancel).text }
                function modified() { return Qt.formatDateTime(new Date(2026, 11, 17, 22, 31)) }
            }
        )", QUrl());
        std::unique_ptr<QObject> box(component.create());
        QVERIFY2(box, qPrintable(component.errorString()));
        QVariant cancel, modified;
        QVERIFY(QMetaObject::invokeMethod(box.get(), "cancelText", Q_RETURN_ARG(QVariant, cancel)));
        QCOMPARE(cancel.toString(), QStringLiteral("Abbrechen"));
        QVERIFY(QMetaObject::invokeMethod(box.get(), "modified", Q_RETURN_ARG(QVariant, modified)));
        QCOMPARE(modified.toString(), QStringLiteral("17.12.26 22:31"));
    }
};

QTEST_MAIN(TestGerman)
#include "tst_german.moc"
