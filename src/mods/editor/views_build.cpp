/*
 * Turns the editor's current view into menu rows and the actions behind them. RebuildEntries drops
 * the old actions, has BuildView call the builder for editor.nav.view, then gives the rows to the
 * menu and the actions to editor.actions. The two lists are matched by position, so a builder has
 * to grow them together, as AddEntry does.
 */
#include "mods/editor/views_build.h"

#include <algorithm>
#include <utility>

#include "mods/editor/element_sheet.h"
#include "mods/editor/row_lists.h"

namespace screens {

namespace {

void BuildView(EditorState& editor, EntryList& list)
{
    switch (editor.nav.view) {
    case View::ElementList: BuildElementListView(editor, list); break;
    case View::AddMenu: BuildAddMenuView(editor, list); break;
    case View::ElementSheet: BuildElementSheetView(editor, list); break;
    case View::Rows: BuildRowsView(editor, list); break;
    case View::RowSheet: BuildRowSheetView(editor, list); break;
    case View::BiomeChecklist: BuildBiomeChecklistView(editor, list); break;
    case View::Picker: BuildPickerView(editor, list); break;
    case View::TextPrompt: BuildTextPromptView(editor, list); break;
    }
}

}  // namespace

void AddEntry(EntryList& list, std::string label, std::string hint, bool enabled, std::function<void()> action)
{
    list.entries.push_back(MenuEntry{std::move(label), std::move(hint), enabled});
    list.actions.push_back(enabled ? std::move(action) : std::function<void()>());
}

void RebuildEntries(EditorState& editor, std::int32_t select)
{
    // The running action may be one of these: the frame runs a copy of it, so dropping them is safe.
    editor.actions.clear();
    EntryList list;
    BuildView(editor, list);
    editor.actions = std::move(list.actions);
    // Counted before the entries are moved into the menu, as the vector can't be relied on for its
    // size afterwards.
    const std::int32_t count = static_cast<std::int32_t>(list.entries.size());
    SetMenuEntries(editor.nav.menu, std::move(list.entries));
    const std::int32_t wanted = list.select.value_or(select);
    // Keeps the selection on a real row: with 5 entries a wanted 7 becomes 4 and a wanted -1
    // becomes 0. An empty list gives 0, because the upper bound is held at 0 too.
    SelectMenuEntry(editor.nav.menu, std::min(std::max(wanted, 0), std::max(count - 1, 0)));
}

void SwitchToViewAt(EditorState& editor, View view, std::int32_t select)
{
    // The view has to change first, since the rebuild chooses its builder from editor.nav.view.
    SwitchView(editor.nav, view);
    RebuildEntries(editor, select);
}

}  // namespace screens
