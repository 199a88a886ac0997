/*
 * Brings an element into the editor's sheet view, and finishes the creation of a new one by
 * refreshing the lists and opening it. Both paths end in OpenElement, which changes the open
 * element only after a successful load and otherwise shows an error status.
 */
#include "mods/editor/element_open.h"

#include "mods/editor/element_files.h"
#include "mods/editor/field_sheets.h"
#include "mods/editor/pick_ids.h"

namespace screens {
namespace {

// A created element goes first in the kept list of its kind, as the pack's own entries lead.
void AddToKeptPickLists(mods::PickLists& lists, const mods::Element& element)
{
    const mods::PickEntry entry{element.id, element.label, true};
    // The new entry goes to the front, so creating A and then B lists B first; `packItemIds` grows
    // at the end instead. Recipes and dungeons have no list here and fall to the default.
    switch (element.kind) {
    case mods::ElementKind::Item:
        lists.items.insert(lists.items.begin(), entry);
        lists.packItemIds.push_back(element.id);
        break;
    case mods::ElementKind::Creature:
        lists.creatures.insert(lists.creatures.begin(), entry);
        break;
    case mods::ElementKind::Horde:
        lists.hordes.insert(lists.hordes.begin(), entry);
        break;
    case mods::ElementKind::Race:
        lists.races.insert(lists.races.begin(), entry);
        break;
    default:
        break;
    }
}

}  // namespace

void OpenElement(EditorState& editor, const mods::Element& element)
{
    std::string message;
    if (!element.id.empty()) {
        // Loaded aside, so a failure leaves the element that is open as it was.
        data::JsonNode doc;
        data::JsonNode enDoc;
        if (mods::LoadElement(editor.pack, element, doc, enDoc, message)) {
            editor.openElement = element;
            editor.doc.MoveAssign(doc);
            editor.enDoc.MoveAssign(enDoc);
            // The sheet is built from `editor.doc`, so this must follow the move; the local `doc`
            // has been moved from by now.
            editor.sheet = mods::ElementFieldSheet(element.kind, editor.doc);
            SwitchView(editor.nav, View::ElementSheet);
            RebuildEntries(editor, 0);
            return;
        }
    }
    // LoadElement gives a text with each failure, so an empty message means the id was empty: a
    // broken file or an entry without a string id.
    if (message.empty()) {
        message = mods::LocalText("Ese archivo está mal escrito: arréglalo a mano o bórralo",
                                  "That file is broken: fix it by hand or delete it");
    }
    ShowStatus(editor.status, std::move(message), StatusErrorColour);
}

void OnElementCreated(EditorState& editor, bool ok, const mods::Element& element, const std::string& message)
{
    if (!ok) {
        ShowStatus(editor.status, message, StatusErrorColour);
        return;
    }
    editor.saved = true;
    ReloadElements(editor);
    if (editor.pickListsCollected) {
        AddToKeptPickLists(editor.pickLists, element);
    }
    ShowStatus(editor.status, mods::LocalText("Creado: ", "Created: ") + element.label, StatusOkColour);
    // Opening comes last, so if it fails its error is shown after the "Created" text.
    OpenElement(editor, element);
}

}  // namespace screens
