#pragma once

#include <QString>

// The errors of the letter data, as a short German line for a course author:
// which letter, which table and column. Pages show it under their own German
// sentence; the console keeps the error itself. `letter` is the letter the
// page asked for, if any.
QString authorDetail(const QString &error, const QString &letter = {});
