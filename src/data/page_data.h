#pragma once

#include "game/game.h"
#include "game/puzzle_master.h"
#include "models/game_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>

// Where a unit's page gets its Game and a puzzle's page its master. This one
// generates each from the letter database as its page asks, which is all the
// program does; the page benchmark and tests derive a source that hands over
// data made beforehand. The application gives one to the pages it shows (App).
// A task may come back already complete, its data at hand, or complete on a
// later turn; pages take either.
class PageData : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // `wanted` as for Game::create: a page that has gone ends the generation
    // at its next query.
    virtual QCoro::Task<std::unique_ptr<Game>> game(GameModel model, Game::Wanted wanted);
    virtual QCoro::Task<std::unique_ptr<PuzzleMaster>> puzzleMaster(QString letter);
};
