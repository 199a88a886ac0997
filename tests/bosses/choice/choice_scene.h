// One boss facing +z on the stone floor of the boss scene, standing on the ground, with the
// target a given distance ahead of it, for the attack choice's tests.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "bosses/boss_fixture.h"
#include "bosses/choice/ground_attack_choice.h"
#include "bosses/state/boss_step.h"

namespace choice_testing {

inline const Vector3 kBossFeet{0.5f, 64.0f, 0.5f};

struct ChoiceScene {
    bosses_testing::BossScene scene;

    // A boss of the kind with one entry per move, every one usable from phase 0; chasing.
    explicit ChoiceScene(std::initializer_list<std::uint8_t> moves, std::uint8_t kind = 0)
    {
        game::CreatureSpecies& species = scene.NewBossSpecies("jefe");
        species.dungeon = kind;
        for (const std::uint8_t move : moves) bosses_testing::BossScene::AddAttack(species, move);
        creatures::Creature& boss = scene.AddBoss(0, kBossFeet);
        boss.body.onGround = 1;
        boss.chaseTimer = 10.0f;
    }

    creatures::Creature& Boss() { return scene.creatures.creatures.front(); }
    game::CreatureSpecies& Species() { return scene.species.front(); }
    game::BossAttack& Entry(std::size_t index) { return Species().boss.attacks[index]; }

    // The target this far ahead of the boss (along +z) and this much higher.
    static Vector3 Ahead(float distance, float rise = 0.0f)
    {
        return Vector3{kBossFeet.x, kBossFeet.y + rise, kBossFeet.z + distance};
    }

    bool Choose(const Vector3& target, bool beat = false)
    {
        game::BossStep step = scene.StepOf(Boss());
        return game::ChooseGroundBossAttack(step, target, beat);
    }
};

}  // namespace choice_testing
