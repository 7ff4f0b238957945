#include "word_reading.h"

#include "game/word_drill.h"
#include "game/word_list.h"
#include "record/learner_record.h"

QCoro::Task<WordReading> WordReading::read(LearnerRecord *record)
{
    // A letter counts as practised once it was answered about, anywhere, or
    // its puzzle solved; a word's answers are kept under the word itself.
    QSet<QString> letters;
    WordReading reading;
    for (const AnswerTally &t : co_await record->answerTallies()) {
        if (t.askedAspect != WordDrill::wordAspect)
            letters.insert(t.letter);
        else if (t.right > 0)
            reading.wordsReadRight.insert(t.letter);
    }
    for (const PuzzleResult &p : co_await record->solvedPuzzles())
        letters.insert(p.letter);
    reading.lessonReached = WordList::lessonReached(letters);
    co_return reading;
}
