/*
 * Decides whether a player's deed wakes a unique, puts it into the world and keeps the register of
 * those roaming. TryWakeUnique filters the event, lets the trigger rules count it, and calls
 * SpawnUnique once they report a waking. SpawnUnique brings walkers as horde units, which have
 * negative ids, and others as creatures; 0 means no entity throughout. Each success is registered
 * and its region remembered, which later decides where its defeat is kept.
 */
#include "session/play/uniques/unique_spawning.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/sound_requests.h"
#include "core/log.h"
#include "core/translation.h"
#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "models/definitions/creature_species.h"
#include "net/lan_session.h"
#include "rules/combat_stats.h"
#include "session/play/gameplay/uniques/unique_calendar.h"
#include "session/play/uniques/unique_defeats.h"
#include "session/play/uniques/unique_place_context.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/uniques/session_uniques.h"
#include "world/world.h"

namespace {

// The rank RaiseUnderCrimsonMoon gives when it rebuilds the stats.
constexpr std::uint8_t kLegendaryRank = 4;

// Null for missing models or a negative index. The sign is tested before the cast, which would
// turn -1 into 4294967295.
const game::CreatureSpecies* SpeciesAt(const UniqueWorld& world, std::int32_t index)
{
    if (world.models == nullptr || index < 0) return nullptr;
    return game::GetCreatureSpecies(Species(*world.models), static_cast<std::uint32_t>(index));
}

// Returns a reference into the species itself, so it must not outlive the species table.
const std::string& ShownName(const game::CreatureSpecies& species)
{
    return species.name.empty() ? species.id : species.name;
}

bool IsUniqueSpecies(const UniqueWorld& world, std::int32_t index)
{
    const game::CreatureSpecies* species = SpeciesAt(world, index);
    return species != nullptr && species->unique.valid;
}

// With no living player to measure from, this is false at any radius, and so nothing can be woken.
bool NearAPlayer(const UniqueWorld& world, const Vector3& point, float radius)
{
    const std::vector<Vector3> players = UniquePlayerPositions(world);
    return std::any_of(players.begin(), players.end(),
                       [&](const Vector3& player) { return (player - point).Length() <= radius; });
}

// A unique of the register whose centre lies within the radius of the point.
bool UniqueRoamsNear(const UniqueWorld& world, const Vector3& point, float radius)
{
    const creatures::CreatureWorld* creatures = world.world.creatureWorld.get();
    if (creatures == nullptr) return false;
    for (const RoamingUnique& entry : world.uniques.roaming) {
        Vector3 centre;
        // A register entry counts only while its entity still resolves to a unique species and has
        // a centre; stale entries are passed over.
        if (IsUniqueSpecies(world, creatures->GetSpeciesIndex(entry.entity)) &&
            creatures->GetEntityCentre(entry.entity, centre) && (centre - point).Length() <= radius)
            return true;
    }
    return false;
}

// Looks through the whole world, not just near the point. Waiting foes of other kinds share the
// list, hence the test of kind as well as id.
bool RoamsOrWaits(const UniqueWorld& world, std::string_view speciesId)
{
    const auto same = [&](const auto& entry) { return entry.speciesId == speciesId; };
    const auto waiting = [&](const KeptFoe& foe) { return foe.kind == kKeptUnique && foe.id == speciesId; };
    return std::any_of(world.uniques.roaming.begin(), world.uniques.roaming.end(), same) ||
           std::any_of(world.uniques.waitingFoes.begin(), world.uniques.waitingFoes.end(), waiting);
}

// Where the local camera looks, flattened onto the ground.
Vector3 GroundLookDirection(const Camera& camera)
{
    Vector3 direction{std::sin(camera.yaw) * std::cos(camera.pitch), -std::sin(camera.pitch),
                      std::cos(camera.yaw) * std::cos(camera.pitch)};
    direction.y = 0.0f;
    const float length = direction.Length();
    // Scaled back to length 1, as looking up or down shortens the flat part: yaw 0 and pitch 60°
    // leave (0, 0, 0.5), which becomes (0, 0, 1). A zero length cannot be scaled, so +Z stands in.
    return length > 0.0f ? direction * (1.0f / length) : Vector3{0.0f, 0.0f, 1.0f};
}

// Finds its targets by species around the point instead of taking the new entity's id, so others
// of the species nearby are raised too.
void RaiseUnderCrimsonMoon(const UniqueWorld& world, creatures::CreatureWorld& creatures,
                           const game::CreatureSpecies& species, std::int32_t index, const Vector3& point,
                           std::int32_t level)
{
    std::vector<creatures::EntityId> near;
    creatures.CollectEntitiesInRadius(point, kUniqueUnitSearchRadius, near);
    for (const creatures::EntityId id : near) {
        game::CombatStats* stats = creatures.GetCombatStats(id);
        // The stats are replaced whole, health included, so a wounded one is left alone rather
        // than handed fresh stats in mid-fight.
        if (creatures.GetSpeciesIndex(id) != index || stats == nullptr || stats->health < stats->maxHealth) continue;
        // Horde unit or creature alike: the base stats again at the raised level, legendary.
        *stats = game::ScaledCreatureStats(species.stats,
                                           game::CrimsonRaisedLevel(stats->level, level, world.rules.uniqueRules),
                                           kLegendaryRank, creatures.Rules(), species.boss.present,
                                           creatures.Challenge());
    }
}

}  // namespace

