// The incursion step: at each new check period it may bring a wandering boss down near the
// player with its escort; while one runs it keeps the boss after the player and lets the
// whole incursion retreat when nobody fights it. It reports starts and ends as events.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "session/play/gameplay/uniques/unique_places.h"
#include "session/state/gameplay/events/incursion_rules.h"
#include "session/state/gameplay/events/incursion_state.h"

struct World;

namespace game {

struct UniqueDefeat;
struct UniqueRules;

inline constexpr std::int32_t kNoIncursionGround = -449;
inline constexpr float kIncursionCandidateRadius = 260.0f;
inline constexpr int kIncursionSpotTries = 24;
inline constexpr float kIncursionReaimSeconds = 3.0f;
inline constexpr char kIncursionProbeVariable[] = "VELK_SONDA_INCURSION";

// What the step reads of the world and moves in it.
struct IncursionWorld {
    const World& world;
    creatures::CreatureWorld& creatures;
    const creatures::SpeciesList& species;
};

// The player's side of one step: where he stands, how dangerous it is there (the place's
// `danger`), whether he is sheltered, the world time and seed.
struct IncursionFocus {
    Vector3 player;
    UniqueSpawnContext place;  // biome ids, hour, day, feet height, region cell, danger
    bool sheltered = false;
    double worldSeconds = 0.0;
    std::uint32_t seed = 0;
};

// True when VELK_SONDA_INCURSION holds a non-empty value (read once).
bool IsIncursionProbeOn();
// True when the variable is set at all, even empty (read once).
bool IsIncursionProbeSet();

// The check period's roll in [0, 1) for the world seed, the same on every machine.
float IncursionPeriodRoll(std::int64_t period, std::uint32_t seed);

// The ground y of column (x, z) a creature of the height can stand on, out of water and off
// trees, or kNoIncursionGround.
std::int32_t FindIncursionGroundY(const World& world, std::int32_t x, std::int32_t z, float height);

// The danger zone 1..6 of a level.
std::uint32_t IncursionZone(std::int32_t level);

// One step of `dt` seconds. True when it wrote `event`.
bool PickIncursionCreature(IncursionState& state, float dt, const IncursionRules& rules, const IncursionWorld& where,
                           const IncursionFocus& focus, std::span<const UniqueDefeat> defeats,
                           const UniqueRules& uniqueRules, IncursionEvent& event);

// A hunter that kills the player ends its hunt: when `killer` is the running incursion's boss
// or one of its escorts, the incursion retreats at once the way it does after its calm (boss
// and escorts leave the world) and the retreat is written to `event`. True when it did.
bool RetreatAfterKill(IncursionState& state, creatures::CreatureWorld& creatures, std::int32_t killer,
                      IncursionEvent& event);

}  // namespace game
