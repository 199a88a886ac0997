/*
 * Runs the worlds screen as a small state machine over one WorldsScreenState. The frame loop reads
 * input, UpdateWorldsScreen hands it to the list, form or confirmation view, and DrawWorldsScreen
 * then paints the state without changing it. Opening or creating a world, or going back from the
 * list, goes through Finish, which stores the result and makes the next return value false. The
 * worlds vector and the rows of the worlds list share their indices, so RefreshWorldList replaces
 * them together.
 */
#include "screens/worlds_screen.h"

#include <algorithm>

#include "core/translation.h"
#include "platform/app_window.h"
#include "render/menu_input.h"
#include "render/screenshot_toast.h"
#include "render/ui_batch.h"
#include "saves/world_folders.h"
#include "screens/screen_frame.h"
#include "screens/world_rows.h"
#include "screens/worlds_layout.h"

namespace screens {
namespace {

constexpr float kSideListWidth = 380.0f;
constexpr float kTitleScale = 4.0f;
constexpr float kPanelPadding = 16.0f;
// The 380 list width plus 16 of padding on both sides gives a panel 412 wide, and half of that is
// 206. Change these values together or the list no longer sits centred in its panel.
constexpr float kSidePanelHalf = 206.0f;
constexpr float kSidePanelWidth = 412.0f;
constexpr float kConfirmListOffset = 110.0f;
// The confirmation list starts at 110, so its panel starts one padding of 16 higher, at 94.
constexpr float kConfirmPanelOffset = 94.0f;
constexpr std::uint32_t kMessageColor = 0xff28c8f0u;
constexpr std::uint32_t kEmptyNoteColor = 0xffc8c8c8u;
constexpr std::uint32_t kQuestionColor = 0xffffffffu;
constexpr std::uint32_t kNoteColor = 0xffd2c8beu;

constexpr char kUnopenable[] = "Ese mundo no se puede abrir: ";

// Works on its own copy of the input, so the caller's keys stay set for the other column. The
// mouse fields are kept, which lets the column without keyboard focus still follow the pointer.
MenuInput WithoutKeys(MenuInput input)
{
    input.up = false;
    input.down = false;
    input.confirm = false;
    return input;
}

std::vector<MenuEntry> ActionEntries(bool anyWorld)
{
    return {
        {"Crear mundo nuevo", "", true},
        {"Borrar", "", anyWorld},
        {"Volver", "", true},
    };
}

std::vector<MenuEntry> ConfirmEntries()
{
    return {
        {"Cancelar", "", true},
        {"Borrar para siempre", "No se puede deshacer", true},
    };
}

// Null when the list is empty or the selection is out of range. The pointer refers into
// state.worlds, so it must not be used after RefreshWorldList has replaced that vector.
const WorldListEntry* SelectedWorld(const WorldsScreenState& state)
{
    const std::int32_t index = state.worldsList.selection;
    if (index < 0 || static_cast<std::size_t>(index) >= state.worlds.size())
        return nullptr;
    return &state.worlds[static_cast<std::size_t>(index)];
}

std::string SelectedName(const WorldsScreenState& state)
{
    const WorldListEntry* entry = SelectedWorld(state);
    return entry == nullptr ? std::string() : WorldDisplayName(*entry);
}

void ShowMessage(WorldsScreenState& state, std::string text, float seconds)
{
    state.message = std::move(text);
    state.messageSeconds = seconds;
}

// Copies the selected world's name into the delete row. It has to run again after the selection
// moves or the action rows are rebuilt, otherwise the row would name another world or none.
void RebuildDeleteText(WorldsScreenState& state)
{
    if (state.actions.entries.size() <= static_cast<std::size_t>(kActionDelete))
        return;
    const WorldListEntry* entry = SelectedWorld(state);
    // Kept in Spanish: the list translates its rows as it draws them.
    state.actions.entries[kActionDelete].text =
        entry == nullptr ? std::string("Borrar") : "Borrar «" + WorldDisplayName(*entry) + "»";
}

void OpenConfirmation(WorldsScreenState& state)
{
    if (SelectedWorld(state) == nullptr)
        return;
    state.view = kWorldsViewConfirm;
    // Puts the selection on cancel at each opening, so a repeated confirm key does not delete and
    // an earlier choice is not remembered.
    SelectMenuEntry(state.confirm, kConfirmCancel);
}

// Only records the outcome. The frame loop ends because UpdateWorldsScreen returns false once
// finished is set.
void Finish(WorldsScreenState& state, std::uint8_t result, std::string folder)
{
    state.finished = true;
    state.result.result = result;
    state.result.worldFolder = std::move(folder);
}

// Settles the active column first, then updates both lists, then acts on what they report. The
// order matters because the active column decides which list receives the keys in this frame.
void UpdateListView(WorldsScreenState& state, const MenuInput& input, const WorldsLayout& layout)
{
    if (input.back) {
        Finish(state, kScreenBack, std::string());
        return;
    }
    // With two columns, tab, left and right all just switch to the other one. Without worlds the
    // switch is ignored, so the keys stay on the actions.
    if ((input.tab || input.left || input.right) && !state.worlds.empty())
        state.activeColumn = state.activeColumn == kWorldsColumn ? kActionsColumn : kWorldsColumn;
    // Only a pointer that moved may change the column. One resting over a list would otherwise
    // undo a keyboard switch on the next frame.
    const bool mouseMoved = input.mouseX != state.lastMouseX || input.mouseY != state.lastMouseY;
    state.lastMouseX = input.mouseX;
    state.lastMouseY = input.mouseY;
    if (mouseMoved) {
        if (state.worldsList.laidOut && MenuListEntryAt(state.worldsList, input.mouseX, input.mouseY) >= 0)
            state.activeColumn = kWorldsColumn;
        else if (state.actions.laidOut && MenuListEntryAt(state.actions, input.mouseX, input.mouseY) >= 0)
            state.activeColumn = kActionsColumn;
    }

    state.worldsList.width = layout.columnWidth;
    state.worldsList.visibleRows = layout.visibleWorldRows;
    const bool worldsActive = state.activeColumn == kWorldsColumn;
    // Both lists are updated in each frame that gets this far, but only the active one sees up,
    // down and confirm. A single key press therefore cannot act in both columns.
    const std::int32_t world = UpdateMenuList(state.worldsList, worldsActive ? input : WithoutKeys(input),
                                              layout.left + layout.columnWidth * 0.5f, layout.contentTop);
    const std::int32_t action = UpdateMenuList(state.actions, worldsActive ? WithoutKeys(input) : input,
                                               layout.actionsCentre, layout.contentTop);

    // A result below zero means no row was activated. The upper bound protects the lookup, since
    // the row number is used directly as an index into worlds.
    if (world >= 0 && static_cast<std::size_t>(world) < state.worlds.size()) {
        const WorldListEntry& entry = state.worlds[static_cast<std::size_t>(world)];
        if (entry.state == kWorldOpenable) {
            Finish(state, kScreenChosen, entry.folder);
            return;
        }
        // A world that cannot be opened leaves the screen running and only shows the reason, with
        // prefix and reason translated separately.
        ShowMessage(state, TranslateString(kUnopenable) + TranslateString(entry.message), kUnopenableMessageSeconds);
    }
    if (action == kActionCreate) {
        OpenNewWorldForm(state.form, state.savesFolder);
        state.view = kWorldsViewForm;
    } else if (action == kActionDelete || (input.del && worldsActive)) {
        // The delete key counts only while the worlds column is active, whereas the delete row
        // works through the actions list. Both end in the same confirmation.
        OpenConfirmation(state);
    } else if (action == kActionBack) {
        Finish(state, kScreenBack, std::string());
        return;
    }
    // The list update above may have moved the selection, so the delete row is renamed here. The
    // early returns skip this because the screen is ending.
    RebuildDeleteText(state);
}

// Nothing is deleted until the delete row is chosen. Back is tested first, so it wins if both
// arrive in the same frame.
void UpdateConfirmView(WorldsScreenState& state, const MenuInput& input, const WorldsLayout& layout)
{
    const std::int32_t chosen =
        UpdateMenuList(state.confirm, input, layout.centreX, layout.contentTop + kConfirmListOffset);
    if (input.back || chosen == kConfirmCancel) {
        state.view = kWorldsViewList;
        return;
    }
    if (chosen != kConfirmDelete)
        return;
    // Remembers the position, not the world. After deleting row 1 of A, B, C the list is A, C and
    // row 1 selects C; deleting the last row relies on the clamp in the refresh.
    const std::int32_t index = state.worldsList.selection;
    if (const WorldListEntry* entry = SelectedWorld(state)) {
        std::string error;
        if (DeleteWorld(entry->folder, error))
            ShowMessage(state, TranslateString("«" + WorldDisplayName(*entry) + "» se ha borrado"),
                        kDeleteMessageSeconds);
        else
            ShowMessage(state, TranslateString("No se pudo borrar: ") + error, kDeleteMessageSeconds);
    }
    // Runs after success and failure alike, so the rows show what the folder holds now. It must
    // follow the messages above, because entry points into the vector that is replaced here.
    RefreshWorldList(state, index);
    state.view = kWorldsViewList;
}

// A created world ends the screen exactly like choosing an openable one, and any message from that
// call is dropped. In the other outcomes a non-empty message is shown, even when the form has just
// been cancelled.
void UpdateFormView(WorldsScreenState& state, const MenuInput& input, std::u16string_view typed,
                    const WorldsLayout& layout)
{
    std::string folder;
    std::string message;
    const FormOutcome outcome =
        UpdateNewWorldForm(state.form, input, typed, layout, state.savesFolder, folder, message);
    if (outcome == FormOutcome::Created) {
        Finish(state, kScreenChosen, folder);
        return;
    }
    if (outcome == FormOutcome::Cancelled)
        state.view = kWorldsViewList;
    if (!message.empty())
        ShowMessage(state, message, kCreateMessageSeconds);
}

std::string WorldCountLine(std::size_t count)
{
    if (count == 0)
        return "Tu primera aventura empieza aquí";
    if (count == 1)
        return "1 mundo guardado";
    return std::to_string(count) + " mundos guardados";
}

void DrawCentredShadowed(UiBatch& batch, float centreX, float y, const std::string& text, std::uint32_t color)
{
    const float width = batch.MeasureText(text.c_str(), 1.0f);
    batch.DrawTextShadowed(centreX - width * 0.5f, y, text.c_str(), color, 1.0f);
}

void DrawListView(const WorldsScreenState& state, UiBatch& batch, const WorldsLayout& layout, float lineHeight)
{
    const float top = layout.contentTop;
    const std::size_t shown = std::min<std::size_t>(layout.visibleWorldRows, state.worlds.size());
    // The last row has no gap below it, so 10 is taken off the summed pitches. An empty list still
    // gets a panel one row high, which holds the note drawn below.
    const float worldsHeight = state.worlds.empty() ? kMenuRowHeight : kMenuRowPitch * static_cast<float>(shown) - 10.0f;
    batch.DrawPanel(layout.left - kPanelPadding, top - kPanelPadding, layout.columnWidth + 2.0f * kPanelPadding,
                    worldsHeight + 2.0f * kPanelPadding);
    batch.DrawPanel(layout.actionsCentre - kSidePanelHalf, top - kPanelPadding, kSidePanelWidth,
                    MenuListHeight(state.actions) + 2.0f * kPanelPadding);
    if (state.worlds.empty()) {
        DrawCentredShadowed(batch, layout.left + layout.columnWidth * 0.5f,
                            top + (kMenuRowHeight - (lineHeight + 2.0f)) * 0.5f,
                            TranslateString("Aún no hay mundos: crea el primero"), kEmptyNoteColor);
    }
    {
        // World names are the player's own and the descriptions are translated already.
        const NoTranslationScope asTyped;
        DrawMenuList(state.worldsList, batch, state.activeColumn == kWorldsColumn);
    }
    // Drawn after the no-translation scope has closed, because these rows are stored in Spanish
    // and still need translating.
    DrawMenuList(state.actions, batch, state.activeColumn == kActionsColumn);
}

void DrawConfirmView(const WorldsScreenState& state, UiBatch& batch, const WorldsLayout& layout, float lineHeight)
{
    const float top = layout.contentTop;
    const std::string question = TranslateString("¿Borrar «" + SelectedName(state) + "» para siempre?");
    const std::string note = TranslateString("No hay papelera: no se puede recuperar.");
    const float boxWidth =
        std::max(batch.MeasureText(question.c_str(), 1.0f), batch.MeasureText(note.c_str(), 1.0f)) + 48.0f;
    // The box fits two lines with equal margins: at line height 20 it is 80 high, the question
    // starts at 14 and the note at 44, leaving 14 below. It ends at twice the line height plus 40,
    // so it stays clear of the list panel at 94 up to a line height of 27.
    batch.DrawPanel(layout.centreX - boxWidth * 0.5f, top, boxWidth, 2.0f * (lineHeight + 2.0f) + 36.0f);
    DrawCentredShadowed(batch, layout.centreX, top + 14.0f, question, kQuestionColor);
    DrawCentredShadowed(batch, layout.centreX, top + 22.0f + lineHeight + 2.0f, note, kNoteColor);
    batch.DrawPanel(layout.centreX - kSidePanelHalf, top + kConfirmPanelOffset, kSidePanelWidth,
                    MenuListHeight(state.confirm) + 2.0f * kPanelPadding);
    DrawMenuList(state.confirm, batch, true);
}

}  // namespace

// The views returned here refer to string literals, so they stay valid for the whole run. An
// unknown view number gets the list's title.
std::string_view WorldsViewTitle(std::uint8_t view)
{
    switch (view) {
    case kWorldsViewForm:
        return "Mundo nuevo";
    case kWorldsViewConfirm:
        return "Borrar mundo";
    default:
        return "Mundos";
    }
}

// The rows are set before the selection, so the index is applied to the new list. Setting the
// action rows restores the plain delete text, which is why the name is written back last. The
// active column is forced only when there are no worlds; otherwise it stays where it was.
void RefreshWorldList(WorldsScreenState& state, std::int32_t index)
{
    state.worlds = ListWorlds(state.savesFolder, kGeneratorVersionCurrent);
    SetMenuEntries(state.worldsList, WorldRows(state.worlds));
    SelectMenuEntry(state.worldsList, index);
    SetMenuEntries(state.actions, ActionEntries(!state.worlds.empty()));
    if (state.worlds.empty())
        state.activeColumn = kActionsColumn;
    RebuildDeleteText(state);
}

WorldsScreenState BeginWorldsScreen(const std::string& savesFolder, const std::string& title)
{
    WorldsScreenState state;
    state.savesFolder = savesFolder;
    state.title = title;
    state.actions.width = kSideListWidth;
    state.confirm.width = kSideListWidth;
    state.form.options.width = kSideListWidth;
    SetMenuEntries(state.confirm, ConfirmEntries());
    state.activeColumn = kWorldsColumn;
    // Needs savesFolder to be set already, and comes after activeColumn because an empty folder
    // moves the focus to the actions.
    RefreshWorldList(state, 0);
    return state;
}

bool WorldsScreenTyping(const WorldsScreenState& state)
{
    return state.view == kWorldsViewForm && state.form.focus != kFocusOptions;
}

bool UpdateWorldsScreen(WorldsScreenState& state, const MenuInput& input, std::u16string_view typed,
                        const WorldsLayout& layout, float dtSeconds)
{
    // A finished screen ignores further input, so the stored result cannot be overwritten.
    if (state.finished)
        return false;
    state.runningSeconds += dtSeconds;
    // Counts down before the view runs, so a message set in this frame keeps its full time. The
    // value may end slightly below zero, which drawing treats as expired.
    if (state.messageSeconds > 0.0f)
        state.messageSeconds -= dtSeconds;
    switch (state.view) {
    case kWorldsViewForm:
        UpdateFormView(state, input, typed, layout);
        break;
    case kWorldsViewConfirm:
        UpdateConfirmView(state, input, layout);
        break;
    default:
        UpdateListView(state, input, layout);
        break;
    }
    return !state.finished;
}

void DrawWorldsScreen(const WorldsScreenState& state, UiBatch& batch, const GlyphAtlas& atlas, float width,
                      float height)
{
    const float lineHeight = batch.LineAdvance(1.0f);
    // Computed again from the batch's own line height. The update step must use the same size and
    // line height, or clicks would miss the drawn rows.
    const WorldsLayout layout = ComputeWorldsLayout(width, height, lineHeight);
    const char* hint = nullptr;
    if (state.view == kWorldsViewForm) {
        batch.DrawBigTitle(atlas, width, layout.titleY, "Mundo nuevo", kTitleScale, "Nombre, semilla y modo de juego");
        DrawNewWorldForm(state.form, batch, layout, lineHeight, state.savesFolder, state.runningSeconds);
        hint = "Tab: siguiente campo · Intro: seguir · Esc: volver";
    } else if (state.view == kWorldsViewConfirm) {
        batch.DrawBigTitle(atlas, width, layout.titleY, "Borrar mundo", kTitleScale, "Se borra para siempre");
        DrawConfirmView(state, batch, layout, lineHeight);
        hint = "Intro: elegir · Esc: cancelar";
    } else {
        const std::string subtitle = WorldCountLine(state.worlds.size());
        batch.DrawBigTitle(atlas, width, layout.titleY, state.title.c_str(), kTitleScale, subtitle.c_str());
        DrawListView(state, batch, layout, lineHeight);
        hint = "Intro: jugar · Supr: borrar · Tab: cambiar de columna · Esc: volver";
    }
    batch.DrawFooterBar(width, height, hint);
    // Outside the view branches, so a message set in one view stays visible after switching to
    // another.
    if (state.messageSeconds > 0.0f && !state.message.empty())
        batch.DrawFooterChip(width, height, state.message.c_str(), kMessageColor);
}

WorldsResult RunWorldsScreen(const ScreenKit& kit, const std::string& savesFolder, const std::string& title)
{
    if (kit.window == nullptr)
        return WorldsResult{kScreenQuit, std::string()};
    platform::AppWindow& window = *kit.window;
    WorldsScreenState state = BeginWorldsScreen(savesFolder, title);
    // Tracks which view the window title shows. It starts at the list, the same title that is
    // handed to RunScreenFrame below.
    std::uint8_t titledView = state.view;
    ScreenshotToast toast;

    ScreenFrameHooks hooks;
    hooks.update = [&](float dtSeconds, float width, float height) {
        const float lineHeight = kit.foregroundBatch != nullptr ? kit.foregroundBatch->LineAdvance(1.0f) : 0.0f;
        // Asks about typing before the update, so the keys are read for the view that was on
        // screen when they were pressed.
        const MenuInput input = ReadMenuInput(window, WorldsScreenTyping(state));
        const std::u16string typed = window.TakeTypedText();
        const bool going =
            UpdateWorldsScreen(state, input, typed, ComputeWorldsLayout(width, height, lineHeight), dtSeconds);
        if (going && state.view != titledView) {
            titledView = state.view;
            window.SetTitle(ScreenWindowTitle(WorldsViewTitle(state.view)));
        }
        return going;
    };
    // Both hooks capture local variables by reference, which works because RunScreenFrame is
    // called while those locals are still alive.
    hooks.draw = [&](UiBatch& batch, float width, float height) {
        if (kit.atlas != nullptr)
            DrawWorldsScreen(state, batch, *kit.atlas, width, height);
    };
    // Closing the window overrides whatever result the state holds, so the caller sees a quit and
    // no folder.
    if (RunScreenFrame(kit, WorldsViewTitle(kWorldsViewList), toast, hooks) == ScreenFrameEnd::WindowClosed)
        return WorldsResult{kScreenQuit, std::string()};
    return state.result;
}

}  // namespace screens
