// The check report as the Mods screen draws it: each result line with its kind's prefix and
// colour, word-wrapped to the panel, the time the check took at the end, and its scrolling.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mods/check/check_report.h"
#include "mods/screen/mods_screen_state.h"

struct UiBatch;

namespace screens {

inline constexpr std::uint32_t kReportTimeColor = 0xFFA0968Cu;

// Splits at blanks into lines no wider than maxWidth at scale 1 where a word allows it;
// continuation lines start with four blanks, and a word is never split.
std::vector<std::string> WrapTextToWidth(const UiBatch& batch, std::string_view text, float maxWidth);
// The lines of the report wrapped for a panel `panelWidth` wide, in the interface language
// (`english`); the scroll position is kept.
void RebuildRenderedReport(RenderedReport& rendered, const mods::CheckReport& report, const UiBatch& batch,
                           float panelWidth, bool english);
// Clamps the scroll position to the lines that do not fit `visibleLines`; returns that maximum.
float ClampReportScroll(RenderedReport& rendered, int visibleLines);

}  // namespace screens
