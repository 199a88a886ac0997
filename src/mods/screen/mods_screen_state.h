// Everything the Mods screen keeps between frames, in one record the screen owns: the packs,
// the view (list, a pack's card, its check report), the menu with the action of each entry,
// the card's lines, the status notice, the pending check and the report as drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "mods/check/check_report.h"
#include "mods/mod_info.h"
#include "mods/mod_paths.h"
#include "render/menu_list.h"

namespace screens {

// The action of a menu entry; a pack's row in the list is kModsActionFirstRow + its index.
inline constexpr std::int32_t kModsActionToggle = 0;     // put the pack in the game, or take it out
inline constexpr std::int32_t kModsActionUpdate = 1;     // install the active pack's current files again
inline constexpr std::int32_t kModsActionShare = 2;      // share the pack as a .zip
inline constexpr std::int32_t kModsActionDelete = 3;     // two presses, through deleteArmed
inline constexpr std::int32_t kModsActionBack = 4;       // card to list, report to card
inline constexpr std::int32_t kModsActionOpenFolder = 5; // open mis_mods in the file browser
inline constexpr std::int32_t kModsActionRestart = 6;    // restart the game now
inline constexpr std::int32_t kModsActionDone = 7;       // leave the screen
inline constexpr std::int32_t kModsActionNewMod = 8;     // the mod editor on a new pack
inline constexpr std::int32_t kModsActionEdit = 9;       // the mod editor on the pack
inline constexpr std::int32_t kModsActionCheck = 10;     // the pack check and its report
inline constexpr std::int32_t kModsActionFirstRow = 11;

// The card lists this many of its problems after their count.
inline constexpr std::size_t kModsCardShownProblems = 4;
// The most lines a card holds: summary, author and version, contents, the load line and the
// problems it lists. The card's entries sit below this room, so no line ever moves them.
inline constexpr std::size_t kModsCardLineRoom = 4 + kModsCardShownProblems;

inline constexpr std::uint32_t kModsOkColor = 0xFFA0E696u;    // green: success and information
inline constexpr std::uint32_t kModsWarnColor = 0xFF28C8F0u;  // amber: failures and problems
inline constexpr float kModsStatusSeconds = 6.0f;

// The notice under the menu; shown while secondsLeft > 0 and the text is not empty.
struct ModsStatus {
    std::string text;
    std::uint32_t color = kModsOkColor;
    float secondsLeft = 0.0f;
};

struct ReportLine {
    std::string text;
    std::uint32_t color = 0;
};

// The check report as drawn: wrapped coloured lines, the panel width they were wrapped for
// and the scroll position in lines.
struct RenderedReport {
    std::vector<ReportLine> lines;
    float builtForWidth = 0.0f;
    float scroll = 0.0f;
};

struct ModsScreenState {
    mods::ModPaths paths;
    std::string dataFolder;
    std::vector<mods::ModInfo> mods;
    std::int32_t selectedMod = -1;  // -1: the list view
    bool modsChanged = false;       // once an action changed what the game loads at start
    bool restartRequested = false;
    bool reportShown = false;
    bool deleteArmed = false;
    std::vector<std::int32_t> actions;  // one per menu entry
    MenuList menu;
    std::vector<std::string> detailLines;
    std::vector<std::string> gameProblems;  // the problem lines of this start's content load
    ModsStatus status;
    std::int32_t checkCountdown = 0;  // frames until the requested check runs; 0: none pending
    mods::CheckReport report;
    RenderedReport rendered;
    bool keepRunning = true;
};

// Replaces the notice: green when ok, amber otherwise, for kModsStatusSeconds.
void SetModsStatus(ModsStatus& status, std::string text, bool ok);
// Fills the menu and its actions for the current view and selects `entryToSelect`, clamped,
// skipping disabled entries.
void RebuildModsMenu(ModsScreenState& state, std::int32_t entryToSelect);
// Opens the card of the pack at `modIndex` (valid): the delete arming and the report go, the
// card's lines are built and the menu is rebuilt with its first entry selected.
void ShowModDetails(ModsScreenState& state, std::int32_t modIndex);
// Back from the check report to the pack's card: its lines built again, the load line and the
// problems under it now those of the check just run (`report`).
void ShowCheckOnCard(ModsScreenState& state);
// Lists the packs again; the index of the last one whose id is `modId`, or -1.
std::int32_t ReloadModList(ModsScreenState& state, const std::string& modId);

}  // namespace screens
