// korvalin-db check against several hundred damaged letter databases from a
// fixed DamagedDb::fixedSeed: it never crashes, ends with one clear line, says "error" for
// every fault known to break a screen, and leaves the file's bytes alone.
// The run prints how many cases there were and how many distinct errors.
#include "support/damaged_db.h"
#include "support/fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <map>

namespace {
struct Outcome
{
    DamagedDb::Case c;
    QByteArray before;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QStringList out;
    QStringList err;
};

// A finding without the case's own numbers, so that the same fault in
// another letter or at another offset counts once.
QString shape(QString line)
{
    static const QRegularExpression numbers(QStringLiteral("\\d+"));
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\""));
    static const QRegularExpression hebrew(QStringLiteral("[\\x{05D0}-\\x{05EA}]"));
    return line.replace(quoted, QStringLiteral("\"…\"")).replace(numbers, QStringLiteral("#")).replace(hebrew, QStringLiteral("ℵ"));
}
} // namespace

class TestFuzzCheck : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

public:
    // Several hundred runs in one function: minutes under the sanitizers.
    static void initMain()
    {
        if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT", "900000");
    }

private slots:
    void checkNeverCrashesAndFindsWhatBreaks()
    {
        QVERIFY(dir.isValid());
        const QString tool = QCoreApplication::applicationDirPath() + QStringLiteral("/korvalin-db");
        QVERIFY2(QFile::exists(tool), "korvalin-db is not built");
        DamagedDb::Generator generator(DamagedDb::fixedSeed, dir.path());

        std::vector<Outcome> outcomes;
        const QList<int> cases = DamagedDb::casesToRun();
        QVERIFY(!cases.isEmpty());
        outcomes.reserve(cases.size());
        for (int n : cases) {
            Outcome o;
            o.c = generator.make(n);
            o.before = DamagedDb::digest(o.c.path);
            QVERIFY(!o.before.isEmpty() || o.c.kind == DamagedDb::Kind::Truncated);
            outcomes.push_back(o);
        }

        // Two tools at a time: the machine has two cores.
        auto run = [&](Outcome &o, QProcess &p) {
            p.start(tool, {QStringLiteral("check"), o.c.path});
        };
        auto collect = [&](Outcome &o, QProcess &p) {
            if (!p.waitForFinished(120000))
                p.kill(), p.waitForFinished();
            o.status = p.exitStatus();
            o.exitCode = p.exitCode();
            o.out = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
            o.err = QString::fromUtf8(p.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        };
        for (size_t i = 0; i < outcomes.size(); i += 2) {
            QProcess a, b;
            run(outcomes[i], a);
            if (i + 1 < outcomes.size())
                run(outcomes[i + 1], b);
            collect(outcomes[i], a);
            if (i + 1 < outcomes.size())
                collect(outcomes[i + 1], b);
        }

        // Every broken rule of every case, so one run shows them all.
        QStringList problems;
        auto expect = [&](bool ok, const QString &rule, const QString &what) {
            if (!ok)
                problems.append(rule + QStringLiteral(": ") + what);
        };
        QSet<QString> errors;
        std::map<QString, int> failedByKind, casesByKind;
        for (const Outcome &o : outcomes) {
            const QString what = QStringLiteral("case %1 (%2: %3)\n%4\n%5")
                                     .arg(o.c.number)
                                     .arg(DamagedDb::kindName(o.c.kind), o.c.description,
                                          o.out.mid(std::max<qsizetype>(0, o.out.size() - 12)).join(u'\n'), o.err.join(u'\n'));
            expect(o.status == QProcess::NormalExit && o.exitCode >= 0 && o.exitCode <= 2, QStringLiteral("crashed"), what);

            const QStringList errorLines = o.out.filter(QRegularExpression(QStringLiteral("^error: ")));
            const QStringList toolLines = o.err.filter(QStringLiteral("korvalin-db: "));
            if (o.exitCode == 2) {
                // The file could not be opened at all: one line says why.
                expect(toolLines.size() == 1, QStringLiteral("not one clear line"), what);
                errors.insert(shape(toolLines.value(0)));
            } else {
                // The summary closes every check; nothing else reaches stderr.
                static const QRegularExpression summary(QStringLiteral("^\\d+ error\\(s\\), \\d+ warning\\(s\\)$"));
                expect(!o.out.isEmpty() && o.out.last().contains(summary) && o.err.isEmpty(),
                       QStringLiteral("no summary, or stray output"), what);
                expect((o.exitCode == 1) == !errorLines.isEmpty(), QStringLiteral("exit code and errors disagree"), what);
                for (const QString &line : errorLines)
                    errors.insert(shape(line));
            }
            if (o.c.breaksScreens)
                expect(o.exitCode != 0, QStringLiteral("passed the check"), what);
            expect(DamagedDb::digest(o.c.path) == o.before, QStringLiteral("file changed"), what);

            const QString kind = DamagedDb::kindName(o.c.kind);
            ++casesByKind[kind];
            failedByKind[kind] += o.exitCode != 0;
        }

        for (const auto &[kind, count] : casesByKind)
            qInfo("%-22s %3d cases, %3d refused", qPrintable(kind), count, failedByKind[kind]);
        qInfo("fuzz: %lld cases from seed %u, %lld distinct error messages", qlonglong(outcomes.size()), DamagedDb::fixedSeed, qlonglong(errors.size()));
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 problems; the first:\n").arg(problems.size())
                                                + problems.mid(0, 3).join(QStringLiteral("\n\n"))));
    }
};

QTEST_GUILESS_MAIN(TestFuzzCheck)
#include "tst_fuzz_check.moc"
