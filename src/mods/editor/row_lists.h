// The row lists of the open element (a recipe's ingredients, a horde's units, a creature's
// loot): the list of a field's rows, the sheet of one row, and adding and removing rows.
#pragma once

#include <cstddef>

#include "core/json_document.h"
#include "mods/editor/editor_state.h"
#include "mods/editor/field_sheets.h"
#include "mods/editor/views_build.h"

namespace screens {

// The number of rows of a row-list field in the document: 0 when its array is missing or the
// value there is not an array.
std::size_t RowCount(const data::JsonNode& doc, const mods::FieldRow& field);

// The rows of the field sheet[rowListIndex], "+ " and its add label, and "Volver".
void BuildRowsView(EditorState& editor, EntryList& list);
// The members of row rowIndex, "Quitar esta fila" and "Volver".
void BuildRowSheetView(EditorState& editor, EntryList& list);
// Appends a row of default values to the shown field, saves, and shows the new row.
void AddRow(EditorState& editor);
// Removes the shown row, saves, and goes back to the rows; ingredients and units keep one row.
void RemoveRow(EditorState& editor);

}  // namespace screens
