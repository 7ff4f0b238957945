#pragma once

#include "record_schema.h"
#include "record_settings.h"
#include "record_transfer.h"
#include "record_types.h"
#include "resources/turn_queue.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPair>

#include <functional>
#include <memory>

class SqliteFile;

// The learner's record: results, the card box, exams and settings in a
// SQLite file of its own ("Lernstand.db" in the application data folder).
//
// Like the letter database it works on the user-interface thread without
// blocking it: every operation is queued and runs on a later turn of the
// event loop, one per turn, in the order issued. The file opens with the
// first operation, so start-up does not wait for it. Each write is one
// transaction.
//
// The record never fails the caller: when it cannot be written (folder not
// writable, disk full, a file of a newer program) writes are dropped and a
// German notice is raised once per run; a write-protected record is still
// read, anything worse reads as empty. Another
// instance holding the file briefly is waited for on a timer, never inside a
// statement: the thread that draws is never held up by another's lock.
class LearnerRecord : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    // path: the file; clock: the time a damaged file is dated with.
    explicit LearnerRecord(QString path, Clock clock = {}, QObject *parent = nullptr);
    // Runs what is still queued, then closes the file.
    ~LearnerRecord() override;

    static QString fileName() { return QStringLiteral("Lernstand.db"); }
    // <application data folder>/Lernstand.db
    static QString defaultPath();
    const QString &path() const { return m_path; }

    // Before the first operation: the file is only read, never created,
    // migrated, kept aside or written (see openRecordFileForReading), and
    // reading it only raises no notice.
    void setReadingOnly() { m_readingOnly = true; }

    // Tests only, before the first operation: the schema steps to apply.
    void setMigrations(QList<RecordMigration> migrations) { m_migrations = std::move(migrations); }

    // Writes complete once committed (or dropped, see above).
    QCoro::Task<> addUnitResult(UnitResult result);
    QCoro::Task<> addAnswer(AnswerEvent answer);
    QCoro::Task<> addPuzzleResult(PuzzleResult result);
    QCoro::Task<> addWritingResult(WritingResult result);
    // Inserts or updates each card (by letter and aspect), all in one transaction.
    QCoro::Task<> saveCards(QList<CardBoxCard> cards);
    QCoro::Task<> addExam(ExamResult exam);
    QCoro::Task<> setSetting(QString key, QString value);
    // Starts a write that nobody waits for: the record keeps the order of its
    // writes and reports its own failures.
    void inBackground(QCoro::Task<> write);
    // Forgets what was learned: units, answers, puzzles, writing, card box, exams and
    // the settings that belong to them; other settings stay. One transaction.
    // False when it could not be done.
    QCoro::Task<bool> reset();
    // Whether writes are kept: false for a record that can only be read (or
    // not even that).
    QCoro::Task<bool> canSave();

    // Writes a copy of the record to `target` (see saveRecordCopy), ordered
    // with the other operations.
    QCoro::Task<RecordTransfer> saveCopy(QString target);
    // Merges the record file at `source` into this one (see readForeignRecord
    // and mergeRecord), in one transaction: all of it or, when the file is
    // refused or the record cannot be written, nothing.
    QCoro::Task<RecordTransfer> loadCopy(QString source);

    QCoro::Task<QList<CardBoxCard>> cardBox(); // every stored card, by letter and aspect
    // The newest first.
    QCoro::Task<QList<ExamResult>> lastExams(int count);
    // One per route that was finished: the best share of right answers (then
    // the most right answers), the latest time it was reached; by route.
    QCoro::Task<QList<UnitResult>> bestUnitResults();
    // One per solved letter: the fewest wrong drops, the latest time they
    // were reached; by letter.
    QCoro::Task<QList<PuzzleResult>> solvedPuzzles();
    // Every judged writing attempt, oldest first.
    QCoro::Task<QList<WritingResult>> writingResults();
    // The letters answered wrong most often (letter, wrong answers), most
    // first; letters never answered wrong are left out.
    QCoro::Task<QList<QPair<QString, int>>> weakestLetters(int count);
    // The answers given from `since` on, oldest first.
    QCoro::Task<QList<AnswerEvent>> answersSince(QDateTime since);
    // Every answer counted by letter, aspect asked and aspect answered.
    QCoro::Task<QList<AnswerTally>> answerTallies();
    QCoro::Task<QString> setting(QString key, QString fallback);
    QCoro::Task<int> setting(RecordSetting<int> setting);
    QCoro::Task<QString> setting(RecordSetting<QString> setting);
    QCoro::Task<bool> setting(RecordSetting<bool> setting);
    QCoro::Task<> setSetting(RecordSetting<int> setting, int value);
    QCoro::Task<> setSetting(RecordSetting<QString> setting, QString value);
    QCoro::Task<> setSetting(RecordSetting<bool> setting, bool value);

    // A problem the learner is told about, once per run each.
    enum class Notice { KeptAside, CannotSave, NewerVersion };
    struct NoticeText
    {
        Notice kind;
        QString text;   // German, for the learner
        QString detail; // a path or a technical reason, for a small second line
    };
    // Every notice raised so far, in order.
    const QList<NoticeText> &notices() const { return m_notices; }

    // No operation waits to run.
    bool idle() const { return m_queue.empty(); }

    // Runs the queued operations now and closes the file; a later operation
    // opens it again. For the end of the program and for tests.
    void close();

signals:
    void noticeRaised(const QString &text, const QString &detail);

private:
    using Work = std::function<void(SqliteFile &)>;
    struct Job
    {
        bool write = false;
        Work work;
        int attempts = 0;
        bool ran = false;
        bool take() const { return ran; } // true when the work ran and committed
    };
    using Awaiter = TurnQueue<Job>::Awaiter;
    Awaiter write(Work work);
    Awaiter read(Work work);
    // What `query` reads from the file; empty when the record cannot be read.
    template<typename Query>
    auto readOrEmpty(Query query) -> QCoro::Task<std::invoke_result_t<Query, SqliteFile &>>;

    enum class State { Closed, Open, ReadOnly, Newer, Unusable };
    // False when the job must wait for another instance's lock.
    bool run(Job &job);
    void ensureOpen();
    // Takes what is readable of a damaged file kept aside into the fresh
    // record; says in German what was saved.
    QString rescue(const QString &keptAside);
    void raise(Notice kind, const QString &text, const QString &detail);
    void raiseCannotSave(const QString &detail);

    QString m_path;
    Clock m_clock;
    QList<RecordMigration> m_migrations;
    State m_state = State::Closed;
    std::unique_ptr<SqliteFile> m_file;
    TurnQueue<Job> m_queue;
    bool m_closing = false;
    bool m_readingOnly = false;
    QList<NoticeText> m_notices;
};

// The program's one record, at LearnerRecord::defaultPath(); created at first
// use, closed when the application quits.
LearnerRecord &learnerRecord();
