// The layout mode of Separation lives in the captions of its two buttons; these give the captions
// after a press, so the window only shows them and re-runs the analysis.
#pragma once

#include <string>

struct SeparationCaptions {
    std::string LeftRight = "<---"; // Button_left_right
    std::string Center = "X";       // Button_center
};

// Button_left_right: from position columns it switches to the packed mode of the arrow shown;
// in a packed mode it flips the arrow.
SeparationCaptions PressLeftRight(SeparationCaptions captions);
// Button_center: back to position columns; the arrow is kept for the next packed mode.
SeparationCaptions PressCenter(SeparationCaptions captions);
