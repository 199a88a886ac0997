// Small shared pieces of the front-end menus: text cut to a width and the check before the
// menu loop starts.
#pragma once

#include <string>

struct UiBatch;

// The translated text, or its longest start followed by "..." that fits
// `maxWidth` at `scale` (whole characters only, trailing spaces dropped);
// "..." alone when no start fits.
std::string FitTextToWidth(const UiBatch& batch, const char* text, float maxWidth, float scale);

// Run once before the menu loop: empties the message and lets the loop start.
bool CheckFrontEndReady(std::string& message);
