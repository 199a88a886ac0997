// Every running room and arena fight, followed frame by frame: whether the boss fell or vanished,
// whether anybody is still near, the last units that do not fall sent back, and the end: won
// (bars up, a won arena opens its crypt and gives experience) or given up (the room starts again).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/vector_math.h"
#include "session/play/dungeons/dungeon_play.h"

inline constexpr float kEmptyRoomSeconds = 8.0f;    // nobody near this long: the fight is given up
inline constexpr float kStragglerSeconds = 30.0f;   // the last few not falling this long go back
inline constexpr std::uint32_t kStragglerCount = 5;  // fewer living units than this are the last few

// Whether a point is near the room (its box widened by `margin` on x and z, from 2 below its floor
// to 1 above its top, bounds included).
bool NearEncounterBox(const std::array<std::int32_t, 6>& box, float margin, const Vector3& point);

// Whether a cell lies in the box of a running fight, its walls included: no block is placed there.
bool IsInActiveEncounterBox(std::span<const DungeonEncounter> encounters, const Vector3i& cell);

// Each running fight in order; a fight that ends leaves the list.
void FollowDungeonEncounters(DungeonPlay& play);
