#pragma once

#include <QString>

#include <functional>

// Diagnostic lines: plain text, no level, no time stamp, flushed at once so
// that their order can be relied on.
namespace Console {
void line(const QString &text);

// Where lines go; standard output unless replaced (tests capture them, the
// command-line tool sends them to standard error).
using Sink = std::function<void(const QString &)>;
void setSink(Sink sink);
void toStandardError();
void toStandardOutput();
} // namespace Console
