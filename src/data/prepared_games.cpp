/*
 * Keeps games made ahead in one process-wide list; several games for the same model are taken in
 * the order they were put.
 */
#include "prepared_games.h"

#include "game/game.h"

#include <vector>

namespace {
std::vector<std::unique_ptr<Game>> &shelf()
{
    static std::vector<std::unique_ptr<Game>> games;
    return games;
}
} // namespace

void PreparedGames::put(std::unique_ptr<Game> game)
{
    if (game)
        shelf().push_back(std::move(game));
}

std::unique_ptr<Game> PreparedGames::take(const GameModel &model)
{
    auto &games = shelf();
    for (auto it = games.begin(); it != games.end(); ++it) {
        if ((*it)->gameModel() == model) {
            // The game is moved out first, so erasing the entry destroys only an empty pointer.
            std::unique_ptr<Game> game = std::move(*it);
            games.erase(it);
            return game;
        }
    }
    return nullptr;
}

int PreparedGames::count() { return int(shelf().size()); }
