// The foes that outlive a session: the uniques roaming the world are saved with it and come back
// when a player nears their place again, at the health they had; those watched meanwhile are
// forgotten when they fall and heal slowly when left alone. The dungeon arenas remember the
// health of a boss the players left hurt.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/vector_math.h"
#include "saves/world_info.h"
#include "session/play/uniques/unique_spawning.h"

struct SessionUniques;
struct World;
namespace game {
struct CreatureSpecies;
}

inline constexpr float kKeptFoeReturnDistance = 160.0f;
inline constexpr float kKeptFoeHealDistance = 64.0f;
inline constexpr float kKeptFoeHealAfterHitSeconds = 20.0f;
inline constexpr float kKeptFoeFullHealSeconds = 300.0f;
inline constexpr float kKeptFoePassSeconds = 1.0f;
inline constexpr float kArenaWholeHealth = 0.999f;
inline constexpr float kArenaLeastHealth = 0.01f;

// The world's saved foes wait in the session, and its arenas keep their boss's health.
void TakeKeptFoes(SessionUniques& uniques, const WorldInfo& info);

// What the next save writes: the foes still waiting, then each registered unique that lives,
// where it stands, at its level and share of health. `creatures` may be null.
std::vector<KeptFoe> KeptFoesForSave(const UniqueWorld& world);

// The smallest distance on the ground from the point to the players; 1e9 with none.
float DistanceToNearestPlayer(std::span<const Vector3> players, const Vector3& point);

// A saved unique comes back once a player is this near and its column is loaded.
bool KeptFoeMayReturn(float nearestPlayer, bool columnLoaded);

// Health to the watched foe's for one pass: full in 300 s, only after 20 s without a hit and
// with nobody within 64 blocks.
float HealedHealth(float health, float maxHealth, float sinceHit, float nearestPlayer, float stepSeconds);

// Gathers the frame's time; once a second (not on a joined client): the watched uniques that
// fell or left are forgotten and the others heal, and the waiting uniques near a player come
// back; the world record then holds the foes and arenas a save keeps. Saved incursion bosses
// and escorts wait for the incursions' own return.
void RunKeptFoesPass(const UniqueWorld& world, float frameSeconds);

// A saved foe put back at its saved place (an incursion's on the ground of its column), facing
// the player, at its saved level and share of health: a walking unique as the one unit of its
// own horde within 1.5 blocks, below the surface and without room if it must; the others as
// creatures at the scale of their boss section (escorts at 1 and of rank 2). Its id, 0 when the
// species is unknown, has no horde of its own (a walking unique) or finds no place.
// `registered` holds the uniques the session already keeps.
std::int32_t RespawnPersistedCreature(creatures::CreatureWorld& creatures, const std::vector<game::CreatureSpecies>& species,
                                      const World& world, std::span<const RoamingUnique> registered, const KeptFoe& foe,
                                      const Vector3& player);

// Forgets the arena's record, then keeps the boss's health when it was left hurt (at least 1 %).
void RememberArenaHealth(std::vector<KeptArena>& arenas, std::uint64_t key, std::string_view boss, float fraction,
                         double now);
