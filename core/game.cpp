// A game's name ("7x45") and the look-up of a game by its name.
#include "core/game.h"

std::string Game::Name() const {
    return std::to_string(NumbersPerDraw) + "x" + std::to_string(PoolSize);
}

const Game *FindGame(std::string_view name) {
    for (const Game &game : Games)
        if (game.Name() == name)
            return &game;
    return nullptr;
}
