// The picker: choose one id from a list, narrowed by a search text.
#include <string>

#include "mods/editor/element_list.h"
#include "mods/editor/views_build.h"

namespace screens {

namespace {

constexpr std::size_t kPickerOptionLabelBytes = 60;
// More matches than this are left out: a longer list is no help and slow to draw.
constexpr std::size_t kPickerMaxListedOptions = 400;

// Calls a copy of the picker's callback: it may open another picker and replace the stored one.
void PickWith(EditorState& editor, const std::string& id)
{
    const auto onPick = editor.picker.onPick;
    if (onPick)
        onPick(id);
}

}  // namespace

std::int32_t PickerFirstOptionEntry(const PickerState& picker)
{
    return picker.allowNone ? 2 : 1;
}

bool PickerOptionMatches(std::string_view loweredSearch, const std::pair<std::string, std::string>& option)
{
    if (loweredSearch.empty())
        return true;
    return AsciiLower(option.second).find(loweredSearch) != std::string::npos ||
           AsciiLower(option.first).find(loweredSearch) != std::string::npos;
}

void BuildPickerView(EditorState& editor, EntryList& list)
{
    PickerState& picker = editor.picker;
    editor.heading = picker.title;
    const std::string& search = editor.searchField.text;
    AddEntry(list,
             mods::LocalText("Buscar: ", "Search: ") +
                 (search.empty() ? mods::LocalText("(toca para escribir)", "(tap to type)") : search),
             std::string(), true, [&editor] { OpenSearchPrompt(editor); });
    if (picker.allowNone)
        AddEntry(list, mods::LocalText("(ninguno)", "(none)"), std::string(), true,
                 [&editor] { PickWith(editor, std::string()); });

    const std::string loweredSearch = AsciiLower(search);
    std::size_t listed = 0;
    for (const auto& option : picker.options) {
        if (!PickerOptionMatches(loweredSearch, option))
            continue;
        if (listed == kPickerMaxListedOptions)
            break;
        ++listed;
        if (picker.hasCurrent && !list.select && option.first == picker.current)
            list.select = static_cast<std::int32_t>(list.entries.size());
        AddEntry(list, ShortenUtf8(option.second, kPickerOptionLabelBytes), std::string(), true,
                 [&editor, id = option.first] { PickWith(editor, id); });
    }
    // Only the first build after the picker opens goes to the current value; a search starts
    // on its first match.
    picker.hasCurrent = false;

    AddEntry(list, mods::LocalText("Volver", "Back"), std::string(), true,
             [&editor] { ReturnToView(editor, editor.picker.returnView); });
}

void OpenSearchPrompt(EditorState& editor)
{
    // The prompt does not touch the picker, but accepting puts back the picker as it was asked from.
    PickerState kept = editor.picker;
    OpenTextPrompt(editor, mods::LocalText("Buscar", "Search"),
                   mods::LocalText("parte del nombre o del id", "part of the name or id"), editor.searchField.text,
                   false, kSearchMaxBytes, View::Picker,
                   [&editor, kept = std::move(kept)](const std::string& text) { ApplySearch(editor, kept, text); });
}

void ApplySearch(EditorState& editor, const PickerState& kept, const std::string& text)
{
    editor.picker = kept;
    editor.searchField.text = text;
    editor.lastSearch = text;
    SwitchToViewAt(editor, View::Picker, PickerFirstOptionEntry(editor.picker));
}

}  // namespace screens
