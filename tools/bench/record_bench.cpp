// korvalin-bench-record [FOLDER] [COUNT]: writes COUNT answers (10,000) into a
// fresh learner's record, one transaction each, and prints the time per write
// and the file's size. FOLDER (default: a temporary folder) picks the disk.
//
// Three ways, one after the other on fresh files:
//   record  the program's way: LearnerRecord, each write queued and awaited
//           (one turn of the event loop each), synchronous=NORMAL in WAL;
//   NORMAL  the same statements in a plain loop on the file (the floor);
//   FULL    that loop with synchronous=FULL: an fsync per commit, for
//           comparison with the setting chosen.
// Also: the first operation on a fresh file (create, check, schema) and the
// opening of the full file (its quick_check), the longest pauses the record
// can cause on the user-interface thread.
#include "platform/tasks.h"
#include "record/learner_record.h"
#include "record/record_file.h"
#include "record/record_queries.h"
#include "resources/sqlite_api.h"
#include "startup.h"
#include "tool_args.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
void print(const QString &text)
{
    std::fputs((text + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

AnswerEvent answer(int i)
{
    static const QString letters = QStringLiteral("אבגדהוזחטיכלמנסעפצקרשת");
    return {letters.mid(i % letters.size(), 1), QStringLiteral("hebr_buchstabe"), QStringLiteral("zahl"), i % 3 != 0,
            QDateTime::currentDateTimeUtc()};
}

qint64 sizeOf(const QString &path)
{
    return QFileInfo(path).size() + QFileInfo(path + QStringLiteral("-wal")).size();
}

QString perWrite(const std::vector<double> &micros)
{
    std::vector<double> sorted = micros;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double m : sorted)
        sum += m;
    auto at = [&](double q) { return sorted[size_t(q * double(sorted.size() - 1))]; };
    return QStringLiteral("mean %1 µs, median %2 µs, 99th percentile %3 µs, longest %4 µs")
        .arg(sum / double(sorted.size()), 0, 'f', 1)
        .arg(at(0.5), 0, 'f', 1)
        .arg(at(0.99), 0, 'f', 1)
        .arg(sorted.back(), 0, 'f', 0);
}

QCoro::Task<std::vector<double>> writeThroughRecord(LearnerRecord &record, int count)
{
    std::vector<double> micros;
    micros.reserve(size_t(count));
    QElapsedTimer t;
    for (int i = 0; i < count; ++i) {
        t.start();
        co_await record.addAnswer(answer(i));
        micros.push_back(double(t.nsecsElapsed()) / 1e3);
    }
    co_return micros;
}

std::vector<double> writePlain(const QString &path, const QString &synchronous, int count)
{
    RecordOpening opening = openRecordFile(path, QDateTime::currentDateTime());
    if (opening.outcome != RecordOpening::Outcome::Open)
        throw KorvalinError(opening.problem);
    SqliteFile &file = *opening.file;
    file.execute(QStringLiteral("PRAGMA synchronous = ") + synchronous);
    std::vector<double> micros;
    micros.reserve(size_t(count));
    QElapsedTimer t;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < count; ++i) {
        t.start();
        file.execute(QStringLiteral("BEGIN IMMEDIATE"));
        RecordQueries::addAnswer(file, answer(i), now);
        file.execute(QStringLiteral("COMMIT"));
        micros.push_back(double(t.nsecsElapsed()) / 1e3);
    }
    return micros;
}

double millisOfFirstOperation(const QString &path)
{
    LearnerRecord record(path);
    QElapsedTimer t;
    t.start();
    Tasks::runBlocking(record.setting(QStringLiteral("x"), {}));
    return double(t.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes COUNT answers into a fresh learner's record, one transaction each: time per write and size."));
    parser.addPositionalArgument(QStringLiteral("FOLDER"), QStringLiteral("where the files go (a temporary folder)"),
                                 QStringLiteral("[FOLDER]"));
    parser.addPositionalArgument(QStringLiteral("COUNT"), QStringLiteral("answers to write (10000)"), QStringLiteral("[COUNT]"));
    if (const auto done = ToolArgs::parse(parser, app.arguments()))
        return *done;
    const QStringList args = parser.positionalArguments();
    if (args.size() > 2)
        return ToolArgs::wrong(app.arguments(), QStringLiteral("unexpected argument '%1'").arg(args.at(2)));
    const std::optional<int> given = args.size() > 1 ? ToolArgs::count(args.at(1)) : 10000;
    if (!given)
        return ToolArgs::wrong(app.arguments(), QStringLiteral("'%1' is not a count of at least 1").arg(args.at(1)));
    const int count = *given;
    prepareSqliteLoading();
    QTemporaryDir temporary;
    const QString folder = args.value(0, temporary.path());
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "korvalin-bench-record: cannot create %s\n", qPrintable(folder));
        return 2;
    }
    try {
        print(QStringLiteral("korvalin-bench-record: %1 answers, one transaction each, in %2")
                  .arg(count)
                  .arg(QDir::toNativeSeparators(folder)));
        const QString recordPath = QDir(folder).filePath(QStringLiteral("bench-record.db"));
        const double firstOpen = millisOfFirstOperation(recordPath);
        {
            LearnerRecord record(recordPath);
            const std::vector<double> micros = Tasks::runBlocking(writeThroughRecord(record, count));
            print(QStringLiteral("record (queue, NORMAL): %1").arg(perWrite(micros)));
            print(QStringLiteral("  file while open: %1 KB (with its log)").arg(sizeOf(recordPath) / 1024));
        }
        print(QStringLiteral("  file after closing: %1 KB, %2 bytes per answer")
                  .arg(QFileInfo(recordPath).size() / 1024)
                  .arg(QFileInfo(recordPath).size() / count));
        const double fullOpen = millisOfFirstOperation(recordPath);
        for (const QString &mode : {QStringLiteral("NORMAL"), QStringLiteral("FULL")}) {
            const QString path = QDir(folder).filePath(QStringLiteral("bench-%1.db").arg(mode.toLower()));
            print(QStringLiteral("plain loop, %1: %2").arg(mode, perWrite(writePlain(path, mode, count))));
        }
        print(QStringLiteral("first operation on a fresh file: %1 ms; on the full file: %2 ms")
                  .arg(firstOpen, 0, 'f', 1)
                  .arg(fullOpen, 0, 'f', 1));
    } catch (...) {
        std::fprintf(stderr, "korvalin-bench-record: %s\n", qPrintable(errorText(std::current_exception())));
        return 1;
    }
    return 0;
}
