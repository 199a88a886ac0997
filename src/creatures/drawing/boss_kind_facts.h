// What every animation set's effect boxes are built from, and the ring, strand and line shapes
// several sets share.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/vector_math.h"
#include "creatures/drawing/effect_blocks.h"
#include "creatures/world/boss_effect_records.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

struct ModelLibrary;

namespace creatures {

class BossPort;

// What every kind's effects read of the boss this pass.
struct KindFacts {
    EffectBlockLists& lists;
    const Creature& boss;
    const game::CreatureSpecies& species;
    const BossPort& port;
    const ModelLibrary& library;
    const BossEffectLists& effects;
    const Vector3& player;
    float clock = 0.0f;  // the effect clock
    float cameraDistance = 0.0f;  // horizontal blocks from the camera to the boss
    std::uint8_t a = 0;
    std::uint8_t s = 0;
    float p = 1.0f;
    bool leaping = false;  // in a leap, or its strike point is raised
};

float Length(const Vector3& v);
std::int32_t ClampedCount(float value, std::int32_t low, std::int32_t high);
// The entry's radius or count of the attack, `missing` when the boss has no entry for it.
float RadiusOf(const KindFacts& f, std::uint8_t attack, float missing);
std::uint32_t CountOf(const KindFacts& f, std::uint8_t attack, std::uint32_t missing);
// A ring of boxes of one block, every `every`-th of another (0: none), drawn up to the fraction.
void AddBlockRing(EffectBlockLists& lists, const Vector3& centre, float radius, std::int32_t n, float size,
                  std::uint8_t block, std::uint8_t other, std::int32_t every, float fraction);
// A strand twisting from one point to another.
void AddTwistingStrand(EffectBlockLists& lists, const Vector3& from, const Vector3& to, float size,
                       std::uint8_t block, float twist, float clock);
// A waving line of boxes from one point to another ending in a bigger box.
void AddStrandLine(EffectBlockLists& lists, const Vector3& from, const Vector3& to, float spacing, float size,
                   float endSize, std::uint8_t block, std::int32_t most, float clock);

// The unit direction the boss faces, on the ground.
inline Vector3 Facing(const KindFacts& f) { return {std::sin(f.boss.Yaw()), 0.0f, std::cos(f.boss.Yaw())}; }

// The sets whose effects live in files of their own.
void OuroborosEffects(const KindFacts& f);
void WhirlpoolQueenEffects(const KindFacts& f);
void StormKnightEffects(const KindFacts& f);
void AnkhorEffects(const KindFacts& f);
void KrakenEffects(const KindFacts& f);
// The nest, sarcophagus, throne, floor, wall, anvil or perch an early dungeon boss keeps.
void RestingPlaceEffects(const KindFacts& f);

}  // namespace creatures
