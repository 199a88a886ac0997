#include "content/ore_veins.h"

#include <cmath>

namespace {

constexpr std::uint8_t kCoalOre = 24;
constexpr std::uint8_t kIronOre = 25;

struct DefaultVein {
    std::uint8_t block;
    std::int32_t yMin;
    std::int32_t yMax;
    std::int32_t weight;
};

constexpr DefaultVein kDefaultVeins[] = {
    {kCoalOre, 5, 80, 22},
    {kIronOre, 5, 50, 12},
};

constexpr std::int32_t kDefaultEmptyWeight = 66;
constexpr std::int32_t kDefaultTop = 80;

bool HasBiome(const OreVein& vein, std::uint8_t biome)
{
    return biome < kOreBiomeFlagCount && vein.biomes[biome] != 0;
}

// The vein's weight at one cell: zero outside its distance and height bands,
// multiplied by its factor (rounded, halves away from zero) in a flagged biome.
std::uint64_t VeinWeight(const OreVein& vein, float distanceKm, std::int32_t y, std::uint8_t baseBiome,
                         std::uint8_t zoneBiome)
{
    if (!(distanceKm >= vein.fromKm && distanceKm < vein.toKm) || y < vein.yMin || y > vein.yMax ||
        vein.weight <= 0) {
        return 0;
    }
    if (HasBiome(vein, baseBiome) || HasBiome(vein, zoneBiome)) {
        const long boosted = std::lround(static_cast<float>(vein.weight) * vein.biomeFactor);
        return boosted > 0 ? static_cast<std::uint64_t>(boosted) : 0;
    }
    return static_cast<std::uint64_t>(vein.weight);
}

}  // namespace

void DefaultOreVeins(OreVeinSet& set)
{
    set.veins.clear();
    for (const DefaultVein& entry : kDefaultVeins) {
        OreVein vein;
        vein.block = entry.block;
        vein.yMin = entry.yMin;
        vein.yMax = entry.yMax;
        vein.weight = entry.weight;
        set.veins.push_back(vein);
    }
    set.emptyWeight = kDefaultEmptyWeight;
    set.top = kDefaultTop;
}

const OreVeinSet& GetOreVeins()
{
    // Function-local static: the first caller builds the table, any other thread waits for it.
    static const OreVeinSet veins = [] {
        OreVeinSet set;
        DefaultOreVeins(set);
        return set;
    }();
    return veins;
}

std::uint8_t PickOreVein(const OreVeinSet& set, float distanceKm, std::int32_t y, std::uint8_t baseBiome,
                         std::uint32_t random, std::uint8_t zoneBiome)
{
    if (y > set.top) {
        return 0;
    }
    std::uint64_t weights[kPickableOreVeins];
    std::uint64_t total = set.emptyWeight > 0 ? static_cast<std::uint64_t>(set.emptyWeight) : 0;
    for (std::size_t i = 0; i < set.veins.size(); ++i) {
        const std::uint64_t weight = VeinWeight(set.veins[i], distanceKm, y, baseBiome, zoneBiome);
        if (i < kPickableOreVeins) {
            weights[i] = weight;
        }
        // Veins past the pickable ones still take their share of the draws, which places no ore.
        total += weight;
    }
    if (total == 0) {
        return 0;
    }
    std::uint64_t r = random % total;
    const std::size_t pickable = set.veins.size() < kPickableOreVeins ? set.veins.size() : kPickableOreVeins;
    for (std::size_t i = 0; i < pickable; ++i) {
        if (r < weights[i]) {
            return set.veins[i].block;
        }
        r -= weights[i];
    }
    return 0;
}
