/*
 * Follows the running room and arena fights and decides when each one ends. For every encounter
 * FollowEncounter updates the boss flags, the presence of players and the straggler timer, then
 * answers running, restart or won. FollowDungeonEncounters takes an ended record out of the list
 * and passes a copy to RestartEncounter or WinEncounter, which change the room, the marks and the
 * kept boss health. Those marks and that health are what encounter_start reads when the same place
 * is entered again, so both ends must agree on their meaning.
 */
#include "session/play/dungeons/encounter_follow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "colossal/colossal_stage_blocks.h"
#include "core/log.h"
#include "core/translation.h"
#include "dungeons/runtime/dungeon_rooms.h"
#include "models/assets/model_assets.h"
#include "session/play/combat/player_experience.h"
#include "session/play/dungeons/arena_chests.h"
#include "session/play/dungeons/colossal_collapses.h"
#include "session/play/dungeons/dungeon_progress.h"
#include "session/play/dungeons/encounter_start.h"
#include "session/play/dungeons/jailer_key.h"
#include "session/play/progression/session_goals.h"
#include "session/play/uniques/kept_foes.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "world/world.h"

namespace {

// The tighter margin decides whether the room counts as empty; the wider one decides whether
// somebody is close enough for a win to be given.
constexpr float kNearMargin = 1.0f;
constexpr float kAroundMargin = 3.0f;
constexpr float kStragglerRadius = 2.5f;
// Multiplied by the arena's level, taken as at least 1: level 12 gives 240, level 0 gives 20.
constexpr std::uint64_t kArenaXpPerLevel = 20;

void Say(DungeonPlay& play, std::string_view place, std::string_view tail)
{
    PushHudMessage(play.fight.messages, TranslateString(std::string(place) + std::string(tail)));
}

// The middle of the box on x and z, at the height of its lower bound: x from 10 to 20 gives 15.
Vector3 RoomCentre(const DungeonEncounter& encounter)
{
    const auto& box = encounter.box;
    return {(static_cast<float>(box[0]) + static_cast<float>(box[3])) * 0.5f, static_cast<float>(box[1]),
            (static_cast<float>(box[2]) + static_cast<float>(box[5])) * 0.5f};
}

std::uint32_t LivingUnits(const creatures::CreatureWorld& creatures, const DungeonEncounter& encounter)
{
    // A negative count is raised to 0 first, because as an unsigned number it would look like a
    // huge horde.
    return static_cast<std::uint32_t>(std::max(0, creatures.hordes.CountGroupAlive(encounter.group)));
}

bool BossCreatureAlive(creatures::CreatureWorld& creatures, const DungeonEncounter& encounter)
{
    // An id of 0 means there is no separate boss creature; a boss that came as a horde unit is
    // counted by LivingUnits instead.
    if (encounter.bossId == 0) return false;
    const game::CombatStats* stats = creatures.GetCombatStats(encounter.bossId);
    return stats != nullptr && stats->health > 0.0f;
}

struct Presence {
    bool near = false;
    bool around = false;
};

Presence PresenceAt(const DungeonEncounter& encounter, const DungeonPlan* plan, std::span<const Vector3> players)
{
    Presence presence;
    for (const Vector3& p : players) {
        // Inside a colossal arena a player counts as both near and around even when he is outside
        // the encounter's box. The plan may be null, and then the box alone decides.
        const bool inArena = encounter.arena != 0 && plan != nullptr && plan->isColossal != 0 &&
                             ColossalArenaContains(*plan, p);
        presence.near = presence.near || inArena || NearEncounterBox(encounter.box, kNearMargin, p);
        presence.around = presence.around || inArena || NearEncounterBox(encounter.box, kAroundMargin, p);
    }
    return presence;
}

// The fight is given up: the units go, a wounded boss is remembered, the bars lift, and a room
// that lost units will give nothing the next time.
void RestartEncounter(DungeonPlay& play, const DungeonEncounter& encounter, bool bossVanished, bool near)
{
    creatures::CreatureWorld& creatures = *play.fight.world.creatureWorld;
    // Counted before the group is marked gone below, while the survivors can still be compared
    // with the starting size.
    const bool lost = LivingUnits(creatures, encounter) < encounter.hordeSize;
    DropKeyCarriersOf(play.dungeons, encounter.planKey);
    if (encounter.arena != 0 && !encounter.bossSpecies.empty()) {
        // For a vanished boss the id is passed as 0, which makes FindEncounterBoss search the
        // group's living units by species instead of asking for the creature that left.
        const game::CombatStats* boss =
            FindEncounterBoss(creatures, Species(*play.fight.app.models), encounter.group,
                              bossVanished ? 0 : encounter.bossId, encounter.bossSpecies);
        // Health is kept as a share of the maximum: 150 of 600 is kept as 0.25. The check on the
        // maximum prevents a division by zero.
        if (boss != nullptr && boss->health > 0.0f && boss->maxHealth > 0.0f)
            RememberArenaHealth(play.arenas, encounter.planKey, encounter.bossSpecies, boss->health / boss->maxHealth,
                                play.worldPlaySeconds);
    }
    // Must come after the boss search above, which may need the group's units.
    creatures.hordes.MarkGroupGone(encounter.group);
    ResetDungeonRoom(play.fight.world.dungeons, encounter.planKey, encounter.room, *play.fight.world.world,
                     &play.dungeons.dungeonChanges);
    // The room number itself is the tag, and StartDungeonEncounter looks for it to withhold
    // rewards. Leaving with 7 of 8 units alive marks the room; leaving with all 8 alive does not.
    // Arenas are left out because they use the kept boss health and the crypt mark.
    if (encounter.arena == 0 && lost)
        AddDungeonMark(play.dungeons.dungeonMarks, encounter.planKey, static_cast<std::int16_t>(encounter.room));
    // The text about the boss is used only when somebody is near; otherwise the message says that
    // the room is empty.
    const bool bossLeft = bossVanished && near;
    LogPrintf("%s, sala %u: %s; vuelve a empezar", encounter.placeName.c_str(), static_cast<unsigned>(encounter.room),
              bossLeft ? "el jefe se esfumó" : "nadie dentro");
    Say(play, encounter.placeName,
        bossLeft ? ": el jefe se ha ido; la arena vuelve a empezar"
                 : ": no queda nadie en la sala; se levantan las rejas y vuelve a empezar");
}

void FollowStragglers(DungeonPlay& play, DungeonEncounter& encounter, std::uint32_t living)
{
    // Any change in the number alive restarts the wait, so units are sent back only when the fight
    // has stalled. The first count differing from the stored one also starts it from zero.
    if (living == 0 || living != encounter.lastAlive) {
        encounter.lastAlive = living;
        encounter.stragglerTime = 0.0f;
        return;
    }
    // Applies to 4 living units or fewer. While nobody is near, the timer stands still and keeps
    // what it had.
    if (living >= kStragglerCount || encounter.emptyTime > 0.0f) return;
    encounter.stragglerTime += play.frameSeconds;
    if (encounter.stragglerTime <= kStragglerSeconds) return;
    // Starts a new wait, so units that still do not fall are sent back again after another full
    // period.
    encounter.stragglerTime = 0.0f;
    const std::int32_t moved = play.fight.world.creatureWorld->hordes.ReturnStragglers(
        encounter.group, *play.fight.world.world, RoomCentre(encounter), kStragglerRadius);
    LogPrintf("%s, sala %u: %u de la horda no caían; vuelven al centro (%d)", encounter.placeName.c_str(),
              static_cast<unsigned>(encounter.room), living, moved);
    if (moved > 0) Say(play, encounter.placeName, ": los últimos de la horda vuelven a la sala");
}

void WinArena(DungeonPlay& play, const DungeonEncounter& encounter)
{
    DungeonRuntime& runtime = play.fight.world.dungeons;
    // Forgets the health kept for this arena, so that a later fight there does not begin with a
    // boss wounded in an earlier one.
    std::erase_if(play.arenas, [&](const KeptArena& arena) { return arena.key == encounter.planKey; });
    if (OpenBossGates(runtime, encounter.planKey, *play.fight.world.world, &play.dungeons.dungeonChanges))
        LogPrintf("%s: vencida la arena, se deshace su reja de calavera", encounter.placeName.c_str());
    // Read here, before the mark is added at the end of this function; the chests, the experience
    // and the closing message all depend on the earlier state.
    const bool looted = HasDungeonMark(play.dungeons.dungeonMarks, encounter.planKey, kMarkCryptLooted);
    const DungeonPlan* plan = TrackedPlanOf(runtime, encounter.planKey);
    // Chests are filled on the first win and only while the plan is still tracked; in the other
    // cases the count stays 0 and the message leaves the chests out.
    const std::int32_t chests = !looted && plan != nullptr ? FillCryptChests(play, *plan, encounter.level) : 0;
    CountSessionGoal(play.fight.character, "dungeon", "room");
    CountSessionGoal(play.fight.character, "dungeon", "crypt");
    std::string opened = "¡" + encounter.placeName + " vencida! Se abre la cripta";
    if (chests > 0) opened += " con " + std::to_string(chests) + " cofres";
    LogPrintf("%s: arena vencida; %d cofres de la cripta llenos%s", encounter.placeName.c_str(), chests,
              looted ? " (ya se saqueó)" : "");
    PushHudMessage(play.fight.messages, TranslateString(opened));
    // Both conditions are needed: a start in an already looted arena does not set noReward, so the
    // crypt mark is what stops the experience there.
    if (encounter.noReward == 0 && !looted)
        GrantPlayerXp(play.fight, static_cast<std::uint64_t>(std::max(1, encounter.level)) * kArenaXpPerLevel);
    if (looted)
        PushHudMessage(play.fight.messages,
                       TranslateString("Esta cripta ya se saqueó: su tesoro sale una sola vez por mundo"));
    else
        AddDungeonMark(play.dungeons.dungeonMarks, encounter.planKey, kMarkCryptLooted);
}

void WinEncounter(DungeonPlay& play, const DungeonEncounter& encounter)
{
    // Clearing the room is common to both kinds of fight and comes before the arena's own gates
    // and chests.
    ClearDungeonRoom(play.fight.world.dungeons, encounter.planKey, encounter.room, *play.fight.world.world,
                     &play.dungeons.dungeonChanges);
    if (encounter.arena != 0) {
        WinArena(play, encounter);
        return;
    }
    CountSessionGoal(play.fight.character, "dungeon", "room");
    LogPrintf("%s, sala %u: despejada", encounter.placeName.c_str(), static_cast<unsigned>(encounter.room));
    PushHudMessage(play.fight.messages, TranslateString("Sala despejada: se levantan las rejas"));
}

enum class FightState { kRunning, kRestart, kWon };

// Moves one fight on by a frame. `bossVanished` and `near` are handed back because
// RestartEncounter needs them to choose how it looks for the boss and what it says.
FightState FollowEncounter(DungeonPlay& play, DungeonEncounter& encounter, std::span<const Vector3> players,
                           bool& bossVanished, bool& near)
{
    creatures::CreatureWorld& creatures = *play.fight.world.creatureWorld;
    const DungeonPlan* plan = TrackedPlanOf(play.fight.world.dungeons, encounter.planKey);
    Vector3 bossCentre;
    // The centre is asked for last, so collapses run only with a living boss whose position was
    // really filled in.
    if (plan != nullptr && plan->colossal != nullptr && BossCreatureAlive(creatures, encounter) &&
        creatures.GetEntityCentre(encounter.bossId, bossCentre))
        RunColossalCollapses(play, encounter, *plan, bossCentre, players);
    // Needs a real creature id, so a boss that came as a horde unit cannot count as vanished.
    bossVanished = encounter.bossId != 0 && creatures.LeftAlive(encounter.bossId);
    if (encounter.arena != 0 && !encounter.bossSpecies.empty() && encounter.bossFallen == 0) {
        const game::CombatStats* boss = FindEncounterBoss(creatures, Species(*play.fight.app.models), encounter.group,
                                                          encounter.bossId, encounter.bossSpecies);
        if (boss == nullptr || boss->health <= 0.0f) {
            // A missing boss counts as fallen only if it was seen alive earlier and did not leave
            // alive. Without the first check, a boss not found on the first frame would count as
            // beaten.
            if (encounter.bossSeen != 0 && !bossVanished) {
                encounter.bossFallen = 1;
                LogPrintf("%s: el jefe ha caído", encounter.placeName.c_str());
            }
        } else {
            encounter.bossSeen = 1;
        }
    }
    const Presence presence = PresenceAt(encounter, plan, players);
    near = presence.near;
    encounter.someoneAround = presence.around ? 1 : 0;
    // One frame with somebody near puts the time back to zero, so only an unbroken absence adds
    // up.
    encounter.emptyTime = presence.near ? 0.0f : encounter.emptyTime + play.frameSeconds;
    if (encounter.bossFallen != 0 && encounter.emptyTime > kEmptyRoomSeconds) {
        creatures.hordes.MarkGroupGone(encounter.group);
        // Forced on so that the wait for players below does not hold back the win of an arena
        // whose boss is already dead.
        encounter.someoneAround = 1;
        LogPrintf("%s: el jefe ya cayó y no queda nadie dentro: la arena cuenta como vencida",
                  encounter.placeName.c_str());
    } else if (bossVanished || (encounter.emptyTime > kEmptyRoomSeconds && encounter.bossId == 0)) {
        // A vanished boss restarts the fight at once. An empty room does so after more than 8
        // seconds, and only without a boss creature; with one, the empty arena keeps running.
        return FightState::kRestart;
    }
    const std::uint32_t living = LivingUnits(creatures, encounter);
    FollowStragglers(play, encounter, living);
    // Holds back a win while nobody is around. A player 2 blocks outside the box on x is past the
    // margin of 1 but within 3, so the room is empty for him and yet the win can be given.
    const bool waitingForPlayers = encounter.emptyTime > 0.0f && encounter.someoneAround == 0;
    if (living > 0 || waitingForPlayers || BossCreatureAlive(creatures, encounter)) return FightState::kRunning;
    return FightState::kWon;
}

}  // namespace

