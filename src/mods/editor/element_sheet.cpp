/*
 * Turns the open element's field rows into menu entries and carries out its deletion. Titles and
 * notes get no action, a row list opens the rows view, and the other kinds show their value and
 * open an editor that returns here. The delete and back entries come last, in that order, because
 * the delete code finds its own entry by counting from the end. The armed flag in editor.nav links
 * the two taps: the first sets it and rebuilds the entries, which changes the label, and the
 * second deletes.
 */
#include "mods/editor/element_sheet.h"

#include <string>

#include "mods/editor/element_delete.h"
#include "mods/editor/element_list.h"
#include "mods/editor/pick_lists.h"
#include "mods/editor/row_lists.h"
#include "mods/editor/value_commit.h"

namespace screens {

namespace {

constexpr std::size_t kNoteBytes = 90;

void AddFieldEntry(EditorState& editor, EntryList& list, const mods::FieldRow& field, std::int32_t fieldIndex)
{
    const std::string label = mods::LocalText(field.labelEs, field.labelEn);
    switch (field.kind) {
    case mods::FieldKind::Heading:
        AddEntry(list, "- " + label + " -", std::string(), false, nullptr);
        return;
    case mods::FieldKind::Note:
        AddEntry(list, ShortenUtf8(label, kNoteBytes), std::string(), false, nullptr);
        return;
    case mods::FieldKind::RowList:
        AddEntry(list, label + ": " + std::to_string(RowCount(editor.doc, field)),
                 mods::LocalText("tocar para verlas y cambiarlas", "tap to see and change them"), true,
                 [&editor, fieldIndex] {
                     // Set before the switch, so the rows view is entered with this row's index in
                     // editor.sheet.
                     editor.rowListIndex = fieldIndex;
                     SwitchToViewAt(editor, View::Rows, 0);
                 });
        return;
    default: {
        const Slot slot = SlotFromFieldRow(field);
        // The slot is captured by value because the local one is gone by the time the entry is
        // tapped.
        AddEntry(list, slot.label + ": " + FieldValueText(editor, slot), slot.hint, true,
                 [&editor, slot] { EditField(editor, slot, View::ElementSheet); });
        return;
    }
    }
}

std::string DeleteLabel(const EditorState& editor)
{
    if (editor.nav.armed)
        return mods::LocalText("¿Seguro? Toca otra vez para borrarlo", "Sure? Tap again to delete it");
    return mods::LocalText("Borrar ", "Delete this ") +
           AsciiLower(std::string(mods::ElementKindName(editor.openElement.kind)));
}

}  // namespace

void BuildElementSheetView(EditorState& editor, EntryList& list)
{
    editor.heading = std::string(mods::ElementKindName(editor.openElement.kind)) + " · " + editor.openElement.id;
    for (std::size_t field = 0; field < editor.sheet.size(); ++field)
        AddFieldEntry(editor, list, editor.sheet[field], static_cast<std::int32_t>(field));

    // Counts the delete and back entries before they are added: with 12 entries so far it is 14,
    // and 14 - 2 = 12 is the zero-based index of the delete entry. An entry added after it changes
    // both this 2 and the one in DeleteCurrentElement.
    const std::int32_t entryCount = static_cast<std::int32_t>(list.entries.size()) + 2;
    const bool isItem = editor.openElement.kind == mods::ElementKind::Item;
    AddEntry(list, DeleteLabel(editor),
             isItem ? mods::LocalText("también sus recetas en el mod", "also its recipes in the mod") : std::string(),
             true, [&editor, entryCount] { DeleteCurrentElement(editor, entryCount); });
    AddEntry(list, mods::LocalText("Volver", "Back"), std::string(), true, [&editor] {
        ReloadElements(editor);
        ReturnToView(editor, View::ElementList);
    });
}

void DeleteCurrentElement(EditorState& editor, std::int32_t sheetEntryCount)
{
    if (!editor.nav.armed) {
        // No time limit and not tied to the cursor: only a view change disarms it.
        editor.nav.armed = true;
        RebuildEntries(editor, sheetEntryCount - 2);
        return;
    }
    std::string message;
    if (!mods::DeleteElement(editor.pack, editor.openElement, message)) {
        // Still armed and not rebuilt: a further tap tries again.
        ShowStatus(editor.status, std::move(message), StatusErrorColour);
        return;
    }
    // Reached only after a successful delete; arming or a failed try leaves the flag alone.
    editor.saved = true;
    ShowStatus(editor.status, mods::LocalText("Borrado: ", "Deleted: ") + editor.openElement.label, StatusOkColour);
    // The deleted ids must leave the pickers: the next use collects them again.
    editor.pickLists = mods::PickLists();
    editor.pickListsCollected = false;
    ReloadElements(editor);
    SwitchToViewAt(editor, View::ElementList, 0);
}

}  // namespace screens
