// The data the benchmarks run on: made-up draws files of the largest size, and what a window
// holds after loading them. The same numbers on every run.
#pragma once

#include <string>

#include "core/analyses/options.h"
#include "core/draw_table.h"
#include "core/game.h"
#include "core/number_lists.h"

// A draws file of Lines draws in the game's format, newest first, CR LF line ends.
std::string DrawsFileText(const Game &game, int lines);

// The game's table after loading a MaxDraws-line file (built once, then shared).
const DrawTable &FullDrawTable(const Game &game);
// MaxDraws rows for the custom-list modes; the dialogs' default sieve lists.
const CustomList &FullCustomList(const Game &game);
const SieveTables &DefaultSieveTables(const Game &game);

// The option's item text with blanks as underscores, for a benchmark's name.
std::string OptionName(Option option);

// "7x45" or "5x59", the two games every per-game suite runs: the widest draws and the widest
// pool.
inline constexpr Game BenchGames[] = {{7, 45}, {5, 59}};
