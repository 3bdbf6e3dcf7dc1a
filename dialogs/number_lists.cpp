/*
 * Cleans a memo line into its digit runs joined by single blanks, so " a12,,3x" becomes "12 3".
 */
#include "dialogs/number_lists.h"

std::string CleanMemoLine(std::string_view line) {
    std::string cleaned;
    cleaned.reserve(line.size());
    for (char c : line) {
        const bool digit = c >= '0' && c <= '9';
        // A non-digit at the start or after a blank is dropped, so each gap becomes one blank.
        if (!digit && (cleaned.empty() || cleaned.back() == ' '))
            continue;
        cleaned += digit ? c : ' ';
    }
    if (!cleaned.empty() && cleaned.back() == ' ')
        cleaned.pop_back();
    return cleaned;
}
