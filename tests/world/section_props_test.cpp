/*
 * Builds small block worlds in memory, runs ScanSectionProps on one section slot and checks the
 * two outputs the scan leaves there: propInstances, one list of mesh instances per plant kind, and
 * placedModels, the records of blocks and furniture drawn as models. The tests place blocks,
 * pieces or stored states first, then scan, then read the slot, and some change the neighbours and
 * scan again to see what is remembered. Facings may also be written back to the world's block
 * states, so several tests clear changedStateKeys before a scan to see what that scan adds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/random.h"
#include "world/section_props.h"
#include "world/world.h"
#include "world_fixture.h"

namespace {

using world_testing::PutBlock;

// Everything below lives in section (0, 1, 0): x and z 0..31, y 32..63.
constexpr std::int32_t kY = 40;

// Indexing the column map creates a column that is not there yet, so this also works on an empty
// world, which the test of a slot without a section relies on.
SectionSlot& SlotOf(World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    return world.blocks.columns[ColumnKey(ColumnOf(x), ColumnOf(z))].slots[static_cast<std::size_t>(SlotOfY(y))];
}

// The result refers to the slot inside the world, so it must not outlive that world, and a second
// scan of the same section changes what an earlier reference shows.
SectionSlot& Scan(World& world, std::int32_t x = 0, std::int32_t y = kY, std::int32_t z = 0)
{
    SectionSlot& slot = SlotOf(world, x, y, z);
    ScanSectionProps(world, slot);
    return slot;
}

// Returns copies of all matches, not just the first, so a block listed twice shows up as a size of
// 2. Callers that use at(0) get an exception on an empty result instead of a read past the end.
std::vector<PlacedModelRecord> RecordsAt(const SectionSlot& slot, std::int32_t x, std::int32_t y, std::int32_t z)
{
    std::vector<PlacedModelRecord> found;
    for (const PlacedModelRecord& block : slot.placedModels) {
        if (block.x == x && block.y == y && block.z == z) found.push_back(block);
    }
    return found;
}

// Sums over all kinds. A total of 1 together with a size of 1 in the expected list proves that no
// other list received anything.
std::size_t InstanceCount(const SectionSlot& slot)
{
    std::size_t count = 0;
    for (const auto& list : slot.propInstances) count += list.size();
    return count;
}

TEST(SectionProps, EachPlantBecomesOneInstanceOfItsKind)
{
    struct Case {
        BlockId id;
        int kind;
        bool variant;  // the position hash's low bit is added
    };
    // An entry with variant set owns two neighbouring kinds, which is why the numbers skip: tall
    // grass takes 0 or 1, so the next entry starts at 2. Together the entries span kinds 0 to 17.
    const Case cases[] = {
        {blocks::kTallGrass, 0, true},       {blocks::kFlowerRed, 2, false},    {blocks::kFlowerYellow, 3, false},
        {blocks::kPebbles, 4, true},         {blocks::kMushroomRed, 6, false},  {blocks::kMushroomBrown, 7, false},
        {blocks::kDryTallGrass, 8, true},    {blocks::kDeadBush, 10, false},    {blocks::kSeaGrass, 11, true},
        {blocks::kKelp, 13, true},           {blocks::kFlowerBlue, 15, false},  {blocks::kFlowerWhite, 16, false},
        {blocks::kFlowerPink, 17, false},
    };
    constexpr std::int32_t x = 5;
    constexpr std::int32_t z = 7;
    for (const Case& c : cases) {
        // A new world for each case keeps the previous plant out of the instance count.
        World world;
        PutBlock(world, x, kY, z, c.id);
        const SectionSlot& slot = Scan(world);
        const int kind = c.kind + (c.variant ? static_cast<int>(HashCoordinates(x, kY, z, 0) & 1u) : 0);
        EXPECT_EQ(InstanceCount(slot), 1u) << int(c.id);
        ASSERT_EQ(slot.propInstances[static_cast<std::size_t>(kind)].size(), 1u) << int(c.id);
        EXPECT_TRUE(slot.placedModels.empty()) << int(c.id);
        const MeshInstance& instance = slot.propInstances[static_cast<std::size_t>(kind)][0];
        EXPECT_EQ(instance.y, static_cast<float>(kY)) << int(c.id);
        // The 8-unit model spans 8 s blocks, centred in the cell up to the jitter.
        const float jitter = c.id == blocks::kKelp ? 0.06f : 0.12f;
        // instance.x is the low corner and w the size of one model unit, so adding 4 units gives
        // the model's centre. With w = 0.11 the model is 0.88 wide, its corner sits at 5.06 plus
        // jitter, and 5.06 + 0.44 gives 5.5 plus jitter: the scale cancels out and only the jitter
        // remains.
        EXPECT_NEAR(instance.x + 4.0f * instance.w, x + 0.5f, jitter + 1e-5f) << int(c.id);
        EXPECT_NEAR(instance.z + 4.0f * instance.w, z + 0.5f, jitter + 1e-5f) << int(c.id);
        if (c.id == blocks::kKelp) {
            EXPECT_EQ(instance.w, 0.125f);
        } else {
            // The scale varies by 12 percent either way around 0.125, so a plant is between 0.88
            // and 1.12 blocks wide. The small margin absorbs float rounding at both ends.
            EXPECT_GE(instance.w, 0.88f * 0.125f - 1e-6f) << int(c.id);
            EXPECT_LE(instance.w, 1.12f * 0.125f + 1e-6f) << int(c.id);
        }
    }
}

TEST(SectionProps, PlantPlacementFollowsThePositionHash)
{
    World world;
    PutBlock(world, 3, kY, 9, blocks::kFlowerRed);
    const SectionSlot& slot = Scan(world);
    ASSERT_EQ(slot.propInstances[2].size(), 1u);
    // Separate bits of one hash drive each property: bits 4 to 11 the x jitter, 12 to 19 the z
    // jitter and 20 to 27 the scale. A byte of 0 gives a jitter of -0.12 and a scale of 0.11, a
    // byte of 255 gives +0.12 and 0.14. Changing a shift moves existing plants in the world.
    const std::uint32_t h = HashCoordinates(3, kY, 9, 0);
    const float jx = static_cast<float>((h >> 4) & 255u) / 255.0f * 0.24f - 0.12f;
    const float jz = static_cast<float>((h >> 12) & 255u) / 255.0f * 0.24f - 0.12f;
    const float s = (static_cast<float>((h >> 20) & 255u) / 255.0f * 0.24f + 0.88f) * 0.125f;
    const MeshInstance& instance = slot.propInstances[2][0];
    // (1 - 8s) / 2 is the gap left on each side of a centred model, 0.06 for s = 0.11. It turns
    // negative once the model is wider than a block.
    EXPECT_FLOAT_EQ(instance.x, 3.0f + (1.0f - 8.0f * s) / 2.0f + jx);
    EXPECT_FLOAT_EQ(instance.z, 9.0f + (1.0f - 8.0f * s) / 2.0f + jz);
    EXPECT_FLOAT_EQ(instance.w, s);
}

TEST(SectionProps, TallGrassVariantsAreIndependentAndKelpStalksStayStraight)
{
    World world;
    // Two tall grass cells whose hashes pick different variants.
    std::vector<std::array<std::int32_t, 2>> grass;
    // The first cell is taken whatever its bit is, then the loop looks for the first later x with
    // the other bit. Searching instead of fixing two positions keeps the test valid if the hash
    // changes, and the assertion after the loop catches a row with no such pair.
    for (std::int32_t x = 0; x < 32 && grass.size() < 2; ++x) {
        const std::uint32_t bit = HashCoordinates(x, kY, 0, 0) & 1u;
        if (grass.empty() || (HashCoordinates(grass[0][0], kY, 0, 0) & 1u) != bit) grass.push_back({x, 0});
    }
    ASSERT_EQ(grass.size(), 2u);
    for (const auto& cell : grass) PutBlock(world, cell[0], kY, cell[1], blocks::kTallGrass);
    // Heights 33 to 37 all lie inside the scanned section, so one scan sees the whole stalk.
    for (std::int32_t y = 33; y <= 37; ++y) PutBlock(world, 20, y, 20, blocks::kKelp);
    const SectionSlot& slot = Scan(world);
    EXPECT_EQ(slot.propInstances[0].size(), 1u);
    EXPECT_EQ(slot.propInstances[1].size(), 1u);

    // Each piece may land in list 13 or 14 depending on the hash at its own height, so both lists
    // are joined before counting.
    std::vector<MeshInstance> kelp = slot.propInstances[13];
    kelp.insert(kelp.end(), slot.propInstances[14].begin(), slot.propInstances[14].end());
    ASSERT_EQ(kelp.size(), 5u);
    for (const MeshInstance& piece : kelp) {
        // Exact equality is intended: any jitter that depended on y would break the stalk into
        // visibly shifted pieces.
        EXPECT_EQ(piece.x, kelp[0].x);
        EXPECT_EQ(piece.z, kelp[0].z);
        EXPECT_EQ(piece.w, 0.125f);
    }
}

TEST(SectionProps, PlainModelBlocksAreListedWithoutAFacing)
{
    World world;
    const BlockId ids[] = {blocks::kFence, blocks::kCrop, blocks::kRail, blocks::kRailSwitch};
    // The blocks stand at x = 2, 5, 8 and 11, with gaps so that none is a neighbour of another.
    for (std::int32_t i = 0; i < 4; ++i) PutBlock(world, 2 + 3 * i, kY, 2, ids[i]);
    const SectionSlot& slot = Scan(world);
    ASSERT_EQ(slot.placedModels.size(), 4u);
    for (std::int32_t i = 0; i < 4; ++i) {
        const std::vector<PlacedModelRecord> found = RecordsAt(slot, 2 + 3 * i, kY, 2);
        ASSERT_EQ(found.size(), 1u) << i;
        EXPECT_EQ(found[0].block, ids[i]);
        EXPECT_EQ(found[0].state, 0);
        EXPECT_EQ(found[0].item, kNoFurnitureItem);
    }
    // These blocks have no facing to remember, so the scan must not leave a state entry or a
    // changed key behind.
    EXPECT_TRUE(world.blocks.blockStates.empty());
    EXPECT_TRUE(world.blocks.changedStateKeys.empty());
}

// Neighbours of an oriented block in the facing directions +z, +x, -z, -x: 'a' air,
// 's' stone, 'g' tall grass, 'l' leaves, '-' left as it is (outside the section).
void PutSides(World& world, std::int32_t x, std::int32_t z, const char* sides)
{
    // The index is the facing number itself: 0 is +z, 1 is +x, 2 is -z and 3 is -x. The side
    // behind facing d is therefore (d + 2) mod 4.
    const std::int32_t steps[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    for (int d = 0; d < 4; ++d) {
        // The letter 'a' reaches the default branch and really writes air. That matters when a
        // test calls this twice on one world, because the second call has to remove stone from the
        // first.
        BlockId id = blocks::kAir;
        switch (sides[d]) {
            case 's': id = blocks::kStone; break;
            case 'g': id = blocks::kTallGrass; break;
            case 'l': id = blocks::kLeaves; break;
            case '-': continue;
            default: break;
        }
        PutBlock(world, x + steps[d][0], kY, z + steps[d][1], id);
    }
}

TEST(SectionProps, OrientedBlocksFaceAnOpenSideWithAClosedOneBehind)
{
    struct Case {
        const char* name;
        std::int32_t x;
        std::int32_t z;
        const char* sides;  // +z, +x, -z, -x
        int facing;         // -1: the position hash
    };
    // An open side with a closed one opposite comes first: "saaa" skips +z, rejects +x because -x
    // is open too, and takes -z because +z is stone. If no side qualifies, the first open one is
    // used, so "sasa" gives 1. In "as-a" the outside -z cell must count as closed, otherwise -x
    // with stone at +x would win and give 3.
    const Case cases[] = {
        {"air ahead, stone behind", 10, 10, "asss", 0},
        {"air all round", 10, 10, "aaaa", 0},
        {"stone at +z only", 10, 10, "saaa", 2},
        {"open along x only", 10, 10, "sasa", 1},
        {"air at +x, stone at -x", 10, 10, "sass", 1},
        {"grass is passable", 10, 10, "gsss", 0},
        {"leaves are not", 10, 10, "lsas", 2},
        {"closed all round", 10, 10, "ssss", -1},
        {"east edge: +x outside is ignored", 31, 10, "s-sa", 3},
        {"-z outside counts as closed", 10, 0, "as-a", 0},
        {"+z outside counts as closed", 10, 31, "-sas", 2},
    };
    for (const Case& c : cases) {
        World world;
        PutBlock(world, c.x, kY, c.z, blocks::kChest);
        PutSides(world, c.x, c.z, c.sides);
        const SectionSlot& slot = Scan(world);
        const std::vector<PlacedModelRecord> found = RecordsAt(slot, c.x, kY, c.z);
        ASSERT_EQ(found.size(), 1u) << c.name;
        // With no open side the low two bits of the position hash choose among the four facings,
        // so the result is arbitrary but the same on every run.
        const int expected = c.facing >= 0 ? c.facing : static_cast<int>(HashCoordinates(c.x, kY, c.z, 0) & 3u);
        EXPECT_EQ(found[0].state, expected) << c.name;
        EXPECT_EQ(found[0].block, blocks::kChest) << c.name;
        EXPECT_EQ(found[0].item, kNoFurnitureItem) << c.name;
        // The first scan keeps the facing it found.
        EXPECT_EQ(world.GetBlockState(c.x, kY, c.z), expected) << c.name;
        // Comparing the whole list also rules out a key that is added twice.
        EXPECT_EQ(world.blocks.changedStateKeys, std::vector<BlockStateKey>{MakeBlockStateKey(c.x, kY, c.z)}) << c.name;
    }
}

TEST(SectionProps, StoredFacingsWinAndAreKeptAcrossScans)
{
    World world;
    PutBlock(world, 10, kY, 10, blocks::kChest);
    PutSides(world, 10, 10, "asss");  // would face 0
    PutBlock(world, 20, kY, 20, blocks::kForge);
    world.StoreBlockState(10, kY, 10, 2);
    // 6 is facing 2 plus 4. The record must carry the whole stored value, not just the facing in
    // the low two bits.
    world.StoreBlockState(20, kY, 20, 6);  // facing 2 with the second-half bit
    // Storing the states is setup, so the list is emptied to make the later check cover the scan
    // alone.
    world.blocks.changedStateKeys.clear();
    const SectionSlot& slot = Scan(world);
    EXPECT_EQ(RecordsAt(slot, 10, kY, 10).at(0).state, 2);
    EXPECT_EQ(RecordsAt(slot, 20, kY, 20).at(0).state, 6);
    EXPECT_TRUE(world.blocks.changedStateKeys.empty());

    // A generated chest keeps the facing of its first scan when its neighbours change.
    World generated;
    PutBlock(generated, 10, kY, 10, blocks::kChest);
    PutSides(generated, 10, 10, "asss");
    EXPECT_EQ(RecordsAt(Scan(generated), 10, kY, 10).at(0).state, 0);
    PutSides(generated, 10, 10, "sass");  // would face 1 now
    // The first scan stored facing 0 and reported it. After clearing, an empty list shows that the
    // second scan read that state and did not store it again.
    generated.blocks.changedStateKeys.clear();
    EXPECT_EQ(RecordsAt(Scan(generated), 10, kY, 10).at(0).state, 0);
    EXPECT_TRUE(generated.blocks.changedStateKeys.empty());
}

TEST(SectionProps, FacingFreeBlocksLoseStoredStates)
{
    World world;
    PutBlock(world, 10, kY, 10, blocks::kSpikes);
    PutSides(world, 10, 10, "sass");  // faces 1
    PutBlock(world, 20, kY, 20, blocks::kStoneSlab);
    // The stored 3 disagrees with the 1 that the neighbours give, so the record shows which of the
    // two was used.
    world.StoreBlockState(10, kY, 10, 3);
    world.blocks.changedStateKeys.clear();
    const SectionSlot& slot = Scan(world);
    EXPECT_EQ(RecordsAt(slot, 10, kY, 10).at(0).state, 1);
    EXPECT_EQ(RecordsAt(slot, 20, kY, 20).size(), 1u);
    EXPECT_TRUE(world.blocks.blockStates.empty());
    // Dropping the entry asks for a later compaction of the states, yet it is not reported as a
    // changed state.
    EXPECT_EQ(world.blocks.statesCompactWanted, 1);
    EXPECT_TRUE(world.blocks.changedStateKeys.empty());
}

TEST(SectionProps, CampfiresAndLanternsWorkOutTheirFacingEachScan)
{
    for (const BlockId id : {blocks::kCampfire, blocks::kLantern}) {
        World world;
        PutBlock(world, 10, kY, 10, id);
        PutSides(world, 10, 10, "asss");
        EXPECT_EQ(RecordsAt(Scan(world), 10, kY, 10).at(0).state, 0) << int(id);
        // The second scan on the same world is the real check: a chest would keep 0 here, while
        // these blocks must follow their new surroundings and turn to 1.
        PutSides(world, 10, 10, "sass");
        EXPECT_EQ(RecordsAt(Scan(world), 10, kY, 10).at(0).state, 1) << int(id);
        EXPECT_TRUE(world.blocks.blockStates.empty()) << int(id);
        EXPECT_TRUE(world.blocks.changedStateKeys.empty()) << int(id);
    }
}

// A block at (x, y, z) with stone on all six sides, then one side replaced.
void Enclose(World& world, std::int32_t x, std::int32_t y, std::int32_t z, BlockId centre, BlockId plusX)
{
    // The neighbours may fall into another section or column when the centre is on a border, for
    // example y + 1 = 64 for a centre at 63. The border test depends on this.
    PutBlock(world, x, y, z, centre);
    PutBlock(world, x + 1, y, z, plusX);
    PutBlock(world, x - 1, y, z, blocks::kStone);
    PutBlock(world, x, y + 1, z, blocks::kStone);
    PutBlock(world, x, y - 1, z, blocks::kStone);
    PutBlock(world, x, y, z + 1, blocks::kStone);
    PutBlock(world, x, y, z - 1, blocks::kStone);
}

TEST(SectionProps, HideableBlocksHideBehindSolidNeighbours)
{
    struct Case {
        BlockId centre;
        BlockId plusX;
        bool listed;
    };
    // Hiding needs all six sides covered by full solid blocks, so a single see-through, passable
    // or model-drawn neighbour at +x is enough to list the block again.
    const Case cases[] = {
        {blocks::kCrate, blocks::kStone, false},
        {blocks::kCrate, blocks::kDarkStone, false},
        {blocks::kCactus, blocks::kStone, false},
        {blocks::kDwarfPillar, blocks::kStone, false},
        {blocks::kCobaltBeam, blocks::kStone, false},
        {blocks::kCrate, blocks::kAir, true},
        {blocks::kCrate, blocks::kGlass, true},
        {blocks::kCrate, blocks::kLeaves, true},
        {blocks::kCrate, blocks::kWater, true},
        {blocks::kCrate, blocks::kTallGrass, true},
        {blocks::kCrate, blocks::kChest, true},      // drawn as a model
        {blocks::kCrate, blocks::kCobaltBeam, true}, // drawn as a model too
    };
    for (const Case& c : cases) {
        World world;
        Enclose(world, 10, kY, 10, c.centre, c.plusX);
        // A chest or beam at +x has a record of its own, so the check looks at the centre cell and
        // not at the size of the whole list.
        const std::vector<PlacedModelRecord> found = RecordsAt(Scan(world), 10, kY, 10);
        ASSERT_EQ(found.size(), c.listed ? 1u : 0u) << int(c.centre) << " next to " << int(c.plusX);
        if (c.listed) {
            EXPECT_EQ(found[0].block, c.centre);
            EXPECT_EQ(found[0].state, 0);
            EXPECT_EQ(found[0].item, kNoFurnitureItem);
        }
    }
}

TEST(SectionProps, HideableBlocksLookAcrossTheSectionBorder)
{
    // A crate on the top row: the cell above lies in the next section up.
    World world;
    Enclose(world, 10, 63, 10, blocks::kCrate, blocks::kStone);
    EXPECT_TRUE(RecordsAt(Scan(world, 10, 63, 10), 10, 63, 10).empty());
    // The change is made outside the scanned section, yet it must alter the result of scanning the
    // crate's own section.
    PutBlock(world, 10, 64, 10, blocks::kAir);
    EXPECT_EQ(RecordsAt(Scan(world, 10, 63, 10), 10, 63, 10).size(), 1u);

    // A crate on the east edge: the +x cell lies in the next column, not loaded at first.
    World edge;
    Enclose(edge, 31, kY, 10, blocks::kCrate, blocks::kStone);
    // Enclose has just created column (1, 0) by putting stone at x = 32. Erasing it makes the
    // neighbour unknown, which must count as uncovered so that the crate is still drawn.
    edge.blocks.columns.erase(ColumnKey(1, 0));
    EXPECT_EQ(RecordsAt(Scan(edge, 31, kY, 10), 31, kY, 10).size(), 1u);
    PutBlock(edge, 32, kY, 10, blocks::kStone);
    EXPECT_TRUE(RecordsAt(Scan(edge, 31, kY, 10), 31, kY, 10).empty());
}

// A piece whose cells hold the given block (air for an open piece).
PlacedFurniture PlacePiece(World& world, std::int32_t x, std::int32_t z, std::uint8_t facing, std::uint16_t item,
                           BlockId cellBlock, std::uint8_t open)
{
    PlacedFurniture piece;
    piece.x = x;
    piece.y = kY;
    piece.z = z;
    piece.item = item;
    piece.facing = facing;
    piece.width = 2;
    piece.depth = 2;
    piece.open = open;
    // ASSERT macros need a function that returns void, so a failed placement is reported here
    // without stopping the test.
    EXPECT_TRUE(world.marks.pieceStore.Place(piece));
    std::vector<Vector3i> cells;
    // The cells are derived from the same size and facing as the stored piece, so blocks and piece
    // store agree on where it stands.
    ListPieceCells({x, kY, z}, piece.width, piece.depth, piece.height, facing, cells);
    for (const Vector3i& cell : cells) PutBlock(world, cell.x, cell.y, cell.z, cellBlock);
    return piece;
}

TEST(SectionProps, FurnitureIsListedOnceAtItsOrigin)
{
    World world;
    PlacePiece(world, 4, 4, 1, 77, blocks::kFurniture, 0);
    PlacePiece(world, 12, 12, 0, 78, blocks::kFurnitureLight, 0);
    // Since its cells are air, looking at blocks alone would miss this piece. It has to come from
    // the piece store, and its record uses kFurniture as the block id.
    PlacePiece(world, 20, 20, 3, 79, blocks::kAir, 1);  // an open door: its cells are air
    const SectionSlot& slot = Scan(world);
    ASSERT_EQ(slot.placedModels.size(), 3u);
    const PlacedModelRecord table = RecordsAt(slot, 4, kY, 4).at(0);
    EXPECT_EQ(table.block, blocks::kFurniture);
    EXPECT_EQ(table.state, 1);
    EXPECT_EQ(table.item, 77);
    const PlacedModelRecord lamp = RecordsAt(slot, 12, kY, 12).at(0);
    EXPECT_EQ(lamp.block, blocks::kFurnitureLight);
    EXPECT_EQ(lamp.item, 78);
    const PlacedModelRecord door = RecordsAt(slot, 20, kY, 20).at(0);
    EXPECT_EQ(door.block, blocks::kFurniture);
    EXPECT_EQ(door.state, 0);  // turned a quarter: (3 + 1) mod 4
    EXPECT_EQ(door.item, 79);
    // The facing of furniture belongs to the piece, so the scan must not copy it into the block
    // states.
    EXPECT_TRUE(world.blocks.blockStates.empty());
}

TEST(SectionProps, AnAllAirSectionListsOnlyTheOpenPiecesInIt)
{
    World world;
    PlacePiece(world, 20, 20, 2, 79, blocks::kAir, 1);
    // Filled in by hand because PlacePiece always uses kY. At y 70 it lies in 64..95, so a scan
    // that failed to filter open pieces by height would list two records.
    PlacedFurniture above;  // an open piece of the section above
    above.x = 5;
    above.y = 70;
    above.z = 5;
    above.open = 1;
    ASSERT_TRUE(world.marks.pieceStore.Place(above));
    PutBlock(world, 1, kY, 1, blocks::kFlowerRed);
    PutBlock(world, 1, kY, 1, blocks::kAir);  // the section stays, with no block left
    SectionSlot& slot = SlotOf(world, 0, kY, 0);
    ASSERT_TRUE(slot.section);
    ASSERT_EQ(slot.section->nonAirCount, 0);
    // A scan that returns early for a section with no blocks must still clear the old lists.
    slot.propInstances[3].push_back({});  // left over from an earlier scan
    ScanSectionProps(world, slot);
    EXPECT_EQ(InstanceCount(slot), 0u);
    ASSERT_EQ(slot.placedModels.size(), 1u);
    EXPECT_EQ(slot.placedModels[0].x, 20);
    // The open piece is turned a quarter here as well: (2 + 1) mod 4 = 3.
    EXPECT_EQ(slot.placedModels[0].state, 3);
    EXPECT_EQ(slot.placedModels[0].item, 79);
}

TEST(SectionProps, ASlotWithoutASectionEndsUpEmpty)
{
    World world;
    SectionSlot& slot = SlotOf(world, 0, kY, 0);
    // The slot is marked ready and given stale entries in both outputs, so the scan has to empty
    // them even though there is no section to read.
    slot.ready = 1;
    slot.propInstances[0].push_back({});
    slot.placedModels.push_back({});
    ScanSectionProps(world, slot);
    EXPECT_EQ(InstanceCount(slot), 0u);
    EXPECT_TRUE(slot.placedModels.empty());
}

}  // namespace
