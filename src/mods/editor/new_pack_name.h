// The acceptance of the new pack's name prompt, shown when the editor opens to create a pack.
#pragma once

#include <string>

#include "mods/editor/editor_state.h"

namespace screens {

// Creates the pack named by the typed text in mis_mods and moves on to its (empty) element
// list; an empty name or a failed creation leaves the prompt open with its message.
void NameNewPack(EditorState& editor, const std::string& typedName);

}  // namespace screens
