/*
 * Decides when a unique appears or leaves while a session runs. StepUniqueAppearance takes one
 * player per call in turn, sends off uniques left behind, rolls for a new one with those already
 * roaming or waiting excluded, and spawns the result if the spot suits it. Apart from that steady
 * roll, explosions and burned drops are passed on as triggers, and a roaming unique that killed
 * the player is sent away. Horde units carry negative entity ids and single creatures positive
 * ones, which decides how one is removed.
 */
#include "session/play/uniques/unique_appearance.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/translation.h"
#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "models/definitions/creature_species.h"
#include "net/lan_session.h"
#include "session/play/gameplay/uniques/unique_calendar.h"
#include "session/play/gameplay/uniques/unique_places.h"
#include "session/play/uniques/unique_place_context.h"
#include "session/state/gameplay/uniques/unique_rules.h"
#include "session/state/gameplay/uniques/unique_triggers.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/uniques/session_uniques.h"
#include "session/state/world_objects/ground_drops.h"
#include "world/particle_system.h"
#include "world/world.h"

namespace {

// Lets a body resting a hair below a block boundary count as standing on it: 69.97 + 0.05 floors
// to 70.
constexpr float kStandingSlack = 0.05f;

// Whose place the next check looks at: shared by every session of the program, so a new
// session goes on with the next player.
std::uint32_t& PlayerTurn()
{
    static std::uint32_t turn = 0;
    return turn;
}

bool IsUniqueAt(const std::vector<game::CreatureSpecies>& species, std::int32_t index)
{
    // A negative index must stop here, since the cast to unsigned would turn it into a huge one;
    // callers pass what GetSpeciesIndex gives without a check.
    const game::CreatureSpecies* found =
        index >= 0 ? game::GetCreatureSpecies(species, static_cast<std::uint32_t>(index)) : nullptr;
    return found != nullptr && found->unique.valid;
}

bool NearAnyPlayer(const std::vector<Vector3>& players, const Vector3& at)
{
    return std::any_of(players.begin(), players.end(),
                       [&](const Vector3& player) { return (player - at).Length() <= kUniqueNearRadius; });
}

// A unique that came as a horde unit and was left behind by every player goes, so that it
// counts no longer and may appear again elsewhere; not while an arena fight runs, and never
// one registered as roaming (it is saved and comes back).
void SendFarUniquesAway(const UniqueWorld& world, creatures::CreatureWorld& creatures,
                        const std::vector<game::CreatureSpecies>& species, const std::vector<Vector3>& players)
{
    if (world.arenaRunning) return;
    const std::vector<RoamingUnique>& roaming = world.uniques.roaming;
    for (const creatures::HordeUnit& unit : creatures.hordes.units) {
        if (unit.gone != 0 || !IsUniqueAt(species, unit.speciesIndex) || NearAnyPlayer(players, unit.position) ||
            std::any_of(roaming.begin(), roaming.end(),
                        [&](const RoamingUnique& entry) { return entry.entity == unit.id; }))
            continue;
        LogPrintf("Único: %s se queda lejos de todos y se va",
                  species[static_cast<std::size_t>(unit.speciesIndex)].id.c_str());
        // The loop is walking this same unit list, so the call may mark the unit but must not add
        // or remove entries.
        creatures.hordes.MarkUnitGone(unit.id);
    }
}

// A registered unique near the local player, or else any living unique near the point.
bool AUniqueRoams(const UniqueWorld& world, const creatures::CreatureWorld& creatures,
                  const std::vector<game::CreatureSpecies>& species, const Vector3& point)
{
    // Registered uniques are measured from the local player, the search further down from the
    // point of this check, which may be another player's.
    const Vector3& local = world.player.playerBody.position;
    for (const RoamingUnique& entry : world.uniques.roaming) {
        Vector3 centre;
        if (IsUniqueAt(species, creatures.GetSpeciesIndex(entry.entity)) &&
            creatures.GetEntityCentre(entry.entity, centre) && (centre - local).Length() <= kUniqueNearRadius)
            return true;
    }
    std::vector<creatures::EntityId> near;
    creatures.CollectEntitiesInRadius(point, kUniqueNearRadius, near);
    return std::any_of(near.begin(), near.end(),
                       [&](creatures::EntityId id) { return IsUniqueAt(species, creatures.GetSpeciesIndex(id)); });
}

// The uniques already in the world or waiting in it to come back.
std::vector<std::string> RoamingOrWaitingIds(const SessionUniques& uniques)
{
    // Feeds the roll's exclusion list: without the waiting ones, a saved unique could appear a
    // second time while its kept self still waits. Waiting foes of other kinds exclude nothing.
    std::vector<std::string> ids;
    for (const RoamingUnique& entry : uniques.roaming) ids.push_back(entry.speciesId);
    for (const KeptFoe& foe : uniques.waitingFoes)
        if (foe.kind == kKeptUnique) ids.push_back(foe.id);
    return ids;
}

bool MayComeOutAt(const World& world, const game::CreatureSpecies& species, const Vector3& point)
{
    if (species.movementType != game::MovementType::kGround) return true;
    const std::int32_t top = world.GetSurfaceY(static_cast<std::int32_t>(std::floor(point.x)),
                                               static_cast<std::int32_t>(std::floor(point.z))) - 1;
    return WalkerMayComeOutHere(top, point.y, species.unique.yMax);
}

}  // namespace

