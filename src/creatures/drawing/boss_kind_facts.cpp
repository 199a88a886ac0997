/*
 * Helpers for the boss effect builders: some read an attack's numbers from the species' boss data
 * with a fallback, others lay rows of effect blocks into the caller's lists. Nothing is kept
 * between calls; movement comes from the clock passed in, so the same arguments give the same
 * shape.
 */
#include "creatures/drawing/boss_kind_facts.h"

#include <algorithm>
#include <cmath>

#include "models/definitions/boss_queries.h"

namespace creatures {

float Length(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Rounds down before clamping, so 7.9 gives 7. The value must fit a 32-bit integer, and low must
// not exceed high.
std::int32_t ClampedCount(float value, std::int32_t low, std::int32_t high)
{
    return std::clamp(static_cast<std::int32_t>(std::floor(value)), low, high);
}

// The fallback serves only when the boss lacks the attack; an entry whose radius is 0 still
// returns 0.
float RadiusOf(const KindFacts& f, std::uint8_t attack, float missing)
{
    const game::BossAttack* entry = game::FindBossAttack(f.species.boss, attack);
    return entry != nullptr ? entry->radius : missing;
}

std::uint32_t CountOf(const KindFacts& f, std::uint8_t attack, std::uint32_t missing)
{
    const game::BossAttack* entry = game::FindBossAttack(f.species.boss, attack);
    return entry != nullptr ? entry->count : missing;
}

void AddBlockRing(EffectBlockLists& lists, const Vector3& centre, float radius, std::int32_t n, float size,
                  std::uint8_t block, std::uint8_t other, std::int32_t every, float fraction)
{
    for (std::int32_t i = 0; i < n; ++i) {
        // Angles are spaced for the full n, so a fraction draws an arc: 0.5 of 12 places boxes 0
        // to 5.
        if (static_cast<float>(i) >= fraction * static_cast<float>(n))
            break;
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
        // Testing every first avoids a remainder by zero; 3 swaps the block at i = 2, 5, 8.
        const std::uint8_t id = every > 0 && i % every == every - 1 ? other : block;
        AddEffectBlock(lists, centre + Vector3{std::cos(a) * radius, 0.1f, std::sin(a) * radius}, size, id);
    }
}

void AddTwistingStrand(EffectBlockLists& lists, const Vector3& from, const Vector3& to, float size,
                       std::uint8_t block, float twist, float clock)
{
    const Vector3 d = to - from;
    const std::int32_t n = ClampedCount(Length(d) * 4.0f, 4, 80);
    for (std::int32_t i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float a = twist + 6.0f * t + 5.0f * clock;
        // The sine is 0 at both ends, so the strand meets both points and bulges a quarter block
        // midway.
        const float r = 0.25f * std::sin(kPi * t);
        AddEffectBlock(lists, from + d * t + Vector3{std::cos(a) * r, 0.0f, std::sin(a) * r}, size, block);
    }
}

void AddStrandLine(EffectBlockLists& lists, const Vector3& from, const Vector3& to, float spacing, float size,
                   float endSize, std::uint8_t block, std::int32_t most, float clock)
{
    const Vector3 d = to - from;
    const std::int32_t n = ClampedCount(Length(d) / spacing, 2, most);
    for (std::int32_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        AddEffectBlock(lists, from + d * t + Vector3{0.0f, 0.08f * std::sin(12.0f * t + 7.0f * clock), 0.0f}, size,
                       block);
    }
    // The loop stops short of the end, leaving it for this box, which does not bob.
    AddEffectBlock(lists, to, endSize, block);
}

}  // namespace creatures
