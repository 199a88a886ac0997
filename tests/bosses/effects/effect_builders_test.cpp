// Frost rings and burning strips: their ground cells and their list limits.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bosses/boss_fixture.h"
#include "bosses/effects/effect_builders.h"
#include "bosses/effects/effect_lists.h"

namespace {

using bosses_testing::BossScene;

// Lays frost rings and burning strips in a flat stone world and reads back the records and their
// ground cells. A builder looks for ground in each column its shape covers and stores the cells it
// finds in a new record at the back of the list. A full ring list gives up its oldest record,
// while a full strip list gives up only a short-lived one. Cell storage passes from a leaving
// record to the next one built, so the tests compare addresses as well as contents.
const Vector3 kCentre(0.5f, 64.0f, 0.5f);

// The outer radius serves as a label here. Radii 1 to 7 go in and the list holds six, so 1 is
// dropped and index k is left with radius k + 2.
TEST(FrostRings, ASeventhRingDropsTheOldestAndKeepsTheOrder)
{
    BossScene scene;
    for (int i = 1; i <= 7; ++i) {
        game::BuildFrostRing(scene.creatures, scene.world, kCentre, 0.0f, static_cast<float>(i), -1.0f, 0.0f, 5.0f);
    }
    const auto& rings = scene.creatures.bossEffects.frostRings;
    ASSERT_EQ(rings.size(), creatures::kMaxFrostRings);
    for (std::size_t k = 0; k < rings.size(); ++k) EXPECT_FLOAT_EQ(rings[k].outerRadius, static_cast<float>(k + 2));
    EXPECT_FLOAT_EQ(rings.back().remaining, 5.0f);
    EXPECT_FLOAT_EQ(rings.back().total, 5.0f);
}

TEST(FrostRings, TheDroppedRingLendsItsCellListToTheNewOne)
{
    BossScene scene;
    for (int i = 1; i <= 6; ++i) {
        game::BuildFrostRing(scene.creatures, scene.world, kCentre, 0.0f, static_cast<float>(i), -1.0f, 0.0f, 5.0f);
    }
    const auto& rings = scene.creatures.bossEffects.frostRings;
    // The address is taken while the list is full, before the next ring pushes out its owner.
    const creatures::GroundCell* oldestStorage = rings.front().cells.data();
    game::BuildFrostRing(scene.creatures, scene.world, kCentre, 0.0f, 1.5f, -1.0f, 0.0f, 5.0f);
    // A ring built in an untouched scene gives the right number of cells. Were the old cells left
    // in the borrowed list, the count would be higher.
    BossScene fresh;
    game::BuildFrostRing(fresh.creatures, fresh.world, kCentre, 0.0f, 1.5f, -1.0f, 0.0f, 5.0f);
    EXPECT_EQ(rings.back().cells.data(), oldestStorage);
    EXPECT_EQ(rings.back().cells.size(), fresh.creatures.bossEffects.frostRings.at(0).cells.size());
}

// Each call has one value at zero and the other valid, so the two conditions are tested
// separately. Not even an empty record may be left behind.
TEST(FrostRings, NoRingWithoutTimeOrRadius)
{
    BossScene scene;
    game::BuildFrostRing(scene.creatures, scene.world, kCentre, 0.0f, 4.0f, -1.0f, 0.0f, 0.0f);
    game::BuildFrostRing(scene.creatures, scene.world, kCentre, 0.0f, 0.0f, -1.0f, 0.0f, 3.0f);
    EXPECT_TRUE(scene.creatures.bossEffects.frostRings.empty());
}

TEST(FrostRings, TheConeKeepsOnlyTheCellsWithinItsAngleOfTheFacing)
{
    BossScene scene;
    game::BuildFrostRing(scene.creatures, scene.world, kCentre, 0.0f, 5.0f, -1.0f, 2.0f, 4.0f);
    // The sixth argument is the lowest cosine allowed between a cell's direction and the facing.
    // At -1 every direction passes. At 0.5 the limit is 60 degrees to either side, about a third
    // of the circle, hence fewer than half the cells.
    game::BuildFrostRing(scene.creatures, scene.world, kCentre, 0.0f, 5.0f, 0.5f, 2.0f, 4.0f);
    const auto& whole = scene.creatures.bossEffects.frostRings[0].cells;
    const auto& cone = scene.creatures.bossEffects.frostRings[1].cells;
    std::size_t annulus = 0;
    for (std::int32_t x = -5; x <= 5; ++x) {
        for (std::int32_t z = -5; z <= 5; ++z) {
            const float d2 = static_cast<float>(x * x + z * z);  // cell centres sit on the ring's centre grid
            // Both radii count as inside: a cell exactly 2 or exactly 5 from the centre belongs to
            // the ring.
            if (d2 <= 25.0f && d2 >= 4.0f) ++annulus;
        }
    }
    EXPECT_EQ(whole.size(), annulus);
    ASSERT_FALSE(cone.empty());
    EXPECT_LT(cone.size(), whole.size() / 2);
    for (const creatures::GroundCell& cell : cone) {
        const float dx = static_cast<float>(cell.x) + 0.5f - kCentre.x;
        const float dz = static_cast<float>(cell.z) + 0.5f - kCentre.z;
        // The inner radius of 2 keeps the centre cell out, so the length divided by here is never
        // zero.
        EXPECT_GE(dz / std::sqrt(dx * dx + dz * dz), 0.5f) << cell.x << "," << cell.z;  // facing 0 looks along +z
        EXPECT_EQ(cell.y, 63);
    }
}

TEST(FrostRings, CellsWithoutGroundAreLeftOut)
{
    BossScene scene;
    // A pit three blocks wide and deeper than the search under the centre's column.
    for (std::int32_t x = -1; x <= 1; ++x)
        for (std::int32_t z = -1; z <= 1; ++z)
            for (std::int32_t y = 50; y <= 63; ++y) scene.Put(x, y, z, blocks::kAir);
    // A radius of 1.5 covers exactly the pit's nine columns: the corners are about 1.41 away and
    // the next column 2. The ring is still added, only with no cells.
    game::BuildFrostRing(scene.creatures, scene.world, kCentre, 0.0f, 1.5f, -1.0f, 0.0f, 4.0f);
    EXPECT_TRUE(scene.creatures.bossEffects.frostRings[0].cells.empty());
}

// Lays a strip six blocks long in the x direction, with cells up to 1 from its line, under source
// level 7 and id 42. The same ground every time leaves duration and damage to tell the strips
// apart.
void AddStrip(BossScene& scene, float seconds, float damage = 4.0f)
{
    game::BuildBurningStrip(scene.creatures, scene.world, {0.5f, 64.0f, 0.5f}, {6.5f, 64.0f, 0.5f}, 1.0f, seconds,
                            damage, 7, 42, false, 0.0f);
}

TEST(BurningStrips, AtTheLimitOnlyAShortStripMakesRoom)
{
    BossScene scene;
    for (int i = 0; i < 64; ++i) AddStrip(scene, 200.0f);
    auto& strips = scene.creatures.bossEffects.burningGround;
    // With 64 long strips in place the new one is refused, and the list stays as it was.
    AddStrip(scene, 5.0f, 9.0f);
    ASSERT_EQ(strips.size(), 64u);
    for (const auto& strip : strips) EXPECT_FLOAT_EQ(strip.total, 200.0f);

    // Only the total is shortened and the remaining time stays at 200, so the choice of which
    // strip leaves goes by the total. The damages of 1 and 9 tell the old strip from the new.
    strips[10].total = 100.0f;  // a short one among the lava floors
    strips[10].damage = 1.0f;
    AddStrip(scene, 5.0f, 9.0f);
    ASSERT_EQ(strips.size(), 64u);
    // The short strip left from index 10, and the new one stands at the back, not in the gap.
    for (std::size_t i = 0; i + 1 < strips.size(); ++i) EXPECT_FLOAT_EQ(strips[i].total, 200.0f) << i;
    EXPECT_FLOAT_EQ(strips.back().total, 5.0f);
    EXPECT_FLOAT_EQ(strips.back().damage, 9.0f);
}

TEST(BurningStrips, TheStripHoldsItsSourceAndTheGroundAlongItsSegment)
{
    BossScene scene;
    AddStrip(scene, 3.0f);
    const creatures::BurningGround& strip = scene.creatures.bossEffects.burningGround.at(0);
    EXPECT_FLOAT_EQ(strip.remaining, 3.0f);
    EXPECT_EQ(strip.sourceLevel, 7);
    EXPECT_EQ(strip.sourceId, 42);
    EXPECT_EQ(strip.sight, 0);
    // The timer starts somewhere between 0 and 0.1, so a range is checked and not a value.
    EXPECT_GE(strip.flameTimer, 0.0f);
    EXPECT_LE(strip.flameTimer, 0.1f);
    // Cell centres within 1 of the segment: columns 0..6 on the rows beside it, and -1..7 on
    // its own row, where the ends reach one more block.
    EXPECT_EQ(strip.cells.size(), 7u + 9u + 7u);
    for (const creatures::GroundCell& cell : strip.cells) {
        EXPECT_GE(cell.x, cell.z == 0 ? -1 : 0);
        EXPECT_LE(cell.x, cell.z == 0 ? 7 : 6);
        EXPECT_GE(cell.z, -1);
        EXPECT_LE(cell.z, 1);
        EXPECT_EQ(cell.y, 63);
    }
}

TEST(BurningStrips, ARaisedEndLiftsTheGroundSearchAlongTheSlope)
{
    BossScene scene;
    // A step up five blocks high at x >= 4: the strip's far end lies on top of it.
    for (std::int32_t x = 4; x <= 8; ++x)
        for (std::int32_t y = 64; y <= 68; ++y) scene.Put(x, y, 0, blocks::kStone);
    // The search height follows the line between the ends. At x 4, midway, it is 66.5, close
    // enough to find the step's top at 68. A half width of 0.4 keeps the strip to one row, nine
    // cells from x 0 to 8.
    game::BuildBurningStrip(scene.creatures, scene.world, {0.5f, 64.0f, 0.5f}, {8.5f, 69.0f, 0.5f}, 0.4f, 3.0f,
                            2.0f, 1, 1, true, 0.5f);
    const creatures::BurningGround& strip = scene.creatures.bossEffects.burningGround.at(0);
    EXPECT_EQ(strip.lava, 1);
    ASSERT_EQ(strip.cells.size(), 9u);
    EXPECT_EQ(strip.cells.front().y, 63);
    EXPECT_EQ(strip.cells.back().y, 68);
}

// Turns cells into plain arrays, which compare with == and are printed when a test fails.
std::vector<std::array<std::int32_t, 3>> Coordinates(const creatures::GroundCells& cells)
{
    std::vector<std::array<std::int32_t, 3>> out;
    for (const creatures::GroundCell& cell : cells) out.push_back({cell.x, cell.y, cell.z});
    return out;
}

// Like AddStrip but with a free far end, so that strips in different directions have cell sets
// that cannot be mistaken for each other.
void AddStripAlong(BossScene& scene, float toX, float toZ)
{
    game::BuildBurningStrip(scene.creatures, scene.world, {0.5f, 64.0f, 0.5f}, {toX, 64.0f, toZ}, 1.0f, 3.0f, 4.0f,
                            1, 1, false, 0.0f);
}

// A strip that goes out leaves as a record of every list does, and the next strip laid takes
// its cell list, emptied of the old cells, instead of a new one.
TEST(BurningStrips, ALeavingStripLendsItsCellListToTheNextOne)
{
    BossScene scene;
    AddStripAlong(scene, 6.5f, 0.5f);
    AddStripAlong(scene, 0.5f, 6.5f);
    AddStripAlong(scene, -4.5f, -4.5f);
    auto& strips = scene.creatures.bossEffects.burningGround;
    // Copies, because the removal moves records about and a reference would then show another
    // strip's cells.
    const creatures::GroundCells second = strips[1].cells;
    const creatures::GroundCells third = strips[2].cells;
    const creatures::GroundCell* firstStorage = strips[0].cells.data();

    // The last strip fills the gap: the third moves to index 0 and the second stays at 1. Each
    // must bring its own cells along.
    game::RemoveCellRecordAt(scene.creatures.bossEffects, strips, 0);
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_EQ(Coordinates(strips[0].cells), Coordinates(third));
    EXPECT_EQ(Coordinates(strips[1].cells), Coordinates(second));

    AddStripAlong(scene, 2.5f, -1.5f);
    BossScene fresh;
    AddStripAlong(fresh, 2.5f, -1.5f);
    ASSERT_EQ(strips.size(), 3u);
    EXPECT_EQ(Coordinates(strips[2].cells), Coordinates(fresh.creatures.bossEffects.burningGround.at(0).cells));
    // The same address as the removed strip's list shows that its storage was taken over, while
    // the comparison above shows that none of its old cells remained.
    EXPECT_EQ(strips[2].cells.data(), firstStorage);
}

// The first call has no width and a valid time, the second a valid width and a negative time, so
// either one alone must stop the strip.
TEST(BurningStrips, NothingWithoutWidthOrTime)
{
    BossScene scene;
    game::BuildBurningStrip(scene.creatures, scene.world, kCentre, kCentre, 0.0f, 3.0f, 1.0f, 1, 1, false, 0.0f);
    game::BuildBurningStrip(scene.creatures, scene.world, kCentre, kCentre, 1.0f, -1.0f, 1.0f, 1, 1, false, 0.0f);
    EXPECT_TRUE(scene.creatures.bossEffects.burningGround.empty());
}

}  // namespace
