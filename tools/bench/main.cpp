// korvalin-bench [RUNS]: the median time of Game::create for two units and of
// PuzzleMaster::create for one letter on the installed letter database, and
// the number of SQL statements each runs. The database is opened before the
// first measured run; console lines are dropped, since printing them would
// dominate the figures. Each figure comes twice: elapsed time, and the CPU
// time of the thread, which leaves out the waits of a machine busy with other
// work (on a loaded machine a run longer than a time slice gets preempted).
#include "game/game.h"
#include "game/puzzle_master.h"
#include "globals/global_enums.h"
#include "models/training_units.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "platform/tasks.h"
#include "startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
void print(const QString &text)
{
    std::fputs((text + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

double threadCpuMillis()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void measure(const QString &name, int runs, const std::function<void()> &run)
{
    LazyConnection &connection = gDB().connection();
    for (int i = 0; i < 3; ++i) // warm-up
        run();
    std::vector<double> elapsed, cpu;
    qint64 statements = 0;
    for (int i = 0; i < runs; ++i) {
        const qint64 before = connection.statementCount();
        const double cpuBefore = threadCpuMillis();
        QElapsedTimer timer;
        timer.start();
        run();
        elapsed.push_back(double(timer.nsecsElapsed()) / 1e6);
        cpu.push_back(threadCpuMillis() - cpuBefore);
        statements = connection.statementCount() - before;
    }
    print(QStringLiteral("%1: %2 ms (%3 statements)").arg(name, QString::number(median(elapsed), 'f', 2)).arg(statements));
    print(QStringLiteral("%1 [CPU]: %2 ms (%3 statements)").arg(name, QString::number(median(cpu), 'f', 2)).arg(statements));
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    prepareSqliteLoading();
    const int runs = std::max(1, app.arguments().value(1, QStringLiteral("51")).toInt());
    const QString path = Platform::installedAssetFolder() + QDir::separator() + QStringLiteral("KorvalinTrainerDB.db");
    if (!QFileInfo(path).isFile()) {
        std::fputs(QStringLiteral("korvalin-bench: no database at %1\n").arg(path).toUtf8().constData(), stderr);
        return 2;
    }
    replaceGDB(KorvalinDB::atFile(path));
    Console::setSink([](const QString &) {});

    try {
        Tasks::runBlocking(gDB().fetchDbColumn(gDB().alephbet, gDB().alephbet.zahl)); // opens the file
        for (const char *route : {"/level02_02", "/level01_01"}) {
            const GameModel model = TrainingUnits::byRoute(QString::fromUtf8(route))->gameModel;
            measure(QStringLiteral("Game::create %1").arg(QString::fromUtf8(route)), runs, [&] {
                const auto game = Tasks::runBlocking(Game::create(model));
                if (game->examList()->size() != 48)
                    throw KorvalinError(QStringLiteral("expected 48 units"));
            });
        }
        measure(QStringLiteral("PuzzleMaster::create א"), runs,
                [] { Tasks::runBlocking(PuzzleMaster::create(QStringLiteral("א"))); });
    } catch (...) {
        std::fputs(QStringLiteral("korvalin-bench: %1\n").arg(errorText(std::current_exception())).toUtf8().constData(), stderr);
        replaceGDB(nullptr);
        return 1;
    }
    replaceGDB(nullptr);
    return 0;
}
