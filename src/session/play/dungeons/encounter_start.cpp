/*
 * Turns a queued encounter start into a running fight. StartDungeonEncounter takes a group number,
 * spawns the occupants around a target point, and then builds the record that encounter_follow
 * works on, adding kept boss health and withheld rewards from earlier visits. The order matters:
 * the mound goes before the spawn, the boss is confined after it, and the record must hold its
 * key, group and boss before the wounded boss can be restored. When nothing spawns, the room is
 * cleared at once and no record is added.
 */
#include "session/play/dungeons/encounter_start.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "audio/sound_requests.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "core/translation.h"
#include "dungeons/runtime/dungeon_rooms.h"
#include "models/assets/model_assets.h"
#include "saves/world_info.h"
#include "session/play/dungeons/dungeon_progress.h"
#include "session/play/dungeons/jailer_key.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

constexpr float kBossHealSeconds = 300.0f;  // a wounded boss heals whole in this much play
constexpr float kRingAlertSeconds = 120.0f;
constexpr float kBarsMusicSeconds = 8.0f;

bool BossProbeOn()
{
    // The variable is read on the first call and kept, so a later change to it has no effect in
    // the same run. The two probes below work the same way.
    static const bool on = IsProbeVariableSet("VELK_SONDA_JEFE");
    return on;
}
bool ColossalProbeOn()
{
    static const bool on = IsProbeVariableSet("VELK_SONDA_COLOSAL");
    return on;
}
bool PersistProbeOn()
{
    static const bool on = IsProbeVariableSet("VELK_SONDA_PERSISTE");
    return on;
}

Vector3 CentreOf(const EncounterStart& start) { return {start.centreX, start.floorY, start.centreZ}; }

std::array<std::int32_t, 6> BoxOf(const EncounterStart& start)
{
    return {start.minX, start.minY, start.minZ, start.maxX, start.maxY, start.maxZ};
}

// The plan's box holds the point, its upper bounds widened by the block they name.
bool InsidePlan(const DungeonPlan& plan, const Vector3& p)
{
    return plan.minX <= p.x && p.x <= plan.maxX + 1.0f && plan.minY <= p.y && p.y <= plan.maxY + 1.0f &&
           plan.minZ <= p.z && p.z <= plan.maxZ + 1.0f;
}

bool IsRingColossal(const DungeonPlan* plan)
{
    // Checks each link before following it, so a plan that is null, not colossal or without a
    // definition simply gives false.
    return plan != nullptr && plan->colossal != nullptr && plan->colossal->definition != nullptr &&
           plan->colossal->definition->shape == kShapeAnillo;
}

void Say(DungeonPlay& play, std::string_view place, std::string_view tail)
{
    PushHudMessage(play.fight.messages, TranslateString(std::string(place) + std::string(tail)));
}

// An arena under a raiz mound: the mound over its floor goes before the boss comes out.
void ClearArenaMound(DungeonPlay& play, const EncounterStart& start, const DungeonPlan& plan)
{
    World& world = *play.fight.world.world;
    std::vector<Vector3i> cells;
    RaizMoundBlocks(plan, cells);
    std::uint32_t removed = 0;
    for (const Vector3i& cell : cells) {
        // Cells that are already air are skipped, which spares needless edits and keeps `removed`
        // to the blocks really taken away.
        if (world.GetBlock(cell.x, cell.y, cell.z) == blocks::kAir) continue;
        world.SetBlock(cell.x, cell.y, cell.z, blocks::kAir, BlockEditCause::kWorldBreak);
        ++removed;
    }
    if (ColossalProbeOn())
        LogPrintf("SONDA colosal: sale el jefe %s (nivel %d) en la arena de «%s», centro %.0f %.0f %.0f; el montón (%u "
                  "bloques) se deshace",
                  start.boss.c_str(), start.zoneLevel, start.name.c_str(), static_cast<double>(start.centreX),
                  static_cast<double>(start.floorY - 64.0f), static_cast<double>(start.centreZ), removed);
}

const char* FaunaReason(const creatures::SpeciesList& species, const std::string& bossSpecies)
{
    const std::int32_t index = game::FindCreatureSpecies(species, bossSpecies);
    // The index must be checked before it is used below, because a negative one turned into a size
    // would reach far outside the list.
    if (index < 0) return "no existe esa especie";
    switch (species[static_cast<std::size_t>(index)].movementType) {
    case game::MovementType::kWater: return "nada: no le encontró agua donde quepa";
    case game::MovementType::kAir: return "vuela: no le encontró sitio";
    default: return "anda: no le encontró sitio";
    }
}

