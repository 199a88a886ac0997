/*
 * Carries roaming uniques across saves and looks after them in between. TakeKeptFoes loads the
 * saved list; RunKeptFoesPass then forgets, heals and brings back uniques about once a second and
 * refreshes the world record through KeptFoesForSave. The pass takes a unique off the waiting list
 * and registers it as roaming once RespawnPersistedCreature has put it back. Health travels as a
 * share of the maximum, not as points.
 */
#include "session/play/uniques/kept_foes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "models/definitions/creature_species.h"
#include "net/lan_session.h"
#include "session/play/uniques/unique_defeats.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/uniques/session_uniques.h"
#include "world/world.h"

namespace {

// Farther than both the return and the heal distance, so with no players nothing comes back and
// healing is not held up.
constexpr float kNoPlayerDistance = 1e9f;
constexpr std::uint8_t kEscortRank = 2;
constexpr float kKeptUnitSpread = 1.5f;
// First anywhere in depth, then also without room around the body.
constexpr std::int32_t kKeptUnitPlacings[] = {creatures::kHordeSpawnAnyDepth,
                                              creatures::kHordeSpawnAnyDepth | creatures::kHordeSpawnNoClearance};

bool PersistProbeOn()
{
    static const bool on = IsProbeVariableSet("VELK_SONDA_PERSISTE");
    return on;
}

float HealthShare(const game::CombatStats& stats)
{
    return stats.maxHealth > 0.0f ? std::clamp(stats.health / stats.maxHealth, 0.0f, 1.0f) : 1.0f;
}

// The watched uniques: the fallen or gone are forgotten, the others heal when left alone.
void WatchRoamingUniques(const UniqueWorld& world, creatures::CreatureWorld& creatures,
                         std::span<const Vector3> players, float stepSeconds)
{
    // The predicate also heals the entries it keeps, so it must run exactly once for each, as
    // erase_if does.
    std::erase_if(world.uniques.roaming, [&](const RoamingUnique& entry) {
        game::CombatStats* stats = creatures.GetCombatStats(entry.entity);
        Vector3 centre;
        if (stats == nullptr || stats->health <= 0.0f || !creatures.GetEntityCentre(entry.entity, centre)) {
            if (PersistProbeOn())
                LogPrintf("SONDA persiste: %s ya no está (cayó o se fue): no se guarda", entry.speciesId.c_str());
            return true;
        }
        if (stats->health < stats->maxHealth) {
            stats->health = HealedHealth(stats->health, stats->maxHealth, stats->sinceHit,
                                         DistanceToNearestPlayer(players, centre), stepSeconds);
            if (stats->health >= stats->maxHealth && PersistProbeOn())
                LogPrintf("SONDA persiste: %s se ha curado del todo", entry.speciesId.c_str());
        }
        return false;
    });
}

bool ColumnLoaded(const World& world, const KeptFoe& foe)
{
    // Floor, not a plain cast, keeps negative places in their own column: x = -0.5 is column -1,
    // while a cast would give 0.
    return world.HasColumn(static_cast<std::int32_t>(std::floor(foe.x)), static_cast<std::int32_t>(std::floor(foe.z)));
}

// The first waiting unique near a player comes back; false when none is due.
bool ReturnOneUnique(const UniqueWorld& world, const World& blocks, std::span<const Vector3> players)
{
    std::vector<KeptFoe>& waiting = world.uniques.waitingFoes;
    const auto due = std::find_if(waiting.begin(), waiting.end(), [&](const KeptFoe& foe) {
        return foe.kind == kKeptUnique &&
               KeptFoeMayReturn(DistanceToNearestPlayer(players, {foe.x, foe.y, foe.z}), ColumnLoaded(blocks, foe));
    });
    if (due == waiting.end() || world.models == nullptr) return false;
    // Copied before the erase, which invalidates the iterator. The erase comes before the spawn,
    // so each true result shortens the waiting list and the caller's loop must end, even when the
    // foe finds no place.
    const KeptFoe foe = *due;
    waiting.erase(due);
    const Vector3 towards = players.empty() ? Vector3{foe.x, foe.y, foe.z} : players.front();
    const std::int32_t entity = RespawnPersistedCreature(*world.world.creatureWorld, Species(*world.models), blocks,
                                                         world.uniques.roaming, foe, towards);
    if (PersistProbeOn())
        LogPrintf("SONDA persiste: vuelve %s %s en (%.0f, %.0f, %.0f) con %.0f %% de vida%s", "el único",
                  foe.id.c_str(), static_cast<double>(foe.x), static_cast<double>(foe.y - 64.0f), static_cast<double>(foe.z),
                  static_cast<double>(foe.health * 100.0f), entity == 0 ? ": NO, sin sitio" : "");
    if (entity == 0) return true;
    RegisterRoamingUnique(world, entity, foe.id);
    RememberCreatureRegion(world.world.incursions.regions, foe.id, {foe.x, foe.y, foe.z}, world.rules.uniqueRules);
    return true;
}

}  // namespace

