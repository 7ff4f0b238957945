// Writes results into a learner's record in a loop and acknowledges each on
// standard output once it is committed: "a N" for an answer, "c N" for a pair
// of cards saved together. Or loads a saved record into one, between a line
// "ready" and a line "loaded". Used by tst_record_processes, which kills it
// or runs it beside another.
//
//   korvalin-record-writer FILE TAG COUNT     (COUNT 0: until killed)
//   korvalin-record-writer --load FILE SAVED
//   korvalin-record-writer FILE --fixture KIND   fills a record to look at
//       (due, done, full or year: see record_fixtures.h), relative to now
//   korvalin-record-writer FILE --look        what a learner's pages would get:
//       "cards N", "canSave 0|1", "reset 0|1", "cards N" again; notices on stderr
//
// The last form lets a test run as another user, for whom file modes count.
#include "platform/tasks.h"
#include "record_fixtures.h"
#include "record/learner_record.h"
#include "startup.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
QCoro::Task<> writeLoop(LearnerRecord &record, QString tag, int count)
{
    for (int i = 0; count == 0 || i < count; ++i) {
        AnswerEvent answer{tag, QString::number(i), QStringLiteral("zahl"), i % 2 == 0,
                           QDateTime::currentDateTimeUtc()};
        co_await record.addAnswer(std::move(answer));
        std::printf("a %d\n", i);
        std::fflush(stdout);
        if (i % 5 == 0) {
            const QDateTime stamp = QDateTime::fromMSecsSinceEpoch(i, Qt::UTC);
            QList<CardBoxCard> pair{{tag, QStringLiteral("x"), i % 5 + 1, stamp, stamp},
                                    {tag, QStringLiteral("y"), i % 5 + 1, stamp, stamp}};
            co_await record.saveCards(std::move(pair));
            std::printf("c %d\n", i);
            std::fflush(stdout);
        }
    }
}
QCoro::Task<> look(LearnerRecord &record)
{
    const QList<CardBoxCard> before = co_await record.cardBox();
    std::printf("cards %d\n", int(before.size()));
    std::printf("canSave %d\n", int(co_await record.canSave()));
    std::printf("reset %d\n", int(co_await record.reset()));
    const QList<CardBoxCard> after = co_await record.cardBox();
    std::printf("cards %d\n", int(after.size()));
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    prepareSqliteLoading();
    const QStringList args = app.arguments();
    const bool looking = args.size() == 3 && args.at(2) == QLatin1String("--look");
    if (args.size() == 4 && args.at(2) == QLatin1String("--fixture")) {
        LearnerRecord record(args.at(1));
        const bool known = Tasks::runBlocking(RecordFixtures::fill(record, args.at(3), QDateTime::currentDateTime()));
        record.close();
        if (!known)
            std::fputs("unknown fixture: due, done, full or year\n", stderr);
        return known ? 0 : 2;
    }
    if (args.size() != 4 && !looking) {
        std::fputs("usage: korvalin-record-writer FILE TAG COUNT | --load FILE SAVED | FILE --look | FILE --fixture KIND\n", stderr);
        return 2;
    }
    if (args.at(1) == QLatin1String("--load")) {
        std::puts("ready");
        std::fflush(stdout);
        LearnerRecord record(args.at(2));
        const RecordTransfer result = Tasks::runBlocking(record.loadCopy(args.at(3)));
        record.close();
        std::printf("loaded %d\n", int(result.outcome));
        return result.done() ? 0 : 1;
    }
    LearnerRecord record(args.at(1));
    QObject::connect(&record, &LearnerRecord::noticeRaised, [](const QString &text, const QString &detail) {
        std::fprintf(stderr, "notice: %s\ndetail: %s\n", qPrintable(text), qPrintable(detail));
    });
    if (looking)
        Tasks::runBlocking(look(record));
    else
        Tasks::runBlocking(writeLoop(record, args.at(2), args.at(3).toInt()));
    record.close();
    return 0;
}
