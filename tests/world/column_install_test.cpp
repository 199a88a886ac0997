#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "world/world.h"
#include "world_fixture.h"

namespace {

// Ground to y 64 with a cave of air filling slot 8 (y -192..-161), a lantern floating at
// y 140 (slot 18) and nothing but air in slots 17, 19 and 20..23.
BlockId GroundWithCave(std::int32_t x, std::int32_t y, std::int32_t z)
{
    if (x == 5 && y == 140 && z == 5) return blocks::kLantern;
    if (y >= -192 && y < -160) return blocks::kAir;
    if (y < 64) return blocks::kStone;
    return y == 64 ? blocks::kGrass : blocks::kAir;
}

ColumnSections Generated(std::int32_t cx, std::int32_t cz, std::uint32_t mask)
{
    auto made = world_testing::NewSections(cx, cz, mask);
    world_testing::FakeColumnSource source;
    source.fill = GroundWithCave;
    source.GenerateColumn(cx, cz, world_testing::Pointers(made));
    ColumnSections sections;
    for (int s = 0; s < kColumnSlotCount; ++s) sections[s] = std::move(made[s]);
    return sections;
}

enum class Handed { kWithAirSections, kWithoutAirSections };

struct InstallCase {
    const char* name;
    std::vector<Vector3i> placed;  // cells edited to planks before the column comes
    std::vector<Vector3i> dug;     // cells edited to air before the column comes
    bool openDoor = false;         // an open door with its origin at (9, 170, 9), slot 19
    bool deepCentre = false;       // after the install the player goes down to slot 8
};

void Prepare(World& world, const InstallCase& c)
{
    world.light.blockLightEnabled = 1;
    world.streaming.centreCx = 0;
    world.streaming.centreCz = 0;
    world.streaming.centreSection = 16;
    for (const Vector3i& cell : c.placed) world.SetBlock(cell.x, cell.y, cell.z, blocks::kPlanks, BlockEditCause::kHand);
    for (const Vector3i& cell : c.dug) world.SetBlock(cell.x, cell.y, cell.z, blocks::kAir, BlockEditCause::kHand);
    if (c.openDoor) {
        PlacedFurniture door;
        door.x = 9;
        door.y = 170;
        door.z = 9;
        ASSERT_TRUE(world.marks.pieceStore.Place(door));
        world.marks.pieceStore.openPieces.insert(MakeBlockPosKey(9, 170, 9));
    }
}

// Installs column (0, 0) as the workers hand it, with its all-air sections or without them.
void Install(World& world, std::uint32_t mask, Handed handed)
{
    ColumnSections sections = Generated(0, 0, mask);
    const std::uint32_t airSlots = handed == Handed::kWithoutAirSections ? DropAllAirSections(sections) : 0;
    world.InstallGeneratedColumn(0, 0, sections, ColumnMeshing::kQueued, airSlots);
}

void InstallAsTheCaseSays(World& world, const InstallCase& c, Handed handed)
{
    Prepare(world, c);
    Install(world, world.SectionsToGenerate(ColumnKey(0, 0)), handed);
    if (c.deepCentre) {
        world.streaming.centreSection = 8;
        Install(world, world.SectionsToGenerate(ColumnKey(0, 0)), handed);
    }
}

// A column generated with all-air slots left out installs as the one handed with them: the
// same slots ready, the same sections, blocks, sky heights, light, saved edits and meshing.
TEST(ColumnInstall, AColumnWithoutItsAllAirSectionsInstallsAsOneWithThem)
{
    const std::vector<InstallCase> cases = {
        {"plain ground", {}, {}},
        {"a block placed in an all-air slot", {{3, 200, 3}, {31, 223, 31}}, {}},
        {"air dug into an all-air slot", {}, {{3, 200, 3}}},
        {"an open door in an all-air slot", {}, {}, true},
        {"a loaded column gains an all-air slot", {}, {}, false, true},
        {"a loaded column gains an all-air slot with a block placed in it", {{4, -180, 4}}, {}, false, true},
    };
    // Cells round the dropped slots' borders, the lantern and the edits.
    const std::vector<Vector3i> cells = {
        {0, 127, 0},  {0, 128, 0},  {5, 139, 5},  {5, 140, 5},  {6, 140, 5},   {5, 159, 5},  {5, 160, 5},
        {3, 199, 3},  {3, 200, 3},  {3, 201, 3},  {31, 223, 31}, {31, 224, 31}, {9, 170, 9},  {0, 319, 0},
        {4, -180, 4}, {4, -161, 4}, {4, -160, 4}, {4, -193, 4}, {0, 65, 0},    {0, 64, 0},
    };
    for (const InstallCase& c : cases) {
        SCOPED_TRACE(c.name);
        World withAir;
        InstallAsTheCaseSays(withAir, c, Handed::kWithAirSections);
        World withoutAir;
        InstallAsTheCaseSays(withoutAir, c, Handed::kWithoutAirSections);
        if (HasFatalFailure()) return;

        const ChunkColumn& expected = withAir.blocks.columns.at(ColumnKey(0, 0));
        const ChunkColumn& column = withoutAir.blocks.columns.at(ColumnKey(0, 0));
        EXPECT_EQ(column.ReadyMask(), expected.ReadyMask());
        for (int s = 0; s < kColumnSlotCount; ++s) {
            const ChunkSection* want = expected.slots[s].section.get();
            const ChunkSection* got = column.slots[s].section.get();
            ASSERT_EQ(got != nullptr, want != nullptr) << "slot " << s;
            if (want == nullptr) continue;
            EXPECT_EQ(got->nonAirCount, want->nonAirCount) << "slot " << s;
            EXPECT_EQ(std::memcmp(got->blocks.data(), want->blocks.data(), kSectionBlockCount), 0) << "slot " << s;
        }
        EXPECT_EQ(column.heights, expected.heights);
        EXPECT_EQ(column.lowestWantedSection, expected.lowestWantedSection);
        EXPECT_EQ(withoutAir.streaming.pendingMeshRequests, withAir.streaming.pendingMeshRequests);
        EXPECT_EQ(withoutAir.streaming.sectionsToScan, withAir.streaming.sectionsToScan);
        EXPECT_EQ(withoutAir.SavedEdits(), withAir.SavedEdits());
        for (const Vector3i& cell : cells) {
            const std::string at = std::to_string(cell.x) + " " + std::to_string(cell.y) + " " + std::to_string(cell.z);
            const Vector3 middle(cell.x + 0.5f, cell.y + 0.5f, cell.z + 0.5f);
            EXPECT_EQ(withoutAir.GetBlock(cell.x, cell.y, cell.z), withAir.GetBlock(cell.x, cell.y, cell.z)) << at;
            EXPECT_EQ(withoutAir.SkyLightAt(middle), withAir.SkyLightAt(middle)) << at;
            EXPECT_EQ(withoutAir.BlockLightAt(middle), withAir.BlockLightAt(middle)) << at;
        }
    }
}

// The slots handed without a section are those generated all air, and only those.
TEST(ColumnInstall, OnlyAllAirSectionsAreDropped)
{
    ColumnSections sections = Generated(0, 0, 0xFFFFFFu & ~(1u << 21));
    const std::uint32_t dropped = DropAllAirSections(sections);
    EXPECT_EQ(dropped, (1u << 8) | (1u << 17) | (1u << 19) | (1u << 20) | (1u << 22) | (1u << 23));
    for (int s = 0; s < kColumnSlotCount; ++s) {
        const bool kept = s != 21 && (dropped & (1u << s)) == 0;
        EXPECT_EQ(sections[s] != nullptr, kept) << s;
    }
    EXPECT_EQ(sections[18]->nonAirCount, 1) << "the lantern's slot keeps its one block";
}

}  // namespace
