// The exam page's state without a window: a whole exam with right and wrong
// picks, a pick that is only marked and can be changed, the result with grade
// and mistakes, what goes into the record, the next exam turning the
// directions round, and letter data that cannot be read.
#include "support/fixture.h"

#include "game/exam_composer.h"
#include "record/learner_record.h"
#include "screens/exam/exam_screen.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Fixture;
using View = ExamScreenState::View;

namespace {
QVariant roleOf(const ExamScreenState &state, int row, int role)
{
    return state.choices()->data(state.choices()->index(row), role);
}

int indexOf(const ExamScreenState &state, bool right)
{
    const ExamQuestion *q = state.current();
    for (int i = 0; i < q->options.size(); ++i)
        if ((q->options.at(i) == q->right) == right)
            return i;
    return -1;
}

// Answers every question, the first `rightOnes` right and the rest wrong.
void answerAll(ExamScreenState &state, int rightOnes)
{
    for (int n = 0; n < state.count(); ++n) {
        QCOMPARE(state.number(), n + 1);
        state.pick(indexOf(state, n < rightOnes));
        state.weiter();
    }
}
} // namespace

class TestExamScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<LearnerRecord> record;

    void openExam(ExamScreenState &state, quint64 seed)
    {
        state.setRecord(record.get());
        state.setRandom(RandomSource::seeded(seed));
        state.open();
        QTRY_COMPARE(state.view(), View::Question);
    }

