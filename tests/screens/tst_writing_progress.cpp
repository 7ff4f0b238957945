// What the learner writes, through the states that show it: the writing
// page stores each judged attempt, the chart lays the letters out as the
// octave chart and ticks those written right from memory, and a letter's
// view counts the writing beside the other aspects.
#include "support/fixture.h"

#include "game/card_box.h"
#include "record/learner_record.h"
#include "screens/progress/letter_progress_state.h"
#include "screens/writing/writing_chart.h"
#include "screens/writing/writing_screen.h"

#include <QFile>
#include <QTest>

using namespace Fixture;

namespace {
const QDateTime kNow(QDate(2026, 3, 2), QTime(10, 0));

void write(WritingScreenState &page, const Strokes &strokes)
{
    for (const Stroke &s : strokes) {
        page.press(WritingInk::toShare(s.first()));
        for (const QPointF &p : s.mid(1))
            page.move(WritingInk::toShare(p));
        page.release();
    }
}

QStringList lettersOf(const QVariant &row)
{
    QStringList letters;
    for (const QVariant &cell : row.toMap().value("cells").toList())
        letters.append(cell.toMap().value("letter").toString());
    return letters;
}
} // namespace

class TestWritingProgress : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    int files = 0;
    std::unique_ptr<LearnerRecord> record;

    std::unique_ptr<WritingChartState> readChart()
    {
        auto chart = std::make_unique<WritingChartState>();
        chart->setRecord(record.get());
        chart->refresh();
        [&] { QTRY_VERIFY(chart->view() != WritingChartState::View::Loading); }();
        return chart;
    }

    QVariantMap cellOf(const WritingChartState &chart, const QString &letter)
    {
        for (const QVariant &row : chart.rows())
            for (const QVariant &cell : row.toMap().value("cells").toList())
                if (cell.toMap().value("letter") == letter)
                    return cell.toMap();
        return {};
    }

private slots:
    void initTestCase()
    {
        const QString letters = dir.filePath("letters.db");
        QVERIFY(QFile::copy(assetFolder() + "/KorvalinTrainerDB.db", letters));
        useDatabase(letters);
    }
    void init() { record = std::make_unique<LearnerRecord>(dir.filePath(QStringLiteral("r%1/Lernstand.db").arg(++files))); }
    void cleanup() { record.reset(); }

    // The octave map's three octaves of eight, each linking letter in two,
    // then the five final forms.
    void chartIsTheOctaveChart()
    {
        auto chart = readChart();
        QCOMPARE(chart->view(), WritingChartState::View::Shown);
        const QVariantList rows = chart->rows();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0).toMap().value("title"), "1. Oktave");
        QCOMPARE(lettersOf(rows.at(0)), QString("אבגדהוזח").split("", Qt::SkipEmptyParts));
        QCOMPARE(lettersOf(rows.at(1)), QString("חטיכלמנס").split("", Qt::SkipEmptyParts));
        QCOMPARE(lettersOf(rows.at(2)), QString("סעפצקרשת").split("", Qt::SkipEmptyParts));
        QCOMPARE(rows.at(3).toMap().value("title"), "Endformen");
        QCOMPARE(lettersOf(rows.at(3)), QString("ךםןףץ").split("", Qt::SkipEmptyParts));
        QCOMPARE(cellOf(*chart, "ח").value("link"), true);
        QCOMPARE(cellOf(*chart, "ט").value("link"), false);
        QCOMPARE(cellOf(*chart, "א").value("accessibleName"), "Aleph schreiben");
    }

    // A damaged letter database: the chart says so instead of a chart.
    void chartWithoutLettersSaysSo()
    {
        const QString broken = dir.filePath("broken.db");
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        useDatabase(broken);
        auto chart = readChart();
        QCOMPARE(chart->view(), WritingChartState::View::Failed);
        QVERIFY(!chart->errorDetail().isEmpty());
        useDatabase(dir.filePath("letters.db"));
    }

    // A trace with a stroke rejected on the way, a clean one, a letter from
    // memory wrong and one right: each stored; only from memory ticks the
    // chart, and a writing card answered right does too.
    void attemptsAreStoredAndMarked()
    {
        WritingScreenState page;
        page.setRecord(record.get());
        page.setClock([] { return kNow; });
        page.setLetter("ה");
        const Strokes he = StrokeData::of("ה");
        Stroke back = he.first();
        std::reverse(back.begin(), back.end());
        write(page, {back});
        QCOMPARE(page.nextStroke(), 0);
        write(page, he);
        QVERIFY(page.finished() && page.right());
        page.clear();
        write(page, he);
        page.setFromMemory(true);
        write(page, StrokeData::of("ר"));
        page.check();
        QVERIFY(page.finished() && !page.right());
        page.clear();
        write(page, he);
        page.check();
        QVERIFY(page.right());

        const QList<WritingResult> stored = await(record->writingResults());
        QCOMPARE(stored.size(), 4);
        QVERIFY(!stored.at(0).fromMemory && !stored.at(0).correct); // one stroke was rejected
        QVERIFY(!stored.at(1).fromMemory && stored.at(1).correct);
        QVERIFY(stored.at(2).fromMemory && !stored.at(2).correct);
        QVERIFY(stored.at(3).fromMemory && stored.at(3).correct);
        QCOMPARE(stored.at(3).letter, "ה");
        QCOMPARE(stored.at(3).at, kNow);

        // A trace alone ticks nothing.
        page.setFromMemory(false);
        page.setLetter("ו");
        write(page, StrokeData::of("ו"));
        QVERIFY(page.right());
        await(record->addAnswer({"ז", "hebr_buchstabe", CardBox::writing, true, kNow}));
        await(record->addAnswer({"ט", "hebr_buchstabe", CardBox::writing, false, kNow}));
        auto chart = readChart();
        QCOMPARE(cellOf(*chart, "ה").value("written"), true);
        QCOMPARE(cellOf(*chart, "ה").value("accessibleName"), "He schreiben, schon richtig geschrieben");
        QCOMPARE(cellOf(*chart, "ו").value("written"), false);
        QCOMPARE(cellOf(*chart, "ז").value("written"), true);
        QCOMPARE(cellOf(*chart, "ט").value("written"), false);

        // The letter's view: a line of its own, and the answers from memory
        // counted with the writing aspect and with all of the letter's.
        LetterProgressState view;
        view.setRecord(record.get());
        view.setClock([] { return kNow; });
        view.setLetter("ה");
        view.refresh();
        QTRY_VERIFY(!view.loading());
        QCOMPARE(view.writingText(),
                 "Nachgespurt: 2-mal, 1-mal ohne Fehler · Aus dem Gedächtnis: 1-mal richtig, 1-mal falsch");
        QVariantMap writing;
        for (const QVariant &a : view.aspects())
            if (a.toMap().value("aspect") == "Schreiben")
                writing = a.toMap();
        QCOMPARE(writing.value("answers"), "1 richtig, 1 falsch");
        QCOMPARE(view.answersText(), "Alle Antworten zu diesem Buchstaben: 1 richtig, 1 falsch");
        view.setLetter("ט");
        view.refresh();
        QTRY_COMPARE(view.writingText(), "Noch nicht geschrieben");
    }
};

QTEST_GUILESS_MAIN(TestWritingProgress)
#include "tst_writing_progress.moc"