void LogArenaProbe(const DungeonPlay& play, const EncounterStart& start, const DungeonPlan* plan, std::int32_t bossId,
                   std::int32_t spawned, const Vector3& bossAt, bool confined, bool moved)
{
    const creatures::SpeciesList& species = Species(*play.fight.app.models);
    const char* colossal = plan != nullptr && plan->isColossal != 0 ? " (colosal)" : "";
    const Vector3 centre = CentreOf(start);
    // Confined, came with the horde, or nothing came. A boss creature that spawned but could not
    // be confined fits none of these branches and logs nothing.
    if (confined) {
        const char* tail = moved                  ? "; salía fuera de su altura: se le pone en su arena"
                           : *colossal != '\0'    ? "; se enfada con quien esté dentro"
                                                  : "";
        LogPrintf("SONDA jefe: entras en la arena de «%s»%s: sale %s en (%.0f, %.0f, %.0f), a %.0f del centro (%.0f, "
                  "%.0f, %.0f)%s",
                  start.name.c_str(), colossal, start.boss.c_str(), static_cast<double>(bossAt.x),
                  static_cast<double>(bossAt.y - 64.0f), static_cast<double>(bossAt.z),
                  static_cast<double>((bossAt - centre).Length()), static_cast<double>(centre.x),
                  static_cast<double>(centre.y - 64.0f), static_cast<double>(centre.z), tail);
    } else if (spawned > 0 && bossId == 0) {
        LogPrintf("SONDA jefe: entras en la arena de «%s»%s: %s sale con la horda (%d en la sala; por la fauna no: %s)",
                  start.name.c_str(), colossal, start.boss.c_str(), spawned, FaunaReason(species, start.boss));
    } else if (spawned == 0) {
        const std::string who = start.boss.empty() ? std::string("nadie (la sala no tiene jefe)") : start.boss;
        LogPrintf("SONDA jefe: entras en la arena de «%s»%s: NO SALE %s (por la fauna: %s; ni horda «boss:%s» ni «%s»)",
                  start.name.c_str(), colossal, who.c_str(),
                  start.boss.empty() ? "nada" : FaunaReason(species, start.boss), start.boss.c_str(),
                  start.faction.c_str());
    }
}

// A boss left wounded comes back with what it healed since.
void RestoreWoundedBoss(DungeonPlay& play, DungeonEncounter& encounter)
{
    std::vector<KeptArena>& arenas = play.arenas;
    // The species must match as well as the key, so health kept for one boss is not given to
    // another in the same arena.
    const auto kept = std::find_if(arenas.begin(), arenas.end(), [&](const KeptArena& arena) {
        return arena.key == encounter.planKey && arena.boss == encounter.bossSpecies;
    });
    if (kept == arenas.end()) return;
    const double since = play.worldPlaySeconds - kept->since;
    const float share = ReturningBossShare(kept->health, since);
    game::CombatStats* boss = nullptr;
    // A share of 1 means it has healed whole, so the boss is not looked up and keeps the health it
    // spawned with.
    if (share < 1.0f) {
        boss = FindEncounterBoss(*play.fight.world.creatureWorld, Species(*play.fight.app.models), encounter.group,
                                 encounter.bossId, encounter.bossSpecies);
        // At least 1 point, so a nearly dead boss does not come back already fallen: 0.001 of 500
        // would be 0.5 and becomes 1.
        if (boss != nullptr) boss->health = std::max(1.0f, boss->maxHealth * share);
    }
    if (PersistProbeOn())
        LogPrintf("SONDA persiste: la arena de %s vuelve con %.0f %% de vida (tenía %.0f %%; %.0f s de juego después)%s",
                  encounter.bossSpecies.c_str(), static_cast<double>(share * 100.0f),
                  static_cast<double>(kept->health * 100.0f), since,
                  share < 1.0f && boss == nullptr ? " (no encuentro su jefe)" : "");
    // Used up even when the boss was not found. If this fight is given up too, RestartEncounter
    // keeps a new share.
    arenas.erase(kept);
}

