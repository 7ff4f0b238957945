/*
 * Passes reads and writes through one job function, run(), which opens the file on demand, wraps
 * the work in a transaction and either finishes the job or leaves it queued for another try. The
 * operations hand a lambda to read() or write() and wait; the lambda fills variables in the
 * waiting coroutine's frame, and the awaited bool tells whether it committed. m_state decides what
 * a job may do: Closed leads to opening, Open takes both kinds, ReadOnly takes reads, Newer and
 * Unusable drop both. Because a busy file can make the same work run twice, a lambda must not
 * build on results of an earlier try.
 */
#include "learner_record.h"
#include "record_file.h"
#include "record_queries.h"
#include "platform/platform.h"
#include "platform/tasks.h"
#include "resources/sqlite_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// Another instance holding the lock: try again this much later, this many
// times (about six seconds in all), then give the operation up. SQLite itself
// never waits (no busy timeout), so a try costs no frame.
constexpr int busyRetryDelayMs = 20;
constexpr int busyAttempts = 300;
} // namespace

// An empty clock is replaced by the local time here, so m_clock() can be called without a check;
// calling an empty std::function would throw. The queue's callback holds `this`, so queued jobs
// must not outlive the record.
LearnerRecord::LearnerRecord(QString path, Clock clock, QObject *parent)
    : QObject(parent), m_path(std::move(path)),
      m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); })),
      m_migrations(recordMigrations()), m_queue([this](Job &job) { return run(job); }, busyRetryDelayMs)
{
}

// Closing comes before the members are destroyed, because the jobs still queued run through `this`
// and need m_file and m_state.
LearnerRecord::~LearnerRecord() { close(); }

QString LearnerRecord::defaultPath() { return QDir(Platform::appDataFolder()).filePath(fileName()); }

LearnerRecord::Awaiter LearnerRecord::write(Work work) { return m_queue.push(Job{true, std::move(work)}); }
LearnerRecord::Awaiter LearnerRecord::read(Work work) { return m_queue.push(Job{false, std::move(work)}); }

// Takes the query by value, so the coroutine's frame owns it. The callers are plain functions that
// return this task and are gone before the query runs.
template<typename Query>
auto LearnerRecord::readOrEmpty(Query query) -> QCoro::Task<std::invoke_result_t<Query, SqliteFile &>>
{
    std::invoke_result_t<Query, SqliteFile &> value{};
    // False also covers a query that filled `value` but whose COMMIT failed: that value is
    // discarded and an empty one returned.
    if (!co_await read([&](SqliteFile &f) { value = query(f); }))
        co_return {};
    co_return value;
}

// Opens the file when the state is Closed and sets the state that run() then checks. A busy file
// throws before m_state changes, so the next try of the same job opens again. Newer and Unusable
// are not Closed, so they stay for the life of this object.
void LearnerRecord::ensureOpen()
{
    if (m_state != State::Closed)
        return;
    // Both throw only when busy.
    RecordOpening opening = m_readingOnly ? openRecordFileForReading(m_path, m_migrations)
                                          : openRecordFile(m_path, m_clock(), m_migrations);
    switch (opening.outcome) {
    case RecordOpening::Outcome::Open:
        m_file = std::move(opening.file);
        m_state = State::Open;
        break;
    case RecordOpening::Outcome::ReadOnly:
        m_file = std::move(opening.file);
        m_state = State::ReadOnly;
        if (m_readingOnly)
            break;
        raise(Notice::CannotSave,
              QStringLiteral("Dein Lernstand kann gelesen, aber nicht gespeichert werden: Die Datei oder ihr Ordner ist "
                             "schreibgeschützt. Was Du jetzt übst, wird nicht gespeichert."),
              opening.problem);
        break;
    // m_file stays null here and in the Unusable case, so run() must check the state before it
    // uses the file.
    case RecordOpening::Outcome::Newer:
        m_state = State::Newer;
        raise(Notice::NewerVersion,
              QStringLiteral("Dein Lernstand stammt aus einer neueren Version des Programms. Er bleibt unverändert; "
                             "diese Version speichert keine Fortschritte."),
              opening.problem);
        break;
    case RecordOpening::Outcome::Unusable:
        m_state = State::Unusable;
        raiseCannotSave(opening.problem);
        break;
    }
    // Comes after the switch because rescue() writes into the new record and needs m_file and
    // m_state already set. When the new record did not open for writing, the notice still names
    // the path of the old file.
    if (!opening.keptAsidePath.isEmpty())
        raise(Notice::KeptAside,
              QStringLiteral("Dein gespeicherter Lernstand war beschädigt. Ein neuer Lernstand wurde begonnen. ")
                  + rescue(opening.keptAsidePath) + QStringLiteral(" Die alte Datei ist aufbewahrt unter:"),
              QDir::toNativeSeparators(opening.keptAsidePath));
}

