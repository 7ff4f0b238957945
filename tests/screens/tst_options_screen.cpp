// The states of "Optionen" and "Mein Lernstand" without a window: the
// record at a glance from a filled record, an empty record, the round size,
// practising a weak letter, the reset with the question that names what it
// forgets, carrying the record to a file and back with what the learner is
// told, and the save dialog's folders and typed names.
#include "support/fixture.h"

#include "platform/platform.h"
#include "record/learner_record.h"
#include "screens/options/options_screen.h"
#include "screens/options/record_transfer_screen.h"
#include "screens/options/save_dialog_state.h"
#include "screens/progress/progress_screen.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Fixture;

namespace {
// A moment in December 2026 in local time, the hour being 10 unless given. Expected texts such as
// "am 03.12.2026" come from these values; since they are local, the day shown does not shift with
// the time zone of the machine.
QDateTime day(int d, int hour = 10) { return QDateTime(QDate(2026, 12, d), QTime(hour, 0), Qt::LocalTime); }

// Stores the record that the expected numbers below are derived from: four unit results on three
// routes, two puzzles, six cards, seven exams, 13 answers and two settings. Each write is awaited,
// so everything is stored before a state reads it. A change here changes the texts expected in
// aFilledRecord and carryingTheRecord.
void fill(LearnerRecord &record)
{
    // Two results for one route: the unit's row must show the better one, 40 of 48, with its day.
    // The reset question counts this route once, while the import message counts both results.
    await(record.addUnitResult(UnitResult{"/level01_02", day(1), day(1), 30, 48}));
    await(record.addUnitResult(UnitResult{"/level01_02", day(3), day(3), 40, 48}));
    await(record.addUnitResult(UnitResult{"/level03_04", day(2), day(2), 48, 48}));
    await(record.addUnitResult(UnitResult{"/level01_01", day(2), day(2), 47, 48}));
    await(record.addPuzzleResult(PuzzleResult{"א", 2, day(4)}));
    await(record.addPuzzleResult(PuzzleResult{"ץ", 0, day(4)}));
    QList<CardBoxCard> cards;
    // The letters א to ו go into boxes 1, 2, 3, 1, 2, 3, so two cards lie in each. With 103 cards
    // in all, box 1 then shows 103 - 2 - 2 = 99.
    for (int i = 0; i < 6; ++i)
        cards.append(CardBoxCard{QString(QChar(0x05D0 + i)), "zahl", 1 + i % 3, {}, {}});
    await(record.saveCards(cards));
    // The score rises with the day, from 21 on the 1st to 27 on the 7th, so a score tells which
    // exam is listed. Seven are stored because the page shows five and must drop the two oldest.
    for (int d = 1; d <= 7; ++d)
        await(record.addExam(ExamResult{day(d), 20 + d, 30, 4, {}}));
    // ב wrong 4 times, ג 3, ד 2, ה 1, ו 1, ז 1; א right.
    const QList<QPair<QString, int>> wrong = {{"ב", 4}, {"ג", 3}, {"ד", 2}, {"ה", 1}, {"ו", 1}, {"ז", 1}};
    // One event per wrong answer: 4 + 3 + 2 + 1 + 1 + 1 = 12, and 13 with the right one below. Six
    // letters have errors, one more than the page lists. The last three tie at one, so the tests
    // rely only on the first two places.
    for (const auto &[letter, n] : wrong)
        for (int i = 0; i < n; ++i)
            await(record.addAnswer(AnswerEvent{letter, "hebr_buchstabe", "zahl", false, day(5)}));
    await(record.addAnswer(AnswerEvent{"א", "hebr_buchstabe", "zahl", true, day(5)}));
    // These two settings belong to the record and must go with it. They are stored here so that
    // the reset test can tell a forgotten setting from one that never existed.
    await(record.setSetting("zettelkasten_runde", "{\"cards\": []}"));
    await(record.setSetting("pruefung_letzte_ziehung", "[]"));
}

// The list of a save dialog, folders marked by a trailing slash.
QStringList namesOf(const QVariantList &entries)
{
    QStringList names;
    for (const QVariant &e : entries)
        names.append(e.toMap().value("name").toString() + (e.toMap().value("folder").toBool() ? "/" : ""));
    return names;
}

// Finds a unit's row by its title. An unknown title gives an empty map, whose values read as empty
// strings, so a renamed unit fails the comparison in the test instead of crashing it.
QVariantMap unitOf(const ProgressScreenState &s, const QString &title)
{
    for (const QVariant &u : s.units())
        if (u.toMap().value("title") == title)
            return u.toMap();
    return {};
}
} // namespace

