// A boss with a single attack entry in the boss test world, standing at (0.5, 64, 0.5) on the
// ground facing +z, for the tests of one family's scripts; the boss probe is on for the whole
// test program (it is read once per process).
#pragma once

#include <cstdint>
#include <string>

#include "bosses/boss_fixture.h"
#include "support/environment_value.h"

namespace scripts_testing {

inline const testing_support::EnvironmentValue kScriptsBossProbe{"VELK_SONDA_JEFE", "1"};

inline const Vector3 kBossFeet{0.5f, 64.0f, 0.5f};

struct OneMoveBoss {
    bosses_testing::BossScene scene;
    game::CreatureSpecies* species = nullptr;
    game::BossAttack* entry = nullptr;

    OneMoveBoss(const std::string& id, std::uint8_t move)
    {
        species = &scene.NewBossSpecies(id);
        entry = &bosses_testing::BossScene::AddAttack(*species, move);
        entry->windup = 0.3f;
    }
    // The boss at full health of 400, or at the health given.
    creatures::Creature& Spawn(float health = 400.0f)
    {
        creatures::Creature& boss = scene.AddBoss(0, kBossFeet, 400.0f);
        boss.stats.health = health;
        boss.body.onGround = 1;
        return boss;
    }
};

}  // namespace scripts_testing
