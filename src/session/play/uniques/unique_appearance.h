// The unique monsters that come on their own: each fixed step's check near one player in turn,
// and the frame's explosions and burned drops that may wake one.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "session/play/uniques/unique_spawning.h"

struct BurnedDrop;
struct Explosion;
namespace game {
struct UniqueRules;
}

// Host or solo, while the local player lives and past the grace of a new session: a roll at
// one player's place (each player in turn) may place a unique that fits there.
void StepUniqueAppearance(const UniqueWorld& world, float stepSeconds);

// A walking unique comes out only in the open: the chosen place is at least as high as the
// column's top solid block, or that top lies above the highest the unique may stand at.
bool WalkerMayComeOutHere(std::int32_t columnTop, float y, float yMax);

// A roaming unique whose blow killed the player ends its hunt: it leaves the world as a
// roaming unique far from every player does (a horde unit is marked gone), and no defeat is
// recorded. False when `killer` is no unique of the register of roaming uniques.
bool SendKillingUniqueAway(const UniqueWorld& world, std::int32_t killer);

// While the grace of a new session holds, what the hunting board says of it: the minutes
// left, at least 1; empty once it is over.
std::string UniqueGraceNotice(double elapsedSeconds, const game::UniqueRules& rules);

// Each local blast wakes as an explosion; each drop that burned on magma as a throw of its item.
void WakeUniquesByExplosions(const UniqueWorld& world, std::span<const Explosion> explosions);
void WakeUniquesByBurnedDrops(const UniqueWorld& world, std::span<const BurnedDrop> burned);
