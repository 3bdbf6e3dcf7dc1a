// The game of one program: K numbers out of 1..N, and what follows from them.
#pragma once

#include <array>
#include <string>
#include <string_view>

constexpr int MaxDraws = 10000;
// Largest K and N over the sixteen games; fixed-size buffers are sized by these.
constexpr int MaxNumbersPerDraw = 7;
constexpr int MaxPoolSize = 59;

enum class DrawsFormat { Plain, Dated };

struct Game {
    int NumbersPerDraw; // K
    int PoolSize;       // N

    // 15.6 x N rounded to the nearest pixel, in integers (no game falls on a half).
    constexpr int StartWidth() const { return (156 * PoolSize + 5) / 10; }
    constexpr int ChartWidth() const { return StartWidth() - 15; }
    constexpr int GridColumns() const { return NumbersPerDraw + 2; }
    constexpr int GridStep() const { return PoolSize / 6; }
    constexpr DrawsFormat Format() const {
        return NumbersPerDraw == 5 ? DrawsFormat::Dated : DrawsFormat::Plain;
    }
    // "7x45"
    std::string Name() const;
    // "7x45.txt"
    std::string DrawsFileName() const { return Name() + ".txt"; }
    // "Quorvel 7x45"
    std::string ApplicationTitle() const { return "Quorvel " + Name(); }
};

constexpr std::array<Game, 16> Games{{
    {7, 45},
    {7, 40},
    {6, 45},
    {6, 56},
    {6, 52},
    {6, 49},
    {6, 42},
    {6, 54},
    {5, 56},
    {5, 35},
    {5, 45},
    {5, 39},
    {5, 36},
    {5, 42},
    {5, 47},
    {5, 59},
}};

// The game named "KxN", or nullptr when it is not one of the sixteen.
const Game *FindGame(std::string_view name);
