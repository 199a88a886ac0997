/*
 * Stamps tiny models into hand-built flat columns and compares single blocks with positions worked
 * out by hand. A GroundColumn supplies the terrain and the matching surface heights, Place turns a
 * model into a placement, and StampStructure writes that placement into the column. The ground has
 * to be built first, because its constructor also resets the thread's generation state. Where
 * nothing may change, fingerprints taken before and after the call are compared instead of blocks.
 * The last test uses the same ground for furniture footprints, without the stamper.
 */
#include "worldgen/structure_stamper.h"

#include <gtest/gtest.h>

#include <array>

#include "column_fixture.h"
#include "settlement_fixture.h"
#include "worldgen/city_plans.h"
#include "worldgen/structure_passes.h"

namespace {

constexpr std::int32_t kNatural = 70;

// Flat terrain: stone from y 0 to height - 1 and grass at height itself, so height is the y of the
// top solid block. The surface array must hold that same number, since the stamper gets it
// alongside the blocks. The guard is declared first, so it is constructed before the body
// overwrites threadGeneration and destroyed after the other members.
struct GroundColumn {
    GenerationStateGuard guard;
    TestColumn column;
    std::array<std::int32_t, 32 * 32> surface{};

    explicit GroundColumn(std::int32_t height = kNatural)
    {
        // Assigning a fresh state replaces every field, so heightLimit has to be set after it, not
        // before.
        threadGeneration = GenerationThreadState{};
        threadGeneration.heightLimit = kHeightLimit;
        surface.fill(height);
        for (int z = 0; z < 32; ++z)
            for (int x = 0; x < 32; ++x) {
                for (std::int32_t y = 0; y < height; ++y) SetColumnBlock(column.Origin(), x, y, z, blocks::kStone);
                SetColumnBlock(column.Origin(), x, height, z, blocks::kGrass);
            }
    }
};

// A 3 x 4 x 2 model whose every cell tells its place: block 100 + mx + 3 * row + 12 * mz.
StructureDefinition NumberedModel()
{
    StructureDefinition d = MakeDefinition("numbered", 3, 4, 2);
    d.floorY = 1;
    // mx runs fastest, then row, then mz, so a voxel's index is its number minus 100. Cell (2, row
    // 1, 1) is 2 + 3 + 12 = 17, block 117; the largest, 123, still fits a byte.
    for (std::int32_t mz = 0; mz < 2; ++mz)
        for (std::int32_t row = 0; row < 4; ++row)
            for (std::int32_t mx = 0; mx < 3; ++mx) d.voxels.push_back(static_cast<std::uint8_t>(100 + mx + 3 * row + 12 * mz));
    return d;
}

// Keeps a pointer to d, so the definition must outlive the placement; do not pass a temporary.
// Width and depth are filled in for the given rotation, which lets tests find the footprint's edge
// from p.width.
StructurePlacement Place(const StructureDefinition& d, std::int32_t x0, std::int32_t z0, std::int32_t y,
                         std::uint8_t rotation, std::uint64_t key = 5)
{
    StructurePlacement p;
    p.definition = &d;
    p.x0 = x0;
    p.z0 = z0;
    FootprintSize(d, rotation, p.width, p.depth);
    p.y = y;
    p.rotation = rotation;
    p.key = key;
    return p;
}

TEST(StructureStamper, EachRotationPutsTheModelCornersWhereTheTurnSays)
{
    // Footprint-local corner (0, 0) shows model cell (mx, mz) of the stamper's turn table.
    struct Case {
        std::uint8_t rotation;
        std::int32_t cornerMx, cornerMz;
    };
    // At floor row 1 the four corners read 103, 115, 117 and 105. All differ, so swapping turns 1
    // and 3 would fail.
    const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 2, 1}, {3, 2, 0}};
    WorldGenerator generator(3);
    generator.lowHeight = false;
    const StructureDefinition d = NumberedModel();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rotation));
        GroundColumn ground;
        const StructurePlacement p = Place(d, 10, 10, kNatural + 1, c.rotation);
        StampStructure(generator, p, 0, 0, ground.column.Origin(), ground.surface.data());
        // Row 1 (floorY) stands at the placement's y.
        EXPECT_EQ(ground.column.At(10, kNatural + 1, 10), 100 + c.cornerMx + 3 * 1 + 12 * c.cornerMz);
        // Row 0 lies one below the placement's y, at 70, and replaces the natural grass there.
        EXPECT_EQ(ground.column.At(10, kNatural, 10), 100 + c.cornerMx + 12 * c.cornerMz);
        // Every footprint cell holds a model block; the margin is ground raised to
        // 71 + (70 - 71) * 1 / 5 = 71, with nothing on it.
        for (std::int32_t lz = 0; lz < p.depth; ++lz)
            for (std::int32_t lx = 0; lx < p.width; ++lx) EXPECT_GE(ground.column.At(10 + lx, kNatural + 3, 10 + lz), 100);
        EXPECT_EQ(ground.column.At(10 + p.width, kNatural + 1, 10), blocks::kGrass);
        EXPECT_EQ(ground.column.At(10 + p.width, kNatural, 10), blocks::kDirt);
        EXPECT_EQ(ground.column.At(10 + p.width, kNatural + 2, 10), blocks::kAir);
    }
}

