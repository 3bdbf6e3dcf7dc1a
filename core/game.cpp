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
