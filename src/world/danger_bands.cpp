/*
 * Turns a distance into a zone level, and a level into a random monster rank, from the
 * DangerBandTable the caller passes in. DangerLevelAtDistance picks a band through DangerBandAtKm
 * and interpolates inside it, while DangerRankRoll blends two rows of weights by level and draws
 * from the result. The functions keep no state of their own, and only DefaultDangerBands writes to
 * the table.
 */
#include "world/danger_bands.h"

#include <algorithm>

const DangerBand* DangerBandAtKm(const DangerBandTable& table, float km)
{
    if (table.bands.empty()) return nullptr;
    for (const DangerBand& band : table.bands) {
        // The strict test gives a border to the next band: 0.6 km falls in the one from 0.6 to
        // 1.5.
        if (band.toKm > km) return &band;
    }
    return &table.bands.back();
}

float DangerLevelAtDistance(const DangerBandTable& table, float distanceBlocks)
{
    const float km = distanceBlocks / kBlocksPerKm;
    const DangerBand* band = DangerBandAtKm(table, km);
    if (band == nullptr) return 1.0f;
    // Only the last band can be returned for a distance at or past its end, so levels stop rising
    // at its maxLevel.
    if (km >= band->toKm) return static_cast<float>(band->maxLevel);
    // 1050 blocks are 1.05 km, halfway through 0.6 to 1.5, so levels 3 to 12 give 7.5. A distance
    // before the band's start counts as its start.
    const float t = std::max(0.0f, (km - band->fromKm) / (band->toKm - band->fromKm));
    return static_cast<float>(band->minLevel) + t * static_cast<float>(band->maxLevel - band->minLevel);
}

namespace {

constexpr float kTopLevelSpan = 499.0f;
constexpr std::size_t kFirstRareRank = 2;

}  // namespace

void DefaultDangerBands(DangerBandTable& table)
{
    table = DangerBandTable{};
    table.bands = {
        {"La Cuna", 0.0f, 0.6f, 1, 3},
        {"Tierras del hogar", 0.6f, 1.5f, 3, 12},
        {"La Frontera", 1.5f, 4.0f, 12, 45},
        {"Tierras salvajes", 4.0f, 10.0f, 45, 110},
        {"Tierras lejanas", 10.0f, 20.0f, 110, 220},
        {"Tierras remotas", 20.0f, 40.0f, 220, 380},
        {"El Confín", 40.0f, 64.0f, 380, 500},
    };
    table.biomeBonus = {0.05f, 0.0f, 0.0f, 0.05f, 0.1f, 0.1f, 0.1f, 0.0f, 0.05f, 0.1f, 0.1f};
    table.glacier = 0.2f;
    table.regional = 0.08f;
    table.regionalCellKm = 1.5f;
    table.night = 0.1f;
    table.depthPer10 = 0.05f;
    table.depthLevels = 100.0f;
    table.cradleKm = 0.6f;
    table.ranksNear = {97.0f, 3.0f, 0.0f, 0.0f, 0.0f};
    table.ranksFar = {55.0f, 25.0f, 14.0f, 5.0f, 1.0f};
}

int DangerRankRoll(const DangerBandTable& table, std::int32_t level, float random, float rareFactor)
{
    const float t = std::clamp(static_cast<float>(level - 1) / kTopLevelSpan, 0.0f, 1.0f);
    std::array<float, kDangerRankCount> w{};
    for (std::size_t i = 0; i < kDangerRankCount; ++i) {
        w[i] = std::max(0.0f, table.ranksNear[i] + (table.ranksFar[i] - table.ranksNear[i]) * t);
    }
    if (rareFactor >= 0.0f && rareFactor <= 100.0f && rareFactor != 1.0f) {
        float before = 0.0f;
        float after = 0.0f;
        for (std::size_t i = kFirstRareRank; i < kDangerRankCount; ++i) {
            before += w[i];
            w[i] *= rareFactor;
            after += w[i];
        }
        // What the rare ranks gain, the normal rank loses: weights 55, 25, 14, 5, 1 with factor 2
        // gain 20, so 55 drops to 35 and the sum stays 100.
        const float gained = after - before;
        w[0] = w[0] > gained ? w[0] - gained : 0.0f;
    }
    float sum = 0.0f;
    for (const float weight : w) sum += weight;

    float r = sum * random;
    for (std::size_t i = 0; i < kDangerRankCount; ++i) {
        if (r < w[i]) return static_cast<int>(i);
        r -= w[i];
    }
    // Reached when no weight took the draw, as with random at 1 or all weights zero.
    return 0;
}
