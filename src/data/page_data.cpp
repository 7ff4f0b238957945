/*
 * Passes each request straight to the matching generator, giving games the system random source.
 */
#include "page_data.h"

QCoro::Task<std::unique_ptr<Game>> PageData::game(GameModel model, Game::Wanted wanted)
{
    return Game::create(std::move(model), RandomSource::system(), std::move(wanted));
}

QCoro::Task<std::unique_ptr<PuzzleMaster>> PageData::puzzleMaster(QString letter)
{
    return PuzzleMaster::create(std::move(letter));
}
