// The generic flyer's running attacks, one step each: soar, dive, grab, gale, lightning,
// tempest and perch, and the touch tests of the dive and the grab.
#pragma once

#include <cstdint>

#include "bosses/flying/flying_boss_frame.h"

namespace game {

struct BossAttack;

// The running attack's step: flies, turns, tests and moves to the next step or ends. The
// running attack has an entry.
void RunGenericFlyerAttack(FlyingBossFrame& frame, const BossAttack& entry, bool stepEnds);

// The first player (in order) within the diving boss's reach hit with status 11 at
// `damageFactor` × the boss's damage; once the hit flag is set nobody more. True on a hit.
bool DiveContact(FlyingBossFrame& frame, float damageFactor);
// The first player (in order) under the swooping boss, hit with status 10 held for the entry's
// `seconds` + 0.3; once the hit flag is set nobody more. True on a catch.
bool GrabContact(FlyingBossFrame& frame, const BossAttack& entry);

}  // namespace game