TEST(StructureStamper, DoorMarkersKeepTheGroundOfVillageHousesOnly)
{
    WorldGenerator generator(3);
    generator.lowHeight = false;
    StructureDefinition d = MakeDefinition("puerta", 1, 3, 1);
    d.floorY = 1;
    d.voxels = {kStructureVoxelDoorMarker, kStructureVoxelDoorMarker, kStructureVoxelDoorMarker};
    for (const bool city : {false, true}) {
        SCOPED_TRACE(city);
        GroundColumn ground;
        // Stand the floor row one below the natural top, so its row 0 and 1 hold terrain.
        const StructurePlacement p = Place(d, 5, 5, kNatural, 0, city ? kCityKeyBit | 3 : 3);
        StampStructure(generator, p, 0, 0, ground.column.Origin(), ground.surface.data());
        // With floorY 1 and y 70 the three markers fall at 69, 70 and 71. A village house leaves
        // the stone and grass of the first two, while a city building clears them to air.
        EXPECT_EQ(ground.column.At(5, kNatural - 1, 5), city ? blocks::kAir : blocks::kStone);
        EXPECT_EQ(ground.column.At(5, kNatural, 5), city ? blocks::kAir : blocks::kGrass);
        EXPECT_EQ(ground.column.At(5, kNatural + 1, 5), blocks::kAir);
    }
}

TEST(StructureStamper, MarginBlendsFourBlocksOutAndCityBuildingsLeaveItAlone)
{
    WorldGenerator generator(3);
    generator.lowHeight = false;
    const StructureDefinition d = NumberedModel();
    {
        // Footprint ending four blocks west of the column: its edge cells blend, to level
        // 80 + (70 - 80) * 4 / 5 = 72.
        GroundColumn ground;
        // The model is 3 wide and covers x -6 to -4, so x 0 is the fourth block out and x 1 the
        // fifth, which keeps its grass at 70.
        const StructurePlacement p = Place(d, -6, 10, kNatural + 10, 0);
        StampStructure(generator, p, 0, 0, ground.column.Origin(), ground.surface.data());
        EXPECT_EQ(ground.column.At(0, kNatural + 2, 10), blocks::kGrass);
        EXPECT_EQ(ground.column.At(0, kNatural + 1, 10), blocks::kDirt);
        EXPECT_EQ(ground.column.At(0, kNatural + 3, 10), blocks::kAir);
        EXPECT_EQ(ground.column.At(1, kNatural, 10), blocks::kGrass);
    }
    for (const std::uint64_t key : {std::uint64_t{3}, kCityKeyBit | 3}) {
        // Five blocks west: nothing at all; a city building's margin stays too.
        GroundColumn ground;
        const std::uint64_t before = ground.column.Fingerprint();
        const bool city = key != 3;
        // The village footprint covers x -7 to -5, leaving x 0 five blocks out. The city one
        // covers -4 to -2, only two blocks away, so distance alone cannot explain its untouched
        // margin.
        const StructurePlacement p = Place(d, city ? -4 : -7, 10, kNatural + 10, 0, key);
        StampStructure(generator, p, 0, 0, ground.column.Origin(), ground.surface.data());
        EXPECT_EQ(ground.column.Fingerprint(), before) << city;
    }
}

TEST(StructureStamper, ShoreHutOverWaterStandsOnPosts)
{
    WorldGenerator generator(3);
    generator.lowHeight = false;
    StructureDefinition d = MakeDefinition("fishing_hut", 1, 5, 1);
    d.shore = true;
    d.floorY = 3;
    // One voxel per row from the bottom: the wood of row 0 is what the posts continue downwards,
    // and the planks of row 3 are the floor at y 66.
    d.voxels = {blocks::kPineWood, 0, 0, blocks::kPlanks, 0};
    GroundColumn ground(50);  // sea floor at 50
    const StructurePlacement p = Place(d, 4, 4, 66, 0);
    StampStructure(generator, p, 0, 0, ground.column.Origin(), ground.surface.data());
    // Row 0 sits at 66 - 3 = 63; posts from the floor + 1 to 62.
    EXPECT_EQ(ground.column.At(4, 50, 4), blocks::kGrass);
    // Posts fill 51 to 62 and the model's own row 0 fills 63, so the wood has no gap between sea
    // floor and hut.
    for (std::int32_t y = 51; y <= 63; ++y) EXPECT_EQ(ground.column.At(4, y, 4), blocks::kPineWood) << y;
    EXPECT_EQ(ground.column.At(4, 66, 4), blocks::kPlanks);
    EXPECT_EQ(ground.column.At(5, 51, 4), blocks::kAir);
}

TEST(StructureStamper, FurnitureFootprintTurnsWithItsFacing)
{
    GroundColumn ground;
    FurniturePlacement piece;
    piece.x = 40;
    piece.y = kNatural + 1;
    piece.z = 45;
    piece.facing = 1;
    piece.width = 2;
    const std::uint64_t before = ground.column.Fingerprint();
    // The piece lies in the column at (32, 32): local (8, 13) and the cell north of it.
    TestColumn& c = ground.column;
    ReserveFurnitureFootprint(piece, 32, 32, c.Origin());
    EXPECT_EQ(c.At(8, kNatural + 1, 13), blocks::kFurniture);
    EXPECT_EQ(c.At(8, kNatural + 1, 12), blocks::kFurniture);
    EXPECT_EQ(c.At(9, kNatural + 1, 13), blocks::kAir);
    EXPECT_NE(c.Fingerprint(), before);
    GroundColumn other;
    const std::uint64_t otherBefore = other.column.Fingerprint();
    // The piece's x of 40 lies outside this column's 0 to 31, so the call must write nothing.
    ReserveFurnitureFootprint(piece, 0, 0, other.column.Origin());
    EXPECT_EQ(other.column.Fingerprint(), otherBefore);
}

}  // namespace
