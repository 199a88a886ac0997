// What the two sky bosses (zephyros and aethelgard) share: a rest between attacks drawn from
// the world's generator, the strike point they show while an attack runs, the running entry,
// the forced move, and the slab of blocks their flight breaks inside their room.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "bosses/flying/flying_boss_frame.h"
#include "core/vector_math.h"

namespace game {

struct BossAttack;

// One call of a sky boss's script: its frame and the horizontal offset to the goal of this
// call's flight (zero until it flies), which decides whether blocks break.
struct CelestialStep {
    FlyingBossFrame& frame;
    Vector3 moveDirection;
};

// The most cells one breaking step offers.
inline constexpr std::size_t kMostFlightBreakCells = 4096;

// Fills `cells` with the candidates of one breaking step for the flight direction `f`
// (horizontal, unit length); the number written.
using FlightBreakCells = std::size_t (*)(const creatures::Creature& boss, const Vector3& f, std::span<Vector3i> cells);

// The running entry; null when the slot is out of the entries in use.
const BossAttack* RunningFlyerEntry(const FlyingBossFrame& frame);
// The step time has reached the step's duration.
bool FlyerStepEnds(const creatures::Creature& boss);

// The forced move's name, empty when none.
std::string_view ForcedFlyerMove();
// The slot of the move when it is ready and allowed by the forced move; -1 otherwise.
std::int32_t ReadyAllowedSlot(const FlyingBossFrame& frame, std::uint8_t attackId, std::string_view name);

// Idle: the strike point goes out, the rest timer grows and a new pause of `basePause` plus
// up to 1 s is drawn when none is set. True when a choice is due (the pause is over or a move
// is forced).
bool RestedChoiceDue(FlyingBossFrame& frame, float basePause);
// Starts the attack and the rest that follows it: rest timer 0, a new pause of `basePause`
// plus up to 1 s, hit mask 0, nearest miss 1e9.
void StartRestedFlyerAttack(FlyingBossFrame& frame, std::int32_t slot, std::uint8_t attackId, float windup,
                            float basePause);

// The strike point is shown from the boss's position to the point, afresh.
void ShowStrikePoint(FlyingBossFrame& frame, const Vector3& point);
// Yaw and yaw goal both.
void SnapFacing(creatures::Creature& boss, float yaw);
// Horizontal distance.
float FlatDistance(const Vector3& a, const Vector3& b);
// x and z kept inside the room box shrunk by 0.5, for a boss that breaks its room and has
// found it.
void KeepInsideRoom(FlyingBossFrame& frame);

// The breaking step of a sky boss's flight, once per call: while engaged and flying
// (horizontally more than 0.8 blocks from its goal) the budget grows and the cells ahead
// break; otherwise the budget empties. Once a second the probe tells what broke.
void BreakAlongFlight(CelestialStep& call, FlightBreakCells cells, std::int32_t floorY, float soundAhead,
                      float soundRise);

}  // namespace game
