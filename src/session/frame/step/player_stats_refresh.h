// The live combat stats refreshed from those of level and equipment, with the race's night
// and flora bonuses and the difficulty. Touches only the live stats.
#pragma once

namespace game {
struct CombatStats;
struct RaceTraits;
}  // namespace game

// The hours the night counts for the race's night vigour: before 6 and from 20 on.
bool IsNightHour(float hour);

// Takes the freshly computed stats of level and equipment into the live record, keeping
// its health (held within the new maximum), timers and effects: armour grows with the
// race's night vigour at night, regeneration with it and with the race's flora bonus in a
// flora biome, and by the difficulty's regeneration factor.
void RefreshPlayerStats(game::CombatStats& live, const game::CombatStats& computed, const game::RaceTraits* race,
                        bool night, bool inFloraBiome, float difficultyRegen);
