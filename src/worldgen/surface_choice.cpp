/*
 * Chooses the blocks of one column's surface through a chain of rules in which the first match
 * returns. One hash of position and height supplies percent rolls that scatter materials and
 * soften biome borders. ChooseSurface sets the treatment flags first, then tries void, water beds,
 * biome crusts, altitude, shore, special biome ground, sand, steep rock and at last soil. The
 * order carries meaning: a rule moved up takes cells from those below it.
 */
#include "worldgen/world_generator.h"

#include "worldgen/feature_builders.h"
#include "worldgen/noise.h"

namespace {

constexpr std::uint32_t kSurfaceSalt = 0xE96F6331u;
constexpr std::int32_t kHighSurfaceY = 152;
constexpr std::int32_t kShallowOceanY = 56;

// The finaliser of the position hash, over the column and its surface height.
std::uint32_t SurfaceHash(std::int32_t x, std::int32_t y, std::int32_t z)
{
    // Multiplication binds tighter than ^, so each coordinate is scaled first and the products are
    // mixed after. The arithmetic is unsigned, so negative coordinates and overflow wrap in a
    // defined way.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^
                      static_cast<std::uint32_t>(z) * 0xCB1AB31Fu ^ kSurfaceSalt;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

void Set(SurfaceChoice& choice, BlockId top, BlockId filler)
{
    choice.topBlock = top;
    choice.fillerBlock = filler;
}

}  // namespace

SurfaceChoice WorldGenerator::ChooseSurface(const ColumnSample& sample, std::int32_t x, std::int32_t z, std::int32_t y,
                                            std::int32_t slope) const
{
    using namespace blocks;
    SurfaceChoice out;
    const std::uint32_t h = SurfaceHash(x, y, z);
    // Slices of the one hash, each 0 to 99, with `l` scaled to 0.00 to 0.99. A test such as `I <
    // 30` holds for about 30% of cells.
    const std::uint32_t I = h % 100u;
    const std::uint32_t N = (h >> 9) % 100u;
    const std::uint32_t v = (h >> 3) % 100u;
    const float l = static_cast<float>((h >> 7) % 100u) * 0.01f;
    const BiomeId Z = sample.biome;
    const BiomeId base = sample.baseBiome;
    const bool oceanColumn = base == biome::kOcean;

    // Flags.
    out.canyonBands = Z == biome::kClayCanyon;
    // The canyon rule further down passes this phase to CanyonStrataBlock, so it has to be set
    // before that point. In other biomes it stays 0.
    if (out.canyonBands) {
        out.canyonPhase = 2.5f * SimplexNoise2D(*this, static_cast<float>(x) * 0.012f, static_cast<float>(z) * 0.012f);
    }
    // `w` is the percent chance that a cell belongs to the biome's core. A weight of 0.5 or less
    // gives 0 and none qualify; 0.65 gives about 50; from 0.8 on it is 100 and every `v` passes.
    // Borders therefore fray over a band instead of forming a line.
    const std::uint32_t w = static_cast<std::uint32_t>(100.0f * SmoothStep(0.5f, 0.8f, sample.biomeWeight));
    const bool core = v < w;
    out.biomeCore = core;
    // The flags are settled before any rule returns, so a lake bed in a glacier core gets bed
    // blocks and still carries glacierCrust.
    out.volcanicCrust = (Z == biome::kVolcanicRidge || Z == biome::kInfernalCore) && core;
    out.glacierCrust = Z == biome::kBlueGlacier && core;
    out.stormRock = Z == biome::kThunderSpirePeaks && core && !out.glacierCrust;
    out.voidRock = (Z == biome::kVoidTearWastes || Z == biome::kWorldsEdge) && core && !out.glacierCrust &&
                   !out.stormRock;
    out.voidColumn = sample.voidness > 0.5f;
    // The chance of sand rises from none at desert 0.3 to certain at 0.6, where the step reaches 1
    // and `l` is at most 0.99.
    const bool sandPatch = sample.desert > 0.3f && l < SmoothStep(0.3f, 0.6f, sample.desert);
    const bool gentle = slope < 2;
    const bool firm = slope < 3;

    if (out.voidColumn) {
        Set(out, I < 7 ? kVoidGlow : kVoidStone, kVoidStone);
        return out;
    }

    // A sea, river or lake bed.
    if (y < sample.WaterSurface()) {
        if (sample.lava > 0.5f) {
            Set(out, kBasalt, kBasalt);
        } else if (Z == biome::kMangroveBayou) {
            Set(out, kMud, kMud);
        } else if (Z == biome::kDeepOcean) {
            Set(out, I < 55 ? kGravel : kDarkStone, kDarkStone);
        } else if (Z == biome::kToxicBog) {
            Set(out, kToxicMud, kMud);
        } else if (Z == biome::kAbyssalTrench) {
            // Rolls 0 to 44 give basalt, 45 to 79 dark stone and 80 to 99 gravel: 45, 35 and 20
            // percent.
            Set(out, I <= 44 ? kBasalt : (I < 80 ? kDarkStone : kGravel), kBasalt);
        } else if (oceanColumn && y < kShallowOceanY) {
            // Ocean beds at height 56 or more skip this mix and end as plain sand, or as the river
            // mix where `water` exceeds 0.2.
            Set(out, I < 30 ? kGravel : kSand, kSand);
        } else if (base == biome::kRiver || sample.water > 0.2f) {
            Set(out, I < 45 ? kSand : (I < 85 ? kGravel : kDirt), kSand);
        } else if (base == biome::kSwamp) {
            Set(out, I < 70 ? kDirt : kGrass, kDirt);
        } else {
            Set(out, kSand, kSand);
        }
        return out;
    }

    if (out.glacierCrust) {
        Set(out, gentle && N >= 40 ? kSnow : kBlueIce, kBlueIce);
        return out;
    }
    if (out.volcanicCrust) {
        const bool infernal = Z == biome::kInfernalCore;
        const float o = SimplexNoise2D(*this, static_cast<float>(x) * 0.045f + 77.0f, static_cast<float>(z) * 0.045f - 31.0f);
        BlockId top = kBasalt;
        if (gentle) {
            // The lower noise threshold in the infernal core makes its magma patches wider than
            // those of the ridge. `N` then splits the remaining gentle ground into 65% ash and 35%
            // basalt.
            top = o > (infernal ? 0.5f : 0.62f) ? kMagma : (N > 34 ? kVolcanicAsh : kBasalt);
        } else {
            top = infernal && N < 60 ? kBrimstone : kBasalt;
        }
        Set(out, top, infernal ? kBrimstone : kBasalt);
        return out;
    }
    if (out.stormRock) {
        BlockId top = kStormRock;
        // The general snow line rule comes later and is not reached from here, so snow on storm
        // rock has to be decided in this branch.
        if (gentle && y >= sample.snowLine) {
            top = kSnow;
        } else if (gentle && N < 25) {
            top = kGravel;
        }
        Set(out, top, kStormRock);
        return out;
    }
    if (out.voidRock) {
        BlockId top = kVoidStone;
        if (sample.voidness > 0.15f && N < 35) {
            top = kVoidGlow;
        } else if (Z == biome::kWorldsEdge) {
            const float n = SimplexNoise2D(*this, static_cast<float>(x) * 0.06f - 71.0f, static_cast<float>(z) * 0.06f + 433.0f);
            top = n > -0.1f ? kPaleGrass : kVoidStone;
        } else {
            // Where voidness is above 0.15, rolls below 35 have already become glow, which leaves
            // 25% stone (35 to 59) and 40% blight soil. At lower voidness the split is 60 to 40.
            top = N < 60 ? kVoidStone : kBlightSoil;
        }
        Set(out, top, kVoidStone);
        return out;
    }
    if (y >= kHighSurfaceY) {
        if (slope < 4) {
            Set(out, kSnow, kSnow);
        } else {
            Set(out, kStone, kStone);
        }
        return out;
    }
    if (y >= sample.snowLine) {
        Set(out, kSnow, gentle ? kDirt : kStone);
        return out;
    }
    // Water at or below sea level has its shore up to height 65. A higher lake has one just a
    // block above its level: level 80 gives sand up to 81.
    const std::int32_t shoreTop = sample.waterLevel <= kSeaLevel ? 65 : sample.waterLevel + 1;
    if (base == biome::kBeach || (y <= shoreTop && (sample.water > 0.15f || oceanColumn))) {
        Set(out, kSand, kSand);
        return out;
    }
    if (Z == biome::kClayCanyon) {
        BlockId top = 0;
        if (gentle) {
            top = v >= 30 || y >= 80 ? kTerracottaOrange : kDryGrass;
        } else {
            top = static_cast<BlockId>(CanyonStrataBlock(y, out.canyonPhase));
        }
        // The filler takes the band one block below the top, so the strata carry on downwards in
        // step with a steep wall's top block.
        Set(out, top, static_cast<BlockId>(CanyonStrataBlock(y - 1, out.canyonPhase)));
        return out;
    }
    // Glass sand needs slope below 3. Steeper core cells fall through to the sand patch and bare
    // rock rules.
    if (Z == biome::kGlassDesert && core && firm) {
        Set(out, kGlassSand, kGlassSand);
        return out;
    }
    if (Z == biome::kPermafrostWastes && core) {
        const float n = SimplexNoise2D(*this, static_cast<float>(x) * 0.07f + 311.0f, static_cast<float>(z) * 0.07f - 97.0f);
        Set(out, n > 0.35f ? kSnow : (firm ? kPermafrost : kStygianIce), kPermafrost);
        return out;
    }
    if (Z == biome::kAshWasteland && core) {
        Set(out, !gentle ? kBasalt : (N < 5 ? kSulfurCrust : kVolcanicAsh), kVolcanicAsh);
        return out;
    }
    if (sandPatch) {
        if (firm) {
            Set(out, kSand, kSand);
        } else {
            Set(out, kSandstone, kSandstone);
        }
        return out;
    }
    if (!firm) {
        Set(out, I < 18 ? kDarkStone : kStone, kStone);
        return out;
    }
    if (slope == 2 && sample.mountain > 0.3f) {
        Set(out, I < 30 ? kGravel : (I < 60 ? kStone : kGrass), kStone);
        return out;
    }

    // Soil: dirt filler under the biome's ground cover.
    out.fillerBlock = kDirt;
    // Tested on the base biome before any biome cover, so 22% of swamp soil is bare dirt whichever
    // biome lies over it.
    if (base == biome::kSwamp && I < 22) {
        out.topBlock = kDirt;
    } else if (Z == biome::kToxicBog && core) {
        Set(out, N <= 64 ? kToxicMud : kMud, kMud);
    } else if (Z == biome::kPrimordialForest && core) {
        out.topBlock = kMossGrass;
    } else if (Z == biome::kCrystalSpireForest && core) {
        out.topBlock = kPaleGrass;
    } else if (Z == biome::kShadowblight && core) {
        out.topBlock = kBlightSoil;
    } else if (Z == biome::kCelestialGlade && core) {
        out.topBlock = kStarGrass;
    } else if (Z == biome::kWindySteppe && core) {
        out.topBlock = kSteppeGrass;
    } else if ((Z == biome::kMangroveBayou || Z == biome::kDarkwoodMire) && v < 55 * w / 100) {
        // Scaling by `w` thins the cover towards the biome's edge. In the mire's core (w = 100)
        // rolls 0 to 54 give mud and 55 to 79 podzol in the later branch; at w = 50 the limits are
        // 27 and 40.
        out.topBlock = kMud;
    } else if (Z == biome::kFungalCanopy && core) {
        out.topBlock = kMycelium;
    } else if (Z == biome::kTitansGraveyard && core) {
        out.topBlock = N < 60 ? kDryGrass : kSteppeGrass;
    } else if (Z == biome::kDarkwoodMire && v < 80 * w / 100) {
        out.topBlock = kPodzol;
    } else if (Z == biome::kMysticOasis && sample.oasis > 0.3f) {
        // Same block as the fallback, but it must come before the savanna test, which could turn
        // oasis ground into dry grass.
        out.topBlock = kGrass;
    } else if (Z == biome::kAutumnGrove && v < 45 * w / 100) {
        out.topBlock = kLeafLitter;
    } else if (Z == biome::kPineTaiga && v < 60 * w / 100) {
        out.topBlock = kPodzol;
    } else if (sample.savanna > 0.3f && l < SmoothStep(0.3f, 0.6f, sample.savanna)) {
        out.topBlock = kDryGrass;
    } else {
        out.topBlock = kGrass;
    }
    return out;
}
