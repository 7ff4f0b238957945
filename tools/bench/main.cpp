// korvalin-bench [RUNS]: the median time of Game::create for two units and of
// PuzzleMaster::create for one letter on the installed letter database, each
// beside its floor and the ratio of the two.
//
// The floor is the same SQL statements (same texts, same bound values, same
// count, recorded from the program's own run) stepped straight through
// SQLite's C API in a plain loop, on a second handle to the same file, in the
// same process. Program and floor alternate run by run, so a machine busy with
// other work slows both alike and the ratio still means something when the
// times do not.
//
// Below each ratio the difference is split up: the same statements through
// the connection's queue alone (one statement per turn of the event loop,
// rows converted to values), and as many bare turns of the event loop. What
// is left is the work of Game or PuzzleMaster itself.
//
// The database is opened before the first measured run; console lines are
// dropped, since printing them would dominate the figures. Each figure comes
// twice: elapsed time, and the CPU time of the thread, which leaves out the
// waits of a machine busy with other work.
#include "game/game.h"
#include "game/puzzle_master.h"
#include "globals/global_enums.h"
#include "models/training_units.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "platform/tasks.h"
#include "resources/sqlite_api.h"
#include "startup.h"
#include "tool_args.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>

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

struct Statement
{
    QString sql;
    QVariantList parameters;
};
using Script = QList<Statement>;

// The statements one run of `work` issues, in order.
Script record(const std::function<void()> &work)
{
    Script script;
    gDB().connection().setObserver(
        [&script](const QString &sql, const QVariantList &parameters) { script.append({sql, parameters}); });
    work();
    gDB().connection().setObserver({});
    return script;
}