// There are two ways to pass. With yMax 40 and a column top of 70 the surface lies above the
// species' range, so every y is allowed. With yMax 100 the same column demands the surface: y
// 69.96 floors to 70 and passes, while y 50 underneath it does not.
bool WalkerMayComeOutHere(std::int32_t columnTop, float y, float yMax)
{
    return static_cast<float>(columnTop) > yMax || std::floor(y + kStandingSlack) >= static_cast<float>(columnTop);
}

void StepUniqueAppearance(const UniqueWorld& world, float stepSeconds)
{
    const World* blocks = world.world.world.get();
    creatures::CreatureWorld* creatures = world.world.creatureWorld.get();
    // Joined clients leave at once, so they never roll. The grace period and the local player's
    // death also pause the sending away of far uniques, since that stands behind this check.
    if (world.lan.Role() == LanRole::kClient || world.player.playerDead || blocks == nullptr || creatures == nullptr ||
        world.models == nullptr || game::InUniqueGrace(world.elapsedSeconds, world.rules.uniqueRules))
        return;
    const std::vector<Vector3> players = UniquePlayerPositions(world);
    if (players.empty()) return;
    // The turn advances only when a check gets this far, and the remainder is taken afresh, so
    // players may come and go: with 3 players turn 7 gives index 1 and turn 8 index 2. There is
    // one roll per call, so more players do not mean more rolls.
    const Vector3 point = players[PlayerTurn()++ % players.size()];

    const std::vector<game::CreatureSpecies>& species = Species(*world.models);
    SendFarUniquesAway(world, *creatures, species, players);
    const game::UniqueSpawnContext context = BuildUniqueSpawnContext(world.world, world.rules.uniqueRules,
                                                                     world.precipitation, point,
                                                                     world.uniques.cosmicStorm);
    const bool roaming = AUniqueRoams(world, *creatures, species, point);
    const std::vector<std::string> excluded = RoamingOrWaitingIds(world.uniques);
    const std::int32_t index = game::RollUniqueSpawn(world.rules.uniques, stepSeconds, species, context, roaming,
                                                     world.rules.uniqueRules, world.uniques.spawnRandom, excluded);
    if (index < 0) return;
    const game::CreatureSpecies& chosen = species[static_cast<std::size_t>(index)];
    // A roll that fails on its place or its spawn is spent; nothing is kept for a retry, and a
    // later call rolls anew for the next player.
    if (!MayComeOutAt(*blocks, chosen, point) || !SpawnUnique(world, index, point)) return;
    if (world.uniques.cosmicStorm && chosen.unique.cosmic)
        PushHudMessage(world.messages,
                       TranslateString("¡La Tormenta Cósmica despierta a " + UniqueShownName(world, index) + "!"));
}

bool SendKillingUniqueAway(const UniqueWorld& world, std::int32_t killer)
{
    creatures::CreatureWorld* creatures = world.world.creatureWorld.get();
    const std::vector<RoamingUnique>& roaming = world.uniques.roaming;
    const bool registered = std::any_of(roaming.begin(), roaming.end(),
                                        [killer](const RoamingUnique& entry) { return entry.entity == killer; });
    // Only a unique that came roaming; a dungeon's boss keeps its arena.
    if (killer == 0 || !registered || creatures == nullptr || world.models == nullptr) return false;
    // Read before the removal below, because the log line still needs the species afterwards.
    const std::int32_t index = creatures->GetSpeciesIndex(killer);
    if (!IsUniqueAt(Species(*world.models), index)) return false;
    // The roaming entry is left in place here; the kept-foes pass drops entries whose entity no
    // longer has stats or a centre.
    if (killer < 0) {
        creatures->hordes.MarkUnitGone(killer);
    } else if (creatures::Creature* creature = creatures->FindCreatureById(killer)) {
        // A flyer or a swimmer is a creature: it goes as one that wandered off, its health kept.
        creature->removed = 1;
        creature->awake = 0;
        creature->deadTime = 0.0f;
    }
    LogPrintf("Único: %s se va tras matar al jugador", Species(*world.models)[static_cast<std::size_t>(index)].id.c_str());
    return true;
}

std::string UniqueGraceNotice(double elapsedSeconds, const game::UniqueRules& rules)
{
    if (!game::InUniqueGrace(elapsedSeconds, rules)) return {};
    // Rounded up to whole minutes: with 10 grace minutes and 125 s elapsed, 475 / 60 = 7.9 shows
    // as 8. The max below keeps the text from saying 0.
    const double left = std::ceil((static_cast<double>(rules.graceMinutes) * 60.0 - elapsedSeconds) / 60.0);
    return "Los únicos aún no despiertan en este mundo: quedan " + std::to_string(std::max(1, static_cast<int>(left))) +
           " min";
}

void WakeUniquesByExplosions(const UniqueWorld& world, std::span<const Explosion> explosions)
{
    // Each blast is tried on its own, at the centre of its block: x 10 gives 10.5. The 0 stands
    // where a burned drop passes its item id, as no item is involved.
    for (const Explosion& blast : explosions)
        TryWakeUnique(world, game::kUniqueTriggerExplode, 0,
                      {static_cast<float>(blast.x) + 0.5f, static_cast<float>(blast.y) + 0.5f,
                       static_cast<float>(blast.z) + 0.5f});
}

void WakeUniquesByBurnedDrops(const UniqueWorld& world, std::span<const BurnedDrop> burned)
{
    // The item id goes along with the drop's position, so the trigger is told which item burned
    // and where.
    for (const BurnedDrop& drop : burned) TryWakeUnique(world, game::kUniqueTriggerThrow, drop.itemId, drop.position);
}