bool NearEncounterBox(const std::array<std::int32_t, 6>& box, float margin, const Vector3& point)
{
    // With x from 10 to 20 and a margin of 1, points from 9 to 21 pass. The margin does not touch
    // the height, which has fixed allowances.
    return static_cast<float>(box[0]) - margin <= point.x && point.x <= static_cast<float>(box[3]) + margin &&
           static_cast<float>(box[2]) - margin <= point.z && point.z <= static_cast<float>(box[5]) + margin &&
           static_cast<float>(box[1]) - 2.0f <= point.y && point.y <= static_cast<float>(box[4]) + 1.0f;
}

bool IsInActiveEncounterBox(std::span<const DungeonEncounter> encounters, const Vector3i& cell)
{
    return std::any_of(encounters.begin(), encounters.end(), [&](const DungeonEncounter& encounter) {
        const auto& box = encounter.box;
        // Only the low side is widened by one: bounds of 10 and 20 take in cells 9 to 20.
        return box[0] - 1 <= cell.x && cell.x <= box[3] && box[1] - 1 <= cell.y && cell.y <= box[4] &&
               box[2] - 1 <= cell.z && cell.z <= box[5];
    });
}

void FollowDungeonEncounters(DungeonPlay& play)
{
    if (play.fight.world.world == nullptr || play.fight.world.creatureWorld == nullptr ||
        play.fight.app.models == nullptr)
        return;
    // Gathered once, so all fights of the frame judge presence by the same positions.
    const std::vector<Vector3> players = DungeonPlayerPositions(play);
    std::vector<DungeonEncounter>& encounters = play.dungeons.encounters;
    // The index moves on only past a fight that is still running; after an erase the next record
    // has slid into the same place.
    for (std::size_t i = 0; i < encounters.size();) {
        bool bossVanished = false;
        bool near = false;
        const FightState state = FollowEncounter(play, encounters[i], players, bossVanished, near);
        if (state == FightState::kRunning) {
            ++i;
            continue;
        }
        // The record leaves the list before its end runs, which may read the list again.
        const DungeonEncounter ended = encounters[i];
        encounters.erase(encounters.begin() + static_cast<std::ptrdiff_t>(i));
        if (state == FightState::kRestart)
            RestartEncounter(play, ended, bossVanished, near);
        else
            WinEncounter(play, ended);
    }
}
