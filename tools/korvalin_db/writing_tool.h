#pragma once

#include <QString>

// korvalin-db writing strokes LETTER: the letter's strokes as JSON.
int printStrokes(const QString &letter);

// korvalin-db writing judge LETTER FILE [--trace]: the verdict on an attempt
// (strokes as JSON, as printStrokes gives them). 0 right, 1 wrong, 2 when the
// letter or the attempt cannot be used.
int judgeAttempt(const QString &letter, const QString &file, bool trace);