std::vector<Vector3> UniquePlayerPositions(const UniqueWorld& world)
{
    std::vector<Vector3> positions;
    // A dedicated server has no local player standing in the world, so its body position must not
    // count as one.
    if (!world.dedicatedServer && !world.player.playerDead) positions.push_back(world.player.playerBody.position);
    for (const LanPlayerListEntry& slot : world.lan.PlayerList())
        if (slot.used) positions.push_back(slot.position);
    return positions;
}

std::int32_t FindBossHorde(const creatures::HordeSystem& hordes, std::string_view speciesId)
{
    // The boss hordes come last, so the last definition of the id is the species' own.
    const std::string id = std::string(creatures::kBossHordePrefix) + std::string(speciesId);
    // Runs from the last index down to 0; testing before the decrement keeps the unsigned counter
    // from wrapping inside the loop, and an empty list gives -1.
    for (std::size_t i = hordes.definitions.size(); i-- > 0;)
        if (hordes.definitions[i].id == id) return static_cast<std::int32_t>(i);
    return -1;
}

std::int32_t FindNewUniqueUnit(const creatures::CreatureWorld& creatures, std::span<const RoamingUnique> registered,
                               std::int32_t speciesIndex, const Vector3& point)
{
    std::vector<creatures::EntityId> near;
    creatures.CollectEntitiesInRadius(point, kUniqueUnitSearchRadius, near);
    // Compared as unsigned because unit ids are negative: a signed maximum starting at 0 would
    // never leave 0. Of 0x80000003 and 0x80000005 the second wins.
    std::uint32_t newest = 0;
    for (const creatures::EntityId id : near) {
        // Ids of 0 and above are not horde units.
        if (id >= 0 || creatures.hordes.UnitSpecies(id) != speciesIndex) continue;
        // Units already registered are skipped, so an older unique of the same species close by is
        // not taken for the new one.
        const bool known = std::any_of(registered.begin(), registered.end(),
                                       [id](const RoamingUnique& entry) { return entry.entity == id; });
        if (!known) newest = std::max(newest, static_cast<std::uint32_t>(id));
    }
    return static_cast<std::int32_t>(newest);
}

std::string UniqueShownName(const UniqueWorld& world, std::int32_t speciesIndex)
{
    const game::CreatureSpecies* species = SpeciesAt(world, speciesIndex);
    return species != nullptr ? ShownName(*species) : std::string();
}

void RegisterRoamingUnique(const UniqueWorld& world, std::int32_t entity, std::string_view speciesId)
{
    if (entity == 0) return;
    std::vector<RoamingUnique>& roaming = world.uniques.roaming;
    if (std::any_of(roaming.begin(), roaming.end(), [&](const RoamingUnique& entry) { return entry.entity == entity; }))
        return;
    // Persistence is set only for positive ids, the creatures; horde units are registered without
    // it.
    if (entity > 0 && world.world.creatureWorld != nullptr) world.world.creatureWorld->SetPersistent(entity, true);
    roaming.push_back({entity, std::string(speciesId)});
}

