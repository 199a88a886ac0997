/*
 * Checks what a world keeps beside its blocks: furniture pieces, container slots and crop records,
 * all reached through packed position keys. In the piece store, pieceCells leads from the key of a
 * covered cell to the key of the piece's origin, so a lookup or removal can start at any cell of
 * the piece. The container tests hand their own stack type and stack limits to the functions under
 * test. Each test builds its own store, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "world/container_slots.h"
#include "world/placed_furniture.h"
#include "world/world.h"

namespace {

// The expected keys show the layout: x in the top 24 bits, z in the next 24, and y plus 0x8000 in
// the low 16. For (-1, -448, 5) the parts are 0xFFFFFF, 0x000005 and 32768 - 448 = 32320 = 0x7E40.
TEST(BlockPosKey, PacksPositionsAndWrapsFarOnes)
{
    EXPECT_EQ(MakeBlockPosKey(0, 0, 0), 0x8000ull);
    EXPECT_EQ(MakeBlockPosKey(1, 64, -1), 0x1FFFFFF8040ull);
    EXPECT_EQ(MakeBlockPosKey(-1, -448, 5), 0xFFFFFF0000057E40ull);
    EXPECT_NE(MakeBlockPosKey(7, -448, 7), MakeBlockPosKey(7, 319, 7));
    // Only the low 24 bits of x and z are kept, so positions 2^24 blocks apart on either axis
    // share a key.
    EXPECT_EQ(MakeBlockPosKey(3 + (1 << 24), 10, 4), MakeBlockPosKey(3, 10, 4));
    EXPECT_EQ(MakeBlockPosKey(3, 10, 4 - (1 << 24)), MakeBlockPosKey(3, 10, 4));
}

TEST(PieceCells, FootprintTurnsWithTheFacing)
{
    struct Case {
        std::uint8_t facing;
        Vector3i second;
    };
    // With width 2 the second cell shows where the width axis points: +x, -z, -x and +z for
    // facings 0 to 3. Facing 7 lands on the same cell as 3.
    const Case cases[] = {
        {0, {11, 64, 10}}, {1, {10, 64, 9}}, {2, {9, 64, 10}}, {3, {10, 64, 11}}, {7, {10, 64, 11}},
    };
    std::vector<Vector3i> cells;
    for (const Case& c : cases) {
        ListPieceCells({10, 64, 10}, 2, 1, 1, c.facing, cells);
        ASSERT_EQ(cells.size(), 2u);
        EXPECT_EQ(cells[0], (Vector3i{10, 64, 10}));
        EXPECT_EQ(cells[1], c.second) << int(c.facing);
    }
    // Height outermost, then depth, then width.
    ListPieceCells({0, 0, 0}, 2, 2, 2, 0, cells);
    const std::vector<Vector3i> expected = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1},
                                            {0, 1, 0}, {1, 1, 0}, {0, 1, 1}, {1, 1, 1}};
    EXPECT_EQ(cells, expected);
    ListPieceCells({0, 0, 0}, 1, 2, 1, 1, cells);  // depth along z turns to +x
    EXPECT_EQ(cells, (std::vector<Vector3i>{{0, 0, 0}, {1, 0, 0}}));
    // The list still holds two cells from the call above, so an empty result also proves that the
    // function clears it before it finds nothing to add.
    for (auto [w, d, h] : {std::array<int, 3>{0, 1, 1}, {1, 0, 1}, {1, 1, 0}}) {
        ListPieceCells({0, 0, 0}, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(d),
                       static_cast<std::uint8_t>(h), 0, cells);
        EXPECT_TRUE(cells.empty());
    }
}

TEST(PieceCells, FacingFromDirection)
{
    struct Case {
        float dx, dz;
        int facing;
    };
    // The longer component decides: (2, -1.9) faces +x, which is 1. On a tie z wins, so (1, 1)
    // gives 0 and (1, -1) gives 2. A zero direction falls back to 0.
    const Case cases[] = {{1, 0, 1}, {-1, 0, 3}, {0, 1, 0}, {0, -1, 2}, {0, 0, 0},
                          {2, -1.9f, 1}, {-2, 1.9f, 3}, {1, 1, 0}, {1, -1, 2}, {-0.5f, -0.5f, 2}};
    for (const Case& c : cases) EXPECT_EQ(FacingFromDirection(c.dx, c.dz), c.facing) << c.dx << "," << c.dz;
}

// Leaves the open flag at the type's default; a test that needs an open piece sets it before
// placing.
PlacedFurniture Piece(std::int32_t x, std::int32_t y, std::int32_t z, std::uint8_t w, std::uint8_t d, std::uint8_t h,
                      std::uint8_t facing, std::uint16_t item = 500)
{
    PlacedFurniture p;
    p.x = x;
    p.y = y;
    p.z = z;
    p.width = w;
    p.depth = d;
    p.height = h;
    p.facing = facing;
    p.item = item;
    return p;
}

TEST(PieceStore, EveryCoveredCellFindsThePieceUntilItIsRemoved)
{
    PieceStore store;
    // 2 x 3 x 2 gives 12 cells. Facing 1 turns the width to -z and the depth to +x, so the piece
    // spans x 10 to 12, z 9 to 10 and y 64 to 65, and y 66 is the first free layer above it.
    PlacedFurniture table = Piece(10, 64, 10, 2, 3, 2, 1, 501);
    table.open = 1;
    ASSERT_TRUE(store.Place(table));
    EXPECT_EQ(store.pieceCells.size(), 12u);
    EXPECT_EQ(store.openPieces.count(MakeBlockPosKey(10, 64, 10)), 1u);
    std::vector<Vector3i> cells;
    ListPieceCells({10, 64, 10}, 2, 3, 2, 1, cells);
    const PlacedFurniture* atOrigin = FindPieceAt(store, 10, 64, 10);
    ASSERT_NE(atOrigin, nullptr);
    for (const Vector3i& c : cells) EXPECT_EQ(FindPieceAt(store, c.x, c.y, c.z), atOrigin);
    EXPECT_EQ(FindPieceAt(store, 10, 66, 10), nullptr);

    PlacedFurniture removed;
    std::vector<Vector3i> freed;
    // The last listed cell is (12, 65, 9), the far end from the origin on each axis. Removing from
    // there must find the origin first, then free all the cells in listing order and drop the open
    // entry too.
    const Vector3i corner = cells.back();
    ASSERT_TRUE(store.RemoveAt(corner.x, corner.y, corner.z, removed, freed));
    EXPECT_EQ(removed.item, 501);
    EXPECT_EQ(freed, cells);
    for (const Vector3i& c : cells) EXPECT_EQ(FindPieceAt(store, c.x, c.y, c.z), nullptr);
    EXPECT_TRUE(store.pieces.empty());
    EXPECT_TRUE(store.pieceCells.empty());
    EXPECT_TRUE(store.openPieces.empty());
    EXPECT_FALSE(store.RemoveAt(10, 64, 10, removed, freed));
}

TEST(PieceStore, OverlappingPlacementFailsAndChangesNothing)
{
    PieceStore store;
    ASSERT_TRUE(store.Place(Piece(0, 70, 0, 2, 2, 1, 0)));
    const auto pieces = store.pieces.size();
    const auto cells = store.pieceCells.size();
    EXPECT_FALSE(store.Place(Piece(1, 70, 1, 2, 2, 1, 0)));   // shares cell (1, 70, 1)
    EXPECT_FALSE(store.Place(Piece(-1, 70, 0, 2, 1, 1, 0)));  // shares (0, 70, 0)
    // Facing 2 runs the width to -x, from (2, 70, 1) to (1, 70, 1). The origin is free and only
    // the second cell clashes, so a store that claimed cells while still checking would leave (2,
    // 70, 1) behind; the lookup below would find it.
    EXPECT_FALSE(store.Place(Piece(2, 70, 1, 2, 1, 1, 2)));   // turned onto (1, 70, 1)
    EXPECT_EQ(store.pieces.size(), pieces);
    EXPECT_EQ(store.pieceCells.size(), cells);
    EXPECT_EQ(FindPieceAt(store, 2, 70, 1), nullptr);
    EXPECT_TRUE(store.Place(Piece(2, 70, 0, 1, 1, 1, 0)));  // right beside it
    EXPECT_TRUE(store.Place(Piece(0, 71, 0, 1, 1, 1, 0)));  // on top of it
}

TEST(PieceStore, StaleCellEntryIsDropped)
{
    PieceStore store;
    // The cell points to an origin at (4, 5, 5) where no piece is stored. RemoveAt reports
    // failure, yet it erases the entry, so the cell does not stay claimed by a piece that is gone.
    store.pieceCells[MakeBlockPosKey(5, 5, 5)] = MakeBlockPosKey(4, 5, 5);
    PlacedFurniture removed;
    std::vector<Vector3i> cells;
    EXPECT_FALSE(store.RemoveAt(5, 5, 5, removed, cells));
    EXPECT_TRUE(store.pieceCells.empty());
    EXPECT_EQ(FindPieceAt(store, 5, 5, 5), nullptr);
}

TEST(PieceStore, PiecesAtTheTopAndBottomOfTheWorldAreDistinct)
{
    PieceStore store;
    EXPECT_TRUE(store.Place(Piece(3, -448, 3, 1, 1, 1, 0, 1)));
    EXPECT_TRUE(store.Place(Piece(3, 319, 3, 1, 1, 1, 0, 2)));
    EXPECT_EQ(FindPieceAt(store, 3, -448, 3)->item, 1);
    EXPECT_EQ(FindPieceAt(store, 3, 319, 3)->item, 2);
}

// A stack with the members the container rules use.
struct TestStack {
    std::uint16_t item = kEmptyStackItem;
    std::uint16_t count = 0;
    std::uint8_t level = 0;
    // The count takes no part, but the level does: equal items of different levels swap on a click
    // instead of merging.
    static bool SameItemAs(const TestStack& a, const TestStack& b) { return a.item == b.item && a.level == b.level; }
    void Clear() { *this = TestStack{}; }
};

constexpr std::uint16_t kTorch = 12;
constexpr std::uint16_t kSword = 40;
constexpr std::uint16_t kUnknownItem = 900;

// An item without a known limit gives nullopt, which the container functions treat as a limit of
// one.
std::optional<std::uint16_t> MaxStack(std::uint16_t item)
{
    if (item == kTorch) return 99;
    if (item == kSword) return 1;
    return std::nullopt;
}

TEST(ContainerSlots, ClickOnASlot)
{
    struct Case {
        const char* what;
        TestStack slot, held;
        TestStack slotAfter, heldAfter;
    };
    const TestStack none;
    // Topping up moves what fits: 50 + 60 = 110 against a limit of 99 leaves 11 in the hand. A
    // held stack with count 0 is an empty hand whatever its item, so it takes the slot's stack and
    // leaves no sword behind. The over-full slot holds 3 against a limit of 1: the room must come
    // out as none, not as a negative or wrapped number, and the surplus stays where it is.
    const Case cases[] = {
        {"top up, some left", {kTorch, 50}, {kTorch, 60}, {kTorch, 99}, {kTorch, 11}},
        {"top up, all fit", {kTorch, 50}, {kTorch, 30}, {kTorch, 80}, none},
        {"full slot", {kTorch, 99}, {kTorch, 5}, {kTorch, 99}, {kTorch, 5}},
        {"empty hand takes", {kTorch, 50}, none, none, {kTorch, 50}},
        {"zero count hand takes", {kTorch, 50}, {kSword, 0}, none, {kTorch, 50}},
        {"empty slot takes", none, {kSword, 1}, {kSword, 1}, none},
        {"different items swap", {kTorch, 3}, {kSword, 1}, {kSword, 1}, {kTorch, 3}},
        {"different level swaps", {kTorch, 3, 1}, {kTorch, 4, 2}, {kTorch, 4, 2}, {kTorch, 3, 1}},
        {"unknown item stacks to one", {kUnknownItem, 1}, {kUnknownItem, 4}, {kUnknownItem, 1}, {kUnknownItem, 4}},
        {"over-full slot takes nothing", {kSword, 3}, {kSword, 1}, {kSword, 3}, {kSword, 1}},
    };
    for (const Case& c : cases) {
        std::vector<TestStack> slots = {TestStack{}, c.slot};
        TestStack held = c.held;
        PutStackIntoSlot(slots, 1, held, MaxStack);
        EXPECT_EQ(slots[1].item, c.slotAfter.item) << c.what;
        EXPECT_EQ(slots[1].count, c.slotAfter.count) << c.what;
        EXPECT_EQ(slots[1].level, c.slotAfter.level) << c.what;
        EXPECT_EQ(held.item, c.heldAfter.item) << c.what;
        EXPECT_EQ(held.count, c.heldAfter.count) << c.what;
        EXPECT_EQ(held.level, c.heldAfter.level) << c.what;
    }
    std::vector<TestStack> slots(2);
    TestStack held{kTorch, 5};
    // Index 2 is one past the end of two slots; the click is ignored and the hand keeps its stack.
    PutStackIntoSlot(slots, 2, held, MaxStack);  // no such slot
    EXPECT_EQ(held.count, 5);
}

TEST(ContainerSlots, MergeFillsPartialStacksFirstThenTheFirstEmptySlot)
{
    // The 40 torches go first to the partial stacks, 9 into slot 1 and 4 into slot 4, although the
    // empty slot 2 lies between them. The remaining 27 then fill slot 2. Slot 3 names torches but
    // has count 0, so it is no partial stack and stays untouched.
    std::vector<TestStack> slots = {{kSword, 1}, {kTorch, 90}, {}, {kTorch, 0}, {kTorch, 95}};
    TestStack stack{kTorch, 40};
    EXPECT_EQ(MergeStackIntoSlots(stack, slots, MaxStack), 40u);
    EXPECT_EQ(slots[1].count, 99);
    EXPECT_EQ(slots[4].count, 99);
    EXPECT_EQ(slots[2].item, kTorch);
    EXPECT_EQ(slots[2].count, 40 - 9 - 4);
    EXPECT_EQ(slots[3].count, 0);
    EXPECT_EQ(stack.item, kEmptyStackItem);

    std::vector<TestStack> full = {{kTorch, 99}, {kSword, 1}};
    TestStack more{kTorch, 7};
    EXPECT_EQ(MergeStackIntoSlots(more, full, MaxStack), 0u);
    EXPECT_EQ(more.item, kTorch);
    EXPECT_EQ(more.count, 7);

    // The return value is the number moved, not the number left: 2 fit on top of 97, and 5 stay in
    // the stack.
    std::vector<TestStack> partial = {{kTorch, 97}};
    TestStack rest{kTorch, 7};
    EXPECT_EQ(MergeStackIntoSlots(rest, partial, MaxStack), 2u);
    EXPECT_EQ(rest.count, 5);

    TestStack empty;
    EXPECT_EQ(MergeStackIntoSlots(empty, partial, MaxStack), 0u);
}

TEST(ContainerSlots, StoreGrowsNeverShrinksAndMovesListsOut)
{
    ContainerMap<TestStack> containers;
    const BlockPosKey chest = MakeBlockPosKey(1, 2, 3);
    EXPECT_EQ(FindContainer(containers, chest), nullptr);
    // This refers to the list inside the map, so the write to slot 3 is seen by the later calls.
    // It must not be used once TakeContainer has removed the entry.
    auto& slots = GetContainerSlots(containers, chest, 4);
    ASSERT_EQ(slots.size(), 4u);
    slots[3] = {kTorch, 5};
    // Asking for fewer slots keeps all four, so items in the higher slots are not lost.
    EXPECT_EQ(GetContainerSlots(containers, chest, 2).size(), 4u);
    EXPECT_EQ(GetContainerSlots(containers, chest, 2)[3].count, 5);
    EXPECT_EQ(GetContainerSlots(containers, chest, 6).size(), 6u);
    EXPECT_EQ(FindContainer(containers, chest), &containers.at(chest));

    std::vector<TestStack> taken = TakeContainer(containers, chest);
    EXPECT_EQ(taken.size(), 6u);
    EXPECT_EQ(FindContainer(containers, chest), nullptr);
    EXPECT_TRUE(TakeContainer(containers, chest).empty());

    SetContainerSlots(containers, chest, taken);
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(containers.at(chest)[3].count, 5);
}

TEST(CropRecords, TakeCopiesOutAndErases)
{
    World world;
    world.marks.cropRecords[MakeBlockPosKey(4, 65, -4)] = CropRecord{3, 12.5f, 1700000000};
    CropRecord record;
    // One cell above the crop there is no record; the failed call must also leave the real one for
    // the next line.
    EXPECT_FALSE(world.TakeCropAt(4, 66, -4, record));
    ASSERT_TRUE(world.TakeCropAt(4, 65, -4, record));
    EXPECT_EQ(record.crop, 3u);
    EXPECT_EQ(record.growth, 12.5f);
    EXPECT_EQ(record.lastUpdate, 1700000000);
    EXPECT_TRUE(world.marks.cropRecords.empty());
    EXPECT_FALSE(world.TakeCropAt(4, 65, -4, record));
}

}  // namespace
