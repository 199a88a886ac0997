// One boss of a given kind in the boss test world, standing at kBossAt facing +z, and the
// probe lines the tests look for.
#pragma once

#include <cstdint>
#include <string>

#include "bosses/boss_fixture.h"
#include "core/log.h"

namespace bosses_testing {

inline const Vector3 kBossAt{0.5f, 64.0f, 0.5f};

inline Vector3 AheadOfBoss(float distance, float height = 0.0f)
{
    return kBossAt + Vector3{0.0f, height, distance};
}

struct KindBossScene {
    BossScene scene;
    std::uint32_t index = 0;

    KindBossScene(const std::string& id, std::uint8_t kind)
    {
        game::CreatureSpecies& s = scene.NewBossSpecies(id);
        s.dungeon = kind;
        index = static_cast<std::uint32_t>(scene.species.size() - 1);
    }
    game::CreatureSpecies& Species() { return scene.species[index]; }
    game::BossAttack& Add(std::uint8_t move, std::int32_t from = 0) { return BossScene::AddAttack(Species(), move, from); }
    // The boss, on the ground.
    creatures::Creature& Spawn(float health = 400.0f)
    {
        creatures::Creature& boss = scene.AddBoss(index, kBossAt, health);
        boss.body.onGround = 1;
        return boss;
    }
    creatures::Creature& Boss() { return scene.creatures.creatures.back(); }
    // Puts the boss in the attack's step.
    void Run(std::uint8_t id, std::uint8_t step, float elapsed, std::uint8_t entry, float duration = 3.0f)
    {
        creatures::Creature& boss = Boss();
        boss.attackId = id;
        boss.attackStep = step;
        boss.attackElapsed = elapsed;
        boss.attackDuration = duration;
        boss.attackVariant = entry;
    }
};

// How many of the log's recent lines hold the text.
inline std::size_t LogLinesWith(const std::string& text)
{
    std::size_t n = 0;
    for (const std::string& line : GetRecentLogLines()) n += line.find(text) != std::string::npos ? 1u : 0u;
    return n;
}

}  // namespace bosses_testing
