/*
 * Fills the creature world when a world is loaded and keeps it informed of the guests while
 * hosting. Waking sets the role, rules, hour and cave lookup first, because the population is then
 * made from them, and it carries the remembered spawn areas across the reset. Guest tracking runs
 * inside the fixed creature step, ahead of the creatures' own movement.
 */
#include "session/frame/creatures/population_frame.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "dungeons/cave_strata.h"
#include "models/assets/model_assets.h"
#include "platform/app_window.h"
#include "session/frame/game_session.h"

namespace {

constexpr float kWakingProgress = 0.98f;
constexpr float kReadyProgress = 1.0f;
constexpr float kCreatureStep = 1.0f / 60.0f;

using LoadingFrame = std::function<bool(float, const std::string&, const std::string&)>;

// The loading screen's frame, or an empty one on the server and in tests.
LoadingFrame BeginLoadingFrame(GameSession& session)
{
    // The empty function returned here throws if called, so both uses of the frame test it first.
    if (session.window == nullptr || !session.app.beginLoadingScreen) return {};
    return session.app.beginLoadingScreen(session.world.info.name, session.world.info.seed);
}

}  // namespace

void WakeSessionFauna(GameSession& session)
{
    creatures::CreatureWorld* creatureWorld = session.world.creatureWorld.get();
    // An aborted load also ends here, before anything in the creature world is touched.
    if (creatureWorld == nullptr || session.world.world == nullptr || session.app.models == nullptr ||
        session.flow.loadAborted) {
        return;
    }
    const LoadingFrame frame = BeginLoadingFrame(session);
    if (frame) frame(kWakingProgress, "Despertando a la fauna", std::string());
    // Role, rules and challenge are also handed over every frame, but the reset below happens
    // during loading and needs them already.
    creatureWorld->joinedClient = session.lanSession.Role() == kLanRoleClient ? 1 : 0;
    creatureWorld->combatRules = session.app.combatRules;
    creatureWorld->challenge = &session.rules.challenge.published;
    creatureWorld->hour = session.world.clock.Hour();
    creatureWorld->caveStratumAt = CaveStratumLookup(*session.world.world);
    // The reset empties the remembered village buildings the world record brought.
    std::vector<creatures::SpawnAreaEntry> areas;
    // The list must be taken before the reset and given back after it; in any other order the
    // remembered areas would be lost.
    creatureWorld->ListRecentSpawnAreas(areas);
    // A steady clock is used because a change of the system time cannot distort it. Only the reset
    // is measured, not the restoring of the areas.
    const auto started = std::chrono::steady_clock::now();
    creatureWorld->ResetPopulation(Species(*session.app.models), *session.world.world,
                                   session.player.playerBody.position);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    creatureWorld->RestoreSpawnAreas(areas);
    LogPrintf("Fauna: reserva de %zu criaturas en %.1f ms", creatureWorld->creatures.size(), ms);
    if (frame) frame(kReadyProgress, "Listo", std::string());
}

void TrackSessionGuests(GameSession& session)
{
    creatures::CreatureWorld* creatureWorld = session.world.creatureWorld.get();
    if (creatureWorld == nullptr || session.world.world == nullptr || session.app.models == nullptr ||
        session.lanSession.Role() != kLanRoleHost) {
        return;
    }
    std::vector<creatures::GuestPosition> guests;
    const auto& slots = session.lanSession.RemotePlayers();
    // Starts at 1 because slot 0 is the host, whose position goes along separately below. Inactive
    // slots are skipped, and the slot number travels with each position, so gaps do not renumber
    // the guests.
    for (std::size_t slot = 1; slot < slots.size(); ++slot) {
        if (slots[slot].active) guests.push_back({static_cast<std::uint8_t>(slot), slots[slot].position});
    }
    // Called even with an empty list, so the creature world also learns that the last guest has
    // gone.
    creatureWorld->TrackRemotePlayers(guests, Species(*session.app.models), *session.world.world,
                                      session.player.playerBody.position, kCreatureStep);
}
