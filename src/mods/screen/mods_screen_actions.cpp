/*
 * Carries out what the player chooses on the Mods screen. ApplyModsAction dispatches each menu
 * action or back press, and pack operations run at once, after which the packs are read again and
 * the card or list is rebuilt. The check is split in two: RequestCheck puts up a notice and starts
 * a countdown, and AdvanceModsScreen, called every frame, runs the check when it reaches zero.
 * Leaving the screen is signalled through keepRunning, while a false result means the window was
 * closed in the editor.
 */
#include "mods/screen/mods_screen_actions.h"

#include <algorithm>

#include "audio/audio_engine.h"
#include "audio/sound_types.h"
#include "core/file_read.h"
#include "core/translation.h"
#include "mods/check/check_report.h"
#include "mods/editor/mod_editor.h"
#include "mods/mod_activation.h"
#include "mods/mod_deactivation.h"
#include "mods/mod_lifecycle.h"
#include "mods/mod_list.h"
#include "mods/restart_request.h"
#include "mods/zip_share.h"
#include "platform/app_window.h"
#include "platform/open_in_browser.h"
#include "screens/screen_frame.h"

namespace screens {
namespace {

constexpr float kClickVolume = 0.75f;
constexpr float kQuietClickVolume = 0.4f;
// The checking notice stays up until the report replaces it.
constexpr float kCheckingNoticeSeconds = 1000000.0f;
constexpr char kRestartHint[] = ". Para verlo: «Reiniciar el juego ahora», aquí abajo";

void PlayClick(float volume)
{
    audio::GetAudioEngine().Play(audio::kSoundUiClick, volume, 1.0f);
}

bool IsEnglish()
{
    return GetLanguage() == 1;
}

bool StartsWith(const std::string& text, std::string_view start)
{
    // Text shorter than the start compares as different, so no length test is needed.
    return text.compare(0, start.size(), start) == 0;
}

// The import's messages as one notice: green when the first one is a success.
void ShowImportMessages(ModsStatus& status, const std::vector<std::string>& messages)
{
    if (messages.empty())
        return;
    std::string joined;
    for (const std::string& message : messages)
        joined += (joined.empty() ? "" : " · ") + message;
    const std::string& first = messages.front();
    // Success is recognised by the Spanish opening words of the first message, so rewording the
    // import's messages changes the colour of this notice.
    SetModsStatus(status, std::move(joined), StartsWith(first, "Añadido") || StartsWith(first, "Actualizado"));
}

bool HasSelectedMod(const ModsScreenState& state)
{
    // Functions here that index mods with selectedMod do not test it themselves; their callers
    // must have passed this check.
    return state.selectedMod >= 0 && static_cast<std::size_t>(state.selectedMod) < state.mods.size();
}

void ShowList(ModsScreenState& state, std::int32_t entryToSelect)
{
    // Must come before the rebuild, which chooses between list, report and card by this index.
    state.selectedMod = -1;
    RebuildModsMenu(state, entryToSelect);
}

void RunCheck(ModsScreenState& state)
{
    state.report = mods::RunModCheck(state.paths, state.mods[static_cast<std::size_t>(state.selectedMod)]);
    state.reportShown = true;
    // Discards the wrapped lines and scroll position of an earlier report, so the new one starts
    // at its top.
    state.rendered = RenderedReport{};
    // Ends the checking notice, which would otherwise stay for its huge duration.
    state.status.secondsLeft = 0.0f;
    RebuildModsMenu(state, 0);
    PlayClick(state.report.errorCount > 0 ? kQuietClickVolume : kClickVolume);
}

void RequestCheck(ModsScreenState& state)
{
    const std::string& name = state.mods[static_cast<std::size_t>(state.selectedMod)].name;
    // RunCheck blocks until the report is ready, so the countdown leaves frames in which the
    // notice can be drawn first.
    state.checkCountdown = kModsCheckDelayFrames;
    state.status.text = IsEnglish() ? "Checking '" + name + "': the game loads it twice, it takes a few seconds..."
                                    : "Revisando «" + name + "»: el juego lo carga dos veces, tarda unos segundos...";
    state.status.color = kModsOkColor;
    state.status.secondsLeft = kCheckingNoticeSeconds;
}

// From the report back to the card, which now tells of this check, with "Revisar" under the cursor.
void LeaveReport(ModsScreenState& state)
{
    ShowCheckOnCard(state);
    // ShowCheckOnCard put the cursor on the first row. Actions run parallel to the menu entries,
    // so the position found here is also the entry's index.
    const auto check = std::find(state.actions.begin(), state.actions.end(), kModsActionCheck);
    if (check != state.actions.end())
        SelectMenuEntry(state.menu, static_cast<std::int32_t>(check - state.actions.begin()));
}

void OpenModsFolder(ModsScreenState& state)
{
    // The folder is created first so that there is one to open even if it was removed while the
    // screen was up.
    CreateFolders(state.paths.userModsFolder);
    if (platform::OpenFolderInFileBrowser(state.paths.userModsFolder))
        SetModsStatus(state.status, "Abriendo la carpeta mis_mods...", true);
    else
        SetModsStatus(state.status,
                      "abre la carpeta mis_mods: copia ahí el .zip o la carpeta de un mod y vuelve a entrar", true);
}

// Activate, put up to date, take out, share or delete the selected pack; the list is read
// again afterwards and the pack's card reopened when it is still there.
void ApplyModAction(ModsScreenState& state, std::int32_t action)
{
    // Kept now because the rebuilds below move the menu's selection.
    const std::int32_t activatedEntry = state.menu.selection;
    // A copy, not a reference: ReloadModList replaces the whole vector, and the id is still needed
    // for that call.
    const mods::ModInfo mod = state.mods[static_cast<std::size_t>(state.selectedMod)];
    std::string message;
    bool ok = false;
    if (action == kModsActionDelete) {
        // The first press only arms the deletion and rebuilds the card with the question on the
        // same row; the second deletes. Opening a card through ShowModDetails disarms it.
        if (!state.deleteArmed) {
            state.deleteArmed = true;
            RebuildModsMenu(state, activatedEntry);
            return;
        }
        const bool wasActive = mod.state != mods::ModStateKind::NotActive;
        ok = mods::DeleteMod(state.paths, mod, message);
        // Deleting a pack that was not active leaves what the game loads untouched, so it does not
        // count as a change. Once set, the flag is never cleared here.
        state.modsChanged = state.modsChanged || (ok && wasActive);
    } else if (action == kModsActionToggle) {
        ok = mod.state != mods::ModStateKind::NotActive ? mods::DeactivateMod(state.paths, mod, message)
                                                         : mods::ActivateMod(state.paths, mod, message);
        state.modsChanged = state.modsChanged || ok;
    } else if (action == kModsActionUpdate) {
        // Bringing a pack up to date is the same call as activating it, made while it is already
        // active.
        ok = mods::ActivateMod(state.paths, mod, message);
        state.modsChanged = state.modsChanged || ok;
    } else {
        // Reached by whatever action is left, which is sharing. It changes nothing the game loads,
        // so modsChanged stays as it was.
        std::string zipPath;
        ok = mods::ShareModAsZip(state.paths, mod, zipPath, message);
    }
    PlayClick(ok ? kClickVolume : kQuietClickVolume);
    // The hint points at the restart row, which the rebuilt card has because success has just set
    // modsChanged.
    if (ok && (action == kModsActionToggle || action == kModsActionUpdate))
        message += kRestartHint;
    SetModsStatus(state.status, std::move(message), ok);

    const std::int32_t index = ReloadModList(state, mod.id);
    // A negative index means the pack is no longer listed, so there is no card to reopen.
    if ((action == kModsActionDelete && ok) || index < 0) {
        ShowList(state, 0);
        return;
    }
    ShowModDetails(state, index);
    // ShowModDetails leaves the cursor on the first row; this second rebuild returns it to the row
    // just used, clamped if the card now has fewer rows.
    RebuildModsMenu(state, activatedEntry);
}

// The mod editor on a new pack or on the selected one; false when the window was closed in it.
bool RunEditor(ModsScreenState& state, const ScreenKit& kit, std::int32_t action)
{
    const bool isNew = action == kModsActionNewMod;
    // The editor works on a copy, whose id is read afterwards to find the pack in the new list.
    mods::ModInfo mod = isNew ? mods::ModInfo{} : state.mods[static_cast<std::size_t>(state.selectedMod)];
    bool saved = false;
    if (!RunModEditor(kit, state.dataFolder, mod, isNew, saved))
        return false;
    if (kit.window != nullptr)
        kit.window->SetTitle(ScreenWindowTitle(kModsWindowTitle));
    // An empty id after the editor means there is no pack to look for, so the screen returns to
    // the list without reading the packs again.
    const std::int32_t index = mod.id.empty() ? -1 : ReloadModList(state, mod.id);
    if (index < 0) {
        ShowList(state, 0);
        return true;
    }
    ShowModDetails(state, index);
    // Only a saved pack whose files differ from what the game has gets a notice; in the plain
    // active state nothing is left to do.
    if (saved && state.mods[static_cast<std::size_t>(index)].state == mods::ModStateKind::NotActive)
        SetModsStatus(state.status, "Guardado. Actívalo para probarlo en el juego", true);
    else if (saved && state.mods[static_cast<std::size_t>(index)].state == mods::ModStateKind::ActiveChanged)
        SetModsStatus(state.status, "Guardado. «Poner al día» lo lleva al juego", true);
    return true;
}

}  // namespace

ModsScreenState BeginModsScreen(const std::string& dataFolder, const std::vector<std::string>& loadProblems,
                                const std::vector<std::string>& importMessages)
{
    ModsScreenState state;
    state.dataFolder = dataFolder;
    state.paths = mods::ModsFolders(dataFolder);
    state.gameProblems = loadProblems;
    // Done before listing, so a first visit finds an existing, empty folder.
    CreateFolders(state.paths.userModsFolder);
    state.mods = mods::ListMods(state.paths);
    ShowImportMessages(state.status, importMessages);
    ShowList(state, 0);
    return state;
}

void AdvanceModsScreen(ModsScreenState& state, float dtSeconds)
{
    if (state.status.secondsLeft > 0.0f)
        state.status.secondsLeft -= dtSeconds;
    if (state.checkCountdown <= 0)
        return;
    // A countdown of 2 drops to 1 on the first call and runs the check on the second. At 0 the
    // early return above keeps it from running again.
    --state.checkCountdown;
    if (state.checkCountdown == 0 && HasSelectedMod(state))
        RunCheck(state);
}

bool ApplyModsAction(ModsScreenState& state, const ScreenKit& kit, std::int32_t action, bool back)
{
    const bool modSelected = HasSelectedMod(state);
    // Tested before the general back case, which would skip the card and go straight to the list.
    if (state.reportShown && modSelected && (back || action == kModsActionBack)) {
        LeaveReport(state);
    } else if (action == kModsActionCheck && modSelected) {
        RequestCheck(state);
    } else if (back || action == kModsActionBack) {
        // On the list a back press closes the screen. On a card it returns to the list with the
        // cursor on that pack, since the pack rows come first and in the order of mods.
        if (state.selectedMod < 0 && back)
            state.keepRunning = false;
        else if (state.selectedMod >= 0)
            ShowList(state, state.selectedMod);
    } else if (action == kModsActionDone) {
        state.keepRunning = false;
    } else if (action >= kModsActionFirstRow) {
        // Pack rows are numbered upward from kModsActionFirstRow: the third pack is that value
        // plus 2. The fixed actions tested further down must stay below it, or they would be taken
        // for packs.
        const std::int32_t index = action - kModsActionFirstRow;
        if (static_cast<std::size_t>(index) < state.mods.size()) {
            PlayClick(kClickVolume);
            ShowModDetails(state, index);
        }
    } else if (action == kModsActionOpenFolder) {
        OpenModsFolder(state);
    } else if (action == kModsActionRestart) {
        RequestProgramRestart();
        // Tells RunModsScreen's caller, while the call above sets the process-wide flag.
        state.restartRequested = true;
        state.keepRunning = false;
    } else if (action == kModsActionNewMod || (action == kModsActionEdit && modSelected)) {
        return RunEditor(state, kit, action);
    } else if (action >= kModsActionToggle && action <= kModsActionDelete && modSelected) {
        // The range relies on the numeric order of the action constants. A new one placed between
        // toggle and delete would land here and, unless ApplyModAction handles it, be treated as
        // sharing.
        ApplyModAction(state, action);
    }
    return true;
}

}  // namespace screens
