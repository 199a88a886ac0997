/*
 * Copies what the meteors and the creatures' world changes need out of the session, then hands it
 * on with the combat world. The meteors and stalactites run on the frame's simulation time, the
 * world changes on the fixed step's length.
 */
#include "session/frame/events/world_event_frame.h"

#include <vector>

#include "core/diagnostic_probe.h"
#include "net/server_config.h"
#include "session/frame/game_session.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/play/combat/stalactite_shaking.h"

MeteorFrame MeteorFrameOf(const GameSession& session)
{
    MeteorFrame frame;
    frame.simSeconds = static_cast<float>(session.timing.simDt);
    frame.hasFocus = session.server.eventFocusValid;
    frame.focus = session.server.eventFocus;
    frame.dedicatedServer = session.server.config != nullptr;
    frame.insideDungeonPlan = session.world.dungeons.currentPlan != nullptr;  // no shower starts over a dungeon
    frame.incursionBoss = session.world.incursions.state.bossId;
    return frame;
}

void RunSessionWorldEvents(GameSession& session)
{
    StepFallingStalactites(CombatWorldOf(session), &session.upkeep.particles,
                           static_cast<float>(session.timing.simDt));
    RunMeteorShowers(CombatWorldOf(session), &session.upkeep.particles, MeteorFrameOf(session));
}

void RunSessionWorldChanges(GameSession& session)
{
    // Read once per run of the program; later changes to the variable have no effect.
    static const bool repairAtOnce = IsProbeVariableSet("VELK_SONDA_REPARA");
    const ServerConfig* server = session.server.config;
    std::vector<Vector3> players;
    // A host with two used entries passes three positions, its own included; a dedicated server
    // passes two. The local player counts here even when dead.
    if (session.lanSession.Role() == LanRole::kHost) {
        for (const LanPlayerListEntry& remote : session.lanSession.PlayerList()) {
            if (remote.used) players.push_back(remote.position);
        }
    }
    if (server == nullptr) players.push_back(session.player.playerBody.position);
    WorldChangeFrame frame;
    frame.particles = &session.upkeep.particles;
    frame.stepSeconds = static_cast<float>(session.timing.stepLength);
    frame.dedicatedServer = server != nullptr;
    // Without a server configuration the damage is allowed; with one, its bossesBreakBlocks
    // decides.
    frame.worldDamageAllowed = server == nullptr || server->bossesBreakBlocks;
    frame.players = players;
    frame.repairAtOnce = repairAtOnce;
    RunCreatureWorldChanges(CombatWorldOf(session), frame);
}
