/*
 * Plays hoes, seeds, flint, furniture and crops through the session as a player would. The tool
 * tests put an item in hand, aim the camera and run a frame, then read the blocks, the messages
 * and the stack left over. The growth tests skip the hand: they plant directly and run the growth
 * pass with a chosen clock, since a crop catches up from the time stored in its record. Times are
 * in seconds, while growth is in minutes.
 */
#include "session/play/farming/crop_growth.h"

#include <gtest/gtest.h>

#include "use_fixture.h"
#include "world/block_light.h"

namespace {

using use_testing::kGroundY;
using use_testing::UseSession;

// Starts from default farming rules with wheat as the crop, which takes 30 minutes. The growth
// tests pass 600 seconds, a third of that, so the crop is still growing when it is measured.
struct FarmSession : UseSession {
    FarmSession()
    {
        crops.rules = game::FarmingRules{};
        game::CropDefinition wheat;
        wheat.id = "wheat";
        wheat.name = "Trigo";
        wheat.minutes = 30.0f;
        crops.crops.push_back(wheat);
    }

    // Makes an item whose use follows from its fields: till makes a hoe, plants makes seeds of
    // that crop. The flint has neither and goes by its id alone.
    std::uint16_t Tool(const std::string& id, std::uint8_t till = 0, const std::string& plants = {})
    {
        game::ItemDefinition item;
        item.id = id;
        item.name = id;
        item.till = till;
        item.plants = plants;
        return AddItem(item);
    }
};

TEST(Hoe, TillsTheSquareAndClearsTheTallGrassOnIt)
{
    FarmSession fixture;
    // A till of 3 works a square of 3 x 3 around the aimed column: aiming at 13, 10 covers x 12 to
    // 14 and z 9 to 11.
    fixture.Hold(fixture.Tool("hoe", 3));
    for (std::int32_t x = 12; x <= 14; ++x)
        for (std::int32_t z = 9; z <= 11; ++z) fixture.Put(x, kGroundY + 1, z, blocks::kTallGrass);
    // Standing in the middle's tall grass, looking down: the grass stops the ray.
    fixture.session.player.playerBody.position = {13.5f, kGroundY + 1.0f, 10.5f};
    fixture.LookAtCell(13, kGroundY + 1, 10, 0.3f);
    fixture.Frame(true);
    for (std::int32_t x = 12; x <= 14; ++x) {
        for (std::int32_t z = 9; z <= 11; ++z) {
            EXPECT_EQ(fixture.At(x, kGroundY, z), blocks::kFarmland) << x << " " << z;
            EXPECT_EQ(fixture.At(x, kGroundY + 1, z), blocks::kAir) << x << " " << z;
        }
    }
    // One block outside the square, to show that the tilling stops at its edge.
    EXPECT_EQ(fixture.At(15, kGroundY, 10), blocks::kGrass);
    EXPECT_TRUE(fixture.session.hand.input.useTaken);
}

TEST(Seeds, PlantIntoTheAimedFlowersCellOverSuitableGround)
{
    FarmSession fixture;
    // Two seeds, so that the count shows one spent by the planting and none by the refusal that
    // follows.
    fixture.Hold(fixture.Tool("wheat_seeds", 0, "wheat"), 2);
    fixture.Put(12, kGroundY, 10, blocks::kFarmland);
    fixture.Put(12, kGroundY + 1, 10, blocks::kFlowerRed);
    fixture.LookAtCell(12, kGroundY + 1, 10, 0.3f);
    fixture.Frame(true);
    // The crop takes the flower's own cell, not the one above it, because the flower gives way and
    // the farmland is right below.
    EXPECT_EQ(fixture.At(12, kGroundY + 1, 10), blocks::kCrop);
    EXPECT_EQ(fixture.world().marks.cropRecords.size(), 1u);
    EXPECT_EQ(fixture.session.character.hero.inventory.slots[0].count, 1u);

    // On grass the farmland-only crop refuses and keeps the seed.
    fixture.LookAtCell(13, kGroundY, 10, 1.0f);
    fixture.Frame(true);
    EXPECT_TRUE(fixture.Said("Se planta en tierra arada: usa una azada"));
    EXPECT_EQ(fixture.session.character.hero.inventory.slots[0].count, 1u);
}

TEST(Flint, RefusesInProtectedWallsAndLightsTheAirCellBeforeTheFace)
{
    struct Case {
        const char* name;
        bool protectedWall;
        BlockId lit;
    };
    const Case cases[] = {{"open country", false, blocks::kFire}, {"dungeon wall", true, blocks::kAir}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FarmSession fixture;
        fixture.Hold(fixture.Tool("flint"), 1);
        fixture.Put(12, kGroundY + 1, 10, blocks::kStone);
        // The box spans x 11 to 13 and z 9 to 11, so it holds both the wall and the air cell where
        // the fire would go.
        if (c.protectedWall) fixture.world().marks.protectedBoxes.push_back(BlockBox{11, 13, 0, 100, 9, 11});
        // From the -x side, level with the wall: the cell in front is (11, y, 10).
        fixture.LookAt({12.0f, kGroundY + 1.6f, 10.5f});
        fixture.Frame(true);
        // Inside the box the cell stays air and the message explains why; in open country it burns
        // and nothing is said.
        EXPECT_EQ(fixture.At(11, kGroundY + 1, 10), c.lit);
        EXPECT_EQ(fixture.Said("Aquí el fuego no prende (pueblos, ciudades, estructuras y mazmorras)"),
                  c.protectedWall);
    }
}

TEST(FurniturePreview, RefusesABedAcrossTheBodyAndFitsAfterASteppingBack)
{
    FarmSession fixture;
    const std::uint16_t bed = fixture.AddPiece("bed", game::FurnitureUse::kBed, 1, 2, 1);
    fixture.Hold(bed, 1);
    // Standing at x 10.5 looking at the ground cell at x 11: the bed runs back towards the feet.
    fixture.LookAtCell(11, kGroundY, 10, 1.0f);
    // A frame without a press only updates the preview.
    fixture.Frame(false);
    // A reference into the session, so the check after the step back reads the preview of that
    // later frame.
    const FurniturePreview& preview = fixture.session.farming.preview;
    EXPECT_FALSE(preview.placementValid);
    // Pressing on an invalid preview must give the message and keep the bed in hand.
    fixture.Frame(true);
    EXPECT_TRUE(fixture.Said("No cabe ahí"));
    EXPECT_EQ(fixture.session.character.hero.inventory.slots[0].count, 1u);

    // Two blocks back, from x 10.5 to 8.5, clears the body from the cells the bed needs; the aimed
    // cell stays the same.
    fixture.session.player.playerBody.position.x = 8.5f;
    fixture.LookAtCell(11, kGroundY, 10, 1.0f);
    fixture.Frame(false);
    EXPECT_TRUE(preview.placementValid);
    fixture.Frame(true);
    EXPECT_EQ(fixture.At(11, kGroundY + 1, 10), blocks::kFurniture);
    EXPECT_EQ(fixture.session.character.hero.inventory.slots[0].count, 0u);
}

TEST(CropGrowth, AWateredCropLeftTenMinutesGrowsTenMinutesAtTheFirstPass)
{
    FarmSession fixture;
    fixture.Put(12, kGroundY, 10, blocks::kFarmland);
    // Water beside the farmland is what makes this crop a watered one.
    fixture.Put(13, kGroundY, 10, blocks::kWater);
    constexpr std::int64_t kPlanted = 1'000'000;
    ASSERT_TRUE(fixture.world().PlantCrop({12, kGroundY + 1, 10}, 0, kPlanted));
    SessionFarming& farming = fixture.session.farming;
    // The clock says 600 seconds since planting while the frame lasts only 0.25, so the ten
    // minutes come from the stored time and not from the frame's length.
    RunCropGrowth(farming, &fixture.world(), &fixture.crops, 0.0f, 0.25f, kPlanted + 600);
    const CropRecord& record = fixture.world().marks.cropRecords.begin()->second;
    EXPECT_NEAR(record.growth, 10.0f, 1e-3f);
    EXPECT_EQ(record.lastUpdate, kPlanted + 600);
    // The next pass waits for the update interval.
    RunCropGrowth(farming, &fixture.world(), &fixture.crops, 0.0f, 0.25f, kPlanted + 1200);
    EXPECT_NEAR(record.growth, 10.0f, 1e-3f);
}

TEST(CropGrowth, ADryCropUnderOpenSkyCatchesUpAtHalfTheWateredRate)
{
    FarmSession fixture;
    // With the dry rate at 0, dry ground alone would give no growth. The 5 minutes expected from
    // 600 seconds can therefore only come from the open sky's half rate.
    fixture.crops.rules.dryRate = 0.0f;
    fixture.Put(12, kGroundY, 10, blocks::kFarmland);
    constexpr std::int64_t kPlanted = 1'000'000;
    ASSERT_TRUE(fixture.world().PlantCrop({12, kGroundY + 1, 10}, 0, kPlanted));
    RunCropGrowthPass(fixture.world(), fixture.crops, kPlanted + 600, false);
    EXPECT_NEAR(fixture.world().marks.cropRecords.begin()->second.growth, 5.0f, 1e-3f);
}

// Under a roof a crop grows only where the lamp's light reaches its cell as it is drawn: the
// light falls by one a block from the lamp's 15 and goes round walls, not through them.
TEST(CropGrowth, UnderARoofTheLampMustLightTheCropsOwnCell)
{
    struct Case {
        const char* name;
        Vector3i lantern;
        bool walledIn;
        float growth;
    };
    constexpr std::int32_t kCropY = kGroundY + 1;
    // The first two cases sit on either side of the limit: 15 - 6 = 9 grows the crop and 15 - 7 =
    // 8 does not. In the third, three blocks would leave light 12 if the stone were not in the
    // way.
    const Case cases[] = {
        {"six blocks away: light 9, enough", {18, kCropY, 10}, false, 10.0f},
        {"seven blocks away: light 8, too little", {19, kCropY, 10}, false, 0.0f},
        {"three blocks away behind stone on every side", {12, kCropY, 13}, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FarmSession fixture;
        BlockLightTable table;
        DefaultLightEmitters(table);
        fixture.world().SetLightTable(table);
        fixture.Put(12, kGroundY, 10, blocks::kFarmland);
        // Watered in every case, so a lit crop grows the full 10 minutes and a zero can only be
        // due to the light.
        fixture.Put(13, kGroundY, 10, blocks::kWater);
        fixture.Put(12, kCropY + 2, 10, blocks::kStone);  // the roof: no open sky
        fixture.Put(c.lantern.x, c.lantern.y, c.lantern.z, blocks::kLantern);
        if (c.walledIn) {
            const Vector3i& l = c.lantern;
            // Four sides and the top; the ground already closes the lantern from below, so no
            // light gets out.
            for (const Vector3i side : {Vector3i{1, 0, 0}, Vector3i{-1, 0, 0}, Vector3i{0, 0, 1}, Vector3i{0, 0, -1},
                                        Vector3i{0, 1, 0}})
                fixture.Put(l.x + side.x, l.y + side.y, l.z + side.z, blocks::kStone);
        }
        constexpr std::int64_t kPlanted = 1'000'000;
        ASSERT_TRUE(fixture.world().PlantCrop({12, kCropY, 10}, 0, kPlanted));
        RunCropGrowthPass(fixture.world(), fixture.crops, kPlanted + 600, false);
        EXPECT_NEAR(fixture.world().marks.cropRecords.begin()->second.growth, c.growth, 1e-3f);
    }
}

}  // namespace