bool SpawnUnique(const UniqueWorld& world, std::int32_t speciesIndex, const Vector3& point)
{
    const game::CreatureSpecies* species = SpeciesAt(world, speciesIndex);
    creatures::CreatureWorld* creatures = world.world.creatureWorld.get();
    const World* blocks = world.world.world.get();
    // All of these are needed before anything is changed: the boss section also supplies the scale
    // used for flyers and swimmers.
    if (species == nullptr || creatures == nullptr || blocks == nullptr || !species->boss.present) return false;

    const std::int32_t bossHorde = FindBossHorde(creatures->hordes, species->id);
    // Applies to flyers and swimmers too: a species without a boss horde is refused, although only
    // walkers spawn through it.
    if (bossHorde < 0) return false;
    // The level comes from the zone's danger, the position and the species' own level, and is
    // passed on to either way of spawning.
    const std::int32_t level =
        game::UniqueSpawnLevel(blocks->ZoneLevelAtPosition(point, false), point.x, point.z, species->stats.level);
    const Vector3 direction = GroundLookDirection(world.player.camera);
    const std::vector<game::CreatureSpecies>& table = Species(*world.models);
    std::int32_t entity = 0;
    // SpawnHordeAhead's result is used only as a success test, so the unit's id has to be searched
    // for afterwards. That search must precede registration, which would hide the unit from it.
    if (species->movementType == game::MovementType::kGround) {
        // A walker comes as the boss of its own horde, ahead of where the camera looks.
        if (creatures->hordes.SpawnHordeAhead(*blocks, table, &creatures->Rules(), point, direction, bossHorde, level,
                                              1) > 0)
            entity = FindNewUniqueUnit(*creatures, world.uniques.roaming, speciesIndex, point);
    } else {
        // The heading faces along the look direction: (1, 0, 0) gives atan2(1, 0), a quarter turn
        // from +Z.
        entity = creatures->SpawnCreature(table, *blocks, static_cast<std::uint32_t>(speciesIndex), point,
                                          std::atan2(direction.x, direction.z), level, species->boss.scale, false);
    }
    if (entity == 0) return false;

    RegisterRoamingUnique(world, entity, species->id);
    LogPrintf("Único: %s a nivel %d (peligro del sitio; su ficha, %d)", species->id.c_str(), level,
              species->stats.level);
    // DefeatRegion reads this entry when the unique falls, so the defeat belongs to this point's
    // region however far it has moved.
    RememberCreatureRegion(world.world.incursions.regions, species->id, point, world.rules.uniqueRules);
    // Must follow the spawn, because the raise rewrites the stats of entities already standing
    // near the point.
    if (game::CrimsonMoonRaises(world.uniques.crimsonMoon, level, world.rules.uniqueRules)) {
        RaiseUnderCrimsonMoon(world, *creatures, *species, speciesIndex, point, level);
        PushHudMessage(world.messages,
                       TranslateString(ShownName(*species) + " está enfurecido por la Luna Carmesí"));
    }
    return true;
}

game::TriggerResult TryWakeUnique(const UniqueWorld& world, std::uint8_t kind, std::uint16_t id, const Vector3& point)
{
    game::TriggerResult result;
    // This and the following guards return the untouched default result, before the trigger rules
    // see the event, so a refused deed adds nothing to any count.
    if (world.lan.Role() == LanRole::kClient || world.player.playerDead) return result;
    if (kind != game::kUniqueTriggerAltar && game::InUniqueGrace(world.elapsedSeconds, world.rules.uniqueRules))
        return result;
    if (!NearAPlayer(world, point, world.rules.uniqueRules.triggerRadius)) return result;
    if (UniqueRoamsNear(world, point, kUniqueNearRadius)) return result;

    const game::UniqueSpawnContext context =
        BuildUniqueSpawnContext(world.world, world.rules.uniqueRules, world.precipitation, point, false);
    // From here on the event has been counted, whatever becomes of the spawn.
    result = game::RegisterTriggerEvent(world.rules.uniques, kind, id, context, world.elapsedSeconds,
                                        world.rules.uniqueRules);
    if (result.status != game::kTriggerWoken) return result;

    const game::CreatureSpecies* species = SpeciesAt(world, result.speciesIndex);
    if (species == nullptr) return result;
    const std::string& name = ShownName(*species);
    // One per species at a time: a unique roaming far away passes the nearness guard above but is
    // caught here.
    if (RoamsOrWaits(world, species->id)) {
        PushHudMessage(world.messages,
                       TranslateString(name + " ya anda suelto por el mundo: vence al que hay antes de llamar a otro"));
        // Lowered from woken, so the caller does not take this for a unique that came out. A spawn
        // that finds no place is reported the same way.
        result.status = game::kTriggerCounted;
    } else if (!SpawnUnique(world, result.speciesIndex, point)) {
        PushHudMessage(world.messages, TranslateString(name + " no encuentra sitio aquí para salir"));
        result.status = game::kTriggerCounted;
    } else {
        PushHudMessage(world.messages, TranslateString("¡" + name + " despierta!"));
        // Only a real spawn reaches the music.
        audio::RequestCombatMusic(world.sounds, kWokenCombatMusicSeconds);
    }
    return result;
}
