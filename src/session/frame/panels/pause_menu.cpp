/*
 * Runs the pause menu: it is built once, opened by the Esc chain, read each frame while open, and
 * its chosen entry is carried out by ChoosePauseEntry. Several entries only set a flag or a
 * request on the session, which is acted on elsewhere. The input is reset when the menu opens or
 * is closed by continuing, so that one press does not act on both sides of the change.
 */
#include "session/frame/panels/pause_menu.h"

#include "core/file_read.h"
#include "core/log.h"
#include "platform/app_window.h"
#include "render/menu_input.h"
#include "rules/difficulty.h"
#include "session/state/commands/ranking_marks.h"
#include "session/frame/game_session.h"
#include "session/state/hud/hud_messages.h"
#include "session/view/panels/bug_report.h"
#include "session/frame/saving/save_session.h"
#include "session/view/capture/capture_step.h"
#include "session/frame/step/room_worlds.h"

namespace {

constexpr float kOptionsNoticeSeconds = 3.0f;
constexpr char kReportsFolderName[] = "informes";

void RefreshCreativeEntry(GameSession& session)
{
    std::vector<MenuEntry>& entries = session.menus.pauseMenu.entries;
    // The menu may not have been built yet, or may be shorter; then there is no entry to rewrite.
    if (entries.size() > kPauseCreative)
        entries[kPauseCreative] = CreativeModeEntry(PauseMenuFactsOf(session));
}

void ToggleCreative(GameSession& session)
{
    const PauseMenuFacts facts = PauseMenuFactsOf(session);
    WorldInfo& info = session.world.info;
    // The Dark Velk block is tested first and wins over cheats. After it, creative mode can be
    // left without cheats, and a joined player can switch either way; only a host or lone player
    // turning it on needs them.
    if (DarkVelkBlocksCreative(facts)) {
        PushHudMessage(session.panels.hudMessages, kDarkVelkNoCreativeText);
    } else if (info.creative || facts.joined || info.cheats) {
        info.creative = !info.creative;
        // The entry is built from the mode, so it has to be rewritten after the switch.
        RefreshCreativeEntry(session);
    } else {
        PushHudMessage(session.panels.hudMessages, kCreativeNeedsCheatsText);
    }
}

std::string ReportsFolder(const GameSession& session)
{
    const std::string logFolder = GetLogFolder();
    // The log folder is preferred, with "informes" under the data root as the fallback. With
    // neither, the result is empty.
    if (!logFolder.empty() || session.app.dataRoot == nullptr)
        return logFolder;
    return JoinPath(*session.app.dataRoot, kReportsFolderName);
}

void FileBugReportFromPause(GameSession& session)
{
    // Saving goes before the report, which is given the character and world folders, so they are
    // brought up to date first. A session marked noSave skips it.
    if (!session.flow.noSave)
        SaveSession(SavingOf(session), kBugReportSaveReason, false);
    BugReportFacts facts;
    facts.reportsFolder = ReportsFolder(session);
    facts.charactersFolder = session.character.load.characterFolder;
    facts.playerName = session.character.playerName;
    facts.worldFolder = session.world.folder;
    facts.level = session.character.hero.level;
    facts.seed = session.world.info.seed;
    facts.position = session.player.playerBody.position;
    const std::string folder = FileBugReport(facts);
    SessionCapture& capture = session.menus.capture;
    // An empty folder means that no report was made; the capture is still requested, but not tied
    // to a report.
    if (!folder.empty())
        capture.pendingReportFolder = folder;
    RequestCapture(capture, false);
}

void ClosePauseMenu(GameSession& session)
{
    session.panels.pauseMenuOpen = false;
    if (session.window != nullptr)
        session.window->ResetInput();
}

// The session's options panel, built once per session so it keeps its place between openings;
// closing it brings the pause menu back.
void InstallOptionsPanel(GameSession& session)
{
    if (!session.app.buildOptionsPanel)
        return;
    auto frame = session.app.buildOptionsPanel();
    if (!frame)
        return;
    // The function below keeps this bare pointer, so the session must stay at the same address for
    // as long as the function can be called.
    GameSession* owner = &session;
    session.screenLayers.seams.runOptionsPanel = [owner, frame](UiBatch& batch, float width, float height) {
        // The panel returns true when it is done; until then it stays open and is called again in
        // the next frame.
        if (!frame(batch, width, height))
            return;
        // Only the options close: pauseMenuOpen is still set, so the pause menu is the next screen
        // chosen.
        owner->panels.optionsOpen = false;
        if (owner->window != nullptr)
            owner->window->ResetInput();
    };
}

}  // namespace

