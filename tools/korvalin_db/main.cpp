// korvalin-db: checks a letter database for the course and shows what the
// program makes of it; shows, checks, saves and loads a learner's record. Only
// saving and loading write, each to its one file: the tool works on a copy of
// a database, and reads a record to show or check it read-only.
#include "globals/hebrew.h"
#include "db_check.h"
#include "json_out.h"
#include "record_tool.h"
#include "tool_support.h"
#include "writing_tool.h"

#include "game/game.h"
#include "game/puzzle_master.h"
#include "models/training_units.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "platform/tasks.h"
#include "record/learner_record.h"
#include "startup.h"
#include "tool_args.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {
const char *commands = R"(Checks a letter database for the course and shows what the program makes of
it; shows, checks, saves and loads a learner's record.

  check [DB]          check a letter database against everything the program
                      relies on; exits with 1 when anything would break a
                      screen or a unit
  exam ROUTE [DB]     generate the exam list of a training unit ("/level01_02")
                      and print it as JSON, one unit per line
  puzzle LETTER [DB]  build the puzzle of a letter ("א") and print it as JSON

  writing strokes LETTER
                      print the letter's strokes as JSON: a list of strokes,
                      each a list of [x, y] points in font units
  writing judge LETTER FILE [--trace]
                      judge an attempt at the letter (JSON as above): traced
                      stroke by stroke with --trace, else written from
                      memory; exits with 0 when right, 1 when wrong, 2 when
                      the letter or the attempt cannot be used

  record [FILE]       print a learner's record as JSON: units, answers per
                      letter and aspect, puzzles, card box, exams, settings
  record --check FILE check a learner's record (integrity, schema, values);
                      exits with 1 on any problem
  record export FILE  save a copy of this user's record to FILE
  record import FILE  merge the record FILE into this user's record: what
                      is not there yet is added, of a card the one asked
                      more recently wins, settings stay; exits with 2 when a
                      file cannot be read or written, 3 when FILE is not a
                      record, 4 when it is damaged, 5 when it holds values a
                      record never has, 6 when it is of a newer version

DB defaults to the database installed beside the program, FILE to the
program's own record of this user. No file is ever changed but by record
export (FILE) and import (this user's record): the tool works on a copy of a
database and reads a record read-only. The program's diagnostic
lines go to standard error (check keeps them to itself). A wrong command
line exits with 2.)";

int fail(const QString &message, int code = 1)
{
    printError(message);
    return code;
}

QString defaultDatabase()
{
    return Platform::installedAssetFolder() + QDir::separator() + QStringLiteral("KorvalinTrainerDB.db");
}

std::unique_ptr<ToolDatabase> openOrFail(const QString &path, int &exitCode)
{
    QString error;
    auto db = ToolDatabase::open(path, &error);
    if (!db)
        exitCode = fail(error, 2);
    return db;
}

int exam(const QString &route, const QString &path)
{
    const auto unit = TrainingUnits::byRoute(route);
    if (!unit) {
        QStringList routes;
        for (const TrainingUnit &u : TrainingUnits::all())
            routes.append(u.routeName);
        return fail(QStringLiteral("unknown route \"%1\"; the training units are %2").arg(route, routes.join(u' ')), 2);
    }
    int exitCode = 0;
    auto db = openOrFail(path, exitCode);
    if (!db)
        return exitCode;
    try {
        const auto game = Tasks::runBlocking(Game::create(unit->gameModel));
        for (const ExamUnitPtr &u : *game->examList())
            printLine(examUnitJson(*u));
    } catch (...) {
        return fail(QStringLiteral("the exam list of %1 cannot be generated: %2")
                        .arg(route, db->explain(errorText(std::current_exception()))));
    }
    return 0;
}

