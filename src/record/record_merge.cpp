/*
 * Merges a foreign record into the one in use, and writes a copy of a record to a file of its own.
 * For a merge, event rows are reduced to text keys and matched by count, while cards are matched
 * by letter and aspect and then compared; reads and writes go through RecordQueries. No
 * transaction is opened here, so the caller's has to span the whole merge. A copy is built under a
 * temporary name beside the target and takes the target's name as its last step.
 */
#include "record_queries.h"
#include "record_transfer.h"
#include "resources/sqlite_api.h"
#include "resources/sqlite_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QRandomGenerator>

#include <climits>
#include <filesystem>
#include <tuple>

namespace {
// A row's content as one text; each part carries its length, so no two
// different rows share a key.
QString keyOf(std::initializer_list<QString> parts)
{
    // The parts "ab" and "3" give "2:ab|1:3|". Without the lengths, a part that contains '|'
    // itself could imitate a boundary.
    QString key;
    for (const QString &p : parts)
        key += QString::number(p.size()) + u':' + p + u'|';
    return key;
}

// An invalid time becomes an empty part, which stays distinct from the "0" of the epoch itself.
QString ms(const QDateTime &t) { return t.isValid() ? QString::number(t.toMSecsSinceEpoch()) : QString(); }

QString unitKey(const UnitResult &u)
{
    return keyOf({u.route, ms(u.startedAt), ms(u.finishedAt), QString::number(u.correct), QString::number(u.total)});
}

QString answerKey(const AnswerEvent &a)
{
    return keyOf({a.letter, a.askedAspect, a.answeredAspect, QString::number(int(a.correct)), ms(a.at)});
}

QString puzzleKey(const PuzzleResult &p) { return keyOf({p.letter, QString::number(p.wrongDrops), ms(p.at)}); }

QString writingKey(const WritingResult &w)
{
    return keyOf({w.letter, QString::number(int(w.fromMemory)), QString::number(int(w.correct)), ms(w.at)});
}

QString examKey(const ExamResult &e)
{
    // The mistakes are written out afresh from the parsed array, so spacing in a stored text
    // cannot make equal exams differ.
    return keyOf({ms(e.takenAt), QString::number(e.correct), QString::number(e.total), QString::number(e.grade),
                  QString::fromUtf8(QJsonDocument(e.mistakes).toJson(QJsonDocument::Compact))});
}

// Each row there uses up one equal row here; what is left over is added.
template<typename T, typename Key, typename Add>
int addMissing(const QList<T> &here, const QList<T> &there, Key key, Add add)
{
    // With a row twice here and three times there, the first two take the count from 2 to 0 and
    // the third is added, which leaves three.
    QHash<QString, int> unmatched;
    for (const T &row : here)
        ++unmatched[key(row)];
    int added = 0;
    for (const T &row : there) {
        // operator[] starts an unknown key at 0, so a row not held here goes straight to add.
        int &n = unmatched[key(row)];
        if (n > 0) {
            --n;
        } else {
            add(row);
            ++added;
        }
    }
    return added;
}

// The card asked more recently wins; equal times go to the higher
// compartment, then the later due date, so both directions agree.
bool replaces(const CardBoxCard &there, const CardBoxCard &here)
{
    // LLONG_MIN sorts an invalid time below real ones, so a card that was asked beats one never
    // asked.
    const auto order = [](const CardBoxCard &c) {
        return std::tuple(c.lastAsked.isValid() ? c.lastAsked.toMSecsSinceEpoch() : LLONG_MIN, c.compartment,
                          c.due.isValid() ? c.due.toMSecsSinceEpoch() : LLONG_MIN);
    };
    // Strictly greater: an identical card is not replaced, so loading the same file again counts
    // no cards.
    return order(there) > order(here);
}

void replaceFile(const QString &from, const QString &to)
{
#if defined(Q_OS_WIN)
    const std::filesystem::path source(from.toStdWString()), target(to.toStdWString());
#else
    const std::filesystem::path source(QFile::encodeName(from).toStdString()), target(QFile::encodeName(to).toStdString());
#endif
    std::error_code error;
    // QFile::rename would not do here, since it fails when the target exists.
    std::filesystem::rename(source, target, error); // replaces the target at once
    if (error)
        throw KorvalinError(QStringLiteral("Cannot rename %1 to %2: %3")
                                .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to),
                                     QString::fromStdString(error.message())));
}

