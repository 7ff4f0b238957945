#pragma once

#include "models/game_model.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class Game;
class PuzzleMaster;

// Data generated before its page opens. A page takes what was prepared for
// it, if anything, instead of generating it; each is taken once, so every
// opening still shows data of its own. The page benchmark opens pages this
// way to measure them with their data already in memory. User-interface
// thread only; a user of it includes the full type of Data.
template<typename Key, typename Data>
class Prepared
{
public:
    static void put(Key key, std::unique_ptr<Data> data)
    {
        if (data)
            shelf().emplace_back(std::move(key), std::move(data));
    }
    // What was prepared for `key`, or null.
    static std::unique_ptr<Data> take(const Key &key)
    {
        auto &items = shelf();
        for (auto it = items.begin(); it != items.end(); ++it) {
            if (it->first == key) {
                std::unique_ptr<Data> data = std::move(it->second);
                items.erase(it);
                return data;
            }
        }
        return nullptr;
    }
    static int count() { return int(shelf().size()); }

private:
    static std::vector<std::pair<Key, std::unique_ptr<Data>>> &shelf()
    {
        static std::vector<std::pair<Key, std::unique_ptr<Data>>> items;
        return items;
    }
};

// A training unit's Game, for its GameModel.
using PreparedGames = Prepared<GameModel, Game>;
// A puzzle's master, for its letter.
using PreparedPuzzles = Prepared<QString, PuzzleMaster>;
