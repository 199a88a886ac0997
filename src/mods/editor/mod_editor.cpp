#include "mods/editor/mod_editor.h"

#include <array>
#include <cstddef>
#include <string>

#include "audio/audio_engine.h"
#include "audio/sound_types.h"
#include "mods/check/check_findings.h"
#include "mods/editor/new_pack_name.h"
#include "mods/editor/views_build.h"
#include "mods/mod_paths.h"
#include "platform/app_window.h"
#include "render/menu_input.h"
#include "render/menu_list.h"
#include "render/screenshot_toast.h"
#include "render/text_field.h"
#include "render/ui_batch.h"
#include "screens/screen_frame.h"

namespace screens {
namespace {

constexpr float kActionClickGain = 0.7f;
constexpr std::int32_t kPromptCancelEntry = 1;  // "Cancelar", under "Aceptar"

bool AddMenuToFirstElement(EditorState& editor)
{
    SwitchView(editor.nav, View::ElementList);
    RebuildEntries(editor, 0);
    return true;
}

// The list is read again: a change of name or id may have moved the element.
bool SheetToElementList(EditorState& editor)
{
    ReloadElements(editor);
    ReturnToView(editor, View::ElementList);
    return true;
}

bool BackToSheet(EditorState& editor)
{
    ReturnToView(editor, View::ElementSheet);
    return true;
}

// The row whose sheet was shown is selected again in its list.
bool RowSheetToRows(EditorState& editor)
{
    const std::int32_t select =
        editor.rowIndex >= 0 ? editor.rowIndex : editor.nav.remembered[static_cast<std::size_t>(View::Rows)];
    SwitchView(editor.nav, View::Rows);
    RebuildEntries(editor, select);
    return true;
}

// The pick function does not run.
bool PickerToItsView(EditorState& editor)
{
    ReturnToView(editor, editor.picker.returnView);
    return true;
}

// Without a pack yet there is nothing to go back to: the editor ends.
bool PromptToItsView(EditorState& editor)
{
    if (editor.isNewPack)
        return false;
    ReturnToView(editor, editor.prompt.returnView);
    return true;
}

using EscapeRule = bool (*)(EditorState&);
// Index for index with View; none: Esc there ends the editor.
constexpr std::array<EscapeRule, kViewCount> kEscapeRules = {
    nullptr,                // ElementList
    AddMenuToFirstElement,  // AddMenu
    SheetToElementList,     // ElementSheet
    BackToSheet,            // Rows
    RowSheetToRows,         // RowSheet
    BackToSheet,            // BiomeChecklist
    PickerToItsView,        // Picker
    PromptToItsView,        // TextPrompt
};

bool IsTypingView(View view)
{
    return view == View::Picker || view == View::TextPrompt;
}

// The prompt's field or the picker's search takes the typed text; other views drop it.
void ApplyTypedText(EditorState& editor, std::u16string_view typed)
{
    if (editor.nav.view == View::TextPrompt) {
        EditTextField(editor.promptField, typed);
        return;
    }
    if (editor.nav.view != View::Picker)
        return;
    EditTextField(editor.searchField, typed);
    if (editor.searchField.text != editor.lastSearch) {
        editor.lastSearch = editor.searchField.text;
        RebuildEntries(editor, PickerFirstOptionEntry(editor.picker));
    }
}

// Runs the activated entry's action; false when the editor ends after this frame.
bool RunActivatedEntry(EditorState& editor, std::int32_t activated)
{
    const std::size_t index = static_cast<std::size_t>(activated);
    audio::GetAudioEngine().Play(audio::kSoundUiClick, kActionClickGain, 1.0f);
    const bool lastEntry = editor.nav.view == View::ElementList && index + 1 == editor.actions.size();
    if (editor.isNewPack && editor.nav.view == View::TextPrompt && activated == kPromptCancelEntry)
        return false;
    // The action may rebuild the entries and with them the stored action.
    const std::function<void()> action = editor.actions[index];
    action();
    return !lastEntry;
}

}  // namespace

void BeginModEditor(EditorState& editor, const std::string& dataFolder, bool isNewPack)
{
    editor.saved = false;
    editor.isNewPack = isNewPack;
    editor.folders = mods::ModsFolders(dataFolder);
    if (isNewPack) {
        OpenTextPrompt(editor, mods::PickText("Nombre del mod nuevo", "Name of the new mod"),
                       mods::PickText("lo verán quienes lo instalen", "what people who install it will see"),
                       std::string(), false, kPromptMaxBytes, View::ElementList,
                       [&editor](const std::string& name) { NameNewPack(editor, name); });
        return;
    }
    ReloadElements(editor);
    SwitchView(editor.nav, View::ElementList);
    RebuildEntries(editor, 0);
}

bool EscapeFromView(EditorState& editor)
{
    const EscapeRule rule = kEscapeRules[static_cast<std::size_t>(editor.nav.view)];
    return rule != nullptr && rule(editor);
}

bool StepModEditor(EditorState& editor, const MenuInput& input, std::u16string_view typed, const EditorLayout& layout)
{
    ApplyTypedText(editor, typed);
    MenuList& menu = editor.nav.menu;
    menu.width = layout.listWidth;
    menu.visibleRows = layout.visibleRows;
    const std::int32_t activated = UpdateMenuList(menu, input, layout.centreX, layout.listTop);
    if (input.back)
        return EscapeFromView(editor);
    const bool runnable = activated >= 0 && static_cast<std::size_t>(activated) < editor.actions.size() &&
                          editor.actions[static_cast<std::size_t>(activated)];
    return runnable ? RunActivatedEntry(editor, activated) : true;
}

bool RunModEditor(const ScreenKit& kit, const std::string& dataFolder, mods::ModInfo& mod, bool isNew, bool& saved)
{
    saved = false;
    // Without a window there is nothing to show and no one to edit: left at once, nothing written.
    if (kit.window == nullptr)
        return true;
    platform::AppWindow& window = *kit.window;
    EditorState editor(mod, saved);
    editor.window = kit.window;
    BeginModEditor(editor, dataFolder, isNew);

    EditorLayout layout;
    double caretSeconds = 0.0;
    ScreenshotToast screenshot;
    ScreenFrameHooks hooks;
    hooks.everyFrame = [&](float dtSeconds) {
        caretSeconds += dtSeconds;
        if (editor.status.secondsLeft > 0.0f)
            editor.status.secondsLeft -= dtSeconds;
    };
    hooks.update = [&](float, float uiWidth, float uiHeight) {
        const float lineHeight = kit.foregroundBatch != nullptr ? kit.foregroundBatch->LineAdvance(1.0f) : 0.0f;
        layout = ComputeEditorLayout(editor.nav.view, uiWidth, uiHeight, lineHeight);
        const std::u16string typed = window.TakeTypedText();
        const MenuInput input = ReadMenuInput(window, IsTypingView(editor.nav.view));
        return StepModEditor(editor, input, typed, layout);
    };
    hooks.draw = [&](UiBatch& batch, float uiWidth, float uiHeight) {
        if (kit.atlas != nullptr)
            DrawModEditor(editor, batch, *kit.atlas, layout, uiWidth, uiHeight, caretSeconds);
    };
    return RunScreenFrame(kit, kModEditorWindowTitle, screenshot, hooks) == ScreenFrameEnd::Finished;
}

}  // namespace screens
