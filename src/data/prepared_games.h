#pragma once

#include "models/game_model.h"

#include <memory>

class Game;

// Games generated before their page opens. A unit's page takes the one
// prepared for its GameModel, if there is one, instead of generating it; each
// is taken once, so every opening still shows a Game of its own. The page
// benchmark opens a unit this way to measure it with its data in memory.
// User-interface thread only.
namespace PreparedGames {

void put(std::unique_ptr<Game> game);
// The Game prepared for `model`, or null.
std::unique_ptr<Game> take(const GameModel &model);
int count();

} // namespace PreparedGames
