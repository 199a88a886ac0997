// One editable field of the open element as the sheet views show it (a Slot), and how a picked
// or typed value goes into the element's documents and onto disk before the view changes.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json_document.h"
#include "mods/editor/editor_state.h"
#include "mods/editor/field_sheets.h"
#include "mods/editor/model_name_check.h"
#include "mods/editor/pick_ids.h"
#include "mods/editor/pick_lists.h"

namespace screens {

// An editable field as shown: a row of the sheet, or one member of one row of a row list.
struct Slot {
    mods::FieldKind kind = mods::FieldKind::Heading;
    mods::PickListId list{};
    std::string label;  // in the interface language
    std::string hint;   // in the interface language; empty when there is none
    std::string key;    // a dotted path into `doc`, or, when `english`, a member of `enDoc`
    bool english = false;
    bool required = false;
    bool allowNone = false;
    bool allBiomes = false;
    mods::ValueRange range;  // what the game's loader accepts for a number
    bool modelName = false;  // the text must name a model the game can load
};

// The choices of a Pick field: (id, label) pairs in display order.
using PickOptionList = std::vector<std::pair<std::string, std::string>>;

Slot SlotFromFieldRow(const mods::FieldRow& row);
// The member `subRow` of row `rowIndex` of the row list `field` ("ingredients.2.count").
Slot SlotFromSubField(const mods::FieldRow& field, const mods::SubFieldRow& subRow, int rowIndex);

// The options of a list: the collected ids for lists 1 to 5, else the built-in list.
PickOptionList PickOptionsFrom(mods::PickListId list, const mods::PickLists& collected);
// The same over the editor's pick lists, collecting them on first need.
PickOptionList PickOptionsFor(EditorState& editor, mods::PickListId list);

// The text shown after a slot's label, from the open element's documents.
std::string FieldValueText(EditorState& editor, const Slot& slot);
// One line describing row `rowIndex` of a row list field: its members' values.
std::string RowSummary(EditorState& editor, const mods::FieldRow& field, int rowIndex);

// Opens the biome checklist, the picker or the text prompt for the slot; the picker and the
// prompt come back to `returnView`.
void EditField(EditorState& editor, const Slot& slot, View returnView);
// The picker's choice (empty: none) written at the slot's path, saved, and back to the view.
void AcceptPickedValue(EditorState& editor, const Slot& slot, View returnView, const std::string& id);
// The prompt's text checked, written, saved, and back to the view; a refused text leaves the
// prompt open with the reason on the status line.
void AcceptTypedValue(EditorState& editor, const Slot& slot, View returnView, bool numeric, const std::string& text);
// Writes the open element and its English texts; on failure the reason is on the status line.
bool SaveOpenElement(EditorState& editor);

// What a typed text does to the documents, without the screen: true with the value written into
// `doc` or `enDoc` (or removed when empty), false with `problem` set and nothing changed.
bool StoreTypedValue(const Slot& slot, bool numeric, std::string_view typed, const mods::ModelPlaces& models,
                     data::JsonNode& doc, data::JsonNode& enDoc, std::string& problem);

}  // namespace screens