// The floor: a second handle to the file, each text prepared once, then a
// plain loop of bind, step every row, read every column.
class PlainSqlite
{
public:
    explicit PlainSqlite(const QString &path) : m_api(SqliteApi::get())
    {
        if (m_api.open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw KorvalinError(QStringLiteral("floor: cannot open %1").arg(path));
    }
    ~PlainSqlite()
    {
        for (sqlite3_stmt *s : std::as_const(m_prepared))
            m_api.finalize(s);
        m_api.close(m_db);
    }

    // Runs the script once; returns a sum of what was read, so nothing can
    // be left out.
    qint64 run(const Script &script)
    {
        qint64 seen = 0;
        for (const Statement &st : script) {
            sqlite3_stmt *s = prepared(st.sql);
            for (int i = 0; i < st.parameters.size(); ++i) {
                const QVariant &p = st.parameters.at(i);
                if (p.typeId() == QMetaType::Int || p.typeId() == QMetaType::LongLong) {
                    m_api.bind_int64(s, i + 1, p.toLongLong());
                } else {
                    const QByteArray text = p.toString().toUtf8();
                    m_api.bind_text(s, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
                }
            }
            const int columns = m_api.column_count(s);
            while (m_api.step(s) == SQLITE_ROW)
                for (int c = 0; c < columns; ++c)
                    seen += m_api.column_type(s, c) == SQLITE_INTEGER ? m_api.column_int64(s, c)
                                                                       : m_api.column_bytes(s, c);
            m_api.reset(s);
            m_api.clear_bindings(s);
        }
        return seen;
    }

private:
    sqlite3_stmt *prepared(const QString &sql)
    {
        sqlite3_stmt *s = m_prepared.value(sql);
        if (!s) {
            const QByteArray text = sql.toUtf8();
            if (m_api.prepare_v2(m_db, text.constData(), int(text.size()), &s, nullptr) != SQLITE_OK)
                throw KorvalinError(QStringLiteral("floor: %1").arg(QString::fromUtf8(m_api.errmsg(m_db))));
            m_prepared.insert(sql, s);
        }
        return s;
    }

    const SqliteApi &m_api;
    sqlite3 *m_db = nullptr;
    QHash<QString, sqlite3_stmt *> m_prepared;
};

// The same statements through the program's connection, one after another.
QCoro::Task<> throughQueue(const Script &script)
{
    for (const Statement &st : script)
        co_await gDB().connection().select(st.sql, st.parameters);
}

// `count` turns of the event loop that do nothing else, queued the way the
// connection queues its statements.
void bareTurns(int count)
{
    QEventLoop loop;
    QObject context;
    int left = count;
    std::function<void()> turn = [&] {
        if (--left <= 0)
            loop.quit();
        else
            QMetaObject::invokeMethod(&context, turn, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(&context, turn, Qt::QueuedConnection);
    loop.exec();
}

struct Timing
{
    std::vector<double> elapsed, cpu;
    void add(const std::function<void()> &run)
    {
        const double cpuBefore = threadCpuMillis();
        QElapsedTimer timer;
        timer.start();
        run();
        elapsed.push_back(double(timer.nsecsElapsed()) / 1e6);
        cpu.push_back(threadCpuMillis() - cpuBefore);
    }
};

QString ms(double v) { return QString::number(v, 'f', 3) + QStringLiteral(" ms"); }
QString ratio(double a, double b) { return b > 0 ? QString::number(a / b, 'f', 1) + u'x' : QStringLiteral("-"); }

// `goal` is the largest ratio to the floor that counts as good.
void measure(const QString &name, int runs, PlainSqlite &floor, const std::function<void()> &run, double goal)
{
    for (int i = 0; i < 3; ++i) // warm-up
        run();
    const Script script = record(run);
    for (int i = 0; i < 3; ++i) {
        floor.run(script);
        Tasks::runBlocking(throughQueue(script));
    }

    Timing program, plain, queue, turns;
    volatile qint64 sink = 0;
    for (int i = 0; i < runs; ++i) {
        program.add(run);
        plain.add([&] { sink = sink + floor.run(script); });
        queue.add([&] { Tasks::runBlocking(throughQueue(script)); });
        turns.add([&] { bareTurns(int(script.size())); });
    }

    print(QStringLiteral("%1 (%2 statements)").arg(name).arg(script.size()));
    const auto row = [](const QString &label, const std::vector<double> &v, const std::vector<double> &base) {
        print(QStringLiteral("  %1 %2 %3")
                  .arg(label, -44)
                  .arg(ms(median(v)), 11)
                  .arg(base.empty() ? QString() : ratio(median(v), median(base)), 7));
    };
    for (const bool cpu : {false, true}) {
        auto pick = [cpu](const Timing &t) -> const std::vector<double> & { return cpu ? t.cpu : t.elapsed; };
        print(cpu ? QStringLiteral("  CPU time of the thread:") : QStringLiteral("  elapsed:"));
        row(QStringLiteral("program"), pick(program), pick(plain));
        row(QStringLiteral("floor: same statements, SQLite C API, a loop"), pick(plain), {});
        row(QStringLiteral("  same statements through the queue"), pick(queue), pick(plain));
        row(QStringLiteral("  as many bare turns of the event loop"), pick(turns), pick(plain));
    }
    const double r = median(program.cpu) / median(plain.cpu);
    print(QStringLiteral("  goal: within %1x of the floor (CPU): %2")
              .arg(goal)
              .arg(r <= goal ? QStringLiteral("met") : QStringLiteral("not met")));
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The median time of generating two units and a puzzle on the installed letter database, beside its floor."));
    parser.addPositionalArgument(QStringLiteral("RUNS"), QStringLiteral("runs of each (51)"), QStringLiteral("[RUNS]"));
    if (const auto done = ToolArgs::parse(parser, app.arguments()))
        return *done;
    const QStringList args = parser.positionalArguments();
    if (args.size() > 1)
        return ToolArgs::wrong(app.arguments(), QStringLiteral("unexpected argument '%1'").arg(args.at(1)));
    const std::optional<int> given = args.isEmpty() ? 51 : ToolArgs::count(args.first());
    if (!given)
        return ToolArgs::wrong(app.arguments(), QStringLiteral("'%1' is not a count of at least 1").arg(args.first()));
    const int runs = *given;
    prepareSqliteLoading();
    const QString path = Platform::installedAssetFolder() + QDir::separator() + QStringLiteral("KorvalinTrainerDB.db");
    if (!QFileInfo(path).isFile()) {
        std::fputs(QStringLiteral("korvalin-bench: no database at %1\n").arg(path).toUtf8().constData(), stderr);
        return 2;
    }
    replaceGDB(KorvalinDB::atFile(path));
    Console::setSink([](const QString &) {});

    try {
        Tasks::runBlocking(gDB().fetchDbColumn(gDB().alephbet, gDB().alephbet.zahl)); // opens the file
        PlainSqlite floor(path);
        print(QStringLiteral("korvalin-bench: median of %1 runs; program, floor and the parts below alternate "
                             "run by run")
                  .arg(runs));
        for (const char *route : {"/level02_02", "/level01_01"}) {
            const GameModel model = TrainingUnits::byRoute(QString::fromUtf8(route))->gameModel;
            measure(QStringLiteral("Game::create %1").arg(QString::fromUtf8(route)), runs, floor, [&] {
                const auto game = Tasks::runBlocking(Game::create(model));
                if (game->examList()->size() != 48)
                    throw KorvalinError(QStringLiteral("expected 48 units"));
            }, 3);
        }
        measure(QStringLiteral("PuzzleMaster::create א"), runs, floor,
                [] { Tasks::runBlocking(PuzzleMaster::create(QStringLiteral("א"))); }, 3);
    } catch (...) {
        std::fputs(QStringLiteral("korvalin-bench: %1\n").arg(errorText(std::current_exception())).toUtf8().constData(), stderr);
        replaceGDB(nullptr);
        return 1;
    }
    replaceGDB(nullptr);
    return 0;
}
