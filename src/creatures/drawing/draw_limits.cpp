/*
 * Derives both values from the species and the arguments alone, keeping no state. The main pass
 * can only widen the species' own range while the shadow pass can only cap it, so a large body may
 * be drawn where its shadow is not.
 */
#include "creatures/drawing/draw_limits.h"

#include <algorithm>
#include <array>

namespace creatures {

namespace {

constexpr float kShadowRangeCap = 130.0f;
constexpr float kBigCreatureHeight = 4.0f;
constexpr float kSizeRangePerBlock = 14.0f;
constexpr float kBossLeastRange = 220.0f;
constexpr float kSizeRangeCap = 320.0f;
constexpr float kCrawlerSphereFactor = 2.5f;

// By boss animation kind 0..30: how far the limbs, tails and weapons reach out of the box.
constexpr std::array<float, game::kBossAnimationCount + 1> kBossSphereFactor = {
    1.0f,                                // no kind
    1.0f, 1.0f, 1.0f, 3.5f, 1.0f,        // 1..5
    1.0f, 1.6f, 1.0f, 1.8f, 1.8f,        // 6..10
    2.6f, 1.4f, 3.2f, 1.5f, 3.4f,        // 11..15
    4.2f, 3.2f, 1.5f, 5.2f, 3.4f,        // 16..20
    4.6f, 4.8f, 4.6f, 3.0f, 4.0f,        // 21..25
    4.0f, 3.0f, 4.0f, 5.2f, 3.6f,        // 26..30
};

}  // namespace

float CreatureDrawLimit(const game::CreatureSpecies& species, float scale, float drawDistanceFactor,
                        bool shadowPass)
{
    // A draw distance of 160 at factor 0.5 gives 130 * 0.5 = 65, not 80.
    if (shadowPass)
        return std::min(species.drawDistance, kShadowRangeCap) * drawDistanceFactor;
    float limit = species.drawDistance * drawDistanceFactor;
    const bool boss = species.boss.present;
    if (boss || scale * species.height >= kBigCreatureHeight) {
        float range = std::max(species.width, species.height) * scale * kSizeRangePerBlock;
        // A boss 5 blocks tall reaches 5 * 14 = 70 and is raised to 220; one of 30 blocks reaches
        // 420 and is cut to 320. The distance factor does not shrink this range.
        if (boss)
            range = std::max(range, kBossLeastRange);
        limit = std::max(limit, std::min(range, kSizeRangeCap));
    }
    return limit;
}

float CullingSphereFactor(const game::CreatureSpecies& species)
{
    if (species.crawl != 0)
        return kCrawlerSphereFactor;
    // Kinds past the end of the table fall back to the plain box size.
    return species.dungeon < kBossSphereFactor.size() ? kBossSphereFactor[species.dungeon] : 1.0f;
}

}  // namespace creatures
