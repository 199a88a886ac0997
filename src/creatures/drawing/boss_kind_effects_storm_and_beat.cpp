#include "creatures/drawing/boss_kind_facts.h"

#include <algorithm>
#include <cmath>

#include "creatures/world/boss_port.h"

namespace creatures {

namespace {

constexpr std::uint8_t kTeslaCoils = 138;
constexpr std::uint8_t kPlasmaJavelins = 139;
constexpr std::uint8_t kMagmaFists = 140;
constexpr std::uint8_t kHeartbeat = 141;

// n boxes of one size standing on a ring round the boss's feet, every `every`-th of another block.
void AddStandingRing(const KindFacts& f, float radius, std::int32_t n, float size, std::uint8_t block,
                     std::uint8_t other, std::int32_t every)
{
    for (std::int32_t i = 0; i < n; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
        AddEffectBlock(f.lists, f.boss.position + Vector3{std::cos(a) * radius, 0.5f * size, std::sin(a) * radius}, size,
                       i % every == every - 1 ? other : block);
    }
}

// The fences its coils raise: two crackling strands between the coils, low and high.
void DrawFences(const KindFacts& f)
{
    for (const LightningFence& fence : f.effects.fences) {
        if (fence.sourceId != f.boss.id) continue;
        for (const float height : {1.4f, 3.4f}) {
            const Vector3 up{0.0f, height, 0.0f};
            AddBlockBeam(f.lists, fence.coilA + up, fence.coilB + up, 0.22f, 0.35f, 232, 233, f.clock);
        }
    }
}

// The three javelins: flying from its crown to where they stick, standing there, and joined by
// the bolt in the first moments after the triangle closes.
void DrawJavelins(const KindFacts& f)
{
    constexpr float kJavelinLength = 2.5f;
    constexpr float kBoltSeconds = 0.4f;
    const Vector3 crown = f.boss.position + Vector3{0.0f, 12.0f * f.boss.scale, 0.0f};
    const auto& points = f.boss.boss.styleMarks.sky.javelinPoints;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3& p = points[i];
        if (f.s == 1) {
            const Vector3 path = p - crown;
            AddBlockBeam(f.lists, crown + path * std::max(0.0f, f.p - 0.15f), crown + path * f.p, 0.22f, 0.0f, 232,
                         241, f.clock);
            continue;
        }
        AddBlockBeam(f.lists, p, p + Vector3{0.0f, kJavelinLength, 0.0f}, 0.2f, 0.0f, 232, 241, f.clock);
        if (f.s == 3 && f.boss.attackElapsed < kBoltSeconds) {
            const Vector3 lift{0.0f, 1.5f, 0.0f};
            AddBlockBeam(f.lists, p + lift, points[(i + 1) % points.size()] + lift, 0.3f, 0.4f, 232, 228, f.clock);
        }
    }
}

}  // namespace

void StormKnightEffects(const KindFacts& f)
{
    DrawFences(f);
    if (f.a == kPlasmaJavelins && f.s >= 1 && f.s <= 3) DrawJavelins(f);
    // Asleep, it stands inside a ring of charged stones.
    if (f.a == 0 && f.boss.boss.roused == 0)
        AddStandingRing(f, 0.6f * f.species.width * f.boss.scale + 1.5f, 14, 1.3f, 18, 245, 3);
    if (f.a == kTeslaCoils && f.leaping) {
        // The coils it hops between: four posts round its target at the radius it measured.
        for (std::int32_t i = 0; i < 4; ++i) {
            const Vector3 foot = f.port.QuadPointAroundTarget(f.boss, f.boss.boss.attackRadius, i);
            for (std::int32_t k = 0; k < 4; ++k)
                AddEffectBlock(f.lists, foot + Vector3{0.0f, 0.475f + 0.95f * static_cast<float>(k), 0.0f}, 0.95f,
                               k % 2 == 0 ? 67 : 78);
            AddEffectBlock(f.lists, foot + Vector3{0.0f, 3.8f + 0.375f, 0.0f}, 0.75f, 232);
            if (f.s == 0)
                AddEffectBlock(f.lists, foot + Vector3{0.0f, 4.55f + 0.175f, 0.0f}, 0.35f, 233);
        }
    }
}

void AnkhorEffects(const KindFacts& f)
{
    // The molten columns round its heart chamber, always standing.
    const float ring = 0.6f * f.species.width * f.boss.scale + 2.5f;
    for (std::int32_t i = 0; i < 18; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / 18.0f;
        const Vector3 foot = f.boss.position + Vector3{std::cos(a) * ring, 0.0f, std::sin(a) * ring};
        AddEffectBlock(f.lists, foot + Vector3{0.0f, 0.55f, 0.0f}, 1.1f, 242);
        AddEffectBlock(f.lists, foot + Vector3{0.0f, 1.65f, 0.0f}, 1.1f, 132);
    }
    if (f.a == kMagmaFists && f.s == 1) {
        // The fist's trail of magma ahead, stopping where the arena's wall does.
        const float yaw = f.boss.Yaw();
        const float length = f.port.ClampToClearance(f.boss, yaw, RadiusOf(f, kMagmaFists, 10.0f));
        const Vector3 ahead = Facing(f);
        const std::int32_t n = ClampedCount(length, 1, 64);
        for (std::int32_t k = 0; k < n; ++k) {
            const Vector3 at = f.boss.position + ahead * (0.5f + static_cast<float>(k)) + Vector3{0.0f, 0.5f, 0.0f};
            AddEffectBlock(f.lists, at, 1.0f, k % 2 == 0 ? 132 : 242);
            AddEffectBlock(f.lists, at + Vector3{0.0f, 0.85f, 0.0f}, 0.7f, 241);
        }
    }
    if (f.a != kHeartbeat)
        return;
    if (f.s == 0) {
        for (std::int32_t k = 0; k < 3; ++k)
            AddBlockCircle(f.lists, f.boss.position, (2.0f * static_cast<float>(k) + 6.5f) * f.boss.scale, 0.2f, 0.45f, 242,
                           132, 24 + 8 * k, k % 2 == 0 ? f.clock : -f.clock);
    } else if (f.s == 1) {
        // The beat's wave runs out to its radius, held inside the free ground of each heading.
        const float full = RadiusOf(f, kHeartbeat, 12.0f);
        for (std::int32_t i = 0; i < 24; ++i) {
            const float a = kTwoPi * static_cast<float>(i) / 24.0f;
            const float reach = std::min(f.p * full, f.port.ClampToClearance(f.boss, a, full));
            AddEffectBlock(f.lists, f.boss.position + Vector3{std::sin(a) * reach, 0.3f, std::cos(a) * reach}, 0.55f,
                           i % 2 == 0 ? 241 : 242);
        }
    }
}

}  // namespace creatures
