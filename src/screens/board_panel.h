// The notice board's panel beside the inventory: two tabs (the hunts and the village
// orders), today's offers with an accept button each, and under them the player's accepted
// entries with a claim or abandon button. It only draws and hit-tests; the session builds
// the rows and carries out what a click returns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "session/state/use/board_records.h"

struct UiBatch;

namespace screens {

// One frame of the panel; `limit` is how many entries of the tab may be accepted.
void DrawBountyBoard(const BoardPanel& panel, UiBatch& batch, float mouseX, float mouseY, const std::string& heading,
                     const std::vector<BoardRow>& offers, const std::vector<BoardRow>& accepted, std::uint32_t limit);

// A left click inside the panel. A tab only switches the tab; a disabled accept button
// (a taken offer, or `canAccept` false) answers nothing.
BoardAction ClickBountyBoard(BoardPanel& panel, float mouseX, float mouseY, const std::vector<BoardRow>& offers,
                             const std::vector<BoardRow>& accepted, bool canAccept);

}  // namespace screens
