#include "mods/editor/new_pack_name.h"

#include "mods/editor/element_list.h"
#include "mods/mod_lifecycle.h"

namespace screens {

void NameNewPack(EditorState& editor, const std::string& typedName)
{
    if (typedName.empty()) {
        ShowStatus(editor.status, mods::LocalText("Escribe un nombre", "Type a name"), StatusErrorColour);
        return;
    }
    std::string message;
    if (!mods::CreateNewMod(editor.folders, typedName, editor.pack, message)) {
        ShowStatus(editor.status, message, StatusErrorColour);
        return;
    }
    // From here on the pack exists: Esc and "Cancelar" go back to their views instead of
    // ending the editor.
    editor.isNewPack = false;
    editor.saved = true;
    ShowStatus(editor.status, message, StatusOkColour);
    ReloadElements(editor);
    SwitchView(editor.nav, View::ElementList);
    RebuildEntries(editor, 0);
}

}  // namespace screens