// Replaces the session's state whole. Roaming entries left over would be saved beside the loaded
// foes, and the timer at 0 makes the first pass wait a full second.
void TakeKeptFoes(SessionUniques& uniques, const WorldInfo& info)
{
    uniques.waitingFoes = info.keptFoes;
    uniques.arenas = info.keptArenas;
    uniques.roaming.clear();
    uniques.persistTimer = 0.0f;
}

std::vector<KeptFoe> KeptFoesForSave(const UniqueWorld& world)
{
    // Starts from the waiting foes of every kind, so those nobody came near are written back
    // unchanged, even without a creature world.
    std::vector<KeptFoe> kept = world.uniques.waitingFoes;
    creatures::CreatureWorld* creatures = world.world.creatureWorld.get();
    if (creatures == nullptr) return kept;
    for (const RoamingUnique& entry : world.uniques.roaming) {
        const game::CombatStats* stats = creatures->GetCombatStats(entry.entity);
        Vector3 centre;
        if (stats == nullptr || stats->health <= 0.0f || !creatures->GetEntityCentre(entry.entity, centre)) continue;
        // One in the air (thrown, falling) is kept where it last stood on the ground.
        Vector3 at = centre;
        creatures->GetPersistPosition(entry.entity, at);
        KeptFoe foe;
        foe.id = entry.speciesId;
        foe.kind = kKeptUnique;
        foe.level = stats->level;
        foe.x = at.x;
        foe.y = at.y;
        foe.z = at.z;
        // The floor of 1 % keeps a barely living foe from being saved as dead: 2 of 1000 health is
        // 0.002 and is kept as 0.01.
        foe.health = std::max(HealthShare(*stats), kArenaLeastHealth);
        kept.push_back(std::move(foe));
    }
    return kept;
}

float DistanceToNearestPlayer(std::span<const Vector3> players, const Vector3& point)
{
    float nearest = kNoPlayerDistance;
    // Height is left out, so a player far above or below the point still counts as near.
    for (const Vector3& player : players)
        nearest = std::min(nearest, std::hypot(player.x - point.x, player.z - point.z));
    return nearest;
}

bool KeptFoeMayReturn(float nearestPlayer, bool columnLoaded)
{
    return columnLoaded && nearestPlayer <= kKeptFoeReturnDistance;
}

float HealedHealth(float health, float maxHealth, float sinceHit, float nearestPlayer, float stepSeconds)
{
    // Both limits are inclusive: at exactly 20 s since the hit, or with a player at exactly 64
    // blocks, there is no healing yet.
    if (health >= maxHealth || sinceHit <= kKeptFoeHealAfterHitSeconds || nearestPlayer <= kKeptFoeHealDistance)
        return health;
    // Heals in proportion to the maximum: with 600 maximum health a pass of 1 s adds 600 * 1 / 300
    // = 2. The min stops it at full.
    return std::min(maxHealth, health + maxHealth * stepSeconds / kKeptFoeFullHealSeconds);
}

