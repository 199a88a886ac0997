/*
 * Gathers the generator fields and settings that decide a column sample into one comparable key,
 * and folds such a key into a 64-bit hash. Both functions list the fields by hand, so a new field
 * must be added to each, while equality picks it up by itself.
 */
#include "worldgen/sampler_inputs.h"

#include <bit>

#include "content/world_gen_settings.h"

std::uint64_t SamplerInputs::Fingerprint() const
{
    std::uint64_t h = 0xCBF29CE484222325ull;
    const auto mix = [&h](std::uint32_t v) {
        // Low byte first, so the result does not depend on the machine's byte order.
        for (int i = 0; i < 4; ++i) {
            h ^= (v >> (8 * i)) & 0xFFu;
            h *= 0x100000001B3ull;
        }
    };
    mix(static_cast<std::uint32_t>(seed));
    mix(static_cast<std::uint32_t>(spawnX));
    mix(static_cast<std::uint32_t>(spawnZ));
    mix(lowHeight ? 1u : 0u);
    mix(static_cast<std::uint32_t>(shape));
    // Floats go in by their bits, so no rounding hides a small change.
    for (const float v : {edgeKm, islandKm, zoneDistance, reliefScale, biomeSize, temperatureShift, humidityShift})
        mix(std::bit_cast<std::uint32_t>(v));
    mix(static_cast<std::uint32_t>(flatHeight));
    return h;
}

SamplerInputs SamplerInputsOf(const WorldGenerator& generator)
{
    const WorldGenSettings& s = generator.Settings();
    SamplerInputs key;
    key.seed = generator.seed;
    key.spawnX = generator.spawnX;
    key.spawnZ = generator.spawnZ;
    key.lowHeight = generator.lowHeight;
    key.shape = s.shape;
    key.edgeKm = s.edgeKm;
    key.islandKm = s.islandKm;
    key.flatHeight = s.flatHeight;
    key.zoneDistance = s.zoneDistance;
    key.reliefScale = s.reliefScale;
    key.biomeSize = s.biomeSize;
    key.temperatureShift = s.temperatureShift;
    key.humidityShift = s.humidityShift;
    return key;
}
