// The text prompt: "Aceptar" and "Cancelar" under the typed line.
#include <string>

#include "mods/editor/element_list.h"
#include "mods/editor/views_build.h"

namespace screens {

void BuildTextPromptView(EditorState& editor, EntryList& list)
{
    editor.heading = editor.prompt.title;
    AddEntry(list, mods::LocalText("Aceptar", "OK"), editor.prompt.hint, true, [&editor] {
        // Copies: the callback may open another prompt, replacing both the callback and the text.
        const auto onAccept = editor.prompt.onAccept;
        const std::string typed = editor.promptField.text;
        if (onAccept)
            onAccept(typed);
    });
    AddEntry(list, mods::LocalText("Cancelar", "Cancel"), std::string(), true,
             [&editor] { ReturnToView(editor, editor.prompt.returnView); });
}

}  // namespace screens
