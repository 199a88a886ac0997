/*
 * Checks ComputeSectionVisibility, which writes six bytes for a chunk section, one per face, whose
 * bits name the faces reachable from it through open cells. The first test walks a table: a case
 * builds a fresh grid, runs the function and compares the six bytes. The second runs two different
 * grids back to back, to catch state kept between calls.
 */
#include "scene/section_visibility.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scene/mesh_fixture.h"

namespace {

using Bytes = std::array<std::uint8_t, 6>;

struct VisibilityCase {
    std::string name;
    std::function<void(ChunkSection&)> build;
    // Byte i belongs to face i and bit i names the same face, so 0x09 in bytes 0 and 3 joins -x
    // (0x01) with +y (0x08). An open face also sees itself; a face that touches no open cell has
    // 0.
    Bytes expected;  // -x, +x, -y, +y, -z, +z
};

void FillAll(ChunkSection& g, BlockId id) { FillBox(g, 0, 0, 0, 31, 31, 31, id); }

TEST(SectionVisibility, FacesSeeEachOtherThroughConnectedOpenCells)
{
    using namespace blocks;
    const std::vector<VisibilityCase> cases = {
        {"empty", [](ChunkSection&) {}, {0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F}},
        {"solid stone", [](ChunkSection& g) { FillAll(g, kStone); }, {0, 0, 0, 0, 0, 0}},
        {"straight tunnel from -x to +x",
         [](ChunkSection& g) {
             FillAll(g, kStone);
             FillBox(g, 0, 12, 20, 31, 12, 20, kAir);
         },
         {0x03, 0x03, 0, 0, 0, 0}},
        {"bent shaft from -x up to +y",
         [](ChunkSection& g) {
             FillAll(g, kStone);
             FillBox(g, 0, 5, 5, 5, 5, 5, kAir);
             FillBox(g, 5, 5, 5, 5, 31, 5, kAir);
         },
         {0x09, 0, 0, 0x09, 0, 0}},
        {"two separate tunnels do not join",
         [](ChunkSection& g) {
             FillAll(g, kStone);
             FillBox(g, 0, 3, 3, 31, 3, 3, kAir);
             FillBox(g, 9, 9, 0, 9, 9, 31, kAir);
         },
         {0x03, 0x03, 0, 0, 0x30, 0x30}},
        {"a hollow that touches no face is closed",
         [](ChunkSection& g) {
             FillAll(g, kStone);
             FillBox(g, 4, 4, 4, 27, 27, 27, kAir);
         },
         {0, 0, 0, 0, 0, 0}},
        {"a pocket on one face sees only that face",
         [](ChunkSection& g) {
             FillAll(g, kStone);
             g.Set(10, 31, 10, kAir);
         },
         {0, 0, 0, 0x08, 0, 0}},
        {"water, glass, plants and model blocks are open",
         [](ChunkSection& g) {
             FillBox(g, 0, 0, 0, 31, 7, 31, kWater);
             FillBox(g, 0, 8, 0, 31, 15, 31, kGlass);
             FillBox(g, 0, 16, 0, 31, 23, 31, kTallGrass);
             FillBox(g, 0, 24, 0, 31, 31, 31, kChest);
         },
         {0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F}},
        {"a layer of leaves parts above from below",
         [](ChunkSection& g) { FillBox(g, 0, 16, 0, 31, 16, 31, kLeaves); },
         {0x3F, 0x3F, 0x37, 0x3B, 0x3F, 0x3F}},
        {"a stone floor with a kelp hole lets both halves meet",
         [](ChunkSection& g) {
             // The layer y = 16 alone would cut -y from +y, as leaves did above (0x37 lacks bit 3,
             // 0x3B lacks bit 2); one open cell rejoins the halves. Side faces touch both halves,
             // so they have 0x3F either way.
             FillBox(g, 0, 16, 0, 31, 16, 31, kStone);
             g.Set(7, 16, 7, kKelp);
         },
         {0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F}},
    };
    for (const VisibilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto grid = NewGrid();
        c.build(*grid);
        // 0xAA matches no expected byte, so a byte the function fails to write shows up even where
        // 0 is expected.
        Bytes out{0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
        ComputeSectionVisibility(*grid, out);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(SectionVisibility, ScratchFromTheLastCallDoesNotLeakIntoTheNext)
{
    // One stone corner leaves nearly all cells open, so marks left over from this grid would
    // change the narrow tunnel's answer.
    auto open = NewGrid({{0, 0, 0, blocks::kStone}});
    auto tunnel = NewGrid();
    FillBox(*tunnel, 0, 0, 0, 31, 31, 31, blocks::kStone);
    FillBox(*tunnel, 0, 12, 20, 31, 12, 20, blocks::kAir);
    Bytes first{};
    Bytes second{};
    ComputeSectionVisibility(*open, first);
    ComputeSectionVisibility(*tunnel, second);
    EXPECT_EQ(first, (Bytes{0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F}));
    EXPECT_EQ(second, (Bytes{0x03, 0x03, 0, 0, 0, 0}));
}

}  // namespace