int puzzle(const QString &letter, const QString &path)
{
    if (letter.size() != 1 || !Hebrew::letters.contains(letter))
        return fail(QStringLiteral("\"%1\" is not one of the 27 letters %2").arg(letter, Hebrew::letters), 2);
    int exitCode = 0;
    auto db = openOrFail(path, exitCode);
    if (!db)
        return exitCode;
    try {
        const auto master = Tasks::runBlocking(PuzzleMaster::create(letter));
        printLine(puzzleJson(*master));
    } catch (...) {
        return fail(QStringLiteral("the puzzle of %1 cannot be built: %2")
                        .arg(letter, db->explain(errorText(std::current_exception()))));
    }
    return 0;
}

int check(const QString &path)
{
    int exitCode = 0;
    auto db = openOrFail(path, exitCode);
    if (!db)
        return exitCode;
    return checkDatabase(*db) == 0 ? 0 : 1;
}
QString defaultRecord()
{
    // The program's folder, not one named after this tool.
    Platform::nameApplication();
    return LearnerRecord::defaultPath();
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Console::toStandardError();
    prepareSqliteLoading();

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(commands));
    parser.addPositionalArgument(QStringLiteral("COMMAND"), QStringLiteral("one of the commands above"),
                                 QStringLiteral("COMMAND [ARGUMENT...] [DB]"));
    const QCommandLineOption checkOption(QStringLiteral("check"), QStringLiteral("record --check FILE: check the record"));
    const QCommandLineOption traceOption(QStringLiteral("trace"),
                                         QStringLiteral("writing judge LETTER FILE --trace: judge stroke by stroke"));
    parser.addOptions({checkOption, traceOption});
    const QStringList arguments = app.arguments();
    if (const auto done = ToolArgs::parse(parser, arguments))
        return *done;
    auto wrong = [&](const QString &what) { return ToolArgs::wrong(arguments, what); };

    const QStringList args = parser.positionalArguments();
    const QString command = args.value(0);
    const QString sub = args.value(1);
    const bool checking = parser.isSet(checkOption), tracing = parser.isSet(traceOption);
    if (command == QLatin1String("help")) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (command.isEmpty())
        return wrong(QStringLiteral("no command given"));
    if (checking && command != QLatin1String("record"))
        return wrong(QStringLiteral("--check belongs to record"));
    if (tracing && (command != QLatin1String("writing") || sub != QLatin1String("judge")))
        return wrong(QStringLiteral("--trace belongs to writing judge"));

    if (command == QLatin1String("check"))
        return args.size() <= 2 ? check(args.value(1, defaultDatabase()))
                                : wrong(QStringLiteral("check takes at most a database"));
    if (command == QLatin1String("exam"))
        return args.size() == 2 || args.size() == 3 ? exam(args.at(1), args.value(2, defaultDatabase()))
                                                    : wrong(QStringLiteral("exam takes a route and at most a database"));
    if (command == QLatin1String("puzzle"))
        return args.size() == 2 || args.size() == 3
            ? puzzle(args.at(1), args.value(2, defaultDatabase()))
            : wrong(QStringLiteral("puzzle takes a letter and at most a database"));
    if (command == QLatin1String("writing")) {
        if (sub == QLatin1String("strokes"))
            return args.size() == 3 ? printStrokes(args.at(2)) : wrong(QStringLiteral("writing strokes takes a letter"));
        if (sub == QLatin1String("judge"))
            return args.size() == 4 ? judgeAttempt(args.at(2), args.at(3), tracing)
                                    : wrong(QStringLiteral("writing judge takes a letter and a file"));
        return wrong(QStringLiteral("writing takes strokes or judge"));
    }
    if (command == QLatin1String("record")) {
        if (checking)
            return args.size() == 2 ? checkRecord(args.at(1)) : wrong(QStringLiteral("record --check takes a file"));
        if (sub == QLatin1String("export") || sub == QLatin1String("import")) {
            if (args.size() != 3)
                return wrong(QStringLiteral("record %1 takes a file").arg(sub));
            return sub == QLatin1String("export") ? exportRecord(defaultRecord(), args.at(2))
                                                  : importRecord(defaultRecord(), args.at(2));
        }
        return args.size() <= 2 ? printRecord(args.value(1, defaultRecord()))
                                : wrong(QStringLiteral("record takes at most a file"));
    }
    return wrong(QStringLiteral("unknown command '%1'").arg(command));
}
