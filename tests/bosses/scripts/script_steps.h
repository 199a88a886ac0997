// Running a boss attack's script step by step as the walking boss's AI frame does.
#pragma once

#include <cstdint>

#include "bosses/boss_fixture.h"
#include "bosses/scripts/attack_scripts.h"
#include "bosses/state/attack_cycle.h"

namespace scripts_testing {

using bosses_testing::BossScene;
using bosses_testing::kStep;

inline void StartAttack(BossScene& scene, creatures::Creature& boss, std::int32_t entry, std::uint8_t id,
                        float seconds)
{
    const game::BossStep step = scene.StepOf(boss);
    game::StartBossAttack(step, entry, id, seconds);
}

// One simulation step of the running attack: the frame's clock, then the script.
inline bool StepAttack(BossScene& scene, creatures::Creature& boss, const Vector3& target)
{
    boss.attackElapsed += kStep;
    boss.moving = 0;
    game::BossStep step = scene.StepOf(boss);
    return game::RunBossAttackScript(step, target);
}

// Steps until the attack reaches the step (or ends, or the steps run out); the steps taken.
inline int StepUntilStep(BossScene& scene, creatures::Creature& boss, const Vector3& target, std::uint8_t attackStep,
                         int most = 2000)
{
    int taken = 0;
    while (taken < most && boss.attackId != 0 && boss.attackStep != attackStep) {
        StepAttack(scene, boss, target);
        ++taken;
    }
    return taken;
}

// Steps until the attack ends (or the steps run out); the steps taken.
inline int StepUntilEnd(BossScene& scene, creatures::Creature& boss, const Vector3& target, int most = 2000)
{
    int taken = 0;
    while (taken < most && boss.attackId != 0) {
        StepAttack(scene, boss, target);
        ++taken;
    }
    return taken;
}

}  // namespace scripts_testing
