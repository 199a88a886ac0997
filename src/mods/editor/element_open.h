// Opening one listed element of the pack onto its sheet, and what follows the creation of one.
#pragma once

#include <string>

#include "mods/editor/editor_state.h"
#include "mods/editor/element_list.h"

namespace screens {

// Loads the element's documents and shows its sheet; a broken or vanished file stays on the
// current view with the reason on the status line.
void OpenElement(EditorState& editor, const mods::Element& element);
// After a creator ran: on success the list is read again, the new element joins the kept pick
// lists, the status confirms it and its sheet opens; on failure the creator's message shows.
void OnElementCreated(EditorState& editor, bool ok, const mods::Element& element, const std::string& message);

}  // namespace screens
