// The winged bosses' scripts, by style. The winged step runs the one of the species' style
// once per step; each answers true when it handled the boss.
#pragma once

#include "bosses/flying/flying_boss_frame.h"

namespace game {

// Soar, dive, grab, gale, lightning, tempest and perch: every flyer without a style of its
// own, and the dragon's perch.
bool RunGenericFlyerScript(FlyingBossFrame& frame);
// The dragon: grounded and in the air, fire breath, strafe, landing, take-off, tail whip,
// geysers, snap and the cauldron.
bool RunDragonFlyerScript(FlyingBossFrame& frame);
// Kukulcan: fang, fly-by, acid and the spiral with its crash.
bool RunKukulcanScript(FlyingBossFrame& frame);
// Zephyros: celestial arc, gravity well, twin tornadoes and meteor rain.
bool RunZephyrosScript(FlyingBossFrame& frame);
// Aethelgard: ether breath, supernova, six wings and dimensional collapse.
bool RunAethelgardScript(FlyingBossFrame& frame);

}  // namespace game
