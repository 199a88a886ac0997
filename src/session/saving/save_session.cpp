#include "session/saving/save_session.h"

#include <string>

#include "core/log.h"
#include "saves/world_info.h"
#include "session/opening/session_world.h"
#include "session/session_panels.h"

namespace {

constexpr float kSavedNoticeSeconds = 2.5f;
constexpr float kFailedNoticeSeconds = 8.0f;
constexpr std::string_view kFailedPrefix = "No se pudo guardar: ";
constexpr std::string_view kFailedStart = "No se pudo guardar";

}  // namespace

bool SaveSession(SessionWorld& world, SessionPanels& panels, std::string_view reason)
{
    const std::string reasonText(reason);
    LogPrintf("Guardar: %s", reasonText.c_str());
    std::string error;
    if (world.mayBeSaved && !world.folder.empty()) {
        world.info.day = world.clock.Day();
        world.info.timeOfDay = world.clock.Hour();
        world.info.playSeconds = world.worldPlaySeconds;
        // Before the World is built there are no edits to write.
        const EditLists noEdits;
        const EditLists& edits = world.world != nullptr ? world.world->blocks.editLists : noEdits;
        if (!SaveWorldJson(world.folder, world.info, edits, world.regions, error)) {
            panels.statusText = std::string(kFailedPrefix) + error;
            panels.statusTimer = kFailedNoticeSeconds;
            return false;
        }
    }
    panels.statusText = reasonText;
    panels.statusTimer = kSavedNoticeSeconds;
    return true;
}

bool IsSaveFailureText(std::string_view text)
{
    return text.starts_with(kFailedStart);
}
