// The course documents, laid out from the same letter data as the pictures.
#pragma once

#include "letter_data.h"

#include <QString>
#include <QStringList>

namespace gen {

// The guide; pictures are read back from the asset dir so the guide shows exactly
// what the course shows.
void writeGuide(const LetterData &data, const QString &path, const QString &assetDir);
void writeOverviewTable(const LetterData &data, const QString &path);
// The writing sheet: each letter large with its numbered strokes, and rows of
// faint letters to trace with a pen; the letters drawn from the course font.
void writeWritingSheet(const LetterData &data, const QString &fontFile, const QString &path);

} // namespace gen
