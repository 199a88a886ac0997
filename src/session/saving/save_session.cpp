/*
 * Writes a session to disk in two stages and reports the outcome through the panels' status line.
 * The short overload saves the world record; the long one calls it first, then stores the hero's
 * record in the same folder. A failure at either stage ends the save, leaves its text on the
 * status line and returns false.
 */
#include "session/saving/save_session.h"

#include <string>
#include <vector>

#include "core/log.h"
#include "saves/players_file.h"
#include "saves/world_info.h"
#include "session/opening/player_entry.h"
#include "session/opening/session_character.h"
#include "session/opening/session_world.h"
#include "session/session_panels.h"

namespace {

constexpr float kSavedNoticeSeconds = 2.5f;
constexpr float kFailedNoticeSeconds = 8.0f;
constexpr std::string_view kFailedPrefix = "No se pudo guardar: ";
// Has to stay the beginning of kFailedPrefix, because IsSaveFailureText recognises a failed save
// by this text alone.
constexpr std::string_view kFailedStart = "No se pudo guardar";

void ShowFailure(SessionPanels& panels, const std::string& error)
{
    panels.statusText = std::string(kFailedPrefix) + error;
    panels.statusTimer = kFailedNoticeSeconds;
}

void ShowSaved(SessionPanels& panels, std::string_view reason)
{
    panels.statusText = std::string(reason);
    panels.statusTimer = kSavedNoticeSeconds;
}

// world.json after the changed regions; false with the status line set.
bool SaveWorldRecord(SessionWorld& world, SessionPanels& panels)
{
    // The clock and the play time live outside world.info, so they are copied in before the write;
    // otherwise the file would get the values info last held.
    world.info.day = world.clock.Day();
    world.info.timeOfDay = world.clock.Hour();
    world.info.playSeconds = world.worldPlaySeconds;
    // Before the World is built there are no edits to write.
    const EditLists noEdits;
    const EditLists& edits = world.world != nullptr ? world.world->blocks.editLists : noEdits;
    std::string error;
    if (!SaveWorldJson(world.folder, world.info, edits, world.regions, error)) {
        ShowFailure(panels, error);
        return false;
    }
    return true;
}

bool WorldMayBeWritten(const SessionWorld& world) { return world.mayBeSaved && !world.folder.empty(); }

}  // namespace

bool SaveSession(SessionWorld& world, SessionPanels& panels, std::string_view reason)
{
    // A string_view need not end in a zero byte, which %s relies on, hence the copy.
    const std::string reasonText(reason);
    LogPrintf("Guardar: %s", reasonText.c_str());
    // A world that may not be written skips the write and still counts as success, so true means
    // that nothing failed, not that files were written.
    if (WorldMayBeWritten(world) && !SaveWorldRecord(world, panels))
        return false;
    ShowSaved(panels, reason);
    return true;
}

bool SaveSession(SessionWorld& world, const SessionPlayer& player, std::string_view heroName, SessionPanels& panels,
                 std::string_view reason)
{
    if (!SaveSession(world, panels, reason))
        return false;
    // Checked again because the world save also returns true when it wrote nothing.
    if (!WorldMayBeWritten(world) || world.world == nullptr)
        return true;
    const PlayerWorldRecord record = CurrentPlayerRecord(world.savedPlayer, player.playerBody, player.camera);
    std::vector<std::string> problems;
    std::string error;
    const bool stored = StorePlayerRecord(world.folder, heroName, record, problems, error);
    // Logged before the result is looked at, so problems show up even when the record was stored.
    for (const std::string& line : problems)
        LogPrintf("%s", line.c_str());
    if (!stored) {
        // Replaces the success notice the world save has just set. With no error text the file
        // name stands in, so the line still says what failed.
        ShowFailure(panels, error.empty() ? std::string(kPlayersFileName) : error);
        return false;
    }
    // Updated only after a successful store, since the next record is built from this one.
    world.savedPlayer = record;
    return true;
}

bool IsSaveFailureText(std::string_view text)
{
    return text.starts_with(kFailedStart);
}
