#pragma once

#include "game/random_source.h"
#include "models/exam_unit_model.h"
#include "models/game_model.h"
#include "resources/tables.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

// Turns the GameModel of one training unit into its ordered exam list, octave
// by octave, two passes per octave, and scores the learner's answers.
//
// Start it from a screen with
//     Tasks::start(Game::create(model), screen, onReady, onError);
// If the screen is gone by the time the Game is ready (or has failed), the
// Game is destroyed and neither callback runs: nothing touches the screen.
// A screen that passes `wanted` stops the generation by going: it ends at the
// next query, which is not issued.
// The queries of one Game run strictly one after another on gDB(), so the
// order of queries, console lines and exam units is fixed by the loops.
class Game
{
public:
    // Generates the complete exam list, or fails with the first failing query
    // (or unknown aspect key, or empty field); a failed Game is dropped whole.
    // `random` drives every shuffle; the default is seeded by the system.
    // `wanted` is asked before each query; once it says no, the generation
    // fails instead of going on.
    using Wanted = std::function<bool()>;
    static QCoro::Task<std::unique_ptr<Game>> create(GameModel gameModel,
                                                     std::shared_ptr<RandomSource> random = RandomSource::system(),
                                                     Wanted wanted = {});
    // How many Games are being generated now.
    static int generating();

    // Scores one answered unit: true, and one more correct answer, when
    // exactly one option is selected and its title equals the first correct
    // value. Prints "Given Answer: " / "Correct Answer: " for each selected
    // option. A unit without correct values is never right.
    bool checkExam(const ExamUnitModel &unit);

    const GameModel &gameModel() const { return m_gameModel; }
    // The same list object the repository is loaded with; fixed once ready.
    SharedExamList examList() const { return m_examList; }
    int correctCount() const { return m_correctCount; }

    // The aspect-key lookup of the database layer; throws a QString for an
    // unknown key.
    static ColumnInfo getAlephbetDBColObj(const QString &key);

private:
    Game(std::shared_ptr<RandomSource> random, Wanted wanted);
    void stopIfUnwanted() const;

    QCoro::Task<> init(GameModel gameModel);
    QCoro::Task<> generateOctaveExamList();
    QCoro::Task<> addNewExam(QString task, QStringList answerValues, QStringList taskAspects, QString answerKey,
                             int octave, QString octaveLabel, QString passLabel);

    GameModel m_gameModel;
    std::shared_ptr<ExamList> m_examList = std::make_shared<ExamList>();
    int m_correctCount = 0;
    std::shared_ptr<RandomSource> m_random;
    Wanted m_wanted;
};