void RunKeptFoesPass(const UniqueWorld& world, float frameSeconds)
{
    SessionUniques& uniques = world.uniques;
    uniques.persistTimer += frameSeconds;
    if (uniques.persistTimer < kKeptFoePassSeconds) return;
    // The whole gathered time counts, not a nominal second: a pass after 1.25 s heals 1.25 s
    // worth, so slow frames lose no healing.
    const float step = uniques.persistTimer;
    // Reset ahead of the checks below, so time spent as a client or without a world does not pile
    // up into one large healing step.
    uniques.persistTimer = 0.0f;
    creatures::CreatureWorld* creatures = world.world.creatureWorld.get();
    const World* blocks = world.world.world.get();
    if (world.lan.Role() == LanRole::kClient || creatures == nullptr || blocks == nullptr) return;
    const std::vector<Vector3> players = UniquePlayerPositions(world);
    // Healing comes before the returns, so a unique put back in this pass is not healed until a
    // later one.
    WatchRoamingUniques(world, *creatures, players, step);
    while (ReturnOneUnique(world, *blocks, players)) {
    }
    // The world record always holds what a save would keep of them.
    world.world.info.keptFoes = KeptFoesForSave(world);
    world.world.info.keptArenas = uniques.arenas;
}

std::int32_t RespawnPersistedCreature(creatures::CreatureWorld& creatures, const std::vector<game::CreatureSpecies>& species,
                                      const World& world, std::span<const RoamingUnique> registered, const KeptFoe& foe,
                                      const Vector3& player)
{
    const std::int32_t index = game::FindCreatureSpecies(species, foe.id);
    if (index < 0) return 0;
    const game::CreatureSpecies& kind = species[static_cast<std::size_t>(index)];
    Vector3 at{foe.x, foe.y, foe.z};
    // A unique keeps its saved height, which may be underground; other foes are set on the present
    // surface of their column.
    if (foe.kind != kKeptUnique)
        at.y = static_cast<float>(world.GetSurfaceY(static_cast<std::int32_t>(std::floor(at.x)),
                                                    static_cast<std::int32_t>(std::floor(at.z))) + 1);
    std::int32_t entity = 0;
    if (foe.kind == kKeptUnique && kind.movementType == game::MovementType::kGround) {
        const std::int32_t horde = FindBossHorde(creatures.hordes, kind.id);
        if (horde < 0) return 0;
        for (const std::int32_t placing : kKeptUnitPlacings) {
            if (creatures.hordes.SpawnHorde(world, species, &creatures.Rules(), at, kKeptUnitSpread, player, horde,
                                            foe.level, 1, 0, placing) > 0)
                break;
        }
        // SpawnHorde's result is only tested for success and gives no id here, so the unit is
        // looked up afterwards. The registered uniques go along so that one already kept is not
        // taken for the new one.
        entity = FindNewUniqueUnit(creatures, registered, index, at);
    } else {
        const float scale = kind.boss.present && foe.kind != kKeptEscort ? kind.boss.scale : 1.0f;
        entity = creatures.SpawnCreature(species, world, static_cast<std::uint32_t>(index), at,
                                         std::atan2(player.x - at.x, player.z - at.z), foe.level, scale, false);
        if (entity != 0 && foe.kind == kKeptEscort) creatures.SetRank(entity, kEscortRank);
    }
    if (entity == 0) return 0;
    // The share is applied to the new body's own maximum and never leaves less than 1 point: 0.01
    // of 50 would be 0.5 and becomes 1. A foe saved whole keeps the health it spawned with.
    if (game::CombatStats* stats = creatures.GetCombatStats(entity); stats != nullptr && foe.health < 1.0f)
        stats->health = std::max(1.0f, foe.health * stats->maxHealth);
    return entity;
}

void RememberArenaHealth(std::vector<KeptArena>& arenas, std::uint64_t key, std::string_view boss, float fraction,
                         double now)
{
    // Dropping the old record first leaves at most one per key, and a boss back at 0.999 or more
    // leaves none. A share of 0.004 is stored as 0.01.
    std::erase_if(arenas, [&](const KeptArena& arena) { return arena.key == key; });
    if (fraction < kArenaWholeHealth)
        arenas.push_back({key, std::string(boss), std::max(fraction, kArenaLeastHealth), now});
    if (PersistProbeOn())
        LogPrintf("SONDA persiste: la arena de %s (mazmorra %016llx) se queda con %.0f %% de vida",
                  std::string(boss).c_str(), static_cast<unsigned long long>(key),
                  static_cast<double>(fraction * 100.0f));
}