// Each test fills its record first and opens a state on it afterwards, because the states read the
// record when they are opened or refreshed. Work on the record finishes in the event loop, so the
// tests wait for it or poll before they compare.
class TestOptionsScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Declared after dir, so it is destroyed first: the database is let go before the temporary
    // folder is removed.
    std::unique_ptr<LearnerRecord> record;

    // Returns once the state has finished reading. If that takes too long, the check marks the
    // test as failed but leaves only this helper, so the caller's next lines still run.
    void openOptions(OptionsScreenState &state)
    {
        state.setRecord(record.get());
        state.open();
        QTRY_VERIFY(!state.loading());
    }
    void openProgress(ProgressScreenState &state)
    {
        state.setRecord(record.get());
        state.refresh();
        QTRY_VERIFY(!state.loading());
    }

private slots:
    void init()
    {
        // Qt Test calls this before each test function and each data row. The file is named after
        // the function, so functions do not see each other's data, but the rows of one function
        // share a file. A row must therefore write whatever it reads, as cardsPerRound does.
        record = std::make_unique<LearnerRecord>(dir.filePath(QString("record-%1.db").arg(QTest::currentTestFunction())));
    }

    void aFilledRecord()
    {
        fill(*record);
        // The option form's 3er Oktaven: listed by its aspects, not under a unit's title.
        await(record->addUnitResult(UnitResult{"/levelmenu:zahl", day(6), day(6), 50, 54}));
        ProgressScreenState state;
        openProgress(state);

        QCOMPARE(state.units().size(), 15);
        QCOMPARE(state.units().last().toMap().value("title").toString(), QString("3er Oktaven: Wert"));
        // 50 / 54 is 92.6 %, shown as 93 %. This result adds a fifteenth row to the 14 units that
        // are listed even without a result.
        QCOMPARE(state.units().last().toMap().value("best").toString(), QString("50 von 54 (93 %)"));
        QCOMPARE(unitOf(state, "Hebr. Buchstabe - Zahl").value("best").toString(), QString("40 von 48 (83 %)"));
        QCOMPARE(unitOf(state, "Hebr. Buchstabe - Zahl").value("when").toString(), QString("am 03.12.2026"));
        QCOMPARE(unitOf(state, "Symbolik Blau - Hebr. Buchstabe").value("best").toString(), QString("48 von 48 (100 %)"));
        // 97.9 % is shown rounded, as the exam rounds.
        QCOMPARE(unitOf(state, "Hebr. Buchstabe - Lat. Buchstabe").value("best").toString(), QString("47 von 48 (98 %)"));
        // A unit without a result keeps its row and says so in place of a date.
        QCOMPARE(unitOf(state, "Hebr. Buchstabe - Name").value("when").toString(), QString("noch nicht abgeschlossen"));

        // The 27 are the 22 letters and the five final forms, each counted on its own; ץ is one of
        // the latter.
        QCOMPARE(state.puzzlesText(), QString("2 von 27 Buchstaben gelöst:"));
        QCOMPARE(state.solvedLetters(), QString("א ץ"));
        // Counted as the card box counts: the 43 cards never asked are in 1.
        QCOMPARE(state.cardBoxText(), QString("Fach 1: 99 · 2: 2 · 3: 2 · 4: 0 · 5: 0"));

        // The last five exams, the newest first.
        QCOMPARE(state.exams().size(), 5);
        QCOMPARE(state.exams().first().toMap().value("when").toString(), QString("07.12.2026"));
        QCOMPARE(state.exams().first().toMap().value("score").toString(), QString("27 von 30 richtig"));
        QCOMPARE(state.examsEmptyText(), QString());

        // The five letters most often wrong, each to practise in the card box.
        QCOMPARE(state.weakLetters().size(), 5);
        QCOMPARE(state.weakLetters().first().toMap().value("letter").toString(), QString("ב"));
        QCOMPARE(state.weakLetters().first().toMap().value("wrong").toString(), QString("4 × falsch"));
        // The index is the place in weakLetters(): 0 is ב with four errors, 1 is ג with three.
        // Both aspects are offered for practice although the stored answers and cards have only
        // "zahl".
        const QVariantMap practise = state.practiseProperties(1);
        QCOMPARE(practise.value("focusLetters").toStringList(), QStringList({"ג"}));
        QCOMPARE(practise.value("aspects").toStringList(), QStringList({"bedeutung", "zahl"}));
        // Five letters are listed, so 5 is one past the end; it gives an empty map.
        QVERIFY(state.practiseProperties(5).isEmpty());

        OptionsScreenState options;
        openOptions(options);
        // The question counts what is stored, not what the progress page shows: all seven exams
        // instead of five, and the six saved cards instead of 103. The four units are the three
        // routes from fill and "/levelmenu:zahl".
        QCOMPARE(options.resetQuestion(),
                 QString("Damit wird gelöscht:\n• die besten Ergebnisse von 4 Übungseinheiten\n• 2 gelöste Puzzles\n"
                         "• der Zettelkasten mit 6 Karten\n• 7 Prüfungen\n• 13 Antworten\n"
                         "Die Einstellungen „Karten pro Runde“ und „Ton“ bleiben. Das lässt sich nicht rückgängig machen."));
    }

    void anEmptyRecord()
    {
        ProgressScreenState state;
        openProgress(state);
        QCOMPARE(state.units().size(), 14);
        QCOMPARE(state.puzzlesText(), QString("Noch kein Puzzle gelöst."));
        // Without any saved card all 103 count as lying in box 1; the other boxes are still listed
        // with 0.
        QCOMPARE(state.cardBoxText(), QString("Noch keine Karte geübt.\nFach 1: 103 · 2: 0 · 3: 0 · 4: 0 · 5: 0"));
        QCOMPARE(state.examsEmptyText(), QString("Noch keine Prüfung abgelegt."));
        QCOMPARE(state.weakLettersEmptyText(), QString("Noch keine falschen Antworten."));
        OptionsScreenState options;
        openOptions(options);
        QCOMPARE(options.cardsPerRound(), 20);
        QVERIFY(options.resetQuestion().contains("• 0 Prüfungen"));
    }

    void cardsPerRound_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("10") << "10" << 10;
        QTest::newRow("30") << "30" << 30;
        // 25 is a number but not one of the sizes offered, so it falls back to the default of 20,
        // just as text does.
        QTest::newRow("damaged") << "25" << 20;
        QTest::newRow("text") << "viele" << 20;
    }

    void cardsPerRound()
    {
        QFETCH(QString, stored);
        QFETCH(int, shown);
        await(record->setSetting("karten_pro_runde", stored));
        OptionsScreenState state;
        openOptions(state);
        QCOMPARE(state.cardsPerRound(), shown);

        state.setCardsPerRound(15); // not offered: ignored
        QCOMPARE(state.cardsPerRound(), shown);
        // Picks an offered size that differs from the one shown, so that the write can be seen:
        // the row "30" changes to 10, the others to 30.
        state.setCardsPerRound(shown == 30 ? 10 : 30);
        // The setter does not wait for the write, so the stored value is read again and again
        // until the new one appears.
        QTRY_COMPARE(await(record->setting("karten_pro_runde", "")), QString(shown == 30 ? "10" : "30"));
    }

    // The reset forgets the record and the settings that belong to it, keeps
    // the round size, and the page shows the empty record.
    void reset()
    {
        fill(*record);
        await(record->setSetting("karten_pro_runde", "30"));
        OptionsScreenState state;
        openOptions(state);
        // The spy has to exist before resetRecord() is called, or it could miss the signal. wait()
        // below needs an emission that comes later from the event loop; one made inside
        // resetRecord() itself would not count.
        QSignalSpy done(&state, &OptionsScreenState::resetDone);
        state.resetRecord();
        QVERIFY(done.wait());
        // Polled, because the state may read the emptied record only after it has reported the
        // reset.
        QTRY_VERIFY(state.resetQuestion().contains("• der Zettelkasten mit 0 Karten"));
        QCOMPARE(state.cardsPerRound(), 30);
        ProgressScreenState progress;
        openProgress(progress);
        QCOMPARE(progress.cardBoxText(), QString("Noch keine Karte geübt.\nFach 1: 103 · 2: 0 · 3: 0 · 4: 0 · 5: 0"));
        QVERIFY(progress.exams().isEmpty());
        QVERIFY(progress.weakLetters().isEmpty());
        QCOMPARE(progress.puzzlesText(), QString("Noch kein Puzzle gelöst."));
        QCOMPARE(unitOf(progress, "Hebr. Buchstabe - Zahl").value("best").toString(), QString("–"));
        // Forgotten in the reset's own transaction: gone, not emptied.
        QCOMPARE(await(record->setting("zettelkasten_runde", "none")), QString("none"));
        // fill stored "[]", which differs from the default "none" given here. The default comes
        // back only if the setting itself is gone.
        QCOMPARE(await(record->setting("pruefung_letzte_ziehung", "none")), QString("none"));
    }

    // One long sequence on a single transfer state, where each step needs the one before: save,
    // save again onto the same file, reset, load, load again, then the files that must be refused.
    // Moving a step changes what the later messages and the count of loaded signals should be.
    void carryingTheRecord()
    {
        fill(*record);
        RecordTransferState transfer;
        transfer.setRecord(record.get());
        QSignalSpy loaded(&transfer, &RecordTransferState::loaded);
        // Nothing has created the folder "carried" yet, so this first save has to make it. The
        // garbage file further down is opened in the same folder and relies on that.
        const QString saved = dir.filePath("carried/" + RecordTransferState::fileNameFor(QDate(2026, 12, 15)));
        QVERIFY(saved.endsWith("/Korvalin-Lernstand-2026-12-15.db"));

        transfer.save(QUrl::fromLocalFile(saved));
        QVERIFY(transfer.busy());
        QTRY_VERIFY(!transfer.busy());
        QCOMPARE(transfer.message(), QString("Lernstand gesichert."));
        QCOMPARE(transfer.detail(), QDir::toNativeSeparators(saved));
        QVERIFY(!transfer.failed());

        // Saved again onto that file: asked first; "Abbrechen" keeps it, "Ersetzen" replaces it.
        const QDateTime written = QFileInfo(saved).lastModified();
        // The file exists now, so save() only asks. It is not busy and has written nothing until
        // confirmOverwrite() is called, which the unchanged modification time shows after the
        // cancel.
        transfer.save(QUrl::fromLocalFile(saved));
        QVERIFY(!transfer.busy());
        QCOMPARE(transfer.overwriteQuestion(),
                 QString("Die Datei „Korvalin-Lernstand-2026-12-15.db“ gibt es dort schon. Soll die Kopie sie ersetzen?"));
        transfer.cancelOverwrite();
        QCOMPARE(transfer.overwriteQuestion(), QString());
        QCOMPARE(QFileInfo(saved).lastModified(), written);
        transfer.save(QUrl::fromLocalFile(saved));
        transfer.confirmOverwrite();
        QCOMPARE(transfer.overwriteQuestion(), QString());
        QTRY_VERIFY(!transfer.busy());
        QCOMPARE(transfer.message(), QString("Lernstand gesichert."));

        // Emptied first, so that everything in the saved copy counts as new when it is loaded.
        await(record->reset());
        transfer.load(QUrl::fromLocalFile(saved));
        QTRY_VERIFY(!transfer.busy());
        // Here the units are counted by result: both results for "/level01_02" count, which gives
        // 4 from three routes.
        QCOMPARE(transfer.message(), QString("4 Einheiten, 13 Antworten, 2 Puzzles, 7 Prüfungen, 6 Karten übernommen."));
        QVERIFY(!transfer.failed());
        QCOMPARE(loaded.size(), 1);

        transfer.load(QUrl::fromLocalFile(saved));
        QTRY_VERIFY(!transfer.busy());
        QCOMPARE(transfer.message(), QString("Nichts Neues: alles aus dieser Datei ist schon in Deinem Lernstand."));
        QCOMPARE(loaded.size(), 1); // nothing to show anew

        QFile garbage(dir.filePath("carried/notes.db"));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(3000, 'n'));
        // Closed before loading, so that the bytes are on disk when the transfer reads them.
        garbage.close();
        transfer.load(QUrl::fromLocalFile(garbage.fileName()));
        QTRY_VERIFY(!transfer.busy());
        QCOMPARE(transfer.message(),
                 QString("Diese Datei ist kein Lernstand des Korvalin Trainers. Dein Lernstand ist unverändert."));
        QVERIFY(transfer.failed());
        QVERIFY(!transfer.detail().isEmpty());

        // The record in use, picked in either dialog: said plainly, nothing done.
        transfer.save(QUrl::fromLocalFile(record->path()));
        QTRY_VERIFY(!transfer.busy());
        QCOMPARE(transfer.message(), QString("Das ist die Datei, in der das Programm Deinen Lernstand gerade führt. "
                                             "Wähle einen anderen Namen oder Ordner für die Kopie."));
        QVERIFY(transfer.failed());
        transfer.load(QUrl::fromLocalFile(record->path()));
        QTRY_VERIFY(!transfer.busy());
        QCOMPARE(transfer.message(), QString("Das ist die Datei, in der das Programm Deinen Lernstand gerade führt; "
                                             "sie ist schon geladen. Wähle eine gesicherte Kopie."));
        QVERIFY(transfer.failed());
        // Still the one signal from the first import: neither the repeated load nor the two
        // refused ones emitted another.
        QCOMPARE(loaded.size(), 1);
    }

    // The dialogs open in the learner's documents, not the program's data folder.
    void dialogsStartInTheDocuments()
    {
        QCOMPARE(RecordTransferState::folder().toLocalFile(), Platform::learnerDocumentsFolder());
        QVERIFY(Platform::learnerDocumentsFolder() != Platform::appDataFolder());
    }

    // What the learner types in "Dateiname", shown the folder
    // /home/lea/Dokumente, whose home is /home/lea.
    void typedNameResolves_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file"); // empty: names no file
        const QString docs = "/home/lea/Dokumente/";
        QTest::newRow("bare name") << "mein" << docs + "mein.db";
        QTest::newRow("name with .db") << "mein.db" << docs + "mein.db";
        QTest::newRow("spaces around") << "  mein.db " << docs + "mein.db";
        QTest::newRow("a file type of its own") << "mein.sqlite" << docs + "mein.sqlite";
        // The text after the last dot, "2026", is not taken for a file type, so ".db" is appended.
        // "sqlite" in the row above is taken for one and stays.
        QTest::newRow("a date is no file type") << "Lernstand 15.12.2026" << docs + "Lernstand 15.12.2026.db";
        QTest::newRow("file type deleted") << "Korvalin-Lernstand-2026-12-15." << docs + "Korvalin-Lernstand-2026-12-15.db";
        QTest::newRow("absolute path") << "/tmp/x/mein.db" << "/tmp/x/mein.db";
        QTest::newRow("absolute, no type") << "/tmp/x/mein" << "/tmp/x/mein.db";
        QTest::newRow("~/ path") << "~/mein.db" << "/home/lea/mein.db";
        QTest::newRow("~/ path with folders") << "~/Sicherungen/mein" << "/home/lea/Sicherungen/mein.db";
        QTest::newRow("~ inside a name") << "~mein" << docs + "~mein.db";
        QTest::newRow("name with a folder part") << "Sicherungen/mein.db" << docs + "Sicherungen/mein.db";
        QTest::newRow("folder above") << "../mein" << "/home/lea/mein.db";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blank") << "   " << "";
        // The rows from here on name a folder or nothing at all. They resolve to an empty string,
        // never to a file called just ".db".
        QTest::newRow("a folder only") << "Sicherungen/" << "";
        QTest::newRow("the root") << "/" << "";
        QTest::newRow("home only") << "~" << "";
        QTest::newRow("folder above only") << ".." << "";
    }

    void typedNameResolves()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        // The folder shown and the home folder are passed in, so the result does not depend on the
        // machine or on these folders existing.
        QCOMPARE(SaveDialogState::resolve(typed, "/home/lea/Dokumente", "/home/lea"), file);
    }

    // Moving through folders keeps the typed name; a typed folder opens;
    // "Sichern" chooses the file in the folder shown.
    void saveDialogMovesThroughFolders()
    {
        QTemporaryDir root;
        const QString documents = root.filePath("Dokumente");
        // mkpath also makes "Dokumente" itself. The mixed case matters: "alt" must be listed
        // before "Sicherungen", although capitals come first by character code.
        for (const char *folder : {"Dokumente/Sicherungen", "Dokumente/alt", "Dokumente/.versteckt"})
            QVERIFY(QDir(root.path()).mkpath(folder));
        // Both files are empty, so the list can tell a saved record from other files only by its
        // name.
        for (const char *file : {"Dokumente/Lernstand-Mai.db", "Dokumente/Notizen.txt"}) {
            QFile f(root.filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        SaveDialogState dialog;
        // Makes the temporary folder the home, so that "~/" further down leads there and not to
        // the real home of whoever runs the test.
        dialog.setHome(root.path());
        QSignalSpy chosen(&dialog, &SaveDialogState::chosen);
        const QString suggested = RecordTransferState::fileNameFor(QDate(2026, 12, 15));
        dialog.start(QUrl::fromLocalFile(documents), suggested);
        QCOMPARE(dialog.folderShown(), QDir::toNativeSeparators(documents));
        // Folders first, then saved records; hidden folders and other files are left out.
        QCOMPARE(namesOf(dialog.entries()), QStringList({"alt/", "Sicherungen/", "Lernstand-Mai.db"}));
        QCOMPARE(dialog.listNote(), QString());
        // The length without ".db": 32 characters in the suggested name give 29.
        QCOMPARE(dialog.stemLength(), int(suggested.size() - 3));
        QVERIFY(dialog.canSave());

        // The index counts through the whole list, folders first: 0 is "alt", 1 "Sicherungen", 2
        // the saved record. Opening a folder leaves the name alone; opening a record takes over
        // its name.
        dialog.openEntry(1);
        QCOMPARE(dialog.folderShown(), QDir::toNativeSeparators(documents + "/Sicherungen"));
        QCOMPARE(dialog.name(), suggested);
        QVERIFY(dialog.canSave());
        QCOMPARE(dialog.listNote(), QString("Hier liegen keine Ordner und keine gesicherten Lernstände."));
        dialog.setName("mein");
        dialog.goUp();
        QCOMPARE(dialog.folderShown(), QDir::toNativeSeparators(documents));
        QCOMPARE(dialog.name(), QString("mein"));
        dialog.openEntry(2); // a saved record: its name, in the same folder
        QCOMPARE(dialog.name(), QString("Lernstand-Mai.db"));
        QCOMPARE(dialog.folderShown(), QDir::toNativeSeparators(documents));
        dialog.openEntry(3); // none such
        QCOMPARE(dialog.name(), QString("Lernstand-Mai.db"));

        // A folder's name opens it, and the suggested name comes back.
        dialog.setName("Sicherungen");
        QVERIFY(dialog.canSave());
        // The name matches a folder in the one shown, so accepting moves there and chooses
        // nothing. As a plain file name it would have become "Sicherungen.db".
        dialog.accept();
        QCOMPARE(dialog.folderShown(), QDir::toNativeSeparators(documents + "/Sicherungen"));
        QCOMPARE(dialog.name(), suggested);
        QCOMPARE(chosen.size(), 0);
        dialog.setName("~/");
        dialog.accept();
        QCOMPARE(dialog.folderShown(), QDir::toNativeSeparators(QDir::cleanPath(root.path())));
        QCOMPARE(chosen.size(), 0);

        // Relative to the folder shown, which is the home since the step before. The missing ".db"
        // is added in the URL that is handed out.
        dialog.setName("Dokumente/Sicherungen/mein");
        dialog.accept();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).toUrl(), QUrl::fromLocalFile(documents + "/Sicherungen/mein.db"));

        // No such folder exists, and the trailing slash leaves no file name, so there is neither a
        // folder to open nor a file to save.
        dialog.setName("Neu/");
        QVERIFY(!dialog.canSave());
        QCOMPARE(dialog.hint(), QString("Gib hinter dem Ordner noch einen Namen für die Datei ein."));
        dialog.setName(" ");
        QVERIFY(!dialog.canSave());
        QCOMPARE(dialog.hint(), QString("Gib einen Namen für die Datei ein."));
        dialog.accept();
        QCOMPARE(chosen.size(), 1);

        // Up to the root and no further.
        for (int i = 0; i < 64 && dialog.canGoUp(); ++i)
            dialog.goUp();
        // The loop stops after 64 steps at the latest, so a canGoUp() that stayed true would fail
        // here instead of running forever.
        QVERIFY(!dialog.canGoUp());
        QVERIFY(QDir(QDir::fromNativeSeparators(dialog.folderShown())).isRoot());

        // A folder that is not there yet is said so; saving there makes it.
        dialog.start(QUrl::fromLocalFile(root.filePath("neu")), suggested);
        QCOMPARE(dialog.listNote(), QString("Diesen Ordner gibt es noch nicht; er wird beim Sichern angelegt."));
        QVERIFY(dialog.entries().isEmpty());
        // A missing folder does not keep the dialog from choosing a file in it; the dialog only
        // hands out the URL.
        dialog.accept();
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen.at(1).at(0).toUrl(), QUrl::fromLocalFile(root.filePath("neu/") + suggested));
    }

    void summaryNamesWhatWasAdded_data()
    {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QString>("summary");
        // Each count of 1 needs its singular form. The order is units, answers, puzzles, exams,
        // cards.
        QTest::newRow("one of each") << QList<int>{1, 1, 1, 1, 1}
                                     << "1 Einheit, 1 Antwort, 1 Puzzle, 1 Prüfung, 1 Karte übernommen.";
        // Kinds of which nothing was added are left out of the sentence.
        QTest::newRow("cards only") << QList<int>{0, 0, 0, 0, 12} << "12 Karten übernommen.";
    }

    void summaryNamesWhatWasAdded()
    {
        QFETCH(QList<int>, counts);
        QFETCH(QString, summary);
        RecordTransfer result;
        result.added = {counts[0], counts[1], counts[2], counts[3], counts[4]};
        QCOMPARE(RecordTransferState::summaryOf(result), summary);
    }
};

// Runs with a QCoreApplication and its event loop, which the waiting needs, but without a window
// system, so the states tested here must not need one.
QTEST_GUILESS_MAIN(TestOptionsScreen)
#include "tst_options_screen.moc"