// Merges in a transaction of its own, which works because run() calls ensureOpen() before its own
// BEGIN; SQLite does not nest transactions. A database error during the merge is not passed on:
// the new record stays open without the old data, and the returned text says that nothing was
// saved.
QString LearnerRecord::rescue(const QString &keptAside)
{
    RecordTransfer::Counts saved;
    bool settingsSaved = false;
    if (m_state == State::Open) {
        // Read before the transaction begins, so the write lock is held only for the merge.
        const ForeignRecord readable = salvageRecord(keptAside);
        try {
            m_file->execute(QStringLiteral("BEGIN IMMEDIATE"));
            saved = mergeRecord(*m_file, readable);
            for (const auto &[key, value] : readable.settings)
                RecordQueries::setSetting(*m_file, key, value);
            m_file->execute(QStringLiteral("COMMIT"));
            // Set after the COMMIT, so the text does not claim settings that were rolled back.
            settingsSaved = !readable.settings.isEmpty();
        } catch (const SqliteError &) {
            // mergeRecord may have returned its counts before a setting or the COMMIT failed; the
            // rollback makes them untrue.
            saved = {};
            try {
                m_file->execute(QStringLiteral("ROLLBACK"));
            } catch (const SqliteError &) {
                // Rolled back by SQLite already.
            }
        }
    }
    const auto counted = [](int n, const char *one, const char *many) {
        return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? one : many));
    };
    QStringList parts;
    if (saved.units > 0)
        parts.append(counted(saved.units, "Einheit", "Einheiten"));
    if (saved.answers > 0)
        parts.append(counted(saved.answers, "Antwort", "Antworten"));
    if (saved.cards > 0)
        parts.append(counted(saved.cards, "Karte", "Karten"));
    if (saved.puzzles > 0)
        parts.append(counted(saved.puzzles, "Puzzle", "Puzzles"));
    if (saved.writings > 0)
        parts.append(counted(saved.writings, "Schreibversuch", "Schreibversuche"));
    if (saved.exams > 0)
        parts.append(counted(saved.exams, "Prüfung", "Prüfungen"));
    if (settingsSaved)
        parts.append(QStringLiteral("Deine Einstellungen"));
    if (parts.isEmpty())
        return QStringLiteral("Aus der alten Datei ließ sich nichts retten.");
    // The last part is joined with "und", those before it with commas: 3 units, 1 card and
    // settings give "3 Einheiten, 1 Karte und Deine Einstellungen gerettet." A single part leaves
    // the list empty and stands alone.
    const QString last = parts.takeLast();
    return (parts.isEmpty() ? last : parts.join(QStringLiteral(", ")) + QStringLiteral(" und ") + last)
           + QStringLiteral(" gerettet.");
}

