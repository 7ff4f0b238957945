#pragma once

#include <QString>

// What a page can lay out. The course has 27 letters with short values; a
// letter database far beyond that (an octave of thousands of rows, a value of
// a megabyte) would leave a unit or a puzzle generating, or laying out, for
// minutes. Such data is refused like any other broken data: the page shows
// its message and the way back, and korvalin-db check names the fault.
struct ShownValues
{
    // Characters of one value on a task, a choice or a chip.
    static constexpr int maxLength = 1000;
    // Choices one task offers: the rows of an octave, the chips of an aspect.
    static constexpr int maxChoices = 100;

    // Throws KorvalinError when `text` (a value of `column`) is too long.
    static void checkLength(const QString &text, const QString &column);
    // Throws KorvalinError when `count` values of `column` are too many.
    static void checkCount(qsizetype count, const QString &column);
};