void MarkGroupNoReward(creatures::HordeSystem& hordes, std::int32_t group)
{
    // Group 0 stands for no group, so it must not enter the list.
    if (group == 0) return;
    // Searched first so that a group appears in the list once, however often it is marked.
    if (std::find(hordes.noLootGroups.begin(), hordes.noLootGroups.end(), group) == hordes.noLootGroups.end())
        hordes.noLootGroups.push_back(group);
}

void TakeRewardsAway(DungeonPlay& play, DungeonEncounter& encounter)
{
    creatures::CreatureWorld& creatures = *play.fight.world.creatureWorld;
    // The horde group and the boss creature are marked apart, since a boss with its own id is
    // tracked outside the group number.
    MarkGroupNoReward(creatures.hordes, encounter.group);
    if (encounter.bossId != 0) creatures.MarkCreatureNoReward(encounter.bossId);
}

}  // namespace

std::int32_t TakeEncounterGroup(SessionDungeons& dungeons)
{
    // Hands out the stored number and prepares the next: 5 leaves 6, and -1 leaves 1, because 0
    // means no group elsewhere. The largest value goes on to the smallest explicitly, as adding
    // one to it would be signed overflow.
    const std::int32_t group = dungeons.nextEncounterGroup;
    if (group == -1)
        dungeons.nextEncounterGroup = 1;
    else if (group == std::numeric_limits<std::int32_t>::max())
        dungeons.nextEncounterGroup = std::numeric_limits<std::int32_t>::min();
    else
        dungeons.nextEncounterGroup = group + 1;
    return group;
}

Vector3 EncounterTargetPoint(const DungeonPlay& play, const EncounterStart& start, const DungeonPlan* plan)
{
    const Vector3& player = play.fight.player.playerBody.position;
    // The player's position is used only when he is active and inside the plan; otherwise the
    // occupants are aimed at the room's centre.
    if (play.localActive && plan != nullptr && InsidePlan(*plan, player)) return player;
    return CentreOf(start);
}

game::CombatStats* FindEncounterBoss(creatures::CreatureWorld& creatures, const creatures::SpeciesList& species,
                                     std::int32_t group, std::int32_t bossId, std::string_view bossSpecies)
{
    // With an id the answer is that creature's stats whatever its health, so callers must check
    // for a dead boss. The group search below returns living units only.
    if (bossId != 0) return creatures.GetCombatStats(bossId);
    if (group == 0 || bossSpecies.empty()) return nullptr;
    creatures::HordeSystem& hordes = creatures.hordes;
    for (const creatures::HordeGroupMember& member : hordes.ListGroupUnits(group)) {
        game::CombatStats* stats = hordes.UnitStats(member.id);
        const std::int32_t index = hordes.UnitSpecies(member.id);
        // Dead units and units without a valid species are passed over before the index is used.
        if (stats == nullptr || stats->health <= 0.0f || index < 0) continue;
        if (static_cast<std::size_t>(index) < species.size() && species[static_cast<std::size_t>(index)].id == bossSpecies)
            return stats;
    }
    return nullptr;
}

float ReturningBossShare(float kept, double secondsSince)
{
    // Healing adds to the share in a straight line up to 1: a boss left at 0.5 is at 0.7 after 60
    // seconds and whole after 150.
    return static_cast<float>(std::min(1.0, static_cast<double>(kept) + secondsSince / kBossHealSeconds));
}

