/*
 * Lets an angry creature queue the blocks in front of it for removal. BreakBlocksWhileChasing runs
 * once per step: it grows a rage budget while the chase timer runs, hands the whole part to
 * TakeWallAhead as a limit, and subtracts what was taken. TakeWallAhead samples a grid of points
 * across the body's width and height and appends the cells that pass to the shared terrain queue.
 * Rage and the sound wait live in the creature's boss state between steps.
 */
#include "bosses/breaking/chase_breaking.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "bosses/breaking/boss_breakers.h"
#include "bosses/breaking/break_pass.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "world/boss_block_rules.h"
#include "world/world.h"

namespace game {

namespace {

// The cap is 2 * scale + 4, so scale 1 gives 6 and scale 3 gives 10; from scale 6 on it stays at
// 16.
constexpr float kRagePerScale = 2.0f;
constexpr float kRageBase = 4.0f;
constexpr float kMostRage = 16.0f;
constexpr float kLeastRage = 2.0f;
constexpr float kLeastRadius = 0.5f;
constexpr float kLeastHeight = 1.8f;
constexpr float kWallAhead = 0.6f;
constexpr float kStepSlack = 0.01f;
constexpr float kProbeSeconds = 2.0f;
constexpr float kSoundVolume = 0.9f;
constexpr float kSoundPitch = 0.6f;
constexpr float kSoundReference = 4.0f;
constexpr float kSoundHeard = 50.0f;
constexpr float kSoundWait = 0.35f;
constexpr float kSoundRise = 0.4f;

bool MayChaseBreak(const creatures::CreatureWorld& creatures, const creatures::Creature& creature,
                   const CreatureSpecies& species)
{
    // Bosses with `breakRoom` are kept out, so the sound wait and log clock that both kinds of
    // breaking use are advanced by only one of them.
    return creatures.joinedClient == 0 && creatures.changeRequests.bossesBreakBlocks && creature.removed == 0 &&
           !(species.boss.present && species.boss.breakRoom) && (species.boss.present || species.unique.valid);
}

// The wall ahead of the creature, layer by layer from its feet up, until `most` blocks are taken.
std::uint32_t TakeWallAhead(creatures::CreatureWorld& creatures, const creatures::Creature& creature,
                            const World& world, float radius, float height, float ahead, std::uint32_t most)
{
    std::vector<Vector3i>& list = creatures.changeRequests.brokenBlocks;
    const Vector3 f = FacingDirection(creature.Yaw());
    const Vector3 side = SideDirection(creature.Yaw());
    const std::int32_t feet = static_cast<std::int32_t>(std::floor(creature.position.y));
    std::uint32_t taken = 0;
    // Samples sit half a block up and then one block apart: a height of 1.8 gives 0.5 and 1.5. The
    // slack keeps rounding from dropping the last one.
    for (float up = 0.5f; up <= height + kStepSlack; up += 1.0f) {
        for (float o = -radius; o <= radius + kStepSlack; o += 1.0f) {
            if (taken >= most || list.size() >= kMostBrokenPositions) return taken;
            const Vector3i cell = BlockOf(creature.position + f * ahead + side * o + Vector3{0.0f, up, 0.0f});
            // The layer that holds the feet is left standing too: at y 64.0 the sample at 64.5 is
            // skipped and the one at 65.5 counts.
            if (cell.y <= feet) continue;
            const BlockId id = world.GetBlock(cell.x, cell.y, cell.z);
            BlockId edited = blocks::kAir;
            // When the creature faces diagonally, two neighbouring samples can fall in one cell;
            // the queue search at the end stops the second from counting.
            if (id == blocks::kAir || IsBossWetBlock(id) || !world.BossMayBreakBlock(cell.x, cell.y, cell.z) ||
                world.FindEditedBlock(cell.x, cell.y, cell.z, edited) || ListHolds(list, cell))
                continue;
            list.push_back(cell);
            BurstBrokenBlock(creatures, world, cell);
            ++taken;
        }
    }
    return taken;
}

}  // namespace

std::uint32_t BreakBlocksWhileChasing(creatures::CreatureWorld& creatures, creatures::Creature& creature,
                                      const CreatureSpecies& species, const World& world, float dt)
{
    if (!MayChaseBreak(creatures, creature, species)) return 0;
    creatures::BossState& state = creature.boss;
    const bool chasing = creature.chaseTimer > 0.0f;
    const float most = std::min(kRagePerScale * creature.scale + kRageBase, kMostRage);
    // Rage fills from zero to its cap in one second whatever the scale, and is lost as soon as the
    // chase ends. With a cap of 6 the minimum of 2 is reached after a third of a second.
    state.chaseRage = chasing ? std::min(state.chaseRage + most * dt, most) : 0.0f;
    if (IsBossProbeOn()) {
        state.breakLogClock += dt;
        if (state.breakLogClock >= kProbeSeconds) {
            state.breakLogClock = 0.0f;
            LogPrintf("SONDA rompe: %s, rabia %.1f, anda %d", species.id.c_str(),
                      static_cast<double>(creature.chaseTimer), creature.moving != 0 ? 1 : 0);
        }
    }
    std::uint32_t taken = 0;
    // The minimums give a tiny creature a grid of two columns and two layers, so it can still find
    // a wall.
    const float radius = std::max(BodyRadius(species, creature.scale), kLeastRadius);
    const float height = std::max(creature.scale * species.height, kLeastHeight);
    const float ahead = radius + kWallAhead;
    if (chasing && state.chaseRage >= kLeastRage &&
        creatures.changeRequests.brokenBlocks.size() < kMostBrokenPositions) {
        taken = TakeWallAhead(creatures, creature, world, radius, height, ahead,
                              static_cast<std::uint32_t>(std::floor(state.chaseRage)));
        // Only blocks really taken are paid for, so open air costs nothing. The limit was the rage
        // rounded down, so the rest cannot fall below zero.
        state.chaseRage -= static_cast<float>(taken);
        if (taken > 0 && IsBossProbeOn())
            LogPrintf("SONDA rompe: %s rompe %u bloques al perseguir", species.id.c_str(), taken);
    }
    // The wait runs down even in steps that break nothing, so the first break after a pause is
    // heard at once.
    state.breakSoundWait = std::max(0.0f, state.breakSoundWait - dt);
    if (taken > 0 && state.breakSoundWait <= 0.0f) {
        const Vector3 at =
            creature.position + FacingDirection(creature.Yaw()) * ahead + Vector3{0.0f, kSoundRise * height, 0.0f};
        audio::RequestSoundAt(creatures.sounds, audio::kSoundBlockBreak, at, kSoundVolume, kSoundPitch, kSoundReference,
                              kSoundHeard, Vector3{});
        state.breakSoundWait = kSoundWait;
    }
    return taken;
}

}  // namespace game
