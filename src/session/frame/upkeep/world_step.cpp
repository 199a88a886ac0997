/*
 * Advances the block simulations by one frame and shows their results. RunWorldStep fills a frame
 * description from the session, runs the simulations, plays the effects of liquid contacts and
 * then harms the local player. The buffers for points and changes live in the upkeep record
 * between frames. A dedicated server has no local body, so it adds no point of its own and takes
 * no harm.
 */
#include "session/frame/upkeep/world_step.h"

#include <algorithm>

#include "audio/audio_engine.h"
#include "session/frame/game_session.h"
#include "session/frame/upkeep/world_harm.h"
#include "session/view/fx/liquid_contact.h"

namespace {

void PlayFallSound(std::uint16_t sound, const Vector3& at, float volume, float pitch, float referenceDistance,
                   float maxDistance)
{
    // The last argument is a zero vector.
    audio::GetAudioEngine().PlayAt(sound, at, volume, pitch, referenceDistance, maxDistance, Vector3{});
}

bool DedicatedServer(const GameSession& session) { return session.server.config != nullptr; }

// The local player's feet, except on a dedicated server, and every other player's.
void GatherActivePoints(const GameSession& session, std::vector<Vector3>& points)
{
    // The buffer belongs to the caller and is refilled each frame; clearing it keeps its memory
    // for reuse.
    points.clear();
    if (!DedicatedServer(session)) points.push_back(session.player.playerBody.position);
    for (const LanPlayerListEntry& slot : session.lanSession.PlayerList()) {
        if (slot.used) points.push_back(slot.position);
    }
}

}  // namespace

// The returned effects hold a pointer to the particles, which must outlive them.
FallEffects SessionFallEffects(ParticleSystem& particles) { return FallEffects{&particles, PlayFallSound}; }

void RunWorldStep(GameSession& session)
{
    if (session.world.world == nullptr) return;
    World& world = *session.world.world;
    SessionUpkeep& upkeep = session.upkeep;
    // Solo games and hosts run the world; a joined client only shows what the host sends.
    const bool host = session.lanSession.Role() != LanRole::kClient;

    BlockSimulationFrame frame;
    frame.dt = static_cast<float>(session.timing.simDt);
    frame.isHost = host;
    frame.localPlayer = session.player.playerBody.position;
    // The points must be gathered before they are given to the frame on the next line, or it would
    // describe the players of the previous step.
    GatherActivePoints(session, upkeep.activePoints);
    frame.bodies = upkeep.activePoints;
    // Weather precipitation may lie outside 0 to 1; a value of 1.4 reaches the simulations as 1.
    frame.rain = std::clamp(session.world.sky.weather.precipitation, 0.0f, 1.0f);
    frame.fallEffects = SessionFallEffects(upkeep.particles);
    const BlockSimulationParts parts{session.world.water, session.world.lava, upkeep.fire, upkeep.falling,
                                     upkeep.gapsWokenAtLoad};
    StepBlockSimulations(parts, world, frame, upkeep.changes);

    // Contacts are read straight after the step that reported them, and each gives one effect at
    // its own cell.
    for (const BlockChange& contact : upkeep.changes.contacts)
        PlayLiquidContactEffect(upkeep.particles, {contact.x, contact.y, contact.z}, contact.id);
    // Harm follows the simulations because it counts the blocks they have just landed, and it uses
    // the same time step.
    if (!DedicatedServer(session) && !session.player.playerDead)
        HarmPlayerByWorld({session.player, session.upkeep, session.rules, session.app.combatRules}, world, frame.dt);
}
