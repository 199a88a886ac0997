// The entries of the editor's list, built view by view: the list of the pack's elements, the
// add menu, the biome checklist, the picker and the text prompt (the sheet views are in
// element_sheet.h and row_lists.h), with the action of each entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mods/editor/editor_state.h"
#include "render/menu_list.h"

namespace screens {

// What a view's builder gives RebuildEntries: the entries, one action per entry (empty for a
// disabled one) and, for the picker, the entry to select in place of the one asked for.
struct EntryList {
    std::vector<MenuEntry> entries;
    std::vector<std::function<void()>> actions;
    std::optional<std::int32_t> select;
};

// Appends an entry and its action; a disabled entry gets an empty action whatever was passed.
void AddEntry(EntryList& list, std::string label, std::string hint, bool enabled, std::function<void()> action);
// SwitchView to `view`, then RebuildEntries with `select`.
void SwitchToViewAt(EditorState& editor, View view, std::int32_t select);

// The pack's elements, "+ Añadir algo" and "Listo".
void BuildElementListView(EditorState& editor, EntryList& list);
// The eight kinds of element that can be added, and "Volver".
void BuildAddMenuView(EditorState& editor, EntryList& list);

// One entry per biome the open field offers, ticked or not, and "Listo".
void BuildBiomeChecklistView(EditorState& editor, EntryList& list);
// Ticks or unticks biome `biome` of the open biome field and saves the element; the last biome
// of the field cannot be unticked.
void ToggleBiome(EditorState& editor, std::size_t biome);

// The search entry, "(ninguno)" when offered, the options that match the search and "Volver".
void BuildPickerView(EditorState& editor, EntryList& list);
// The picker's entry of its first option: 2 after "(ninguno)", else 1.
std::int32_t PickerFirstOptionEntry(const PickerState& picker);
// True when `loweredSearch` (already through AsciiLower) is empty or occurs in the option's
// label or id, both through AsciiLower.
bool PickerOptionMatches(std::string_view loweredSearch, const std::pair<std::string, std::string>& option);
// Asks for the search text in the text prompt; accepting it applies it to a copy of the picker.
void OpenSearchPrompt(EditorState& editor);
// Puts the kept picker back with `text` as its search and shows its first matching option.
void ApplySearch(EditorState& editor, const PickerState& kept, const std::string& text);

// "Aceptar" and "Cancelar" under the prompt's text field.
void BuildTextPromptView(EditorState& editor, EntryList& list);

}  // namespace screens
