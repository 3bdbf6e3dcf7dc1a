// The Custom dialog's list: checking and cleaning the memo, filling the table, the list file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/number_lists.h"

// OK's first step over the memo's lines (as the memo reports them): the cleaned lines that
// hold a number, or the first line holding a number above 2147483647, before anything changes.
MemoCleaning CleanCustomLines(const std::vector<std::string> &memoLines, const Game &game);

// Row r takes the first K numbers of memo line r, a missing number being 0; CustomCount becomes
// the number of rows filled. Returns how many lines found no row past MaxDraws.
int FillCustomList(const std::vector<std::string> &memoLines, CustomList &list);

std::string CustomErrorMessage(const MemoCleaning &cleaning);
std::string CustomLeftOutMessage(int leftOut);

// The memo's text after loading a custom list file: the bytes up to the first NUL, each lone
// CR or lone LF made CR LF.
std::string CustomTextFromFile(std::string_view bytes);

// The file written from the memo's text lines: joined by CR LF, nothing after the last, so a
// memo whose text ends with a line break gives a file that ends with CR LF.
std::string CustomFileBytes(const std::vector<std::string> &textLines);
