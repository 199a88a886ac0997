// One boss in the boss test world, run through the hazard blocks of the attack-effects pass
// by hand: its species is built by the test, its strike point and attack set directly, and
// each block called with the new-step flag the test chooses. No sound, no particles.
#pragma once

#include <cstdint>

#include "bosses/boss_fixture.h"
#include "bosses/effects/effect_context.h"
#include "bosses/effects/later_attack_effects.h"

namespace effects_testing {

using bosses_testing::kStep;

struct EffectsBossScene : bosses_testing::BossScene {
    static constexpr float kFloor = 64.0f;  // the top of the fixture's stone floor

    game::CreatureSpecies* kind = nullptr;
    std::size_t bossIndex = 0;

    explicit EffectsBossScene(const char* id = "jefe_prueba") { kind = &NewBossSpecies(id); }

    creatures::Creature& Boss() { return creatures.creatures[bossIndex]; }
    creatures::BossEffectLists& Lists() { return creatures.bossEffects; }

    // The boss at (0.5, floor, 0.5) facing +z, with the species as the test has set it up.
    creatures::Creature& PlaceBoss(const Vector3& at = {0.5f, kFloor, 0.5f})
    {
        bossIndex = creatures.creatures.size();
        creatures::Creature& boss = AddBoss(0, at);
        boss.id = 7;
        return boss;
    }

    void Attack(std::uint8_t id, std::uint8_t step, float elapsed = 0.0f, float duration = 1.0f)
    {
        creatures::Creature& boss = Boss();
        boss.attackId = id;
        boss.attackStep = step;
        boss.attackElapsed = elapsed;
        boss.attackDuration = duration;
    }
    void Aim(const Vector3& point)
    {
        Boss().attackAnimating = 1;
        Boss().leapTarget = point;
    }
    void ClearAim() { Boss().attackAnimating = 0; }

    game::CreatureEffects Effects(const game::EffectContext& context, bool newStep, float dt = kStep)
    {
        return game::CreatureEffects{context, Boss(), species[0], dt, newStep};
    }
    void LaunchStrikePoint(bool newStep = false)
    {
        const game::EffectContext context{creatures, world, nullptr};
        game::LaunchStrikePointHazards(Effects(context, newStep));
    }
    void LaunchBodyStyle(bool newStep = false, float dt = kStep)
    {
        const game::EffectContext context{creatures, world, nullptr};
        game::LaunchBodyStyleHazards(Effects(context, newStep, dt));
    }
    void Present(bool newStep = false, float dt = kStep)
    {
        const game::EffectContext context{creatures, world, nullptr};
        game::PresentDungeonBossAttack(Effects(context, newStep, dt));
    }
};

// An attack entry of the move on the species, usable from the first phase.
inline game::BossAttack& AddAttack(game::CreatureSpecies& species, std::uint8_t move)
{
    return bosses_testing::BossScene::AddAttack(species, move);
}

}  // namespace effects_testing
