// A flooded world for the swimming bosses: stone up to y 49 and water from 50 to 90 over
// 5 × 5 columns (x and z from -64 to 95), a creature world answering its boss port with the
// real engine, swimming boss species made on demand and players placed where a test wants.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bosses/boss_ai_steps.h"
#include "bosses/boss_engine.h"
#include "bosses/state/boss_players.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace deep_sea_testing {

inline constexpr float kStep = 1.0f / 60.0f;
inline constexpr std::int32_t kSeaFloorY = 49;  // the top stone block
inline constexpr float kWaterTop = 91.0f;
inline constexpr std::uint32_t kSeaSlots = 0x3E000u;  // slots 13..17: y -32 to 127

struct DeepSeaScene {
    World world;
    std::vector<game::CreatureSpecies> species;
    creatures::CreatureWorld creatures;
    game::BossEngine engine;

    DeepSeaScene()
    {
        for (std::int32_t cx = -2; cx <= 2; ++cx) {
            for (std::int32_t cz = -2; cz <= 2; ++cz) {
                world_testing::AddColumn(world, cx, cz, [](std::int32_t y) {
                    return y <= kSeaFloorY ? blocks::kStone : y <= 90 ? blocks::kWater : blocks::kAir;
                }, kSeaSlots);
            }
        }
        creatures.bossPort = &engine;
        species.reserve(8);  // the creature world keeps a pointer to the list
    }

    void Put(std::int32_t x, std::int32_t y, std::int32_t z, BlockId id) { world_testing::PutBlock(world, x, y, z, id); }

    // A swimming boss species of the style (the boss kind number) with two phases and no attacks.
    game::CreatureSpecies& NewSeaBoss(const std::string& id, std::uint8_t style)
    {
        species.emplace_back();
        game::CreatureSpecies& s = species.back();
        game::InitCreatureSpecies(s);
        s.id = id;
        s.style = game::BodyStyle::kSwim;
        s.movementType = game::MovementType::kWater;
        s.dungeon = style;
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

    static game::BossAttack& AddAttack(game::CreatureSpecies& s, std::uint8_t move)
    {
        s.boss.attacks.emplace_back();
        game::BossAttack& attack = s.boss.attacks.back();
        attack.kind = move;
        return attack;
    }

    // An awake, angry boss of the species at the point, facing +z.
    creatures::Creature& AddBoss(std::uint32_t speciesIndex, const Vector3& at)
    {
        creatures::Creature boss;
        creatures::InitCreatureDefaults(boss);
        boss.speciesIndex = speciesIndex;
        creatures.InitCreature(boss, species[speciesIndex]);
        boss.position = at;
        boss.prevPosition = at;
        boss.homePoint = at;
        boss.stats.level = 10;
        boss.stats.maxHealth = 4000.0f;
        boss.stats.health = 4000.0f;
        boss.stats.damage = 10.0f;
        boss.awake = 1;
        boss.chaseTimer = 1000.0f;
        boss.waterSurfaceY = kWaterTop;
        boss.hasWaterSurface = 1;
        creatures.creatures.push_back(boss);
        return creatures.creatures.back();
    }

    void PlaceLocalPlayer(const Vector3& feet)
    {
        creatures.playerPos = feet;
        creatures.playerPosAfter = feet;
    }
    void AddRemotePlayer(const Vector3& feet) { creatures.remotePlayers.push_back(feet); }

    // One sea step of the boss, aimed at the player nearest to it, as the creature tick does.
    bool Step(creatures::Creature& boss)
    {
        game::BossPlayer nearest;
        if (!game::NearestBossPlayer(creatures, boss.position, nearest)) nearest.point = creatures.playerPos;
        return game::RunWaterBossAi(creatures, boss, species[boss.speciesIndex], world, kStep, nearest.point);
    }

    // Steps the boss until an attack has started and ended; false when none did in 10 s.
    bool StepUntilIdle(creatures::Creature& boss)
    {
        bool started = false;
        for (int i = 0; i < 600; ++i) {
            Step(boss);
            started = started || boss.attackId != 0;
            if (started && boss.attackId == 0) return true;
        }
        return false;
    }

    std::size_t HitsWithStatus(std::uint8_t status) const
    {
        std::size_t n = 0;
        for (const creatures::PlayerHitEvent& hit : creatures.playerHits) n += hit.sideEffect == status ? 1u : 0u;
        return n;
    }
};

// The recent log lines of this boss that hold the text.
inline std::size_t BossLines(const std::string& boss, const std::string& text)
{
    std::size_t n = 0;
    for (const std::string& line : GetRecentLogLines()) {
        const bool ofBoss = line.find("SONDA jefe: " + boss + " ") != std::string::npos ||
                            line.find("SONDA jefe: " + boss + ":") != std::string::npos;
        n += ofBoss && line.find(text) != std::string::npos ? 1u : 0u;
    }
    return n;
}

}  // namespace deep_sea_testing
