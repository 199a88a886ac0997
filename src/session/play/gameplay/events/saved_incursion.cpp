/*
 * Carries an incursion from one session to the next through the list of kept foes.
 * TakeSavedIncursion moves the boss and escorts into incursions.waiting, StepSavedIncursion ages
 * the boss there and brings the group back near a player, and WriteIncursionFoes puts waiting and
 * running foes back into the record. Taking has to come first: until waitingTaken is set, writing
 * leaves the record alone. The boss decides for the whole group, so a waiting pass that finds no
 * boss clears the escorts too.
 */
#include "session/play/gameplay/events/saved_incursion.h"

#include <algorithm>
#include <cmath>

#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "core/translation.h"
#include "session/play/gameplay/events/incursion_step.h"
#include "session/state/gameplay/events/incursion_rules.h"
#include "session/play/uniques/kept_foes.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_world.h"
#include "world/world.h"

namespace {

using creatures::EntityId;

constexpr float kBossAlertSeconds = 60.0f;
constexpr float kEscortAlertSeconds = 40.0f;
constexpr float kNotHurtYet = 1e30f;
// Subtracted from y in the probe's log line only: a foe kept at y 80 is logged at 16, and the
// stored position is untouched.
constexpr float kShownHeightOffset = 64.0f;

bool PersistProbe()
{
    // The static keeps the first answer, so a change to the variable after the first call has no
    // effect.
    static const bool on = IsProbeVariableSet("VELK_SONDA_PERSISTE");
    return on;
}

bool IsIncursionFoe(const KeptFoe& foe) { return foe.kind == kKeptIncursionBoss || foe.kind == kKeptEscort; }

bool HasWaitingBoss(const std::vector<KeptFoe>& waiting)
{
    return std::any_of(waiting.begin(), waiting.end(), [](const KeptFoe& foe) { return foe.kind == kKeptIncursionBoss; });
}

void DropEscorts(std::vector<KeptFoe>& waiting)
{
    std::erase_if(waiting, [](const KeptFoe& foe) { return foe.kind == kKeptEscort; });
}

float HealthFraction(const game::CombatStats& stats)
{
    // The floor of 0.01 keeps a foe from being stored with no health: 0 of 200 becomes 0.01, 150
    // of 200 becomes 0.75. A maximum of zero or less counts as full health, which also avoids the
    // division.
    return stats.maxHealth > 0.0f ? std::clamp(stats.health / stats.maxHealth, 0.01f, 1.0f) : 1.0f;
}

// Returns false with foe untouched when the id finds no creature or the creature has no species,
// so a caller can reuse one KeptFoe across calls.
bool KeptFoeOf(const creatures::CreatureWorld& creatures, EntityId id, std::uint8_t kind, float age, KeptFoe& foe)
{
    const creatures::Creature* creature = creatures.FindCreatureById(id);
    const game::CreatureSpecies* species = creature != nullptr ? creatures.SpeciesOf(*creature) : nullptr;
    if (species == nullptr)
        return false;
    // Kept by text id, not by table index; ResumeIncursion looks the index up again.
    foe.id = species->id;
    foe.kind = kind;
    foe.level = std::clamp(creature->stats.level, 1, 500);
    // One in the air (thrown, falling) is kept where it last stood on the ground.
    Vector3 at = creature->position;
    creatures.GetPersistPosition(id, at);
    foe.x = at.x;
    foe.y = at.y;
    foe.z = at.z;
    foe.health = HealthFraction(creature->stats);
    foe.age = age;
    return true;
}

// The escorts come back beside their boss; every escort entry leaves the list.
std::vector<EntityId> ReturnEscorts(const IncursionReactionWorld& where, const World& world, const Vector3& player)
{
    std::vector<EntityId> escorts;
    creatures::CreatureWorld& creatures = *where.world.creatureWorld;
    for (const KeptFoe& foe : where.incursions.waiting) {
        if (foe.kind != kKeptEscort)
            continue;
        // An id of 0 means the escort was not placed. It gets no second try, because its entry
        // leaves the list below.
        const EntityId id = RespawnPersistedCreature(creatures, where.species, world, {}, foe, player);
        if (id == 0)
            continue;
        creatures.SetPersistent(id, true);
        creatures.AlertCreature(id, player, kEscortAlertSeconds);
        escorts.push_back(id);
    }
    // Done after the loop, since erasing inside it would invalidate the iteration.
    DropEscorts(where.incursions.waiting);
    return escorts;
}

void ResumeIncursion(const IncursionReactionWorld& where, const KeptFoe& boss, EntityId bossId,
                     std::vector<EntityId> escorts, const Vector3& player)
{
    SessionIncursions& incursions = where.incursions;
    const std::int32_t index = game::FindCreatureSpecies(where.species, boss.id);
    game::IncursionState& state = incursions.state;
    state.bossId = bossId;
    state.speciesIndex = index;
    // A negative index means the species is not in the table, and the saved id then serves as the
    // name.
    state.name = index >= 0 ? where.species[static_cast<std::size_t>(index)].name : boss.id;
    state.level = boss.level;
    state.position = {boss.x, boss.y, boss.z};
    state.escortIds = std::move(escorts);
    // Waiting age continues as calm time, and WriteIncursionFoes stores calm time as age, so
    // saving and loading does not restart this clock.
    state.calmSeconds = boss.age;
    state.reaimTimer = game::kIncursionReaimSeconds;
    state.lastHealth = kNotHurtYet;
    where.world.creatureWorld->AlertCreature(bossId, player, kBossAlertSeconds);

    incursions.displayName = state.name;
    incursions.speciesId = index >= 0 ? boss.id : std::string();
    incursions.level = boss.level;
    incursions.updateTimer = kIncursionNoticeSeconds;
    RemoveIncursionMarker(where.world.map, incursions.marker);
    MoveIncursionMarker(where.world.map, incursions.marker, boss.x, boss.z, state.name);
    if (where.host)
        LanSendIncursionNotice(where.lan,
                               game::EncodeIncursionNotice(
                                   IncursionNoticeOf(incursions, game::IncursionNoticeKind::kStarted, boss.x, boss.z)),
                               true);
    PushHudMessage(where.messages, TranslateKeyed("¡{0} sigue aquí!", {TranslateString(state.name)}));
}

// One pass over the waiting boss: false when nothing is left to wait for.
void RunWaitingPass(const IncursionReactionWorld& where, const World& world, const game::IncursionRules& rules,
                    const Vector3& localPlayer, float step)
{
    std::vector<KeptFoe>& waiting = where.incursions.waiting;
    const auto boss = std::find_if(waiting.begin(), waiting.end(),
                                   [](const KeptFoe& foe) { return foe.kind == kKeptIncursionBoss; });
    if (boss == waiting.end()) {
        waiting.clear();  // escorts never come back by themselves
        return;
    }
    boss->age += step;
    // Checked before the distance, so time also runs out with a player nearby. With retreatMinutes
    // at 10 the group is dropped once the age passes 600 seconds.
    if (boss->age > rules.retreatMinutes * 60.0f) {
        if (PersistProbe())
            LogPrintf("SONDA persiste: la incursión de %s se retiró sin volver (nadie fue a por ella)", boss->id.c_str());
        waiting.clear();
        return;
    }
    const Vector3 at{boss->x, boss->y, boss->z};
    // Floor puts x = -0.5 in column -1, where a plain cast would give 0.
    const std::int32_t columnX = static_cast<std::int32_t>(std::floor(boss->x));
    const std::int32_t columnZ = static_cast<std::int32_t>(std::floor(boss->z));
    if (DistanceToNearestPlayer(where.players, at) > kKeptFoeReturnDistance || !world.HasColumn(columnX, columnZ))
        return;

    // Copied first because erase invalidates the iterator, while the respawn and the resume still
    // need the entry.
    const KeptFoe saved = *boss;
    waiting.erase(boss);
    // The boss has already left the list, so another running incursion ends the saved one for good
    // instead of delaying it.
    if (where.incursions.state.IsActive()) {
        DropEscorts(waiting);
        if (PersistProbe())
            LogPrintf("SONDA persiste: la incursión de %s no vuelve: ya hay otra en marcha", saved.id.c_str());
        return;
    }
    const EntityId id = RespawnPersistedCreature(*where.world.creatureWorld, where.species, world, {}, saved, localPlayer);
    if (PersistProbe())
        LogPrintf("SONDA persiste: vuelve %s %s en (%.0f, %.0f, %.0f) con %.0f %% de vida%s", "la incursión de",
                  saved.id.c_str(), static_cast<double>(saved.x), static_cast<double>(saved.y - kShownHeightOffset),
                  static_cast<double>(saved.z), static_cast<double>(saved.health * 100.0f),
                  id == 0 ? ": NO, sin sitio" : "");
    // The return gets a single attempt: when the boss cannot be placed, its escorts go with it.
    if (id == 0) {
        DropEscorts(waiting);
        return;
    }
    where.world.creatureWorld->SetPersistent(id, true);
    std::vector<EntityId> escorts = ReturnEscorts(where, world, localPlayer);
    ResumeIncursion(where, saved, id, std::move(escorts), localPlayer);
}

}  // namespace