// Returns true when the queue is done with the job, whether it committed, was dropped or failed;
// job.ran tells these apart for the waiting caller. False keeps the job for another try, which
// starts again with ensureOpen() and a new transaction.
bool LearnerRecord::run(Job &job)
{
    try {
        ensureOpen();
        const bool readable = m_state == State::Open || (m_state == State::ReadOnly && !job.write);
        if (!readable)
            return true; // dropped: the notice was given when the file was opened
        // IMMEDIATE takes the write lock at once, so another writer shows up as busy before the
        // work has started rather than at its first write. A plain BEGIN takes no lock until the
        // first read.
        m_file->execute(job.write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
        try {
            job.work(*m_file);
            m_file->execute(QStringLiteral("COMMIT"));
        } catch (...) {
            try {
                m_file->execute(QStringLiteral("ROLLBACK"));
            } catch (const SqliteError &) {
                // Rolled back by SQLite already.
            }
            throw;
        }
        // Reached only after the COMMIT; on every other path it stays false, and the caller learns
        // that nothing was kept.
        job.ran = true;
    } catch (const SqliteError &e) {
        // Closing, the program is about to end: wait less, drop sooner.
        if (isBusy(e.code()) && ++job.attempts < (m_closing ? busyAttempts / 10 : busyAttempts))
            return false;
        if (isDamage(e.code())) {
            // Checked and kept aside at the next start; not touched again now.
            m_file.reset();
            m_state = State::Unusable;
        }
        // A read that fails for another reason than damage stays silent, since its caller just
        // gets an empty result. A lost write is reported, and so is damage found by a read,
        // because later writes will be dropped too.
        if (job.write || m_state == State::Unusable)
            raiseCannotSave(problemText(m_path, e.code()));
    } catch (const KorvalinError &e) {
        // SQLite itself could not be loaded.
        m_state = State::Unusable;
        raiseCannotSave(QStringLiteral("SQLite kann nicht geladen werden: ") + e.message());
    }
    return true;
}

// Keeps the first notice of each kind and ignores later ones, even with a different detail: after
// a write-protected file was reported at opening, a later CannotSave is not shown.
void LearnerRecord::raise(Notice kind, const QString &text, const QString &detail)
{
    for (const NoticeText &n : std::as_const(m_notices))
        if (n.kind == kind)
            return;
    // Stored before the signal, so a slot that looks at notices() already finds it.
    m_notices.append({kind, text, detail});
    emit noticeRaised(text, detail);
}

void LearnerRecord::raiseCannotSave(const QString &detail)
{
    raise(Notice::CannotSave,
          QStringLiteral("Dein Lernfortschritt kann zurzeit nicht gespeichert werden. Du kannst trotzdem weiterlernen."),
          detail);
}

void LearnerRecord::close()
{
    // While this is set, run() gives up a busy job at 30 tries instead of 300. Earlier tries
    // count: a job that has already failed 40 times is dropped at its next busy error.
    m_closing = true;
    m_queue.runAllNow();
    m_closing = false;
    m_file.reset();
    // Newer and Unusable are kept, so an operation after close() does not try such a file again.
    if (m_state == State::Open || m_state == State::ReadOnly)
        m_state = State::Closed;
}

// --- the operations ---------------------------------------------------------

QCoro::Task<> LearnerRecord::addUnitResult(UnitResult result)
{
    // The lambda may borrow `result`, a by-value parameter that lives in this coroutine's frame
    // until the wait ends. The clock is asked when the job runs, not when it is queued.
    co_await write([&](SqliteFile &f) { RecordQueries::addUnitResult(f, result, m_clock()); });
}

QCoro::Task<> LearnerRecord::addAnswer(AnswerEvent answer)
{
    co_await write([&](SqliteFile &f) { RecordQueries::addAnswer(f, answer, m_clock()); });
}

QCoro::Task<> LearnerRecord::addPuzzleResult(PuzzleResult result)
{
    co_await write([&](SqliteFile &f) { RecordQueries::addPuzzleResult(f, result, m_clock()); });
}

QCoro::Task<> LearnerRecord::addWritingResult(WritingResult result)
{
    co_await write([&](SqliteFile &f) { RecordQueries::addWritingResult(f, result, m_clock()); });
}

QCoro::Task<> LearnerRecord::saveCards(QList<CardBoxCard> cards)
{
    co_await write([&](SqliteFile &f) {
        for (const CardBoxCard &card : std::as_const(cards))
            RecordQueries::saveCard(f, card);
    });
}

QCoro::Task<> LearnerRecord::addExam(ExamResult exam)
{
    co_await write([&](SqliteFile &f) { RecordQueries::addExam(f, exam, m_clock()); });
}

QCoro::Task<> LearnerRecord::setSetting(QString key, QString value)
{
    co_await write([&](SqliteFile &f) { RecordQueries::setSetting(f, key, value); });
}

QCoro::Task<bool> LearnerRecord::reset()
{
    const bool done = co_await write([](SqliteFile &f) { RecordQueries::reset(f); });
    co_return done;
}

QCoro::Task<bool> LearnerRecord::canSave()
{
    bool saving = false;
    // Asked through the queue so that the file has been opened by then. A read-only record runs
    // this job and sets false; an unusable one drops it, which leaves the initial false.
    co_await read([&](SqliteFile &) { saving = m_state == State::Open; });
    co_return saving;
}

namespace {
// The learner picked the record file this program works in.
bool isOwnRecord(const QString &chosen, const QString &record)
{
    // Canonical paths see through links and relative spellings. They are empty for a missing file,
    // so without exists() a new target would equal a record that has not been created yet.
    const QFileInfo info(chosen);
    return info.exists() && info.canonicalFilePath() == QFileInfo(record).canonicalFilePath();
}

RecordTransfer unavailable(const QString &path)
{
    return {RecordTransfer::Outcome::CannotWrite,
            QStringLiteral("the record %1 is not available").arg(QDir::toNativeSeparators(path)), {}};
}
} // namespace

QCoro::Task<RecordTransfer> LearnerRecord::saveCopy(QString target)
{
    if (isOwnRecord(target, m_path))
        co_return RecordTransfer{RecordTransfer::Outcome::OwnRecord, QDir::toNativeSeparators(target), {}};
    RecordTransfer result;
    const bool ran = co_await read([&](SqliteFile &f) {
        // Clears what an earlier try of this job may have left.
        result = {};
        // Caught inside the work, so that a failed copy becomes the caller's result and run() does
        // not treat it as a failure of the record.
        try {
            saveRecordCopy(f, target);
        } catch (const KorvalinError &e) {
            result = {RecordTransfer::Outcome::CannotWrite, e.message(), {}};
        }
    });
    co_return ran ? result : unavailable(m_path);
}

QCoro::Task<RecordTransfer> LearnerRecord::loadCopy(QString source)
{
    if (isOwnRecord(source, m_path))
        co_return RecordTransfer{RecordTransfer::Outcome::OwnRecord, QDir::toNativeSeparators(source), {}};
    RecordTransfer result;
    const bool ran = co_await write([&](SqliteFile &f) {
        result = {};
        ForeignRecord foreign;
        try {
            foreign = readForeignRecord(source);
        } catch (const RecordRefused &refused) {
            result = {refused.outcome, refused.problem, {}};
            return; // nothing written: the empty transaction leaves the file as it was
        }
        result.added = mergeRecord(f, foreign);
    });
    // If the merge was rolled back, `result` may already hold counts of rows that were not kept;
    // `ran` is false then and they are replaced.
    co_return ran ? result : unavailable(m_path);
}

QCoro::Task<QList<CardBoxCard>> LearnerRecord::cardBox()
{
    return readOrEmpty([](SqliteFile &f) { return RecordQueries::cardBox(f); });
}

QCoro::Task<QList<ExamResult>> LearnerRecord::lastExams(int count)
{
    // `count` is captured by value because this function returns before the query runs; a
    // reference would dangle.
    return readOrEmpty([count](SqliteFile &f) { return RecordQueries::lastExams(f, count); });
}

QCoro::Task<QList<UnitResult>> LearnerRecord::bestUnitResults()
{
    return readOrEmpty([](SqliteFile &f) { return RecordQueries::bestUnitResults(f); });
}

QCoro::Task<QList<WritingResult>> LearnerRecord::writingResults()
{
    return readOrEmpty([](SqliteFile &f) { return RecordQueries::writingResults(f); });
}

QCoro::Task<QList<PuzzleResult>> LearnerRecord::solvedPuzzles()
{
    return readOrEmpty([](SqliteFile &f) { return RecordQueries::solvedPuzzles(f); });
}

QCoro::Task<QList<QPair<QString, int>>> LearnerRecord::weakestLetters(int count)
{
    return readOrEmpty([count](SqliteFile &f) { return RecordQueries::weakestLetters(f, count); });
}

QCoro::Task<QList<AnswerEvent>> LearnerRecord::answersSince(QDateTime since)
{
    return readOrEmpty([since](SqliteFile &f) { return RecordQueries::answersSince(f, since); });
}

QCoro::Task<QList<AnswerTally>> LearnerRecord::answerTallies()
{
    return readOrEmpty([](SqliteFile &f) { return RecordQueries::answerTallies(f); });
}

QCoro::Task<QString> LearnerRecord::setting(QString key, QString fallback)
{
    std::optional<QString> value;
    // Stays unset both when the key is not stored and when the read was dropped, so the fallback
    // serves for both.
    co_await read([&](SqliteFile &f) { value = RecordQueries::setting(f, key); });
    co_return value.value_or(fallback);
}

QCoro::Task<int> LearnerRecord::setting(RecordSetting<int> setting)
{
    // `this->` is needed because the parameter `setting` hides the member functions of that name.
    const QString text = co_await this->setting(QString(setting.key), QString());
    co_return RecordSettings::read(setting, text);
}

QCoro::Task<QString> LearnerRecord::setting(RecordSetting<QString> setting)
{
    const QString text = co_await this->setting(QString(setting.key), setting.fallback);
    co_return text;
}

QCoro::Task<bool> LearnerRecord::setting(RecordSetting<bool> setting)
{
    const QString text = co_await this->setting(QString(setting.key), QString());
    co_return RecordSettings::read(setting, text);
}

QCoro::Task<> LearnerRecord::setSetting(RecordSetting<bool> setting, bool value)
{
    co_await setSetting(QString(setting.key), value ? QStringLiteral("1") : QStringLiteral("0"));
}

QCoro::Task<> LearnerRecord::setSetting(RecordSetting<int> setting, int value)
{
    co_await setSetting(QString(setting.key), QString::number(value));
}

QCoro::Task<> LearnerRecord::setSetting(RecordSetting<QString> setting, QString value)
{
    co_await setSetting(QString(setting.key), std::move(value));
}

LearnerRecord &learnerRecord()
{
    // Lives to the end of the process; closed (pending writes done) when the
    // application quits.
    static LearnerRecord *record = [] {
        auto *r = new LearnerRecord(LearnerRecord::defaultPath());
        // Connected once, at the first call, so that call must come after the application object
        // exists; otherwise nothing closes the record at quitting.
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, r, &LearnerRecord::close);
        return r;
    }();
    return *record;
}

void LearnerRecord::inBackground(QCoro::Task<> write)
{
    // The task has already queued its job, as QCoro tasks run at once up to their first wait; this
    // only follows it to its end. The error callback is empty because run() raises the notices
    // itself.
    Tasks::start(std::move(write), this, [] { }, [](const QString &) { });
}
