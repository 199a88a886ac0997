#include "creatures/drawing/boss_kind_facts.h"

#include <algorithm>
#include <cmath>

#include "creatures/ai/point_patterns.h"
#include "creatures/drawing/boss_attack_look.h"
#include "creatures/world/boss_port.h"

namespace creatures {

namespace {

constexpr std::uint8_t kRebirth = 129;
constexpr std::uint8_t kWallClimb = 130;
constexpr std::uint8_t kRingRoll = 148;
constexpr std::uint8_t kMaelstrom = 134;
constexpr std::uint8_t kCrownBolts = 135;

}  // namespace

void OuroborosEffects(const KindFacts& f)
{
    const float scale = f.boss.scale;
    if (f.a == kRebirth) {
        // The ring it closes on itself while it heals, turning round its middle.
        const Vector3 middle = f.boss.position + Vector3{0.0f, 0.5f * f.species.height * scale, 0.0f};
        const float r = 0.6f * f.species.width * scale + 0.5f;
        for (std::int32_t k = 0; k < 12; ++k) {
            const float a = 1.5f * f.clock + kTwoPi * static_cast<float>(k) / 12.0f;
            AddEffectBlock(f.lists, middle + Vector3{std::cos(a) * r, 0.0f, std::sin(a) * r}, 0.4f,
                           k % 2 == 0 ? 234 : 236);
        }
    }
    // Where it will fall once it lets go of the wall: the shadow it casts while it hangs and drops.
    if (f.a == kWallClimb && f.s >= 2 && f.leaping)
        AddMarkerRing(f.lists, f.boss.leapTarget, RadiusOf(f, kWallClimb, 4.0f), MarkerPulse(f.clock, 14.0f));
    if (f.a == kRingRoll && f.s == 2 && OutsideArenaAllowedAngle(f.boss, f.port)) {
        // Past its allowed angle the roll runs on along the ring: the track ahead lights up.
        const Vector3 ahead = f.port.ArenaTurn(f.boss, f.boss.boss.attackAngle);
        for (std::int32_t k = 0; k < 20; ++k)
            AddEffectBlock(f.lists, f.boss.position + ahead * (1.2f * static_cast<float>(k + 1)) + Vector3{0.0f, 0.35f, 0.0f},
                           0.7f, k % 3 == 2 ? 22 : 246);
    }
}

void WhirlpoolQueenEffects(const KindFacts& f)
{
    if (f.a == kMaelstrom) {
        // The whirlpool's coils: ten boxes spiralling up round her at the reach of its throw.
        const float r = 7.0f * f.boss.scale + 1.5f;
        for (std::int32_t k = 0; k < 10; ++k) {
            const float kf = static_cast<float>(k);
            const float a = 4.0f * f.clock + kTwoPi * kf / 10.0f;
            AddEffectBlock(f.lists, f.boss.position + Vector3{std::cos(a) * r, 0.3f + 0.35f * kf, std::sin(a) * r}, 0.5f,
                           k % 2 == 0 ? 229 : 230);
        }
    }
    if (f.a == kCrownBolts && f.s <= 1 && f.leaping) {
        // A line of ten from the crown to each rune the bolts will strike: thin while they
        // gather, full once they fall.
        const Vector3 crown = f.port.HeadFrontPoint(f.boss, f.species);
        const std::int32_t n = std::clamp(static_cast<std::int32_t>(CountOf(f, kCrownBolts, 4)), 1, 8);
        const float size = f.s == 0 ? 0.12f + 0.1f * f.p : 0.3f;
        for (std::int32_t i = 0; i < n; ++i) {
            const Vector3 land = ScatterPointMod13(f.boss.leapTarget, static_cast<std::uint32_t>(f.boss.id), i);
            for (std::int32_t k = 0; k < 10; ++k) {
                const float t = (static_cast<float>(k) + 0.5f) / 10.0f;
                AddEffectBlock(f.lists, crown + (land - crown) * t, size, k % 2 == 0 ? 241 : 232);
            }
        }
    }
}

}  // namespace creatures
