// The mod editor the Mods screen opens on a pack or on a new one: its start, one frame of its
// logic (typed text, the list, Esc per view, the activated entry) and the screen that runs them
// in the front-end frame.
#pragma once

#include <string>
#include <string_view>

#include "mods/editor/editor_layout.h"
#include "mods/editor/editor_state.h"
#include "mods/mod_info.h"
#include "render/screen_kit.h"

struct MenuInput;

namespace screens {

inline constexpr std::string_view kModEditorWindowTitle = "Editor de mods";

// Runs the editor on `mod` (an empty record and `isNew` for a pack still to be named). False
// only when the window was closed; `saved` tells whether anything was written to the pack. A kit
// without a window leaves at once with nothing written.
bool RunModEditor(const ScreenKit& kit, const std::string& dataFolder, mods::ModInfo& mod, bool isNew, bool& saved);

// The state at the start of a visit: `saved` cleared, the folders built from the game's data
// folder; a new pack opens the name prompt, a pack opens its element list.
void BeginModEditor(EditorState& editor, const std::string& dataFolder, bool isNewPack);

// One frame of the editor's logic with this frame's input and typed text, the list laid out
// by `layout`. False once the editor is to end after this frame.
bool StepModEditor(EditorState& editor, const MenuInput& input, std::u16string_view typed, const EditorLayout& layout);

// What Esc does in the current view; false when it ends the editor.
bool EscapeFromView(EditorState& editor);

}  // namespace screens
