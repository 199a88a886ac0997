#include "world/danger_bands.h"

#include <algorithm>

const DangerBand* DangerBandAtKm(const DangerBandTable& table, float km)
{
    if (table.bands.empty()) return nullptr;
    for (const DangerBand& band : table.bands) {
        if (band.toKm > km) return &band;
    }
    return &table.bands.back();
}

float DangerLevelAtDistance(const DangerBandTable& table, float distanceBlocks)
{
    const float km = distanceBlocks / kBlocksPerKm;
    const DangerBand* band = DangerBandAtKm(table, km);
    if (band == nullptr) return 1.0f;
    if (km >= band->toKm) return static_cast<float>(band->maxLevel);
    const float t = std::max(0.0f, (km - band->fromKm) / (band->toKm - band->fromKm));
    return static_cast<float>(band->minLevel) + t * static_cast<float>(band->maxLevel - band->minLevel);
}