void TakeSavedIncursion(SessionIncursions& incursions, std::vector<KeptFoe>& keptFoes)
{
    if (incursions.waitingTaken)
        return;
    // Set even when no incursion foe was saved, because WriteIncursionFoes takes the flag as leave
    // to rewrite the record.
    incursions.waitingTaken = true;
    for (const KeptFoe& foe : keptFoes) {
        if (IsIncursionFoe(foe))
            incursions.waiting.push_back(foe);
    }
    std::erase_if(keptFoes, IsIncursionFoe);
    incursions.state.suspended = HasWaitingBoss(incursions.waiting);
}

void WriteIncursionFoes(const SessionIncursions& incursions, const creatures::CreatureWorld* creatures,
                        std::vector<KeptFoe>& keptFoes)
{
    // Without this test a save made before the taking would erase the saved foes and put an empty
    // waiting list in their place.
    if (!incursions.waitingTaken)
        return;  // the record still holds the saved incursion as it was loaded
    // Clearing the old entries first keeps repeated saves from adding the same boss twice.
    std::erase_if(keptFoes, IsIncursionFoe);
    keptFoes.insert(keptFoes.end(), incursions.waiting.begin(), incursions.waiting.end());
    const game::IncursionState& state = incursions.state;
    if (creatures == nullptr || !state.IsActive())
        return;
    KeptFoe foe;
    // With the boss gone from the world its escorts are not written either, since they could not
    // return without it.
    if (!KeptFoeOf(*creatures, state.bossId, kKeptIncursionBoss, state.calmSeconds, foe))
        return;
    keptFoes.push_back(foe);
    // Escorts get age 0 because only the boss's age is read during the wait.
    for (EntityId escort : state.escortIds) {
        if (KeptFoeOf(*creatures, escort, kKeptEscort, 0.0f, foe))
            keptFoes.push_back(foe);
    }
}

void StepSavedIncursion(const IncursionReactionWorld& where, const World& world, const game::IncursionRules& rules,
                        const Vector3& localPlayer, float seconds)
{
    SessionIncursions& incursions = where.incursions;
    if (!incursions.waiting.empty() && where.world.creatureWorld != nullptr) {
        incursions.waitTimer += seconds;
        if (incursions.waitTimer >= kKeptFoePassSeconds) {
            // The whole gathered time is passed on: with a pass of one second, 0.98 s plus a frame
            // of 0.05 s ages the boss by 1.03 s, so no time is lost.
            const float step = incursions.waitTimer;
            incursions.waitTimer = 0.0f;
            RunWaitingPass(where, world, rules, localPlayer, step);
        }
    }
    incursions.state.suspended = HasWaitingBoss(incursions.waiting);
}
