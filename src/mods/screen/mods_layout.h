// Where the Mods screen puts things each frame, in UI units: the title block, the report
// panel and the entries list with its visible rows.
#pragma once

#include <cstdint>

#include "mods/screen/mods_screen_state.h"

namespace screens {

inline constexpr float kModsListMaxWidth = 680.0f;

struct ModsLayout {
    float lineStep = 0.0f;        // the row step of every text line: line height + 2
    float titleTop = 0.0f;
    float titleBottom = 0.0f;
    float reportTop = 0.0f;       // the top of the report panel
    float detailTop = 0.0f;       // the first of a card's lines
    float listTop = 0.0f;         // the top of the entries list; on a card below the room of its lines
    float listWidth = 0.0f;
    std::uint32_t visibleRows = 2;
};

// The layout of this frame for the state's view. In the report view the list's height is
// taken from the rows it showed last frame, so the list sits above the footer.
ModsLayout ComputeModsLayout(const ModsScreenState& state, float width, float height, float lineHeight);
// The height of the entries under the list's panel: the rows shown, 60 apart, less the last gap.
float ModsListHeight(const MenuList& menu);

}  // namespace screens
