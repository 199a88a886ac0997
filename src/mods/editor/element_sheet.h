// The sheet view of the open element: one entry per field row with its current value, the
// two-tap delete entry and "Volver".
#pragma once

#include "mods/editor/editor_state.h"
#include "mods/editor/views_build.h"

namespace screens {

void BuildElementSheetView(EditorState& editor, EntryList& list);
// The first call arms the delete and keeps the cursor on its entry; the next one deletes the
// element with what exists only for it and goes back to the element list.
void DeleteCurrentElement(EditorState& editor, std::int32_t sheetEntryCount);

}  // namespace screens