void StartDungeonEncounter(DungeonPlay& play, const EncounterStart& start)
{
    World* world = play.fight.world.world.get();
    creatures::CreatureWorld* creatures = play.fight.world.creatureWorld.get();
    if (world == nullptr || creatures == nullptr || play.fight.app.models == nullptr) return;
    DungeonRuntime& runtime = play.fight.world.dungeons;
    SessionDungeons& dungeons = play.dungeons;
    const creatures::SpeciesList& species = Species(*play.fight.app.models);
    // Taken before the spawn because the units are created under it; a start that spawns nothing
    // still uses up a number.
    const std::int32_t group = TakeEncounterGroup(dungeons);
    const DungeonPlan* plan = TrackedPlanOf(runtime, start.siteKey);
    const bool arena = start.isBoss != 0;
    if (arena && plan != nullptr && plan->colossal != nullptr) ClearArenaMound(play, start, *plan);

    bool hordeMissing = false;
    std::int32_t bossId = 0;
    const Vector3 target = EncounterTargetPoint(play, start, plan);
    // Besides the number spawned, this fills `hordeMissing` and `bossId`; an id still 0 afterwards
    // means there is no separate boss creature to confine or alert.
    const std::int32_t spawned = creatures->hordes.SpawnRoomOccupants(*world, species, play.fight.app.combatRules,
                                                                      start, target, group, hordeMissing, creatures,
                                                                      &bossId);
    // The centre stands in as the position for the probe's log when there is no boss creature to
    // confine.
    Vector3 bossAt = CentreOf(start);
    bool confined = false;
    bool moved = false;
    if (arena && bossId != 0)
        confined = creatures->ConfineCreature(*world, bossId, BoxOf(start), CentreOf(start), true, bossAt, moved);
    if (arena && BossProbeOn()) LogArenaProbe(play, start, plan, bossId, spawned, bossAt, confined, moved);

    if (spawned <= 0) {
        // With nobody to beat, the room is cleared right away instead of waiting for a fight that
        // has no units.
        ClearDungeonRoom(runtime, start.siteKey, start.room, *world, &dungeons.dungeonChanges);
        if (hordeMissing) Say(play, start.name, ": no hay horda '" + start.faction + "' en mods/horde/hordes");
        return;
    }

    DungeonEncounter encounter;
    encounter.planKey = start.siteKey;
    encounter.room = start.room;
    encounter.group = group;
    encounter.arena = arena ? 1 : 0;
    encounter.bossId = bossId;
    encounter.level = start.zoneLevel;
    encounter.placeName = start.name;
    encounter.box = BoxOf(start);
    // Left empty for ordinary rooms, which keeps the boss checks in FollowEncounter from applying
    // to them.
    encounter.bossSpecies = arena ? start.boss : std::string();
    // Relies on the key, group, boss id and species set above: the first and last find the kept
    // health, the others find the boss.
    if (arena && !encounter.bossSpecies.empty()) RestoreWoundedBoss(play, encounter);
    if (arena && bossId != 0 && IsRingColossal(plan))
        creatures->AlertCreature(bossId, play.localActive ? play.fight.player.playerBody.position : CentreOf(start),
                                 kRingAlertSeconds);
    // The starting size that RestartEncounter later compares with the survivors to tell whether
    // the room lost units.
    encounter.hordeSize = static_cast<std::uint32_t>(std::max(0, creatures->hordes.CountGroupAlive(group)));
    LogPrintf("%s, sala %u: horda de %u, nivel %d%s", start.name.c_str(), static_cast<unsigned>(start.room),
              encounter.hordeSize, start.zoneLevel, arena ? " (arena)" : "");

    const std::vector<DungeonMark>& marks = dungeons.dungeonMarks;
    const std::int16_t roomTag = static_cast<std::int16_t>(start.room);
    // The mark says this room was given up earlier after losing units, so the fight runs again but
    // pays nothing.
    if (!arena && HasDungeonMark(marks, start.siteKey, roomTag)) {
        TakeRewardsAway(play, encounter);
        encounter.noReward = 1;
        // If the key was already handed out, the message tells of the jailer coming back with it;
        // otherwise the plain one is shown.
        if (start.isKeyRoom != 0 && IsKeyGiven(runtime, start.siteKey))
            Say(play, start.name, ": vuelve el carcelero con la llave de la arena (esta vez sin experiencia ni botín)");
        else
            Say(play, start.name, ": esta sala ya se empezó y quedó a medias; ahora no da experiencia ni botín");
    }
    // Takes the loot from the group and the boss but leaves noReward alone; WinArena checks the
    // same mark itself for the chests and the experience.
    if (arena && encounter.noReward == 0 && HasDungeonMark(marks, start.siteKey, kMarkCryptLooted)) {
        TakeRewardsAway(play, encounter);
        Say(play, start.name, ": su tesoro ya se llevó; esta vez el jefe no da botín");
    }
    dungeons.encounters.push_back(encounter);
    // Comes after the push and takes the stored record, because changes to the local `encounter`
    // would no longer reach the list.
    if (start.isKeyRoom != 0) AssignJailerKey(play, dungeons.encounters.back());
    Say(play, start.name, arena ? ": ¡la arena se cierra!" : ": ¡caen las rejas!");
    audio::RequestCombatMusic(play.fight.sounds, kBarsMusicSeconds);
}

void StartDungeonEncounters(DungeonPlay& play)
{
    // A start can add to the list of changes but never to the starts, so a plain loop is safe.
    for (const EncounterStart& start : play.dungeons.encounterStarts) StartDungeonEncounter(play, start);
}
