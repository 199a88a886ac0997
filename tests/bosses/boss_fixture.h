// A small world for boss tests: a stone floor up to y 63 over 5 × 5 columns (x and z from
// -32 to 47), a creature world that answers its boss port with the real engine, boss species
// made on demand, and players placed where a test wants them (the local one first).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "bosses/boss_engine.h"
#include "bosses/state/boss_step.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace bosses_testing {

inline constexpr float kStep = 1.0f / 60.0f;
inline constexpr std::uint32_t kFloorSlots = 0x3E000u;  // slots 13..17: y -32 to 127

struct BossScene {
    World world;
    std::vector<game::CreatureSpecies> species;
    creatures::CreatureWorld creatures;
    game::BossEngine engine;

    BossScene()
    {
        for (std::int32_t cx = -2; cx <= 2; ++cx) {
            for (std::int32_t cz = -2; cz <= 2; ++cz) {
                world_testing::AddColumn(
                    world, cx, cz,
                    [](std::int32_t y) { return y <= 63 ? blocks::kStone : blocks::kAir; },
                    kFloorSlots);
            }
        }
        creatures.bossPort = &engine;
        species.reserve(16);  // the creature world keeps a pointer to the list
    }

    void Put(std::int32_t x, std::int32_t y, std::int32_t z, BlockId id) { world_testing::PutBlock(world, x, y, z, id); }

    // A walking boss species with two phases (below 0.6 and 0.3 of its health) and no attacks.
    game::CreatureSpecies& NewBossSpecies(const std::string& id)
    {
        species.emplace_back();
        game::CreatureSpecies& s = species.back();
        game::InitCreatureSpecies(s);
        s.id = id;
        s.width = 1.2f;
        s.height = 2.4f;
        s.speed = 3.0f;
        s.temper = game::Temper::kHostile;
        s.boss.present = true;
        s.boss.title = id;
        s.boss.phases.resize(2);
        s.boss.phases[0].below = 0.6f;
        s.boss.phases[1].below = 0.3f;
        creatures.species = &species;
        return s;
    }

    // Appends an attack entry of the move (the attack id) usable from the phase.
    static game::BossAttack& AddAttack(game::CreatureSpecies& s, std::uint8_t move, std::int32_t from = 0)
    {
        s.boss.attacks.emplace_back();
        game::BossAttack& attack = s.boss.attacks.back();
        attack.kind = move;
        attack.from = from;
        return attack;
    }

    // An awake boss of the species standing at the point, facing +z, at full health.
    creatures::Creature& AddBoss(std::uint32_t speciesIndex, const Vector3& at, float health = 400.0f)
    {
        creatures::Creature boss;
        creatures::InitCreatureDefaults(boss);
        boss.speciesIndex = speciesIndex;
        creatures.InitCreature(boss, species[speciesIndex]);
        boss.body.width = species[speciesIndex].width;
        boss.body.height = species[speciesIndex].height;
        boss.position = at;
        boss.prevPosition = at;
        boss.body.position = at;
        boss.homePoint = at;
        boss.view.yaw = 0.0f;
        boss.targetYaw = 0.0f;
        boss.stats.level = 10;
        boss.stats.maxHealth = health;
        boss.stats.health = health;
        boss.stats.damage = 10.0f;
        boss.awake = 1;
        creatures.creatures.push_back(boss);
        return creatures.creatures.back();
    }

    // The local player's feet; remote players come after it in the boss tests' order.
    void PlaceLocalPlayer(const Vector3& feet)
    {
        creatures.playerPos = feet;
        creatures.playerPosAfter = feet;
    }
    void AddRemotePlayer(const Vector3& feet) { creatures.remotePlayers.push_back(feet); }

    // The step context of the boss as the AI would build it.
    game::BossStep StepOf(creatures::Creature& boss, float dt = kStep)
    {
        const game::CreatureSpecies& s = species[boss.speciesIndex];
        const float life = boss.stats.maxHealth > 0.0f ? boss.stats.health / boss.stats.maxHealth : 1.0f;
        const auto usable = static_cast<std::int32_t>(
            std::min<std::size_t>(s.boss.attacks.size(), static_cast<std::size_t>(game::kMaxBossAttackEntries)));
        return game::BossStep{creatures, boss, s, s.boss, usable, game::BossPhaseForHealth(s.boss, life), life,
                              world, dt, nullptr};
    }
};

}  // namespace bosses_testing
