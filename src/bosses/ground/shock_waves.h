// Ground waves that spread from a point as a growing ring (the bell's tolls, the volcano
// heart's beat, the golem's fist waves and golden ring) and the burst of a boss's landing.
// A player survives a wave by jumping as its front passes under the feet, by standing behind
// a wall (the boss's clearance ring) or at another height. Each wave keeps its own marks per
// player (`BossState::waveMasks`, slot = wave index & 3), so every player is resolved once.
#pragma once

#include <cstdint>

#include "bosses/state/boss_players.h"
#include "bosses/state/boss_step.h"
#include "core/vector_math.h"

namespace game {

struct BossAttack;

// One step of one wave as its runner measured it.
struct ShockWave {
    const BossAttack* entry = nullptr;
    std::uint32_t index = 0;  // the probe prints index + 1
    Vector3 centre;
    float startRadius = 0.0f;  // r0
    float finalRadius = 0.0f;  // R = max(`radius`, r0 + 1)
    float speed = 0.0f;        // blocks per second
    float front = 0.0f;        // the front's radius this step
    bool arrived = false;      // the front has reached R
    bool raiseToStart = false;  // a player inside r0 counts as standing on the start ring
    std::uint8_t effectKind = 0;
    float effectAmount = 0.0f;
    const char* name = nullptr;  // the named wave's probe name; null for the bell's and heartbeat's
    bool heartbeat = false;
};

// A ground-empty block for the wave's jump test: the walk-through blocks but leaves and the
// giant fern (a player standing on leaves stands on the ground).
bool IsGroundEmptyBlock(std::uint16_t id);
// How high the point is above the ground under it (five probes, the point and 0.3 off it on
// each axis), 0 … 4 blocks.
float HeightAboveGround(const BossStep& step, const Vector3& point);

// Clears the marks of the wave slot (index & 3); the named waves' scripts call it at launch.
void ClearWaveMarks(creatures::Creature& boss, std::uint32_t index);

// The per-player test of every wave: marks the player's bit of the wave's slot, and hits or
// spares the player once the front has passed (probe lines with VELK_SONDA_JEFE).
void ShockWaveTest(const BossStep& step, const ShockWave& wave, const BossPlayer& player);

// One step of the bell's wave `index`, centred on the boss, launched `launchDelay` seconds
// into the attack step; hits with effect 29. Clears the slot in the wave's first step.
void RunShockWave(const BossStep& step, const BossAttack& entry, std::uint32_t index, float launchDelay);
// One step of the heartbeat's magma wave, launched at the start of the step (slot 0, effect 48).
void RunHeartbeatWave(const BossStep& step, const BossAttack& entry);
// One step of a wave from any centre with its own start radius, effect and probe name (for
// example "la onda de los puños").
void RunNamedWave(const BossStep& step, const BossAttack& entry, std::uint32_t index, float launchDelay,
                  const Vector3& centre, float startRadius, std::uint8_t effectKind, float effectAmount,
                  const char* name);

// The landing burst of a leap: at `leapTarget` while the leap pose shows, else 3 blocks ahead;
// every player within the entry's `radius`, from 2 below to 4 above, with a clear line, is hit
// (effect 31, amount `push`); one probe line naming the blow. True when someone was hit.
bool FallShockTest(const BossStep& step, const BossAttack& entry, const char* blowName);

}  // namespace game
