// A room's fight begins: the room's horde and boss come in as one horde group, a boss left
// wounded comes back healed by the time played since, the rewards of a restarted room or a
// looted crypt go, the jailer gets the skull key, and the bars fall with their message.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/vector_math.h"
#include "creatures/hordes/encounter_start.h"
#include "creatures/world/creature_world.h"
#include "session/play/dungeons/dungeon_play.h"

struct DungeonPlan;
namespace game {
struct CombatStats;
}

// Every start of this frame, in order; the list is left as it is.
void StartDungeonEncounters(DungeonPlay& play);
void StartDungeonEncounter(DungeonPlay& play, const EncounterStart& start);

// The group of the next start: 1, 2 … up to the largest value, then on from the most negative,
// never 0.
std::int32_t TakeEncounterGroup(SessionDungeons& dungeons);

// The point the boss turns to and a boss unit that finds no room lands around: the local player
// when he takes part and stands inside the plan of the room (a guest may have entered a dungeon
// far away), else the room's centre on its floor.
Vector3 EncounterTargetPoint(const DungeonPlay& play, const EncounterStart& start, const DungeonPlan* plan);

// The combat record of an encounter's boss: the creature's when the id is not 0, else the first
// living unit of the group of the boss species; null when none.
game::CombatStats* FindEncounterBoss(creatures::CreatureWorld& creatures, const creatures::SpeciesList& species,
                                     std::int32_t group, std::int32_t bossId, std::string_view bossSpecies);

// A boss kept at `kept` of its health heals 1/300 of it per second played since: the share it
// comes back with, at most 1.
float ReturningBossShare(float kept, double secondsSince);
