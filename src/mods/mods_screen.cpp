/*
 * Runs the screen as one frame loop around a single ModsScreenState. Dropped archives are imported
 * before BeginModsScreen lists the packs, so what they add is in the first list. The hooks share
 * state and layout by reference: the update hook computes the layout, feeds input to the menu and
 * passes the chosen action to ApplyModsAction, and the draw hook renders from the same two. The
 * outputs are copied back once the loop ends.
 */
#include "mods/mods_screen.h"

#include "mods/screen/mods_layout.h"
#include "mods/screen/mods_screen_actions.h"
#include "mods/screen/mods_screen_draw.h"
#include "mods/screen/zip_import_view.h"
#include "platform/app_window.h"
#include "render/menu_input.h"
#include "render/menu_list.h"
#include "render/screenshot_toast.h"
#include "render/ui_batch.h"
#include "screens/screen_frame.h"

namespace screens {
namespace {

constexpr float kWheelScrollLines = 3.0f;

// In the report view up, down and the wheel scroll the report and left/right move in the menu.
MenuInput ReportScrollInput(RenderedReport& rendered, MenuInput input)
{
    // Nothing bounds the sum here; ClampReportScroll does that. A wheel value of -1 moves the
    // report 3 lines down.
    rendered.scroll += (input.down ? 1.0f : 0.0f) - (input.up ? 1.0f : 0.0f) - kWheelScrollLines * input.wheel;
    // Up and down are overwritten only after the scroll has used them.
    input.up = input.left;
    input.down = input.right;
    input.wheel = 0.0f;
    return input;
}

}  // namespace

bool RunModsScreen(const ScreenKit& kit, const std::string& dataFolder, const std::vector<std::string>& loadProblems,
                   bool& modsChanged, bool& restartRequested)
{
    restartRequested = false;
    if (kit.window == nullptr)
        return false;
    platform::AppWindow& window = *kit.window;
    std::vector<std::string> importMessages;
    if (!ImportDroppedArchives(kit, mods::ModsFolders(dataFolder), importMessages))
        return false;
    ModsScreenState state = BeginModsScreen(dataFolder, loadProblems, importMessages);
    // Starts from the caller's value, so writing it back at the end cannot undo a change recorded
    // earlier.
    state.modsChanged = modsChanged;
    ModsLayout layout;
    bool windowClosed = false;
    ScreenshotToast toast;

    ScreenFrameHooks hooks;
    hooks.everyFrame = [&](float dtSeconds) { AdvanceModsScreen(state, dtSeconds); };
    hooks.update = [&](float, float width, float height) {
        const float lineHeight = kit.foregroundBatch != nullptr ? kit.foregroundBatch->LineAdvance(1.0f) : 0.0f;
        layout = ComputeModsLayout(state, width, height, lineHeight);
        state.menu.width = layout.listWidth;
        state.menu.visibleRows = layout.visibleRows;
        MenuInput input = ReadMenuInput(window, false);
        if (state.reportShown && state.selectedMod >= 0)
            input = ReportScrollInput(state.rendered, input);
        // While the check waits for its frames the input is dropped.
        if (state.checkCountdown > 0)
            return true;
        const std::int32_t activated = UpdateMenuList(state.menu, input, width * 0.5f, layout.listTop);
        // Without a valid row the action is -1, and a back press still reaches ApplyModsAction.
        const bool valid = activated >= 0 && static_cast<std::size_t>(activated) < state.actions.size();
        // False here means the window was closed inside the editor; an ordinary exit goes through
        // keepRunning.
        if (!ApplyModsAction(state, kit, valid ? state.actions[static_cast<std::size_t>(activated)] : -1, input.back)) {
            windowClosed = true;
            return false;
        }
        return state.keepRunning;
    };
    hooks.draw = [&](UiBatch& batch, float width, float height) {
        if (kit.atlas == nullptr)
            return;
        PrepareModsReport(state, batch, layout, width);
        DrawModsScreen(state, batch, *kit.atlas, layout, width, height);
    };
    const ScreenFrameEnd end = RunScreenFrame(kit, kModsWindowTitle, toast, hooks);
    modsChanged = state.modsChanged;
    restartRequested = state.restartRequested;
    return end == ScreenFrameEnd::Finished && !windowClosed;
}

}  // namespace screens