PauseMenuFacts PauseMenuFactsOf(GameSession& session)
{
    PauseMenuFacts facts;
    facts.noSave = session.flow.noSave;
    facts.joined = session.flow.joinedAsClient;
    facts.worldCreative = session.world.info.creative;
    facts.operatorCreative = session.commands.personalCreative;
    facts.darkVelkWorld = session.rules.challenge.challenge == game::kHardChallenge;
    facts.testCheatsAllowed = DarkVelkTestCheatsAllowed(session.character.hero.ranking);
    return facts;
}

void BuildPauseMenu(GameSession& session)
{
    SetMenuEntries(session.menus.pauseMenu, PauseMenuEntries(PauseMenuFactsOf(session)));
    session.panels.pauseMenuOpen = false;
    InstallOptionsPanel(session);
}

void OpenPauseMenu(GameSession& session)
{
    session.panels.pauseMenuOpen = true;
    // /creativo may have switched the mode since the entry was last written.
    RefreshCreativeEntry(session);
    // Each opening starts at "continue", whatever was chosen the last time.
    SelectMenuEntry(session.menus.pauseMenu, kPauseContinue);
    // Clears the Esc that opened the menu; read again as "back", it would close the menu at once.
    if (session.window != nullptr)
        session.window->ResetInput();
}

void RunPauseMenu(GameSession& session)
{
    // While the options are open they use the input, and the list behind them must not react.
    if (!session.panels.pauseMenuOpen || session.panels.optionsOpen || session.window == nullptr)
        return;
    MenuList& menu = session.menus.pauseMenu;
    const MenuInput input = ReadMenuInput(*session.window, false);
    const platform::AppWindow& window = *session.window;
    std::int32_t chosen = UpdateMenuList(menu, input, platform::UiWidthOf(window) / 2.0f,
                                         MenuTopFor(menu, platform::UiHeightOf(window), kPauseHeadroom));
    // Esc wins over a row chosen in the same frame. A negative value means that nothing was
    // chosen.
    if (input.back)
        chosen = kPauseContinue;
    if (chosen >= 0)
        ChoosePauseEntry(session, chosen);
}

void ChoosePauseEntry(GameSession& session, int entry)
{
    switch (entry) {
    case kPauseContinue:
        ClosePauseMenu(session);
        break;
    case kPauseSave:
        SaveSession(SavingOf(session), kPauseSaveReason, true);
        break;
    case kPauseOptions:
        // Depends on InstallOptionsPanel having found a panel to install.
        if (session.screenLayers.seams.runOptionsPanel) {
            session.panels.optionsOpen = true;
            if (session.window != nullptr)
                session.window->ResetInput();
            break;
        }
        // Without an options panel (a session run without the screens) the entry only says so.
        session.panels.statusText = kOptionsNotReachableText;
        session.panels.statusTimer = kOptionsNoticeSeconds;
        break;
    case kPauseCreative:
        ToggleCreative(session);
        break;
    case kPauseStall:
        ClosePauseMenu(session);
        // Only a request: the stall is not opened or closed here.
        session.trade.stall.toggleRequest = true;
        if (session.window != nullptr)
            session.window->ResetInput();
        break;
    case kPauseBugReport:
        FileBugReportFromPause(session);
        // Closed in the same call, so the menu is already gone from the screens drawn later in
        // this frame.
        session.panels.pauseMenuOpen = false;
        break;
    case kPauseLeaveToMenu:
        session.flow.leaveRequested = true;
        break;
    case kPauseQuit:
        // Quitting also asks to leave the session; leaving for the main menu sets only the second
        // flag.
        session.flow.quitRequested = true;
        session.flow.leaveRequested = true;
        break;
    default:
        break;
    }
}
