// The generic candidate list: the attacks of a boss without a kind of its own (and of the
// dungeon kinds after their shared list): roar or frost howl once, howl, stalk, breath, pounce,
// magnet, charge, then the ravage of built blocks and trees, the slam and the close blow.
#pragma once

#include <cstdint>

namespace game {

struct BossStep;
struct ChoiceMeasures;

// True when an attack started.
bool RunGenericAttackList(BossStep& step, ChoiceMeasures& measures);

// Whether a slam started now lands on the forge's hammer beat: 1 on it, 0 off it, -1 when the
// boss stands in no forge (then the slam follows its plain odds).
std::int32_t SlamBeat(bool inForge, double clock, float windup, float dt);

}  // namespace game
