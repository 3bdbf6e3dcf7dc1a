// The Sieve dialog's lists: cleaning a memo into its table, the default lists and the sieve file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/number_lists.h"

// The lists a new dialog starts with; five numbers a line in every game, so with K above 5
// the further positions of these rows stay 0.
std::vector<std::string> DefaultSieveMoreLines();
std::vector<std::string> DefaultSieveLessLines();

// Cleans a memo's lines (as the memo reports them) and stores the first K numbers of line r in
// row r of Table. Blank lines still count for the row index; a row whose line is blank keeps
// what it held. Lines from K on stay in the memo but have no row. When a line holds a number
// above 2147483647 the table is left as it was and the memo is not to be rewritten.
MemoCleaning ApplySieveMemo(const std::vector<std::string> &memoLines, const Game &game,
                            SieveTables::Table &table);

// The message for a failed apply; ListName is the memo's label ("More" or "Less").
std::string SieveErrorMessage(std::string_view listName, const MemoCleaning &cleaning);

// The line between the two lists of a sieve file.
inline constexpr std::string_view SieveMarker = "<-->";

// The "More" lines, the marker, the "Less" lines, each line ending with CR LF.
std::string JoinSieveFile(const std::vector<std::string> &more,
                          const std::vector<std::string> &less);

struct SieveFileParts {
    std::vector<std::string> More;
    std::vector<std::string> Less;
};

// Splits at the first line containing the marker, which is dropped; later marker lines are
// ordinary "Less" lines. Without a marker both lists take every line.
SieveFileParts SplitSieveFile(std::string_view bytes);
