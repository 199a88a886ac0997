/*
 * Carries the editor from one view to another and keeps the small pieces of state that go with it.
 * The prompt and picker openers work alike: they fill their own state, drop pending typed text,
 * switch the view and rebuild the list last, because the rebuild works from the current view and
 * its state.
 */
#include "mods/editor/editor_state.h"

#include <cstddef>

#include "mods/editor/views_build.h"
#include "mods/mod_lifecycle.h"
#include "platform/app_window.h"

namespace screens {
namespace {

bool IsUtf8Continuation(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0xBF;
}

// Characters typed before a prompt or a picker opened belong to the view that opened it.
void DiscardTypedText(EditorState& editor)
{
    if (editor.window != nullptr)
        editor.window->TakeTypedText();
}

}  // namespace

void SwitchView(ViewNav& nav, View view)
{
    // Saved under the old view, so this must run before nav.view changes.
    nav.remembered[static_cast<std::size_t>(nav.view)] = nav.menu.selection;
    nav.view = view;
    nav.armed = false;
}

void ReturnToView(EditorState& editor, View view)
{
    SwitchView(editor.nav, view);
    // Read after the switch: when `view` is already the current one, the switch has just stored
    // its selection and the rebuild keeps it.
    RebuildEntries(editor, editor.nav.remembered[static_cast<std::size_t>(view)]);
}

void ShowStatus(StatusLine& status, std::string text, std::uint32_t colour)
{
    status.text = std::move(text);
    status.colour = colour;
    status.secondsLeft = kStatusSeconds;
}

void OpenTextPrompt(EditorState& editor, std::string title, std::string hint, std::string initialText, bool numeric,
                    std::uint64_t maxBytes, View returnView, std::function<void(const std::string&)> onAccept)
{
    editor.prompt.title = std::move(title);
    editor.prompt.hint = std::move(hint);
    editor.prompt.numeric = numeric;
    editor.prompt.returnView = returnView;
    editor.prompt.onAccept = std::move(onAccept);
    editor.promptField.text = std::move(initialText);
    editor.promptField.maxLength = maxBytes;
    DiscardTypedText(editor);
    SwitchView(editor.nav, View::TextPrompt);
    RebuildEntries(editor, 0);
}

void OpenPicker(EditorState& editor, std::string title, std::vector<std::pair<std::string, std::string>> options,
                bool allowNone, View returnView, std::function<void(const std::string&)> onPick,
                std::string current)
{
    PickerState& picker = editor.picker;
    picker.title = std::move(title);
    picker.options = std::move(options);
    picker.allowNone = allowNone;
    picker.returnView = returnView;
    picker.onPick = std::move(onPick);
    // Tested before `current` is moved from on the next line.
    picker.hasCurrent = !current.empty();
    picker.current = std::move(current);
    editor.searchField.text.clear();
    // Cleared along with the field, so the two agree when the picker opens.
    editor.lastSearch.clear();
    DiscardTypedText(editor);
    SwitchView(editor.nav, View::Picker);
    RebuildEntries(editor, PickerFirstOptionEntry(picker));
}

void ReloadElements(EditorState& editor)
{
    // The description is refreshed first because the listing is made from the pack.
    mods::ReloadModInfo(editor.pack);
    editor.elements = mods::ListElements(editor.pack);
}

mods::PickLists& GetPickLists(EditorState& editor)
{
    // Later calls return the same lists, even after ReloadElements, until the flag is cleared.
    if (!editor.pickListsCollected) {
        editor.pickLists = mods::CollectPickIds(editor.folders.gameDataFolder, editor.pack);
        editor.pickListsCollected = true;
    }
    return editor.pickLists;
}

std::string ShortenUtf8(const std::string& text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    std::size_t cut = maxBytes;
    // text[cut] is the first byte dropped; while it continues a character, the cut moves back.
    // "año" with maxBytes 2 would split the ñ, so the cut drops to 1 and gives "a...". The dots
    // come on top of maxBytes.
    while (cut > 0 && IsUtf8Continuation(static_cast<unsigned char>(text[cut])))
        --cut;
    return text.substr(0, cut) + "...";
}

std::string AsciiLower(std::string text)
{
    for (char& c : text) {
        // Bytes of multi-byte UTF-8 characters are all above 'Z', so accented capitals stay as
        // they are: "ÁRBOL" becomes "Árbol".
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace screens
