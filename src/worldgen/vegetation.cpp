/*
 * Decorates one 32 by 32 block column with trees, bushes, sky islands and giant bones, with
 * GrowVegetation running the passes in order. Apart from the islands, which are built block column
 * by block column, a pass walks a grid of world cells reaching past the column's edges, hashes
 * each cell into a site and a roll, and tests the ground there. Sites depend on world coordinates
 * and not on the column being built, so neighbouring columns find the same tree and each can write
 * its own part. The passes share the ColumnScratch, which must already hold the column's samples
 * and cavern grid; the wells are gathered into it first, because the tree pass reads them.
 * Positions handed to the builders are local to the column and may lie outside 0 to 31.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "content/world_gen_settings.h"
#include "core/random.h"
#include "worldgen/caverns.h"
#include "worldgen/cell_hash.h"
#include "worldgen/feature_builders.h"
#include "worldgen/noise.h"
#include "worldgen/road_network.h"
#include "worldgen/rock_builders.h"
#include "worldgen/structure_cells.h"
#include "worldgen/surface_passes.h"
#include "worldgen/tree_builders.h"

namespace {

constexpr int kColumnEdge = 32;
// Squared, so that NearWell can compare without a root.
constexpr std::int64_t kWellClearanceSquared = 44 * 44;

// Separate salts keep the rolls of one feature independent of another's on the same cell. Changing
// a salt moves or reshapes everything seeded by it.
constexpr std::uint32_t kTreeCellSalt = 0xDD6BF00Au;
constexpr std::uint32_t kTreeEdgeSalt = 0x45AC094Fu;
// Shared by the trees on the ground and those on sky islands.
constexpr std::uint32_t kTreeShapeSalt = 1337;
constexpr std::uint32_t kBushCellSalt = 918674573u;
constexpr std::uint32_t kBushShapeSalt = 6151;
constexpr std::uint32_t kIslandOreSalt = 5113;
constexpr std::uint32_t kIslandTreeSalt = 5119;
constexpr std::uint32_t kBoneCellSalt = 0xFC003844u;
constexpr std::uint32_t kBoneShapeSalt = 7121;

// The hashes of the cells of `size` blocks whose range reaches from origin + low to origin + high.
inline std::int32_t FirstCell(std::int32_t origin, std::int32_t low, std::int32_t size)
{
    // The index of the cell holding origin + low, used for both the first and the last cell of a
    // range. The division rounds down, so origin 0 with low -9 and size 5 gives cell -2, not -1.
    // The sum is 64-bit because an origin near the end of the range would overflow.
    return FloorDiv64(static_cast<std::int64_t>(origin) + low, size);
}

// Eases from 0 to 1 with a flat slope at both ends: 0.25 gives about 0.16 and 0.5 gives 0.5. Input
// outside 0 to 1 is clamped.
float Smooth01(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Leaf placeholders switched for the autumn trees of one build, reset when it ends.
struct LeafTintScope {
    explicit LeafTintScope(BlockId tint) { SetLeafTint(tint); }
    ~LeafTintScope() { ResetLeafTint(); }
    // A copy would reset the tint a second time, possibly while the first scope is still in use.
    LeafTintScope(const LeafTintScope&) = delete;
    LeafTintScope& operator=(const LeafTintScope&) = delete;
};

void GatherWells(WorldGenerator& generator, std::int32_t x0, std::int32_t z0, ColumnScratch& scratch)
{
    // Cleared before the settings check, so that a scratch reused from another column keeps no old
    // wells when villages are off.
    scratch.villagePlacements.clear();
    scratch.wells.clear();
    if (!generator.Settings().villages) return;
    // Tree cells are taken from offsets -9 to 41 and a well matters within 44 blocks, which gives
    // -53 and 85. A wider tree margin or clearance has to widen these too.
    const std::int32_t lowX = FirstCell(x0, -53, kStructureCellBlocks);
    const std::int32_t highX = FirstCell(x0, 85, kStructureCellBlocks);
    const std::int32_t lowZ = FirstCell(z0, -53, kStructureCellBlocks);
    const std::int32_t highZ = FirstCell(z0, 85, kStructureCellBlocks);
    for (std::int32_t cz = lowZ; cz <= highZ; ++cz) {
        for (std::int32_t cx = lowX; cx <= highX; ++cx) {
            if (!IsLegacyStructureCell(generator, cx, cz)) {
                StructuresOfCell(generator, cx, cz, scratch.villagePlacements);
            }
        }
    }
    for (const StructurePlacement& placement : scratch.villagePlacements) {
        // The null test has to come first, as the id is read through the pointer.
        if (placement.definition == nullptr || placement.definition->id != "well") continue;
        // A key whose top bit is set after the adjustment reads as negative, and its well is left
        // out.
        if (static_cast<std::int64_t>(generator.AdjustStructureKey(placement.key)) < 0) continue;
        // Stores the middle of the footprint, so the clearance is measured from there and not from
        // a corner.
        scratch.wells.push_back({WrapAdd(placement.x0, placement.width / 2), WrapAdd(placement.z0, placement.depth / 2)});
    }
}

bool NearWell(const ColumnScratch& scratch, std::int32_t x, std::int32_t z)
{
    // The comparison is strict: a tree exactly 44 blocks away is allowed. An offset of 30 and 32
    // gives 1924, less than 1936, and counts as near.
    for (const WellPoint& well : scratch.wells) {
        const std::int64_t dx = static_cast<std::int64_t>(x) - well.x;
        const std::int64_t dz = static_cast<std::int64_t>(z) - well.z;
        if (dx * dx + dz * dz < kWellClearanceSquared) return true;
    }
    return false;
}

// Chance in thousandths that a tree grows on a site of the key biome.
int TreeChance(BiomeId key, const ColumnSample& sample, std::int32_t v)
{
    // The result is compared with a roll from 0 to 999, so 1000 would mean every site. Plains with
    // a forest value of 0.5 give 130 + 30 = 160, or 16 percent. A biome needs an entry both here
    // and in BuildTreeOfKey: without this one its chance is 0, and without the other its sites
    // stay empty.
    switch (key) {
    case biome::kPlains: return static_cast<int>(sample.forest * 260.0f) + 30;
    case biome::kForest: return 880;
    case biome::kSwamp: return 330;
    // Mountain trees still grow up to three blocks above the snow line.
    case biome::kMountains: return v < sample.snowLine + 4 ? 330 : 0;
    case biome::kSnowy:
    case biome::kMangroveBayou: return 420;
    case biome::kSavanna:
    case biome::kGlassDesert: return 45;
    case biome::kDesert: return 60;
    case biome::kJungle: return 950;
    case biome::kFlowerMeadow:
    case biome::kClayCanyon: return 14;
    case biome::kAutumnGrove: return 820;
    case biome::kPineTaiga: return 680;
    case biome::kBambooSanctuary: return 700;
    case biome::kWindySteppe: return 6;
    case biome::kFungalCanopy: return 380;
    case biome::kBlueGlacier:
    case biome::kThunderSpirePeaks: return 70;
    case biome::kVolcanicRidge: return 10;
    case biome::kDarkwoodMire: return 850;
    case biome::kMysticOasis: return sample.oasis > 0.05f ? 450 : 0;
    case biome::kCloudHighlands: return v < sample.snowLine ? 220 : 0;
    case biome::kToxicBog: return 110;
    case biome::kAshWasteland: return 34;
    case biome::kPrimordialForest: return 920;
    case biome::kPermafrostWastes: return 55;
    case biome::kCrystalSpireForest: return 300;
    case biome::kAbyssalTrench: return 30;
    case biome::kShadowblight: return 130;
    case biome::kCelestialGlade: return 520;
    case biome::kInfernalCore: return 22;
    case biome::kVoidTearWastes: return 16;
    case biome::kTitansGraveyard: return 8;
    case biome::kWorldsEdge: return 7;
    default: return 0;
    }
}

struct TreeSite {
    // The view of the column being built; x and z below are offsets into it, while x0 and z0 are
    // its world origin.
    ColumnView column;
    int x;
    // The ground height at the site.
    std::int32_t y;
    int z;
    std::uint32_t f;  // shape hash
    std::int32_t x0;
    std::int32_t z0;
};

// Builds the tree (or the spire, pillar or shard standing in its place) of a key biome;
// t picks the kind.
void BuildTreeOfKey(const WorldGenerator& generator, BiomeId key, std::uint32_t t, const TreeSite& s,
                    const ColumnSample& sample, std::int32_t siteX, std::int32_t siteZ)
{
    // Some builders take only these eight bits of the shape hash, so they have at most 256
    // variants.
    const std::uint8_t low = static_cast<std::uint8_t>(s.f & 0xFFu);
    ColumnView c = s.column;
    switch (key) {
    case biome::kSwamp:
        // The limits are cumulative percentages, here and in the cases below, as t runs from 0 to
        // 99. In the swamp t < 68 gives 68 percent swamp trees, then 18 percent dead pines, 8
        // percent shrubs and 6 percent stumps. Inserting a kind shifts the share of the one after
        // it.
        if (t < 68) BuildSwampTree(c, s.x, s.y, s.z, s.f, s.x0, s.z0);
        else if (t < 86) BuildDeadPine(c, s.x, s.y, s.z, low);
        else if (t < 94) BuildShrubTree(c, s.x, s.y, s.z, low, blocks::kWood, blocks::kBushLeaves, s.x0, s.z0);
        else BuildStump(c, s.x, s.y, s.z, low);
        return;
    case biome::kMountains:
    case biome::kSnowy: {
        // Pines turn snowy from ten blocks below the snow line, so the change starts before the
        // snow does.
        const bool snowy = s.y >= sample.snowLine - 10;
        // The last argument runs from 8 to 9 here, 9 to 11 in the next branch and 14 to 17 in the
        // third.
        if (t < 12) BuildPineTree(c, s.x, s.y, s.z, low, snowy, 8 + static_cast<int>(s.f & 1u));
        else if (t < 85) BuildPineTree(c, s.x, s.y, s.z, low, snowy, 9 + static_cast<int>(s.f % 3u));
        else if (t < 93) BuildPineTree(c, s.x, s.y, s.z, low, snowy, 14 + static_cast<int>(s.f & 3u));
        else BuildDeadPine(c, s.x, s.y, s.z, low);
        return;
    }
    case biome::kSavanna:
        if (t < 75) BuildAcaciaTree(c, s.x, s.y, s.z, s.f, s.x0, s.z0);
        else BuildShrubTree(c, s.x, s.y, s.z, low, blocks::kAcaciaWood, blocks::kAcaciaLeaves, s.x0, s.z0);
        return;
    case biome::kDesert:
        if (t < 88) BuildCactus(c, s.x, s.y, s.z, s.f);
        else BuildDeadPine(c, s.x, s.y, s.z, low);
        return;
    case biome::kJungle:
        if (t < 30) BuildGiantJungleTree(c, s.x, s.y, s.z, s.f, s.x0, s.z0);
        else if (t < 80) BuildJungleTree(c, s.x, s.y, s.z, low, s.x0, s.z0);
        else BuildShrubTree(c, s.x, s.y, s.z, low, blocks::kJungleWood, blocks::kJungleLeaves, s.x0, s.z0);
        return;
    case biome::kAutumnGrove:
        if (t < 40) {
            BuildMapleTree(c, s.x, s.y, s.z, s.f, s.x0, s.z0);
        } else if (t < 55) {
            // The tint lasts until the closing brace and so covers this one build. The shrub
            // further down needs no scope, because it is given its leaves as an argument.
            LeafTintScope tint(blocks::kGoldenLeaves);
            BuildBranchedOakTree(c, s.x, s.y, s.z, s.f, s.x0, s.z0);
        } else if (t < 65) {
            LeafTintScope tint(blocks::kMapleLeaves);
            BuildOakTree(c, s.x, s.y, s.z, s.f, s.x0, s.z0);
        } else if (t < 80) {
            LeafTintScope tint(blocks::kGoldenLeaves);
            BuildBirchTree(c, s.x, s.y, s.z, s.f, s.x0, s.z0);
        } else if (t < 86) {
            LeafTintScope tint(blocks::kGoldenLeaves);
            BuildGreatOakTree(c, s.x, s.y, s.z, s.f, s.x0, s.z0);
        } else if (t < 94) {
            BuildShrubTree(c, s.x, s.y, s.z, low, blocks::kMapleWood, blocks::kMapleLeaves, s.x0, s.z0);
        } else {
            BuildStump(c, s.x, s.y, s.z, low);
        }
        return;
    case biome::kPineTaiga:
        if (t < 62) BuildPineTree(c, s.x, s.y, s.z, low, false, 10 + static_cast<int>(s.f & 3u));
        else if (t < 86) BuildPineTree(c, s.x, s.y, s.z, low, false, 15 + static_cast<int>(s.f % 5u));
        else if (t < 95) BuildShrubTree(c, s.x, s.y, s.z, low, blocks::kPineWood, blocks::kPineLeaves, s.x0, s.z0);
        else BuildStump(c, s.x, s.y, s.z, low);
        return;
    case biome::kClayCanyon:
        if (t < 70) BuildDeadPine(c, s.x, s.y, s.z, low);
        else BuildShrubTree(c, s.x, s.y, s.z, low, blocks::kAcaciaWood, blocks::kAcaciaLeaves, s.x0, s.z0);
        return;
    case biome::kBambooSanctuary:
        if (t < 80) BuildBambooClump(c, s.x, s.y, s.z, s.f, s.x0, s.z0);
        else BuildShrubTree(c, s.x, s.y, s.z, low, blocks::kWood, blocks::kBushLeaves, s.x0, s.z0);
        return;
    case biome::kWindySteppe:
    case biome::kVolcanicRidge:
    case biome::kTitansGraveyard:
        BuildDeadPine(c, s.x, s.y, s.z, low);
        return;
    case biome::kMangroveBayou: BuildMangroveTree(c, s.x, s.y, s.z, s.f, s.x0, s.z0); return;
    case biome::kFungalCanopy: BuildMushroomTree(c, s.x, s.y, s.z, s.f); return;
    case biome::kDarkwoodMire:
        if (t < 90) BuildDarkOakTree(c, s.x, s.y, s.z, low, s.x0, s.z0);
        else BuildMushroomTree(c, s.x, s.y, s.z, s.f);
        return;
    case biome::kMysticOasis: BuildPalmTree(c, s.x, s.y, s.z, low); return;
    case biome::kCloudHighlands:
        BuildPineTree(c, s.x, s.y, s.z, low, false, 8 + static_cast<int>(s.f & 3u));
        return;
    case biome::kToxicBog:
        // Only the wood depends on t here; the shape comes from s.f alone.
        BuildDeadTree(c, s.x, s.y, s.z, s.f, t < 50 ? blocks::kDarkWood : blocks::kWood);
        return;
    case biome::kAshWasteland:
        if (t < 70) BuildDeadTree(c, s.x, s.y, s.z, s.f, blocks::kCharredWood);
        else BuildVolcanicVent(c, s.x, s.y, s.z, s.f);
        return;
    case biome::kPrimordialForest:
        if (t < 24) BuildGiantPrimordialTree(c, s.x, s.y, s.z, s.f, s.x0, s.z0);
        else if (t < 60) BuildGiantFern(c, s.x, s.y, s.z, s.f);
        else if (t < 92) BuildPrimordialTree(c, s.x, s.y, s.z, s.f, s.x0, s.z0);
        else BuildShrubTree(c, s.x, s.y, s.z, low, blocks::kPrimordialWood, blocks::kPrimordialLeaves, s.x0, s.z0);
        return;
    case biome::kPermafrostWastes:
        if (t < 60) BuildConeSpire(c, s.x, s.y, s.z, s.f, blocks::kStygianIce, 4, 9);
        else BuildDeadTree(c, s.x, s.y, s.z, s.f, blocks::kPineWood);
        return;
    case biome::kCrystalSpireForest:
        if (t < 55) BuildCrystalSpireCluster(c, s.x, s.y, s.z, s.f);
        else BuildBirchTree(c, s.x, s.y, s.z, s.f, s.x0, s.z0);
        return;
    case biome::kAbyssalTrench: BuildBasaltChimney(c, s.x, s.y, s.z, s.f); return;
    case biome::kShadowblight:
        if (t < 85) BuildDeadTree(c, s.x, s.y, s.z, s.f, blocks::kCharredWood);
        else BuildConeSpire(c, s.x, s.y, s.z, s.f, blocks::kVoidStone, 3, 4);
        return;
    case biome::kBlueGlacier: BuildIceSpike(c, s.x, s.y, s.z, s.f); return;
    case biome::kInfernalCore:
        BuildStonePillar(c, s.x, s.y, s.z, s.f, t < 50 ? blocks::kBasalt : blocks::kBrimstone, blocks::kAir, 3);
        return;
    case biome::kVoidTearWastes:
        BuildStonePillar(c, s.x, s.y, s.z, s.f, blocks::kVoidStone, blocks::kVoidGlow, 4);
        return;
    case biome::kThunderSpirePeaks: BuildStormSpire(c, s.x, s.y, s.z, s.f, s.x0, s.z0); return;
    case biome::kGlassDesert: BuildGlassShard(c, s.x, s.y, s.z, s.f); return;
    case biome::kWorldsEdge: BuildMonolith(c, s.x, s.y, s.z, s.f); return;
    case biome::kCelestialGlade:
        if (t < 75) BuildCelestialTree(c, s.x, s.y, s.z, s.f, s.x0, s.z0);
        else if (t < 92) BuildBirchTree(c, s.x, s.y, s.z, s.f, s.x0, s.z0);
        else BuildShrubTree(c, s.x, s.y, s.z, low, blocks::kCelestialWood, blocks::kCelestialLeaves, s.x0, s.z0);
        return;
    case biome::kPlains:
    case biome::kForest:
    case biome::kFlowerMeadow: {
        // The mix follows the base biome, not the key, so a flower meadow lying over forest gets
        // the forest shares.
        const bool forest = sample.baseBiome == biome::kForest;
        // This noise changes slowly, so birches stand together in groves instead of mixing evenly
        // with oaks. It is read at world coordinates, which keeps a grove unbroken across columns.
        const float n = SimplexNoise2D(generator, static_cast<float>(siteX) * 0.007f + 55.0f,
                                       static_cast<float>(siteZ) * 0.007f + 77.0f);
        // In a forest the shares are 11 percent great oaks, 15 branched oaks, 4 shrubs, 12 stumps
        // and 58 ordinary oaks or birches. Elsewhere they are 14 wide oaks, 12 branched oaks, 4
        // shrubs and 70 ordinary trees.
        if (forest && t < 11) {
            BuildGreatOakTree(c, s.x, s.y, s.z, s.f, s.x0, s.z0);
        } else if (!forest && t < 14) {
            BuildWideOakTree(c, s.x, s.y, s.z, low, s.x0, s.z0);
        } else if (t < 26) {
            BuildBranchedOakTree(c, s.x, s.y, s.z, s.f, s.x0, s.z0);
        } else if (t < 30) {
            if (n > 0.2f) BuildShrubTree(c, s.x, s.y, s.z, low, blocks::kBirchWood, blocks::kBirchLeaves, s.x0, s.z0);
            else BuildShrubTree(c, s.x, s.y, s.z, low, blocks::kWood, blocks::kLeaves, s.x0, s.z0);
        } else if (forest && t < 42) {
            BuildStump(c, s.x, s.y, s.z, low);
        } else if (n > 0.2f) {
            BuildBirchTree(c, s.x, s.y, s.z, s.f, s.x0, s.z0);
        } else {
            BuildOakTree(c, s.x, s.y, s.z, s.f, s.x0, s.z0);
        }
        return;
    }
    default:
        return;
    }
}

void GrowTrees(WorldGenerator& generator, ColumnView column, std::int32_t x0, std::int32_t z0,
               const ColumnScratch& scratch)
{
    const std::int32_t limit = generator.HeightLimit();
    // The margin of nine blocks on either side catches trees rooted in a neighbouring column whose
    // crowns hang into this one. A builder that reaches farther would be cut off at the border.
    const std::int32_t lowX = FirstCell(x0, -9, 5);
    const std::int32_t highX = FirstCell(x0, 41, 5);
    for (std::int32_t cz = FirstCell(z0, -9, 5); cz <= FirstCell(z0, 41, 5); ++cz) {
        for (std::int32_t cx = lowX; cx <= highX; ++cx) {
            const std::uint32_t c = CellHash(cx, cz, kTreeCellSalt);
            // The offset is 1 to 3 in a cell of 5, so sites never touch: offset 3 in one cell and
            // 1 in the next are still three blocks apart.
            const std::int32_t siteX = WrapAdd(CellOrigin(cx, 5), static_cast<std::int32_t>(c % 3u) + 1);
            const std::int32_t siteZ = WrapAdd(CellOrigin(cz, 5), static_cast<std::int32_t>((c >> 2) % 3u) + 1);
            const ColumnSample sample = SampleNear(generator, scratch, x0, z0, siteX, siteZ);
            const std::int32_t v = sample.height;
            // These two are the exceptions to the height limit of 65 below. The mangrove is also
            // exempt from the water test.
            const bool mangrove = sample.biome == biome::kMangroveBayou && v >= 62;
            const bool trench = sample.biome == biome::kAbyssalTrench && v < 52 && sample.voidness <= 0.5f;
            if (v <= 65 && !mangrove && !trench) continue;
            // Keeps 30 blocks of headroom below the height limit for the tallest kinds.
            if (v + 30 >= limit) continue;
            if (sample.water > 0.08f && !mangrove) continue;
            if (NearWell(scratch, siteX, siteZ)) continue;
            if (IsNearCavernShaft(scratch.cavernGrid.data(), kCavernGridCells, siteX, siteZ, 2.0f)) continue;
            BiomeId chosen = sample.biome;
            // Near a biome border the sites are shared out between the biome and its base biome,
            // so the forests blend instead of ending in a line. A weight of 0.65 gives 0.5 after
            // smoothing, so about half the sites take the base biome; at 0.5 or less all of them
            // do, and from 0.8 on none does.
            if (sample.biome != sample.baseBiome) {
                const float weight = Smooth01((sample.biomeWeight - 0.5f) / 0.3f);
                if (static_cast<float>(CellHash(cx, cz, kTreeEdgeSalt) % 1000u) >= weight * 1000.0f) {
                    chosen = sample.baseBiome;
                }
            }
            BiomeId key = trench ? biome::kAbyssalTrench : chosen;
            // TreeChance has no entry for the sky island biome, so the ground beneath the islands
            // grows the trees of its base biome.
            if (!trench && key == biome::kFloatingSkyIslands) key = sample.baseBiome;
            // The roll reads the hash from bit 8 and the kind below reads it from bit 18.
            if (static_cast<int>((c >> 8) % 1000u) >= TreeChance(key, sample, v)) continue;
            // Steep ground is refused by looking one block east and one south: a step of 2 passes,
            // a step of 3 does not.
            if (std::abs(GroundHeightAt(generator, scratch, x0, z0, WrapAdd(siteX, 1), siteZ) - v) > 2) continue;
            if (std::abs(GroundHeightAt(generator, scratch, x0, z0, siteX, WrapAdd(siteZ, 1)) - v) > 2) continue;
            if (IsInCity(generator, siteX, siteZ, 6) || IsNearRoad(generator, siteX, siteZ, 3.5f)) continue;
            // The shape hash uses the world position, so each column the tree touches builds the
            // same shape.
            const TreeSite site{column, WrapSub(siteX, x0), v, WrapSub(siteZ, z0),
                                HashCoordinates(siteX, 4, siteZ, kTreeShapeSalt), x0, z0};
            BuildTreeOfKey(generator, key, (c >> 18) % 100u, site, sample, siteX, siteZ);
        }
    }
}

int BushChance(BiomeId id, float n)
{
    // In thousandths, like TreeChance. The noise n thickens the growth in patches for plains, sky
    // islands, forest and autumn grove: a forest goes from 260 to 700 where n exceeds 0.15.
    switch (id) {
    case biome::kPlains:
    case biome::kFloatingSkyIslands: return n > 0.15f ? 300 : 90;
    case biome::kForest: return n > 0.15f ? 700 : 260;
    case biome::kSwamp: return 240;
    case biome::kMountains: return 70;
    case biome::kSavanna: return 50;
    case biome::kJungle: return 250;
    case biome::kFlowerMeadow: return 40;
    case biome::kAutumnGrove: return n > 0.15f ? 600 : 300;
    case biome::kPineTaiga: return 160;
    case biome::kBambooSanctuary: return 120;
    case biome::kWindySteppe: return 25;
    case biome::kDarkwoodMire: return 220;
    case biome::kCloudHighlands:
    case biome::kCrystalSpireForest: return 60;
    case biome::kPrimordialForest: return 320;
    case biome::kCelestialGlade: return 90;
    default: return 0;
    }
}

BlockId BushLeaves(const ColumnSample& sample, std::uint32_t b)
{
    switch (sample.biome) {
    case biome::kAutumnGrove: {
        static constexpr BlockId kAutumn[3] = {blocks::kMapleLeaves, blocks::kGoldenLeaves, blocks::kBushLeaves};
        // Uses the bits from 20 up, so the colour is drawn from other bits than the position of
        // the bush in its cell.
        return kAutumn[(b >> 20) % 3u];
    }
    case biome::kDarkwoodMire: return blocks::kDarkLeaves;
    case biome::kPrimordialForest: return blocks::kGiantFern;
    case biome::kCelestialGlade: return blocks::kCelestialLeaves;
    default: break;
    }
    // Biomes without leaves of their own fall back on the base biome, so one lying over savanna
    // gets acacia leaves.
    if (sample.baseBiome == biome::kSavanna) return blocks::kAcaciaLeaves;
    if (sample.baseBiome == biome::kJungle) return blocks::kJungleLeaves;
    return blocks::kBushLeaves;
}

// Whether a bush whose stem stands at local offset `local` can put a block into the column:
// one farther out is not looked at, its ground not even sampled.
bool BushReachesColumn(std::int32_t local)
{
    // A stem at -kBushSpreadBlocks just reaches offset 0, and one at 31 + kBushSpreadBlocks just
    // reaches 31. If BuildBush spreads wider, the constant has to grow with it, or bushes get cut
    // at column borders.
    return local >= -kBushSpreadBlocks && local < kColumnEdge + kBushSpreadBlocks;
}

void GrowBushes(WorldGenerator& generator, ColumnView column, std::int32_t x0, std::int32_t z0,
                const ColumnScratch& scratch)
{
    const std::int32_t limit = generator.HeightLimit();
    const std::int32_t lowX = FirstCell(x0, -3, 4);
    const std::int32_t highX = FirstCell(x0, 35, 4);
    for (std::int32_t cz = FirstCell(z0, -3, 4); cz <= FirstCell(z0, 35, 4); ++cz) {
        for (std::int32_t cx = lowX; cx <= highX; ++cx) {
            const std::uint32_t b = CellHash(cx, cz, kBushCellSalt);
            // Unlike trees, a bush may stand anywhere in its cell of 4, so bushes of neighbouring
            // cells can grow together.
            const std::int32_t siteX = WrapAdd(CellOrigin(cx, 4), static_cast<std::int32_t>(b & 3u));
            const std::int32_t siteZ = WrapAdd(CellOrigin(cz, 4), static_cast<std::int32_t>((b >> 3) & 3u));
            if (!BushReachesColumn(WrapSub(siteX, x0)) || !BushReachesColumn(WrapSub(siteZ, z0))) continue;
            if (IsNearCavernShaft(scratch.cavernGrid.data(), kCavernGridCells, siteX, siteZ, 1.0f)) continue;
            const ColumnSample sample = SampleNear(generator, scratch, x0, z0, siteX, siteZ);
            // Bushes stop at the snow line itself, and they need just 8 blocks of headroom.
            if (sample.water > 0.08f || sample.height <= 65 || sample.height >= sample.snowLine ||
                sample.height + 8 >= limit) {
                continue;
            }
            const float n = SimplexNoise2D(generator, static_cast<float>(siteX) * 0.021f - 611.0f,
                                           static_cast<float>(siteZ) * 0.021f + 233.0f);
            // The biome is taken as sampled, without the blending towards the base biome that the
            // trees get.
            if (static_cast<int>((b >> 8) % 1000u) >= BushChance(sample.biome, n)) continue;
            // Only the step to the east is tested, so a bush can stand where a tree would be
            // refused for the slope to the south.
            if (std::abs(GroundHeightAt(generator, scratch, x0, z0, WrapAdd(siteX, 1), siteZ) - sample.height) > 2) {
                continue;
            }
            if (IsInCity(generator, siteX, siteZ, 6) || IsNearRoad(generator, siteX, siteZ, 3.5f)) continue;
            BuildBush(column, WrapSub(siteX, x0), sample.height, WrapSub(siteZ, z0),
                      HashCoordinates(siteX, 5, siteZ, kBushShapeSalt), x0, z0, BushLeaves(sample, b));
        }
    }
}

// One row for each biome that has islands; SkyIslandAt finds the row by biome, and a biome without
// one has none. Rows topped with grass or pale grass also get plants.
constexpr SkyIslandEntry kSkyIslands[] = {
    {biome::kCloudHighlands, 0.018f, 0.30f, 166.0f, 6.0f, 10.0f, 55.0f, blocks::kGrass, blocks::kDirt,
     blocks::kStone, blocks::kAerolite, 4},
    {biome::kFloatingSkyIslands, 0.010f, 0.18f, 130.0f, 14.0f, 16.0f, 95.0f, blocks::kGrass, blocks::kDirt,
     blocks::kStone, blocks::kPureGraviton, 3},
    {biome::kVoidTearWastes, 0.035f, 0.42f, 108.0f, 10.0f, 6.0f, 40.0f, blocks::kVoidStone, blocks::kVoidStone,
     blocks::kVoidStone, blocks::kVoidMatter, 2},
    {biome::kWorldsEdge, 0.022f, 0.30f, 118.0f, 22.0f, 10.0f, 60.0f, blocks::kPaleGrass, blocks::kVoidStone,
     blocks::kVoidStone, blocks::kSolarPrism, 2},
};

void BuildSkyIslands(const WorldGenerator& generator, ColumnView column, std::int32_t x0, std::int32_t z0,
                     const ColumnScratch& scratch)
{
    for (int z = 0; z < kColumnEdge; ++z) {
        for (int x = 0; x < kColumnEdge; ++x) {
            const std::int32_t wx = WrapAdd(x0, x);
            const std::int32_t wz = WrapAdd(z0, z);
            std::int32_t bottom = 0;
            std::int32_t top = 0;
            const SkyIslandEntry* entry = SkyIslandAt(generator, scratch.SampleAt(x, z), wx, wz, bottom, top);
            if (entry == nullptr) continue;
            // From the top down: one top block, two near-top blocks, then body. With top 140 those
            // are 140, then 139 and 138, and ore can appear from 137 down.
            for (std::int32_t y = bottom; y <= top; ++y) {
                BlockId block = entry->bodyBlock;
                if (y == top) {
                    block = entry->topBlock;
                } else if (y >= top - 2) {
                    // Ore is rolled for each body block on its own, so it lies scattered and not
                    // in veins.
                    block = entry->nearTopBlock;
                } else if (HashCoordinates(wx, y, wz, kIslandOreSalt) % 100u < entry->orePercent) {
                    block = entry->oreBlock;
                }
                SetColumnBlock(column, x, y, z, block);
            }
            // Only grassy tops carry plants.
            if (entry->topBlock != blocks::kGrass && entry->topBlock != blocks::kPaleGrass) continue;
            // Hashing the world position and the top height gives the same plant whenever this
            // column is built again.
            const std::uint32_t e = MixHash(static_cast<std::uint32_t>(top) * 0xD8163841u ^
                                            static_cast<std::uint32_t>(wx) * 0x8DA6B343u ^
                                            static_cast<std::uint32_t>(wz) * 0xCB1AB31Fu ^ 0x7ADC06D5u);
            const std::uint32_t k = e % 100u;
            // 30 percent of the blocks get tall grass and the next 4 percent a flower. On floating
            // sky islands about half of the flowers are yellow; elsewhere they are white.
            if (k < 30) {
                SetColumnBlock(column, x, top + 1, z, blocks::kTallGrass);
            } else if (k < 34) {
                const bool yellow = entry->biome == biome::kFloatingSkyIslands && ((e >> 8) & 1u) != 0;
                SetColumnBlock(column, x, top + 1, z, yellow ? blocks::kFlowerYellow : blocks::kFlowerWhite);
            }
        }
    }
}

void GrowSkyIslandTrees(const WorldGenerator& generator, ColumnView column, std::int32_t x0, std::int32_t z0,
                        const ColumnScratch& scratch)
{
    const std::int32_t limit = generator.HeightLimit();
    const std::int32_t lowX = FirstCell(x0, -5, 6);
    const std::int32_t highX = FirstCell(x0, 37, 6);
    for (std::int32_t cz = FirstCell(z0, -5, 6); cz <= FirstCell(z0, 37, 6); ++cz) {
        for (std::int32_t cx = lowX; cx <= highX; ++cx) {
            const std::uint32_t h = HashCoordinates(cx, 9, cz, kIslandTreeSalt);
            // About a third of the cells go on; this roll comes first, so the rest are never
            // sampled.
            if (h % 100u >= 34) continue;
            const std::int32_t siteX = WrapAdd(CellOrigin(cx, 6), static_cast<std::int32_t>((h >> 8) & 3u) + 1);
            const std::int32_t siteZ = WrapAdd(CellOrigin(cz, 6), static_cast<std::int32_t>((h >> 12) & 3u) + 1);
            const ColumnSample sample = SampleNear(generator, scratch, x0, z0, siteX, siteZ);
            // The other island biomes get their islands but no trees.
            if (sample.biome != biome::kFloatingSkyIslands) continue;
            std::int32_t bottom = 0;
            std::int32_t top = 0;
            if (SkyIslandAt(generator, sample, siteX, siteZ, bottom, top) == nullptr) continue;
            // The island must be at least 4 thicker than nothing at the site, counted from bottom
            // to top, and leave 14 blocks for the tree.
            if (top - bottom < 4 || top + 14 >= limit) continue;
            // Each point two blocks away must also lie on an island, with its top at most one
            // block higher or lower. That keeps trunks off the rims, where the island is thin and
            // falls away.
            static constexpr DirectionStep kProbes[4] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
            bool level = true;
            for (const DirectionStep& probe : kProbes) {
                const std::int32_t px = WrapAdd(siteX, probe.dx);
                const std::int32_t pz = WrapAdd(siteZ, probe.dz);
                std::int32_t probeBottom = 0;
                std::int32_t probeTop = 0;
                if (SkyIslandAt(generator, SampleNear(generator, scratch, x0, z0, px, pz), px, pz, probeBottom,
                                probeTop) == nullptr ||
                    std::abs(probeTop - top) > 1) {
                    level = false;
                    break;
                }
            }
            if (!level) continue;
            const std::uint32_t f = HashCoordinates(siteX, 4, siteZ, kTreeShapeSalt);
            // 60 percent oaks and 40 percent birches, rolled on the bits from 20 up.
            if ((h >> 20) % 100u >= 60) {
                BuildBirchTree(column, WrapSub(siteX, x0), top, WrapSub(siteZ, z0), f, x0, z0);
            } else {
                BuildOakTree(column, WrapSub(siteX, x0), top, WrapSub(siteZ, z0), f, x0, z0);
            }
        }
    }
}

// The ground height of the last block column asked for, sampled again only for a new one.
struct GroundReader {
    // The reader only borrows the generator and the scratch, so it must not outlive either.
    const WorldGenerator& generator;
    const ColumnScratch& scratch;
    std::int32_t x0;
    std::int32_t z0;
    std::int32_t lastX = std::numeric_limits<std::int32_t>::min();
    std::int32_t lastZ = std::numeric_limits<std::int32_t>::min();
    std::int32_t height = 0;

    std::int32_t At(std::int32_t x, std::int32_t z)
    {
        // Consecutive steps along a rib often round to the same block column, so remembering one
        // position already spares many lookups.
        if (x != lastX || z != lastZ) {
            height = GroundHeightAt(generator, scratch, x0, z0, x, z);
            lastX = x;
            lastZ = z;
        }
        return height;
    }
};

// Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3, and shapes built with opposite signs
// mirror each other exactly.
inline std::int32_t RoundHalfAway(float v) { return static_cast<std::int32_t>(std::lround(v)); }

// A bone cell at world (x, z).
inline void PutBone(ColumnView column, std::int32_t x0, std::int32_t z0, std::int32_t x, std::int32_t y,
                    std::int32_t z, BlockId block = blocks::kBone)
{
    SetColumnBlock(column, WrapSub(x, x0), y, WrapSub(z, z0), block);
}

void BuildGiantBones(ColumnView column, std::int32_t x0, std::int32_t z0, std::int32_t siteX, std::int32_t siteZ,
                     std::uint32_t e, GroundReader& ground)
{
    // Everything is placed relative to the ground at the site, so each column that draws a part
    // has to start from the same site and hash.
    const std::int32_t u = ground.At(siteX, siteZ);
    // One hash in three gives a tusk, the others a skeleton.
    if (e % 3u == 0) {
        // A tusk curving up out of the ground.
        const int n = 16 + static_cast<int>((e >> 3) % 10u);
        // A full turn in steps of a hundredth of a radian, from 0 to 6.27.
        const float heading = static_cast<float>((e >> 8) % 628u) * 0.01f;
        for (int i = 0; i <= n; ++i) {
            const float along = static_cast<float>(i) / static_cast<float>(n);
            // The reach grows with the square of the way along while the height follows a sine, so
            // the tusk rises steeply and then bends outward. With n 20 the tip is 11 blocks out
            // and 15 above the ground.
            const float reach = along * along * static_cast<float>(n) * 0.55f;
            const std::int32_t cx = WrapAdd(siteX, RoundHalfAway(reach * std::cos(heading)));
            const std::int32_t cz = WrapAdd(siteZ, RoundHalfAway(reach * std::sin(heading)));
            // The first 35 percent is drawn as cubes of 3 blocks a side, the rest as single
            // blocks. At the root the cube spans u - 3 to u - 1, so it sits in the ground.
            const bool thick = along < 0.35f;
            const std::int32_t base =
                RoundHalfAway(std::sin(1.35f * along) * static_cast<float>(n) * 0.85f) + u - 2 - (thick ? 1 : 0);
            const int spread = thick ? 1 : 0;
            for (std::int32_t y = base; y <= base + (thick ? 2 : 0); ++y) {
                for (int dz = -spread; dz <= spread; ++dz) {
                    for (int dx = -spread; dx <= spread; ++dx) {
                        PutBone(column, x0, z0, WrapAdd(cx, dx), y, WrapAdd(cz, dz));
                    }
                }
            }
        }
        return;
    }
    // A skeleton: an arched spine with ribs and a skull at its end.
    const int length = 7 + static_cast<int>((e >> 4) % 5u);
    const std::int32_t crest = u + 6 + static_cast<std::int32_t>((e >> 9) % 3u);
    const bool alongX = ((e >> 2) & 1u) != 0;
    // Divides the squared distance from the middle, so that the spine sags by 2 or 3 blocks at its
    // ends. With length 10 it is 31, and 100 / 31 lowers the ends by 3.
    const int arch = 3 * length + 1;
    // Turns a position along and across the spine into world coordinates, so the code below serves
    // both directions.
    const auto cellAt = [&](int along, int across, std::int32_t& x, std::int32_t& z) {
        x = alongX ? WrapAdd(siteX, along) : WrapAdd(siteX, across);
        z = alongX ? WrapAdd(siteZ, across) : WrapAdd(siteZ, along);
    };
    for (int i = -length; i <= length; ++i) {
        const std::int32_t y = crest - (i * i) / arch;
        std::int32_t sx = 0;
        std::int32_t sz = 0;
        cellAt(i, 0, sx, sz);
        PutBone(column, x0, z0, sx, y, sz);
        // Every second spine block gets a knob on top and may carry ribs.
        if (i % 2 != 0) continue;
        PutBone(column, x0, z0, sx, y + 1, sz);
        // The ends carry no ribs. With length 10 they sit at the even i from -6 to 6, which makes
        // seven pairs.
        if (i <= 2 - length || i >= length - 2) continue;
        for (int side = -1; side <= 1; side += 2) {
            for (int k = 0; k <= 28; ++k) {
                // 28 steps of this angle make half a turn, so a rib swings out from the spine,
                // down and back in. At i 0 it bulges 5 blocks and could drop 9; ribs nearer the
                // ends bulge less.
                const float angle = static_cast<float>(k) * 0.11219965f;
                const int offset = RoundHalfAway(std::sin(angle) * (5.0f - static_cast<float>(std::abs(i)) * 0.18f));
                const std::int32_t drop = RoundHalfAway((1.0f - std::cos(angle)) * 4.5f);
                std::int32_t rx = 0;
                std::int32_t rz = 0;
                cellAt(i, side * offset, rx, rz);
                // A rib may sink one block into the ground and ends there. On level ground with
                // the crest at u + 6, the middle rib stops after a drop of 7.
                if (y - drop < ground.At(rx, rz) - 1) break;
                PutBone(column, x0, z0, rx, y - drop, rz);
            }
        }
    }
    std::int32_t skullX = 0;
    std::int32_t skullZ = 0;
    // The skull is 3 blocks wide, so a centre two beyond the spine's end makes it touch the last
    // spine block without covering it.
    cellAt(length + 2, 0, skullX, skullZ);
    const std::int32_t skullY = crest - (length * length) / arch;
    for (std::int32_t y = skullY - 2; y <= skullY + 1; ++y) {
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                PutBone(column, x0, z0, WrapAdd(skullX, dx), y, WrapAdd(skullZ, dz));
            }
        }
    }
    // The eyes face away from the spine.
    if (alongX) {
        // Written after the skull, since the air has to replace bone already placed.
        PutBone(column, x0, z0, WrapAdd(skullX, 1), skullY, WrapAdd(skullZ, -1), blocks::kAir);
        PutBone(column, x0, z0, WrapAdd(skullX, 1), skullY, WrapAdd(skullZ, 1), blocks::kAir);
    } else {
        PutBone(column, x0, z0, WrapAdd(skullX, -1), skullY, WrapAdd(skullZ, 1), blocks::kAir);
        PutBone(column, x0, z0, WrapAdd(skullX, 1), skullY, WrapAdd(skullZ, 1), blocks::kAir);
    }
}

void PlaceGiantBones(WorldGenerator& generator, ColumnView column, std::int32_t x0, std::int32_t z0,
                     const ColumnScratch& scratch)
{
    // Sites count up to 20 blocks outside the column, which gives a window of 20 + 32 + 20 = 72.
    // The farthest part is the skull of the longest skeleton, 14 blocks from its site, so longer
    // bones would need a larger margin.
    const std::int64_t lowX = static_cast<std::int64_t>(x0) - 20;
    const std::int64_t lowZ = static_cast<std::int64_t>(z0) - 20;
    for (std::int32_t cz = FirstCell(z0, -20, 48); cz <= FirstCell(z0, 52, 48); ++cz) {
        for (std::int32_t cx = FirstCell(x0, -20, 48); cx <= FirstCell(x0, 52, 48); ++cx) {
            const std::uint32_t a = CellHash(cx, cz, kBoneCellSalt);
            // The site keeps 12 blocks from the cell's edges, at offsets 12 to 35, so two sites
            // are never closer than 25 blocks along the axis between their cells.
            const std::int64_t siteX = static_cast<std::int64_t>(cx) * 48 + 12 + (a >> 8) % 24u;
            const std::int64_t siteZ = static_cast<std::int64_t>(cz) * 48 + 12 + (a >> 16) % 24u;
            // The cells are coarse and hold many sites too far off to matter; those are dropped
            // before sampling.
            if (siteX < lowX || siteX > lowX + 72 || siteZ < lowZ || siteZ > lowZ + 72) continue;
            const std::int32_t sx = static_cast<std::int32_t>(siteX);
            const std::int32_t sz = static_cast<std::int32_t>(siteZ);
            const ColumnSample sample = SampleNear(generator, scratch, x0, z0, sx, sz);
            const std::uint32_t chance = sample.biome == biome::kTitansGraveyard ? 55u
                                         : sample.biome == biome::kAshWasteland ? 14u
                                                                                : 0u;
            // A chance of 0 rejects every roll, which limits bones to the two biomes named above.
            // The weight of at least 0.6 also keeps them off weak biome borders.
            if (a % 100u >= chance || sample.biomeWeight < 0.6f || sample.height <= 65 || sample.water > 0.08f) {
                continue;
            }
            if (IsInCity(generator, sx, sz, 12)) continue;
            // A fresh reader for each site, bound to this column's origin and samples.
            GroundReader ground{generator, scratch, x0, z0};
            BuildGiantBones(column, x0, z0, sx, sz, HashCoordinates(cx, 14, cz, kBoneShapeSalt), ground);
        }
    }
}

}  // namespace

std::int32_t GroundHeightAt(const WorldGenerator& generator, const ColumnScratch& scratch, std::int32_t x0,
                            std::int32_t z0, std::int32_t x, std::int32_t z)
{
    const std::int32_t lx = WrapSub(x, x0);
    const std::int32_t lz = WrapSub(z, z0);
    // The scratch holds a border of one block around the column, offsets -1 to 32, so a slope test
    // on the last row needs no new sample. Positions farther out are sampled from the generator.
    // The scratch has to be filled for this same x0 and z0, or heights of another place come back.
    if (lx >= -1 && lx <= kColumnEdge && lz >= -1 && lz <= kColumnEdge) return scratch.SampleAt(lx, lz).height;
    return generator.SampleColumn(x, z).height;
}

ColumnSample SampleNear(const WorldGenerator& generator, const ColumnScratch& scratch, std::int32_t x0,
                        std::int32_t z0, std::int32_t x, std::int32_t z)
{
    const std::int32_t lx = WrapSub(x, x0);
    const std::int32_t lz = WrapSub(z, z0);
    // The same range as GroundHeightAt, but with the whole sample, returned as a copy that the
    // caller may keep.
    if (lx >= -1 && lx <= kColumnEdge && lz >= -1 && lz <= kColumnEdge) return scratch.SampleAt(lx, lz);
    return generator.SampleColumn(x, z);
}

const SkyIslandEntry* SkyIslandAt(const WorldGenerator& generator, const ColumnSample& sample, std::int32_t x,
                                  std::int32_t z, std::int32_t& bottom, std::int32_t& top)
{
    // The result is null where there is no island. Callers must read bottom and top only on a
    // non-null result: some exits leave them untouched, while the ground test further down leaves
    // them set.
    const SkyIslandEntry* entry = nullptr;
    for (const SkyIslandEntry& candidate : kSkyIslands) {
        if (candidate.biome == sample.biome) entry = &candidate;
    }
    if (entry == nullptr) return nullptr;
    // Fades the noise out towards the biome border. At a weight of 0.5 or less g becomes 0, which
    // is under each threshold in the table, so no island crosses into another biome at full size.
    const float weight = Smooth01((sample.biomeWeight - 0.5f) / 0.3f);
    const float fx = static_cast<float>(x);
    const float fz = static_cast<float>(z);
    const float g = FractalNoise2D(generator, entry->frequency * fx + 4401.0f, entry->frequency * fz - 1301.0f, 2,
                                   2.0f, 0.5f) *
                    weight;
    if (g <= entry->threshold) return nullptr;
    const float scale = entry->biome == biome::kCloudHighlands ? 0.006f : 0.004f;
    const float middle = SimplexNoise2D(generator, fx * scale, fz * scale) * entry->baseAmplitude + entry->baseHeight;
    // How far the noise exceeds the threshold: near 0 at the rim, where top and bottom meet, and
    // larger inside, which makes a lens. With middle 130, rise 0.1, topGain 16 and bottomGain 95,
    // the top is 131 and the bottom 120.
    const float rise = g - entry->threshold;
    top = static_cast<std::int32_t>(rise * entry->topGain + middle);
    bottom = static_cast<std::int32_t>(middle - rise * entry->bottomGain);
    // An island needs at least 5 blocks between the ground height and its bottom; over higher
    // ground it is left out instead of merging with the hill.
    if (sample.height + 4 >= bottom) return nullptr;
    const std::int32_t ceiling = generator.lowHeight ? 189 : 317;
    // Only the top is capped, so a high island is cut flat there.
    top = std::min(top, ceiling);
    return entry;
}

void GrowVegetation(WorldGenerator& generator, ColumnView column, std::int32_t x0, std::int32_t z0,
                    ColumnScratch& scratch)
{
    // Needed even when villages are off, as it also empties the well list that the tree pass
    // reads.
    GatherWells(generator, x0, z0, scratch);
    GrowTrees(generator, column, x0, z0, scratch);
    GrowBushes(generator, column, x0, z0, scratch);
    BuildSkyIslands(generator, column, x0, z0, scratch);
    // Comes after the islands, so the trunks are built on top blocks that are already in place.
    GrowSkyIslandTrees(generator, column, x0, z0, scratch);
    PlaceGiantBones(generator, column, x0, z0, scratch);
}
