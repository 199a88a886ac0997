/*
 * Sets up a stone floor, species and creatures for tests, and can step a single creature by hand.
 * Species come first, then creatures: Add copies the movement type into the body, and Step looks
 * the species up again on each call. Creatures are named by index, because the vector that holds
 * them may move when it grows. A test that wants the full tick can run it on the same creature
 * world instead of calling Step.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "creatures/world/creature_world.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

// A synthetic world for the AI steps: a stone floor up to y 63 over nine columns
// (x and z from -32 to 63), with creatures stepped as the world tick steps them.
namespace creatures::ai_testing {

inline constexpr float kStep = 1.0f / 60.0f;
inline constexpr std::uint32_t kFloorSlots = 0x3E000u;  // slots 13..17: y -32 to 127

struct AiScene {
    World world;
    std::vector<game::CreatureSpecies> species;
    CreatureWorld creatures;

    AiScene()
    {
        for (std::int32_t cx = -1; cx <= 1; ++cx) {
            for (std::int32_t cz = -1; cz <= 1; ++cz) {
                world_testing::AddColumn(
                    world, cx, cz,
                    [](std::int32_t y) { return y <= 63 ? blocks::kStone : blocks::kAir; },
                    kFloorSlots);
            }
        }
    }

    void Put(std::int32_t x, std::int32_t y, std::int32_t z, BlockId id)
    {
        world_testing::PutBlock(world, x, y, z, id);
    }

    // Fills the box of cells, bounds included.
    void Fill(std::int32_t x0, std::int32_t y0, std::int32_t z0, std::int32_t x1, std::int32_t y1, std::int32_t z1,
              BlockId id)
    {
        // Bounds given in reverse order fill nothing. Where boxes overlap the later fill wins, so
        // a gap is cut into a wall by filling it with air afterwards.
        for (std::int32_t x = x0; x <= x1; ++x)
            for (std::int32_t y = y0; y <= y1; ++y)
                for (std::int32_t z = z0; z <= z1; ++z) Put(x, y, z, id);
    }

    // The returned reference may dangle once another species is added, so finish changing one
    // species before asking for the next.
    game::CreatureSpecies& NewSpecies(const char* id)
    {
        species.emplace_back();
        game::CreatureSpecies& s = species.back();
        game::InitCreatureSpecies(s);
        s.id = id;
        s.width = 0.8f;
        s.height = 1.0f;
        s.speed = 3.0f;
        // The creature world gets the address of the vector itself, so growth does no harm, but
        // the scene must not be copied or moved after this.
        creatures.species = &species;
        return s;
    }

    // The species must exist and have its movement type set before this call. The body is 0.8 by
    // 1.0 whatever the species says, so a caller with a larger species sets the body size
    // afterwards.
    std::uint32_t Add(std::uint32_t speciesIndex, const Vector3& at)
    {
        Creature creature;
        InitCreatureDefaults(creature);
        creature.speciesIndex = speciesIndex;
        creatures.InitCreature(creature, species[speciesIndex]);
        creature.body.width = 0.8f;
        creature.body.height = 1.0f;
        // Water creatures count as flying here too; only the ground type gets 0.
        creature.body.flying = species[speciesIndex].movementType == game::MovementType::kGround ? 0 : 1;
        creature.freeMover = creature.body.flying;
        creature.position = at;
        // Equal to the position, so the first step measures only its own movement.
        creature.prevPosition = at;
        creature.body.position = at;
        creature.homePoint = at;
        creature.aimPoint = at;
        creature.view.pitch = 0.0f;
        creature.awake = 1;
        creatures.creatures.push_back(creature);
        return static_cast<std::uint32_t>(creatures.creatures.size() - 1);
    }

    Creature& At(std::uint32_t index) { return creatures.creatures[index]; }

    // What the tick does around the AI call: the timers, the walking speed, the pose clock,
    // the step of the creature's movement type and the velocity of a ground creature.
    void Step(std::uint32_t index, const Vector3& player)
    {
        Creature& c = At(index);
        const game::CreatureSpecies& s = species[c.speciesIndex];
        c.fleeTimer -= kStep;
        c.chaseTimer -= kStep;
        c.pursuitTimer -= kStep;
        c.swingTime -= kStep;
        c.voiceTimer -= kStep;
        c.stepTimer -= kStep;
        c.lookTimer -= kStep;
        c.reloadTimer -= kStep;
        c.stats.sinceHit += kStep;
        c.pose.clock += kStep;
        c.body.walkSpeed = s.speed;
        creatures.playerPos = player;
        creatures.playerPosAfter = player;
        switch (s.movementType) {
        case game::MovementType::kAir:
            creatures.UpdateFlyingCreature(c, s, world, kStep);
            break;
        case game::MovementType::kWater:
            creatures.UpdateSwimmingCreature(c, s, world, kStep);
            break;
        case game::MovementType::kGround:
            creatures.UpdateGroundCreature(c, s, world, kStep);
            // Speed comes from the distance really covered: 0.05 blocks in one step of 1/60 s is 3
            // blocks a second. A creature held by a wall therefore shows less than its walking
            // speed.
            c.velocity = (c.position - c.prevPosition) * (1.0f / kStep);
            break;
        }
        // This has to follow the velocity above, which would otherwise come out as zero.
        c.prevPosition = c.position;
    }
};

}  // namespace creatures::ai_testing
