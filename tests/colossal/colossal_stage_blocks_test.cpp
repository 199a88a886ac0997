// The stage blocks of placed colossal structures and the arena test of the ring and the city,
// over hand-made plans turned every way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_stage_blocks.h"

namespace {

// Checks which block a stage mask leaves at a world cell and whether a world point lies in an
// arena. Cases are written once in the structure's own u and v, then turned into world positions
// for each of the four facings, so a wrong turn in the tested code shows up as a changed answer.
// CellOf serves whole blocks and PointAt exact points, both through LocalToWorldOffset. The origin
// is away from zero, so leaving it out would show too.
constexpr std::int32_t kOriginX = 1000;
constexpr std::int32_t kOriginZ = -2000;

struct TestPlan {
    ColossalDefinition definition;
    DungeonPlan plan;
};

// The plan's frame points at the definition inside the same object. Returning it by unique_ptr
// keeps that address valid for the caller.
std::unique_ptr<TestPlan> MakePlan(ColossalShape shape, std::uint8_t facing)
{
    auto made = std::make_unique<TestPlan>();
    made->definition.shape = shape;
    // Differs from the stone the plug test passes as the current block, so a closed plug can be
    // told from an untouched cell.
    made->definition.blocks.verdin = blocks::kMossyStone;
    auto frame = std::make_shared<ColossalPlan>();
    frame->definition = &made->definition;
    frame->originX = kOriginX;
    frame->originZ = kOriginZ;
    frame->facing = facing;
    made->plan.colossal = frame;
    made->plan.siteKey = 0x6812345678ull;
    return made;
}

// The world offset of local (u, v) under a facing: the inverse of WorldToLocal.
void LocalToWorldOffset(std::uint8_t facing, float u, float v, float& dx, float& dz)
{
    // Only the low two bits count. Under facing 1, local (10, 3) becomes the offset (-3, 10).
    switch (facing & 3) {
    case 0: dx = u, dz = v; break;
    case 1: dx = -v, dz = u; break;
    case 2: dx = -u, dz = -v; break;
    default: dx = v, dz = -u; break;
    }
}

// The world block whose centre lies at local cell (u, v) + 0.5.
void CellOf(std::uint8_t facing, std::int32_t u, std::int32_t v, std::int32_t& x, std::int32_t& z)
{
    float dx = 0.0f;
    float dz = 0.0f;
    // The half block keeps the point inside its cell when a turn flips the sign. Under facing 2, u
    // -66 becomes 65.5 and floors to block 65; without the half it would be 66, the neighbour.
    LocalToWorldOffset(facing, static_cast<float>(u) + 0.5f, static_cast<float>(v) + 0.5f, dx, dz);
    x = kOriginX + static_cast<std::int32_t>(std::floor(dx));
    z = kOriginZ + static_cast<std::int32_t>(std::floor(dz));
}

Vector3 PointAt(std::uint8_t facing, float u, float v, float h)
{
    float dx = 0.0f;
    float dz = 0.0f;
    LocalToWorldOffset(facing, u, v, dx, dz);
    return {static_cast<float>(kOriginX) + dx, h + 64.0f, static_cast<float>(kOriginZ) + dz};
}

TEST(ColossalStageBlock, TheCalderaPlugOpensOnlyWithBothSeals)
{
    struct Case {
        std::int32_t u, v, y;
        bool inPlug;
    };
    // The plug is a box of 3 x 3 x 4 blocks: u -66 to -64, v -1 to 1 and world y -36 to -33. The
    // false rows lie one block outside each of its faces.
    const Case cells[] = {{-66, -1, -36, true}, {-64, 1, -33, true},  {-65, 0, -35, true},
                          {-67, 0, -35, false}, {-63, 0, -35, false}, {-65, 2, -35, false},
                          {-65, -2, -34, false}, {-65, 0, -37, false}, {-65, 0, -32, false}};
    // One seal alone, 1 or 2, keeps the plug shut. 7 and 0xFF show that further bits do not matter
    // once both seals are set.
    const std::uint32_t masks[] = {0, 1, 2, 3, 7, 0xFF};
    for (std::uint8_t facing = 0; facing < 4; ++facing) {
        const auto made = MakePlan(kShapeCaldera, facing);
        for (const Case& cell : cells) {
            std::int32_t x = 0;
            std::int32_t z = 0;
            CellOf(facing, cell.u, cell.v, x, z);
            for (const std::uint32_t mask : masks) {
                const BlockId got = ColossalStageBlock(made->plan, mask, x, cell.y, z, blocks::kStone);
                // Outside the plug the block passed in comes back unchanged, whatever the mask.
                const BlockId want =
                    !cell.inPlug ? blocks::kStone : ((mask & 3) == 3 ? blocks::kAir : blocks::kMossyStone);
                EXPECT_EQ(got, want) << "facing " << int(facing) << " u " << cell.u << " v " << cell.v << " y "
                                     << cell.y << " mask " << mask;
            }
        }
    }
}

TEST(ColossalStageBlock, ShapesWithoutStagesKeepTheCurrentBlock)
{
    const ColossalShape shapes[] = {kShapeRaiz,   kShapeCielo,   kShapeAnillo,  kShapeMaelstrom, kShapeFerrocarril,
                                    kShapeFosa,   kShapeColumnata, kShapeCanon, kShapeCrater,    kShapeTaller,
                                    kShapeCiudad, kShapeGuarida, kShapeNido,    kShapeDunas,     kShapeCantera,
                                    kShapeForja,  kShapeSantuario, kShapeJotunn};
    for (const ColossalShape shape : shapes) {
        const auto made = MakePlan(shape, 1);
        for (const std::uint32_t mask : {0u, 1u, 3u, 255u}) {
            // The caldera's plug cells among them: only the caldera opens them.
            for (std::int32_t y : {-448, -35, 0, 100, 319}) {
                std::int32_t x = 0;
                std::int32_t z = 0;
                // Under facing 1 this is block (999, -2065), and y -35 is within the plug's
                // heights, so an opening not limited to the caldera would show as air.
                CellOf(1, -65, 0, x, z);
                EXPECT_EQ(ColossalStageBlock(made->plan, mask, x, y, z, blocks::kGlass), blocks::kGlass)
                    << "shape " << int(shape) << " mask " << mask << " y " << y;
                EXPECT_EQ(ColossalStageBlock(made->plan, mask, kOriginX, y, kOriginZ, blocks::kAir), blocks::kAir);
            }
        }
    }
    DungeonPlan bare;  // a plain dungeon plan: no colossal record
    EXPECT_EQ(ColossalStageBlock(bare, 3, kOriginX - 65, -35, kOriginZ, blocks::kStone), blocks::kStone);
    // The cell asked for is the middle of the plug and mask 3 would open it, so stone here means
    // that a null definition stops the stage rule.
    auto noDefinition = MakePlan(kShapeCaldera, 0);
    std::const_pointer_cast<ColossalPlan>(noDefinition->plan.colossal)->definition = nullptr;
    EXPECT_EQ(ColossalStageBlock(noDefinition->plan, 3, kOriginX - 65, -35, kOriginZ, blocks::kStone),
              blocks::kStone);
}

// The city's arena reaches to about 148 from the centre: 104.7 on both axes is 148.07 away and
// outside. Its height limits 2 and 140 are both excluded, while the ring includes its own, -132
// and -74. For the ring, v 212.1 is 67.9 from the radius 280 and inside, and 211.9 is 68.1 from it
// and outside.
TEST(ColossalArenaContains, CityAndRingArenas)
{
    struct Case {
        ColossalShape shape;
        float u, v, h;
        bool inside;
    };
    // The ring at its defaults: R 280, Y -120, tube 16, arena 64, so the band is |r - 280| < 68
    // between h -132 and -74, cut across the mouth beyond u 348.
    const Case cases[] = {
        {kShapeCiudad, 0.0f, 0.0f, 2.0f, false},     {kShapeCiudad, 0.0f, 0.0f, 2.01f, true},
        {kShapeCiudad, 100.0f, -100.0f, 139.9f, true}, {kShapeCiudad, 0.0f, 0.0f, 140.0f, false},
        {kShapeCiudad, 0.0f, 147.9f, 50.0f, true},   {kShapeCiudad, 104.7f, 104.7f, 50.0f, false},
        {kShapeAnillo, 0.0f, 280.0f, -120.0f, true}, {kShapeAnillo, -280.0f, 0.0f, -120.0f, true},
        {kShapeAnillo, 300.0f, 0.0f, -100.0f, true}, {kShapeAnillo, 347.9f, 0.0f, -100.0f, true},
        {kShapeAnillo, 348.5f, 10.0f, -100.0f, false}, {kShapeAnillo, 349.0f, -29.0f, -100.0f, false},
        {kShapeAnillo, 0.0f, 212.1f, -100.0f, true}, {kShapeAnillo, 0.0f, 211.9f, -100.0f, false},
        {kShapeAnillo, 0.0f, 280.0f, -132.1f, false}, {kShapeAnillo, 0.0f, 280.0f, -132.0f, true},
        {kShapeAnillo, 0.0f, 280.0f, -74.0f, true},  {kShapeAnillo, 0.0f, 280.0f, -73.9f, false},
        {kShapeRaiz, 0.0f, 0.0f, 50.0f, false},      {kShapeAtlantida, 0.0f, 0.0f, -50.0f, false},
    };
    // An arena must give the same answer whichever way the structure faces, so the expected value
    // does not depend on the facing.
    for (std::uint8_t facing = 0; facing < 4; ++facing) {
        for (const Case& c : cases) {
            const auto made = MakePlan(c.shape, facing);
            EXPECT_EQ(ColossalArenaContains(made->plan, PointAt(facing, c.u, c.v, c.h)), c.inside)
                << "shape " << int(c.shape) << " facing " << int(facing) << " u " << c.u << " v " << c.v << " h "
                << c.h;
        }
    }
    // Without a colossal record there is no arena to be in.
    DungeonPlan bare;
    EXPECT_FALSE(ColossalArenaContains(bare, {0.0f, 70.0f, 0.0f}));
}

}  // namespace
