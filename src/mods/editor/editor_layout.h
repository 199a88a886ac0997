// Where the mod editor's title, text field, panel and list go in a window of a given size,
// and the drawing of one frame of the editor from its state.
#pragma once

#include <cstdint>

#include "mods/editor/editor_state.h"
#include "render/menu_list.h"

struct GlyphAtlas;
struct UiBatch;

namespace screens {

// Positions in UI units.
struct EditorLayout {
    float listWidth = kMenuListDefaultWidth;
    float centreX = 0.0f;  // the list is centred on the screen
    float titleTop = 0.0f;
    float listTop = 0.0f;
    std::uint32_t visibleRows = 2;
};

// The layout of `view` in a window of uiWidth x uiHeight units whose text lines are
// `lineHeight` apart; the text prompt leaves room for its field above the list.
EditorLayout ComputeEditorLayout(View view, float uiWidth, float uiHeight, float lineHeight);

// The title (the pack's name, or "Mod nuevo"), the heading, the prompt's field, the panel and
// the list, the footer's key hints and the status line. `caretSeconds` blinks the caret.
void DrawModEditor(const EditorState& editor, UiBatch& batch, const GlyphAtlas& atlas, const EditorLayout& layout,
                   float uiWidth, float uiHeight, double caretSeconds);

}  // namespace screens
