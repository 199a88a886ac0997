// The crimson moon every frame and the cosmic storm every fixed step, with their announcements.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

struct HudMessageList;
struct SessionUniques;
struct SessionWorld;

namespace game {
struct UniqueRules;
}

inline constexpr float kCosmicCheckSeconds = 1.0f;
inline constexpr char kCrimsonMoonRisesText[] = "Sale la Luna Carmesí: los únicos despiertan y las gemas caen el doble";
inline constexpr char kCrimsonMoonSetsText[] = "Se pone la Luna Carmesí";
inline constexpr char kCosmicStormText[] = "Se desata una Tormenta Cósmica del Vacío: los titanes despiertan";

// The moon's flag for this day and hour; a change from the state last announced is announced.
void UpdateCrimsonMoonFlag(SessionUniques& uniques, std::uint32_t day, float hour, const game::UniqueRules& rules,
                           HudMessageList& messages);

// Counts the check down by one step; when it runs out, the storm flag is the cosmic period's for
// the day, the hour, the danger and the weather, announced when it breaks out.
void StepCosmicStormCheck(SessionUniques& uniques, float stepSeconds, std::uint32_t day, float hour,
                          std::int32_t danger, bool wet, const game::UniqueRules& rules, HudMessageList& messages);

// The session's forms: the world and its clock, the unique rules of the session, the messages.
struct UniqueSkyRecords {
    SessionUniques& uniques;
    const SessionWorld& world;
    const game::UniqueRules& rules;
    HudMessageList& messages;
};
void UpdateSessionCrimsonMoon(const UniqueSkyRecords& records);
// One fixed step of `stepSeconds` at the local player's place, under the weather's precipitation.
void StepSessionCosmicStorm(const UniqueSkyRecords& records, const Vector3& player, float precipitation,
                            float stepSeconds);

// Whether the crimson moon is up, as this frame's update left it: the sky's tint and the
// doubled gem drops ask it.
bool IsCrimsonMoonUp(const SessionUniques& uniques);
