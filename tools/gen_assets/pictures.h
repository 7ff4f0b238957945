// Every picture of the course, drawn from code and the letter data.
#pragma once

#include "letter_data.h"

#include <QImage>
#include <QString>

namespace gen {

QImage drawBackground();
QImage drawLetterCard(const Letter &letter, const LetterData &data);
QImage drawOctaveOverview(const LetterData &data);

enum class Grade { Perfect, VeryGood, Good, PractiseAgain };
QImage drawFeedback(Grade grade);

QImage drawArrow(bool right);
QImage drawTrashcan();
QImage drawCheckGreen();
QImage drawSmiley(bool green);

// Writes all pictures below outDir; returns the paths written.
QStringList writeAllPictures(const LetterData &data, const QString &outDir);

} // namespace gen
