/*
 * Runs the dedicated server's duties for the frame and, with the fingerprint probe on, logs the
 * terrain fingerprint once for each name that the duties report as joined.
 */
#include "session/frame/network/server_duties_frame.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "session/frame/game_session.h"
#include "session/frame/opening/terrain_fingerprint.h"
#include "session/play/server/server_duties.h"

namespace {

// Read once for the run, as every probe is.
bool FingerprintProbeOn()
{
    // Being set is enough, even to an empty value.
    static const bool on = std::getenv(kTerrainFingerprintVariable) != nullptr;
    return on;
}

}  // namespace

void RunServerDutiesFrame(GameSession& session)
{
    SessionWorld& world = session.world;
    const ServerDutiesWorld duties{session.network.serverDuties,
                                   session.server,
                                   session.player,
                                   session.lanSession,
                                   SleepVoteWorld{world.clock, world.sky, session.rules.sleep},
                                   session.server.config};
    const std::vector<std::string> joined = KeepServerDuties(duties, static_cast<float>(session.timing.frameDt));
    // The duties have already run here; leaving early skips only the logging, which needs a loaded
    // world.
    if (world.world == nullptr || !FingerprintProbeOn())
        return;
    for (const std::string& name : joined)
        LogTerrainFingerprint(*world.world, name, world.generatedTerrainFingerprint);
}
