/*
 * Populates the creature world around the player and keeps it informed of a host's guests. Waking
 * sets the role, rules, hour and cave lookup, resets the population and puts the remembered spawn
 * areas back, showing progress when there is a loading screen. Tracking collects the guests in use
 * and passes them on with a fixed step length, so it belongs in the fixed step and not in the
 * frame.
 */
#include "session/play/creatures/population_frame.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "dungeons/cave_strata.h"
#include "models/assets/model_assets.h"
#include "platform/app_window.h"
#include "net/lan_session.h"
#include "session/state/app_context.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"

namespace {

constexpr float kWakingProgress = 0.98f;
constexpr float kReadyProgress = 1.0f;
constexpr float kCreatureStep = 1.0f / 60.0f;

using LoadingFrame = std::function<bool(float, const std::string&, const std::string&)>;

// The loading screen's frame, or an empty one on the server and in tests.
LoadingFrame BeginLoadingFrame(const PopulationRecords& records)
{
    // An empty function tests false, which is how the waking code skips its progress frames.
    if (!records.hasWindow || !records.app.beginLoadingScreen) return {};
    return records.app.beginLoadingScreen(records.world.info.name, records.world.info.seed);
}

}  // namespace

void WakeSessionFauna(const PopulationRecords& records)
{
    SessionWorld& world = records.world;
    creatures::CreatureWorld* creatureWorld = world.creatureWorld.get();
    if (creatureWorld == nullptr || world.world == nullptr || records.app.models == nullptr) return;
    const LoadingFrame frame = BeginLoadingFrame(records);
    if (frame) frame(kWakingProgress, "Despertando a la fauna", std::string());
    // These fields are set ahead of the reset so that it runs with this session's role, rules,
    // hour and caves.
    creatureWorld->joinedClient = records.lan.Role() == LanRole::kClient ? 1 : 0;
    creatureWorld->combatRules = records.app.combatRules;
    creatureWorld->challenge = &records.rules.challenge.published;
    creatureWorld->hour = world.clock.Hour();
    creatureWorld->caveStratumAt = CaveStratumLookup(*world.world);
    // The reset empties the remembered village buildings the world record brought.
    std::vector<creatures::SpawnAreaEntry> areas;
    creatureWorld->ListRecentSpawnAreas(areas);
    const auto started = std::chrono::steady_clock::now();
    creatureWorld->ResetPopulation(Species(*records.app.models), *world.world, records.playerFeet);
    // Only the reset is timed, on a clock that never runs backwards.
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // Must follow the reset, which would otherwise empty the areas again.
    creatureWorld->RestoreSpawnAreas(areas);
    LogPrintf("Fauna: reserva de %zu criaturas en %.1f ms", creatureWorld->creatures.size(), ms);
    if (frame) frame(kReadyProgress, "Listo", std::string());
}

void TrackSessionGuests(const PopulationRecords& records)
{
    SessionWorld& world = records.world;
    creatures::CreatureWorld* creatureWorld = world.creatureWorld.get();
    if (creatureWorld == nullptr || world.world == nullptr || records.app.models == nullptr ||
        records.lan.Role() != LanRole::kHost) {
        return;
    }
    std::vector<creatures::GuestPosition> guests;
    const auto& slots = records.lan.PlayerList();
    // Slot 0 is passed over, and the slot number travels with each position: with slots 1 and 3 in
    // use, two entries go on.
    for (std::size_t slot = 1; slot < slots.size(); ++slot) {
        if (slots[slot].used) guests.push_back({static_cast<std::uint8_t>(slot), slots[slot].position});
    }
    // Called even when no guest is present, so the creature world is also handed an empty list.
    creatureWorld->TrackRemotePlayers(guests, Species(*records.app.models), *world.world, records.playerFeet,
                                      kCreatureStep);
}
