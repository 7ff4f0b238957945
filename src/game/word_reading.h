#pragma once

#include <QCoro/QCoroTask>

#include <QSet>
#include <QString>

class LearnerRecord;

// What the learner's record says about reading words: how far the letters
// practised reach, and which words were read right.
struct WordReading
{
    // The last lesson whose letters have all been practised; 0 for none.
    int lessonReached = 0;
    // The pointed words answered right at least once, in any drill or card.
    QSet<QString> wordsReadRight;

    static QCoro::Task<WordReading> read(LearnerRecord *record);
};