private slots:
    void init()
    {
        useDatabase(assetFolder() + "/KorvalinTrainerDB.db");
        record = std::make_unique<LearnerRecord>(dir.filePath(QString("record-%1.db").arg(QTest::currentTestFunction())));
    }

    void aWholeExam()
    {
        ExamScreenState state;
        openExam(state, 7);
        QCOMPARE(state.count(), 30);
        QCOMPARE(state.progressText(), QString("Frage 1 von 30"));
        QVERIFY(!state.prompt().isEmpty());
        QVERIFY(!state.weiterEnabled());
        state.weiter(); // disabled: nothing happens
        QCOMPARE(state.number(), 1);

        // A pick is only marked, in one neutral look, and can be changed.
        const int wrong = indexOf(state, false), right = indexOf(state, true);
        state.pick(wrong);
        QVERIFY(state.weiterEnabled());
        QCOMPARE(roleOf(state, wrong, ChoiceChipModel::SelectedRole).toBool(), true);
        QCOMPARE(roleOf(state, wrong, ChoiceChipModel::FillRole).value<QColor>(), ExamScreenState::chosenFill);
        QCOMPARE(roleOf(state, right, ChoiceChipModel::FillRole).value<QColor>(), ExamScreenState::transparent);
        state.pick(right);
        QCOMPARE(roleOf(state, wrong, ChoiceChipModel::SelectedRole).toBool(), false);
        QCOMPARE(roleOf(state, right, ChoiceChipModel::FillRole).value<QColor>(), ExamScreenState::chosenFill);
        QCOMPARE(roleOf(state, right, ChoiceChipModel::VerdictRole).toString(), QString("gewählt"));
        state.pick(99); // outside: ignored
        QCOMPARE(state.chosen(), state.current()->right);
        state.weiter();
        QCOMPARE(state.number(), 2);
        QVERIFY(!state.weiterEnabled());

        // 23 more right (24 in all), then 6 wrong: 80 %, grade 3.
        for (int n = 1; n < 30; ++n) {
            QCOMPARE(state.weiterLabel(), QString(n < 29 ? "Weiter" : "Prüfung beenden"));
            state.pick(indexOf(state, n < 24));
            state.weiter();
        }
        QSignalSpy stored(&state, &ExamScreenState::stored);
        QCOMPARE(state.view(), View::Result);
        QCOMPARE(state.scoreText(), QString("24 von 30 richtig (80 %)"));
        QCOMPARE(state.grade(), 3);
        QCOMPARE(state.gradeText(), QString("Note 3 – befriedigend"));
        QVERIFY(state.thresholdsText().replace(QChar(0xA0), QChar(0x20)).contains("1 ab 92 %"));
        QCOMPARE(state.mistakesHeading(), QString("6 Fehler:"));
        QCOMPARE(state.mistakes()->rowCount(), 6);
        const QModelIndex first = state.mistakes()->index(0);
        const ExamQuestion &q = state.questions().at(24);
        QCOMPARE(state.mistakes()->data(first, ExamMistakeModel::NumberRole).toInt(), 25);
        QCOMPARE(state.mistakes()->data(first, ExamMistakeModel::RightRole).toString(), q.right);
        QCOMPARE(state.mistakes()->data(first, ExamMistakeModel::PickedRole).toString(), q.picked);
        QVERIFY(q.picked != q.right);
        QCOMPARE(state.mistakes()->data(first, ExamMistakeModel::SpokenRole).toString(),
                 QString("Frage 25: %1 %2. Deine Antwort: %3. Richtig: %4.")
                     .arg(ExamScreenState::promptOf(q.aspect, q.direction), q.task, q.picked, q.right));
        state.pick(0);
        state.weiter(); // the result takes no more answers
        QCOMPARE(state.correctCount(), 24);

        // The record: the exam with its date, grade and mistakes; what it
        // drew; every answer.
        QVERIFY(stored.wait());
        const QList<ExamResult> exams = await(record->lastExams(5));
        QCOMPARE(exams.size(), 1);
        QCOMPARE(exams[0].correct, 24);
        QCOMPARE(exams[0].total, 30);
        QCOMPARE(exams[0].grade, 3);
        QVERIFY(qAbs(exams[0].takenAt.secsTo(QDateTime::currentDateTimeUtc())) < 60);
        QCOMPARE(exams[0].mistakes.size(), 6);
        QCOMPARE(exams[0].mistakes.at(0).toObject().value("right").toString(), q.right);
        const QString draw = await(record->setting(RecordSettings::examLastDraw));
        QCOMPARE(examDrawFromJson(QJsonDocument::fromJson(draw.toUtf8()).array()), drawOf(state.questions()));
        int wrongAnswers = 0;
        for (const auto &[letter, wrong] : await(record->weakestLetters(30)))
            wrongAnswers += wrong;
        QCOMPARE(wrongAnswers, 6);
    }

    // Leaving asks first only while answers would be lost: from the first
    // pick until the result.
    void leavingAsksWhileAnswersWouldBeLost()
    {
        ExamScreenState state;
        openExam(state, 9);
        QSignalSpy asks(&state, &ExamScreenState::leaveConfirmationRequested);
        QSignalSpy closes(&state, &ExamScreenState::closeRequested);
        auto leave = [&](bool asked) {
            asks.clear();
            closes.clear();
            QCOMPARE(state.leaveAsks(), asked);
            state.leave();
            QCOMPARE(asks.count(), asked ? 1 : 0);
            QCOMPARE(closes.count(), asked ? 0 : 1);
        };
        leave(false); // nothing answered yet
        state.pick(0);
        leave(true);
        state.weiter();
        leave(true); // one answer given, none marked on the second question
        closes.clear();
        state.confirmLeave();
        QCOMPARE(closes.count(), 1);
        for (int n = 1; n < state.count(); ++n) {
            state.pick(0);
            state.weiter();
        }
        QCOMPARE(state.view(), View::Result);
        leave(false);
    }

    // The percentage shown is rounded, and the grade read from it.
    void roundedScore()
    {
        ExamScreenState state;
        openExam(state, 5);
        answerAll(state, 26);
        QCOMPARE(state.scoreText(), QString("26 von 30 richtig (87 %)"));
        QCOMPARE(state.gradeText(), QString("Note 2 – gut"));
    }

    // The next exam reads what this one drew: every letter the other way round.
    void theNextExamTurnsTheDirections()
    {
        ExamScreenState first;
        openExam(first, 11);
        QSignalSpy stored(&first, &ExamScreenState::stored);
        answerAll(first, 30);
        QCOMPARE(first.grade(), 1);
        QCOMPARE(first.mistakesHeading(), QString("Keine Fehler – alles richtig!"));
        QVERIFY(stored.wait());

        ExamScreenState second;
        openExam(second, 11);
        QHash<QString, QSet<ExamDirection>> ways;
        for (const ExamQuestion &q : first.questions() + second.questions())
            ways[q.letter].insert(q.direction);
        QCOMPARE(ways.size(), 27);
        for (const auto &w : std::as_const(ways))
            QCOMPARE(w.size(), 2);
    }

    void lettersThatCannotBeRead()
    {
        useDatabase(dir.filePath("missing/none.db"));
        ExamScreenState state;
        state.setRecord(record.get());
        state.open();
        QTRY_COMPARE(state.view(), View::Failed);
        QVERIFY(!state.errorText().isEmpty());
        QVERIFY(!state.leaveAsks());
        state.pick(0);
        state.weiter();
        QCOMPARE(state.view(), View::Failed);
    }

    void prompts_data()
    {
        QTest::addColumn<QString>("aspect");
        QTest::addColumn<QString>("toValue");
        QTest::addColumn<QString>("toLetter");
        QTest::newRow("zahl") << "zahl" << "Welchen Zahlenwert hat dieses Zeichen?" << "Welches Zeichen hat diesen Zahlenwert?";
        QTest::newRow("name") << "name" << "Wie heißt dieses Zeichen?" << "Welches Zeichen heißt so?";
    }

    // Every aspect has its question both ways; these two as examples.
    void prompts()
    {
        QFETCH(QString, aspect);
        QFETCH(QString, toValue);
        QFETCH(QString, toLetter);
        QCOMPARE(ExamScreenState::promptOf(aspect, ExamDirection::letterToValue), toValue);
        QCOMPARE(ExamScreenState::promptOf(aspect, ExamDirection::valueToLetter), toLetter);
        for (const QString &key : ExamComposer::aspectKeys())
            QVERIFY(!ExamScreenState::promptOf(key, ExamDirection::valueToLetter).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestExamScreen)
#include "tst_exam_screen.moc"