void removeWithCompanions(const QString &path)
{
    // The empty suffix stands for the file itself. The result of remove is ignored because a
    // companion need not exist.
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}
} // namespace

RecordTransfer::Counts mergeRecord(SqliteFile &record, const ForeignRecord &foreign)
{
    const QDateTime none;
    RecordTransfer::Counts added;
    added.units = addMissing(RecordQueries::unitResults(record), foreign.units, unitKey,
                             [&](const UnitResult &u) { RecordQueries::addUnitResult(record, u, none); });
    added.answers = addMissing(RecordQueries::answers(record), foreign.answers, answerKey,
                               [&](const AnswerEvent &a) { RecordQueries::addAnswer(record, a, none); });
    added.puzzles = addMissing(RecordQueries::puzzleResults(record), foreign.puzzles, puzzleKey,
                               [&](const PuzzleResult &p) { RecordQueries::addPuzzleResult(record, p, none); });
    added.writings = addMissing(RecordQueries::writingResults(record), foreign.writings, writingKey,
                                [&](const WritingResult &w) { RecordQueries::addWritingResult(record, w, none); });
    added.exams = addMissing(RecordQueries::lastExams(record, -1), foreign.exams, examKey,
                             [&](const ExamResult &e) { RecordQueries::addExam(record, e, none); });

    QHash<QString, CardBoxCard> cards;
    for (const CardBoxCard &c : RecordQueries::cardBox(record))
        cards.insert(keyOf({c.letter, c.aspect}), c);
    for (const CardBoxCard &c : foreign.cards) {
        const QString key = keyOf({c.letter, c.aspect});
        const auto here = cards.constFind(key);
        if (here != cards.cend() && !replaces(c, *here))
            continue;
        RecordQueries::saveCard(record, c);
        // Keeps the map in step with the table: a second entry for the same letter and aspect in
        // `foreign` is compared with the card just saved, not with the one it replaced.
        cards.insert(key, c);
        ++added.cards;
    }
    return added;
}

void saveRecordCopy(SqliteFile &record, const QString &target)
{
    const QFileInfo info(target);
    // Canonical paths see through symbolic links. The check for existence comes first because a
    // missing file has an empty canonical path.
    if (info.exists() && info.canonicalFilePath() == QFileInfo(record.path()).canonicalFilePath())
        throw KorvalinError(QStringLiteral("%1 ist der Lernstand selbst").arg(QDir::toNativeSeparators(target)));
    if (!QDir().mkpath(info.absolutePath()))
        throw KorvalinError(QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(info.absolutePath())));
    QString part;
    do {
        // Eight hexadecimal digits padded with zeros, such as ".teil-0000001f". Staying in the
        // target's folder keeps the later rename within one directory.
        part = target + QStringLiteral(".teil-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
    } while (QFileInfo::exists(part));
    try {
        {
            // The inner block destroys `copy` before the file is renamed.
            SqliteFile copy(part, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, QStringLiteral("the saved copy"));
            record.backupInto(copy);
            // The record's log stays with the record: the copy is one file.
            copy.execute(QStringLiteral("PRAGMA journal_mode = DELETE"));
        }
        replaceFile(part, target);
    } catch (...) {
        // Reached with `copy` already destroyed by unwinding. An existing target is still the old
        // file, as the rename is the last step that can fail.
        removeWithCompanions(part);
        throw;
    }
}
