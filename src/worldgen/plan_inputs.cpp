/*
 * Folds a generator's planning inputs into one 64-bit hash, each field passing through Mix into
 * the same running value, so the result depends on their order as well as their contents. The
 * content overrides and the legacy cell list enter by address, which makes a fingerprint
 * meaningful only within the running process.
 */
#include "worldgen/plan_inputs.h"

#include <bit>
#include <vector>

#include "content/world_gen_settings.h"

namespace {

constexpr std::uint64_t kFnvOffset = 0xCBF29CE484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001B3ull;

// FNV-1a over all eight bytes of v, lowest first: 0x0102 feeds 0x02, 0x01, then six zeros. The
// fixed width keeps neighbouring fields from running together.
void Mix(std::uint64_t& h, std::uint64_t v)
{
    for (int i = 0; i < 8; ++i) {
        h ^= (v >> (i * 8)) & 0xFFu;
        h *= kFnvPrime;
    }
}

std::uint64_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
std::uint64_t Address(const void* p) { return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)); }

}  // namespace

std::uint64_t PlanInputsFingerprint(const WorldGenerator& generator)
{
    std::uint64_t h = kFnvOffset;
    Mix(h, static_cast<std::uint32_t>(generator.spawnX));
    Mix(h, static_cast<std::uint32_t>(generator.spawnZ));
    Mix(h, Bits(generator.cradleRadius));
    Mix(h, generator.lowHeight ? 1u : 0u);
    Mix(h, static_cast<std::uint32_t>(generator.seed));
    const std::vector<std::uint64_t>* legacy = generator.legacyCellKeys.get();
    Mix(h, Address(legacy));
    Mix(h, legacy != nullptr ? legacy->size() : 0u);
    // front() and back() need an element, so a null or empty list contributes just its address and
    // size.
    if (legacy != nullptr && !legacy->empty()) {
        Mix(h, legacy->front());
        Mix(h, legacy->back());
    }
    Mix(h, Address(generator.structureCatalogue));
    Mix(h, Address(generator.dungeonDefinitions));
    Mix(h, Address(generator.settingsOverride));
    Mix(h, generator.dungeonPlanner ? 1u : 0u);
    const WorldGenSettings& s = generator.Settings();
    Mix(h, s.shape);
    Mix(h, Bits(s.edgeKm));
    Mix(h, Bits(s.islandKm));
    Mix(h, static_cast<std::uint32_t>(s.flatHeight));
    Mix(h, Bits(s.zoneDistance));
    Mix(h, Bits(s.reliefScale));
    Mix(h, Bits(s.biomeSize));
    Mix(h, Bits(s.temperatureShift));
    Mix(h, Bits(s.humidityShift));
    // One bit per switch: caves and roads alone give 1 | 8 = 9.
    Mix(h, (s.caves ? 1u : 0u) | (s.villages ? 2u : 0u) | (s.cities ? 4u : 0u) | (s.roads ? 8u : 0u) |
               (s.structures ? 16u : 0u) | (s.dungeons ? 32u : 0u));
    return h;
}
