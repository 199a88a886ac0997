// Drawing one frame of the Mods screen over the chrome: the view's title and content (the
// list's info line, a pack's card, or the check report panel), the entries in their panel,
// the footer hint and the status notice.
#pragma once

#include "mods/screen/mods_layout.h"
#include "mods/screen/mods_screen_state.h"

struct GlyphAtlas;
struct UiBatch;

namespace screens {

// The report view's wrapping and scroll for this frame's panel (nothing in other views).
void PrepareModsReport(ModsScreenState& state, const UiBatch& batch, const ModsLayout& layout, float width);
void DrawModsScreen(const ModsScreenState& state, UiBatch& batch, const GlyphAtlas& atlas, const ModsLayout& layout,
                    float width, float height);

}  // namespace screens
