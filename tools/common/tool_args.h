#pragma once

// The tools' command lines, alike in all of them: --help prints the usage and
// ends with 0; a wrong or missing argument prints one line to standard error
// and ends with 2.

#include <QCommandLineParser>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace ToolArgs {

// The program's name as it was called, for its messages.
inline QString name(const QStringList &arguments) { return QFileInfo(arguments.value(0)).fileName(); }

// "NAME: what (NAME --help shows the usage)" on standard error; returns 2,
// the exit code of a wrong command line.
inline int wrong(const QStringList &arguments, const QString &what)
{
    const QString program = name(arguments);
    std::fprintf(stderr, "%s: %s (%s --help shows the usage)\n", qPrintable(program), qPrintable(what),
                 qPrintable(program));
    return 2;
}

// Adds --help and parses `arguments` (the program's name first). An exit code
// when the program is to end here: 0 once the help is printed, 2 once a wrong
// argument is reported.
inline std::optional<int> parse(QCommandLineParser &parser, const QStringList &arguments)
{
    const QCommandLineOption help = parser.addHelpOption();
    if (!parser.parse(arguments)) {
        // Qt's sentence, as one clause of ours: "unknown option 'x'".
        QString error = parser.errorText();
        if (error.endsWith(u'.'))
            error.chop(1);
        if (!error.isEmpty())
            error[0] = error[0].toLower();
        return wrong(arguments, error);
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Without an application object Qt cannot know the program's name.
        const QString text = parser.helpText().replace(QStringLiteral("<executable_name>"), name(arguments));
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    return std::nullopt;
}

// A count written as a whole number of at least 1; absent for anything else.
inline std::optional<int> count(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 1 ? std::optional<int>(value) : std::nullopt;
}

} // namespace ToolArgs
