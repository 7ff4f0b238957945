/*
 * Collects the learner's record into one plain struct by awaiting one query after another. Only a
 * failure to load the deck is absorbed; later exceptions reach the caller. Both pointers are used
 * across suspensions, so their objects must outlive the task.
 */
#include "record_at_a_glance.h"

#include "game/card_box_deck.h"
#include "models/training_units.h"
#include "record/learner_record.h"

int RecordAtAGlance::unitsDone() const
{
    QStringList routes;
    for (const TrainingUnit &t : TrainingUnits::all())
        routes.append(t.routeName);
    int done = 0;
    for (const UnitResult &u : units) {
        // A route counts if it is a course unit or has an octave title; results for other routes,
        // or with a total of 0, are passed over.
        const bool known = routes.contains(u.route) || !TrainingUnits::octavesTitle(u.route).isEmpty();
        done += known && u.total > 0 ? 1 : 0;
    }
    return done;
}

QCoro::Task<RecordAtAGlance> RecordAtAGlance::read(LearnerRecord *record, KorvalinDB *db)
{
    RecordAtAGlance r;
    try {
        CardBoxDeck deck = co_await CardBoxDeck::load(*db, record);
        // If loading throws, this is never assigned and keys stays absent, which differs from an
        // empty list.
        r.keys = deck.keys(CardBox::aspects());
    } catch (const std::exception &) {
        // The letter database has its own page for that; the record is still shown.
    }
    r.units = co_await record->bestUnitResults();
    r.puzzles = co_await record->solvedPuzzles();
    r.cards = co_await record->cardBox();
    r.exams = co_await record->lastExams(1000);
    r.weak = co_await record->weakestLetters(1000);
    const QList<AnswerTally> tallies = co_await record->answerTallies();
    for (const AnswerTally &t : tallies)
        r.answers += t.right + t.wrong;
    r.words = co_await WordReading::read(record);
    r.cardsPerRound = co_await record->setting(RecordSettings::cardsPerRound);
    r.sound = co_await record->setting(RecordSettings::sound);
    r.canSave = co_await record->canSave();
    co_return r;
}
