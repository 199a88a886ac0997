/*
 * Keeps the notice board beside the open inventory in step with the session in three passes:
 * place, click, draw. Placement records the panel's rectangle and whether it found room, and the
 * click and draw passes do nothing unless that record says it did, so placement has to run first.
 * Both later passes rebuild the board's lines before they use them, so neither works from an
 * earlier frame's offers. The selected tab decides which kind of board is built and whether the
 * hunt notice may appear.
 */
#include "session/frame/inventory/board_frame.h"

#include "session/frame/game_session.h"
#include "session/frame/loop/combat_world_of.h"
#include "net/lan_session.h"
#include "render/ui_batch.h"
#include "screens/board_panel.h"
#include "session/play/board/board_tasks.h"
#include "session/play/uniques/unique_appearance.h"
#include "session/view/hud/side_panels.h"
#include "session/view/trade/trade_side_panel.h"

namespace {

constexpr std::int32_t kVillageTab = 1;
constexpr float kGraceNoticeInset = 8.0f;
constexpr float kGraceNoticeRise = 22.0f;
constexpr float kGraceNoticeScale = 0.8f;
constexpr std::uint32_t kGraceNoticeColour = 0xFF80D0FFu;  // amber

BoardWorld BoardWorldOf(GameSession& session)
{
    return {CombatWorldOf(session), session.use.panels.board};
}

// The right and bottom edges are outside: a panel at left 100 with width 200 takes x from 100 up
// to, but not including, 300. The placed flag is checked first because the rectangle keeps its old
// values when a later placement fails.
bool Clickable(const UsePanels& panels, float x, float y)
{
    const screens::BoardPanel& panel = panels.boardPanel;
    return panels.boardOpen && panels.boardPlaced && x >= panel.left && x < panel.left + panel.width &&
           y >= panel.top && y < panel.top + panel.height;
}

// The hunts of a new world wait for the uniques' grace: the host's or a solo board says so.
void DrawUniqueGraceNotice(GameSession& session, UiBatch& batch)
{
    const screens::BoardPanel& panel = session.use.panels.boardPanel;
    if (panel.tab == kVillageTab || session.lanSession.Role() == LanRole::kClient) return;
    const std::string notice = UniqueGraceNotice(session.timing.realTime, session.rules.uniqueRules);
    if (notice.empty()) return;
    // Measured up from the bottom edge, so the line follows the panel's height: top 50 and height
    // 400 put it at y 428.
    batch.DrawTextShadowed(panel.left + kGraceNoticeInset, panel.top + panel.height - kGraceNoticeRise, notice.c_str(),
                           kGraceNoticeColour, kGraceNoticeScale);
}

}  // namespace

bool PlaceBoardPanel(GameSession& session, const InventoryLayout& layout)
{
    UsePanels& panels = session.use.panels;
    PanelRect rect;
    const PanelRect inventory{layout.panelX, layout.panelY, layout.panelWidth, layout.panelHeight};
    // A closed board skips the placement and clears the flag in the same step, so no stale
    // placement survives the board's closing while this runs.
    panels.boardPlaced = panels.boardOpen && PlaceSidePanel(layout.screenWidth, inventory, rect);
    if (!panels.boardPlaced) return false;
    screens::BoardPanel& panel = panels.boardPanel;
    panel.left = rect.x;
    panel.top = rect.y;
    panel.width = rect.w;
    panel.height = rect.h;
    return true;
}

void RefreshBoardEntries(GameSession& session)
{
    UsePanels& panels = session.use.panels;
    BoardView& view = panels.board;
    view.cell = panels.boardCell;
    // Tab 1 selects the village board; every other tab value falls back to kind 0.
    view.kind = panels.boardPanel.tab == kVillageTab ? kVillageBoardKind : 0;
    BuildBoardEntries(BoardWorldOf(session));
}

bool BoardPanelClick(GameSession& session, float x, float y)
{
    UsePanels& panels = session.use.panels;
    if (!Clickable(panels, x, y)) return false;
    // Must come before the hit test and the limit check below, since both read the lists that this
    // call refills.
    RefreshBoardEntries(session);
    const BoardView& view = panels.board;
    // Strictly below the limit: with a limit of 3, two active tasks leave room for one more and
    // three do not.
    const bool canAccept = view.active.size() < view.activeLimit;
    const screens::BoardAction action = screens::ClickBountyBoard(
        panels.boardPanel, x, y, view.offers, view.active, canAccept);
    HandleBoardTask(BoardWorldOf(session), action);
    // A click on an empty part of the board also counts as used, whatever action came of it.
    return true;
}

void DrawBoardPanel(GameSession& session, UiBatch& batch, float mouseX, float mouseY)
{
    UsePanels& panels = session.use.panels;
    if (!panels.boardOpen || !panels.boardPlaced) return;
    RefreshBoardEntries(session);
    const BoardView& view = panels.board;
    screens::DrawBountyBoard(panels.boardPanel, batch, mouseX, mouseY, view.title, view.offers, view.active,
                             view.activeLimit);
    DrawUniqueGraceNotice(session, batch);
}
