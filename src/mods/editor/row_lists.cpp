/*
 * Shows and edits a JSON array of the open element as two views, the list of rows and the sheet of
 * one row. Both find their field through editor.rowListIndex, and the sheet finds its row through
 * editor.rowIndex, so that index is set before the sheet is shown. Adding and removing change the
 * array in editor.doc first and then call SaveOpenElement to write it out. The entry callbacks
 * hold the editor by reference, so it must outlive the list.
 */
#include "mods/editor/row_lists.h"

#include <array>
#include <string>
#include <string_view>

#include "mods/editor/element_list.h"
#include "mods/editor/value_commit.h"

namespace screens {

namespace {

constexpr std::size_t kRowSummaryBytes = 70;
// What a new row's pick member gets when its list offers nothing.
constexpr const char* kFallbackPickId = "stick";
// The game refuses a recipe without ingredients and a horde without units.
constexpr std::array<std::string_view, 2> kListsKeepingOneRow = {"ingredients", "units"};

// The row-list field that Rows and RowSheet show, or null when the index names none.
const mods::FieldRow* ShownRowList(const EditorState& editor)
{
    if (editor.rowListIndex < 0 || static_cast<std::size_t>(editor.rowListIndex) >= editor.sheet.size())
        return nullptr;
    // The pointer goes into editor.sheet and dies when that vector is rebuilt. The callbacks below
    // keep the editor and look the field up again instead of holding it.
    return &editor.sheet[static_cast<std::size_t>(editor.rowListIndex)];
}

std::string FieldLabel(const mods::FieldRow& field)
{
    return mods::LocalText(field.labelEs, field.labelEn);
}

// Builds an object with one member per sub-field. Whatever is not a Pick gets defaultValue as it
// stands, with no conversion, so a percent member that should show 50 % needs a default of 0.5.
data::JsonNode NewRow(EditorState& editor, const mods::FieldRow& field)
{
    data::JsonNode row = data::JsonNode::MakeObject();
    for (const mods::SubFieldRow& member : field.subRows) {
        if (member.kind == mods::FieldKind::Pick) {
            // For a gathered list the pack's own entries come first, so a new row starts with one
            // of those when the pack has any.
            const PickOptionList options = PickOptionsFor(editor, member.list);
            row.Member(member.key) = mods::MakeTextNode(options.empty() ? kFallbackPickId : options.front().first);
        } else {
            row.Member(member.key) = data::JsonNode::MakeNumber(member.defaultValue);
        }
    }
    return row;
}

// Compares the whole key, so a list at a nested path such as "a.units" would not count.
bool KeepsOneRow(std::string_view key)
{
    for (std::string_view kept : kListsKeepingOneRow)
        if (key == kept)
            return true;
    return false;
}

}  // namespace

std::size_t RowCount(const data::JsonNode& doc, const mods::FieldRow& field)
{
    const data::JsonNode* rows = doc.FindPath(field.key);
    return rows != nullptr && rows->kind == data::kJsonArray ? rows->elements.size() : 0;
}

// Row entries are added in array order before anything else, so an entry's position equals its row
// index. The row sheet relies on this when its back entry selects the row just left. Without a
// field the view still offers the way back.
void BuildRowsView(EditorState& editor, EntryList& list)
{
    const mods::FieldRow* field = ShownRowList(editor);
    if (field != nullptr) {
        editor.heading = FieldLabel(*field);
        const std::size_t rows = RowCount(editor.doc, *field);
        for (std::size_t row = 0; row < rows; ++row) {
            const auto index = static_cast<std::int32_t>(row);
            AddEntry(list, ShortenUtf8(RowSummary(editor, *field, index), kRowSummaryBytes), std::string(),
                     true, [&editor, index] {
                         editor.rowIndex = index;
                         SwitchToViewAt(editor, View::RowSheet, 0);
                     });
        }
        AddEntry(list, "+ " + mods::LocalText(field->addEs, field->addEn), std::string(), true,
                 [&editor] { AddRow(editor); });
    }
    AddEntry(list, mods::LocalText("Volver", "Back"), std::string(), true,
             [&editor] { ReturnToView(editor, View::ElementSheet); });
}

void BuildRowSheetView(EditorState& editor, EntryList& list)
{
    const mods::FieldRow* field = ShownRowList(editor);
    const std::int32_t row = editor.rowIndex;
    if (field != nullptr) {
        editor.heading = FieldLabel(*field) + " " + std::to_string(row + 1);
        for (const mods::SubFieldRow& member : field->subRows) {
            // The slot lives for one pass of the loop, so the callback takes a copy; a reference
            // would dangle by the time the entry is chosen.
            const Slot slot = SlotFromSubField(*field, member, row);
            AddEntry(list, slot.label + ": " + FieldValueText(editor, slot), std::string(), true,
                     [&editor, slot] { EditField(editor, slot, View::RowSheet); });
        }
        AddEntry(list, mods::LocalText("Quitar esta fila", "Remove this row"), std::string(), true,
                 [&editor] { RemoveRow(editor); });
    }
    AddEntry(list, mods::LocalText("Volver", "Back"), std::string(), true, [&editor, row] {
        // The row just left stays selected.
        if (row >= 0)
            SwitchToViewAt(editor, View::Rows, row);
        else
            ReturnToView(editor, View::Rows);
    });
}

void AddRow(EditorState& editor)
{
    const mods::FieldRow* field = ShownRowList(editor);
    if (field == nullptr)
        return;
    const data::JsonNode row = NewRow(editor, *field);
    data::JsonNode* rows = editor.doc.AtPath(field->key, true);
    if (rows == nullptr)
        return;
    // A value of another kind at this key is dropped for an empty array, in line with RowCount,
    // which counts it as zero rows.
    if (rows->kind != data::kJsonArray)
        *rows = data::JsonNode::MakeArray();
    rows->elements.push_back(row);
    const auto last = static_cast<std::int32_t>(rows->elements.size()) - 1;
    // A failed save shows its own message and the view stays.
    if (!SaveOpenElement(editor))
        return;
    editor.rowIndex = last;
    SwitchToViewAt(editor, View::RowSheet, 0);
}

void RemoveRow(EditorState& editor)
{
    const mods::FieldRow* field = ShownRowList(editor);
    data::JsonNode* rows = field != nullptr ? editor.doc.FindPath(field->key) : nullptr;
    if (rows != nullptr && rows->kind == data::kJsonArray) {
        // With two rows a removal goes ahead; with one it is refused and the row sheet stays open.
        // The field can be read here because rows is null whenever field is.
        if (KeepsOneRow(field->key) && rows->elements.size() <= 1) {
            ShowStatus(editor.status,
                       mods::LocalText("Hace falta al menos una fila: sin ella el juego no lo carga",
                                       "At least one row is needed: without it the game won't load it"),
                       StatusErrorColour);
            return;
        }
        const std::int32_t row = editor.rowIndex;
        // erase with an iterator outside the array is undefined behaviour, so a stale index
        // removes nothing and the code just goes back to the list.
        if (row >= 0 && static_cast<std::size_t>(row) < rows->elements.size()) {
            // Later rows move down one place: after removing row 1 of three, the old row 2 is row
            // 1. Paths built earlier with a row number may then name another row.
            rows->elements.erase(rows->elements.begin() + row);
            SaveOpenElement(editor);
        }
    }
    SwitchToViewAt(editor, View::Rows, 0);
}

}  // namespace screens
