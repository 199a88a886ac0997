/*
 * Checks what striking a crop gives, what it leaves in the field and what the network hears of it.
 * Field plants crop blocks with growth records, and Strike mines one with a bare hand and then
 * drains the block edits, which is when the LAN listeners receive them. The hand is kept between
 * strikes, so its harvest latch carries over; a test that wants a fresh press has to release the
 * button and age the hand first.
 */
#include "session/play/hand/crop_harvesting.h"

#include <gtest/gtest.h>

#include "session/play/upkeep/block_edit_drain.h"

#include <utility>
#include <vector>

#include "content/farming.h"
#include "session/hand_fixture.h"
#include "net/lan_session.h"
#include "session/play/hand/block_breaking.h"
#include "support/lan_loopback.h"
#include "world/world_drawing.h"

namespace {

using hand_testing::HandFixture;
using hand_testing::LookingDownAt;

// Level of the crops; Plant puts their farmland one block lower.
constexpr std::int32_t kY = 70;

// A field on farmland: wheat that leaves with its harvest and a bush that grows back to its
// second stage, with fixed yields so the drops are known; a host's network session takes
// the changes.
struct Field {
    HandFixture fixture;
    game::CropBook book;
    LanSession lan;
    LanListeners listeners;
    // Seed for the yields. With equal minimum and maximum yields its value does not affect the
    // expected drops.
    std::uint32_t random = 12345;
    std::uint16_t wheat = game::kNoItem;
    std::uint16_t wheatSeeds = game::kNoItem;
    std::uint16_t berries = game::kNoItem;
    std::uint16_t bushSeeds = game::kNoItem;

    Field()
    {
        // The items come first, because the crop definitions below store the ids that Register
        // returns.
        wheat = Register("wheat");
        wheatSeeds = Register("wheat_seeds");
        berries = Register("berries");
        bushSeeds = Register("berry_seeds");
        game::CropDefinition field;
        field.id = "wheat";
        field.seedItem = wheatSeeds;
        field.produceItem = wheat;
        // Growth is counted on the same scale, so a crop is ripe at 6.0 and still unripe at 5.9.
        field.minutes = 6.0f;
        field.yieldMin = field.yieldMax = 2;
        field.seedsMin = field.seedsMax = 1;
        // The order matters: wheat becomes index 0 and the bush index 1, the numbers that Plant
        // writes into a record.
        book.crops.push_back(field);
        game::CropDefinition bush = field;
        bush.id = "berry";
        bush.seedItem = bushSeeds;
        bush.produceItem = berries;
        bush.phases = 4;
        // Stages count from 0, so 1 is the second of four. Ripeness at 6.0 is stage 3, which puts
        // stage 1 at 6.0 * 1 / 3 = 2.0, the growth expected after a harvest.
        bush.regrowPhase = 1;
        book.crops.push_back(bush);
        listeners.Listen(lan, LanRole::kHost);
    }

    std::uint16_t Register(const char* id)
    {
        game::ItemDefinition item;
        item.id = id;
        std::string message;
        return fixture.items.Register(item, message);
    }

    // A crop block on farmland; a negative crop index leaves the block without a record.
    void Plant(std::int32_t x, std::int32_t crop, float growth)
    {
        fixture.Put(x, kY - 1, 10, blocks::kFarmland);
        fixture.Put(x, kY, 10, blocks::kCrop);
        if (crop >= 0)
            fixture.world.marks.cropRecords[MakeBlockPosKey(x, kY, 10)] =
                CropRecord{static_cast<std::uint32_t>(crop), growth, 0};
    }

    // Adds the crop book, the random state and the network session to the fixture's world as
    // pointers into this Field, so the result must not outlive it.
    HandWorld Hand()
    {
        HandWorld world = fixture.Hand();
        world.crops = &book;
        world.random = &random;
        world.lan = &lan;
        return world;
    }

    MiningResult Strike(std::int32_t x)
    {
        HandWorld world = Hand();
        // Cleared so that strikes can follow one another without waiting. The harvest latch is
        // left alone, which makes repeated calls act like one button held down.
        fixture.hand.mineCooldown = 0.0f;
        fixture.hand.input.attackHeld = true;
        HeldTool bare;
        const MiningResult result = MineAimedBlock(world, fixture.hand, LookingDownAt(x, kY, 10), bare).result;
        std::vector<BlockEdit> drained;
        WorldDrawing drawing;
        DrainBlockEdits(fixture.world, drawing, nullptr, lan, drained);  // the frame's sends
        return result;
    }

    std::vector<std::pair<std::uint16_t, std::uint32_t>> Drops() const
    {
        std::vector<std::pair<std::uint16_t, std::uint32_t>> drops;
        for (const DropRecord& drop : fixture.drops) drops.emplace_back(drop.stack.item, drop.stack.count);
        return drops;
    }

    // Gives nullptr when the block has no record. The pointer leads into the record map, so it
    // must not be used after a strike that may remove the record.
    const CropRecord* RecordAt(std::int32_t x) const
    {
        const auto found = fixture.world.marks.cropRecords.find(MakeBlockPosKey(x, kY, 10));
        return found == fixture.world.marks.cropRecords.end() ? nullptr : &found->second;
    }
};

using Drops = std::vector<std::pair<std::uint16_t, std::uint32_t>>;

TEST(HarvestCrop, ARipeCropGivesItsProduceAndSeedsAnUnripeOneItsSeed)
{
    struct Case {
        const char* name;
        std::int32_t crop;  // -1: a crop block without a record
        float growth;
        bool stays;
        float growthAfter;
    };
    const Case cases[] = {
        {"ripe wheat", 0, 6.0f, false, 0.0f},
        {"unripe wheat", 0, 5.9f, false, 0.0f},
        {"ripe bush grows back to its second stage", 1, 6.0f, true, 2.0f},
        {"unripe bush", 1, 1.0f, false, 0.0f},
        {"no growth record", -1, 0.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field field;
        field.Plant(10, c.crop, c.growth);
        EXPECT_EQ(field.Strike(10), MiningResult::kHarvested);

        // The case without a record has growth 0 and crop -1, so neither line below fills the
        // expected list and the block must vanish without drops.
        const bool ripe = c.growth >= 6.0f;
        Drops expected;
        if (c.crop == 0) expected = ripe ? Drops{{field.wheat, 2}, {field.wheatSeeds, 1}} : Drops{{field.wheatSeeds, 1}};
        if (c.crop == 1) expected = ripe ? Drops{{field.berries, 2}, {field.bushSeeds, 1}} : Drops{{field.bushSeeds, 1}};
        EXPECT_EQ(field.Drops(), expected);

        EXPECT_EQ(field.fixture.At(10, kY, 10), c.stays ? blocks::kCrop : blocks::kAir);
        EXPECT_EQ(field.fixture.At(10, kY - 1, 10), blocks::kFarmland);
        // A bush that grows back keeps its block and changes only its record, so no block change
        // is sent. A crop that goes must lose its record too and send exactly one change, to air.
        if (c.stays) {
            ASSERT_NE(field.RecordAt(10), nullptr);
            EXPECT_FLOAT_EQ(field.RecordAt(10)->growth, c.growthAfter);
            EXPECT_TRUE(field.listeners.BlockChanges().empty());
        } else {
            EXPECT_EQ(field.RecordAt(10), nullptr);
            ASSERT_EQ(field.listeners.BlockChanges().size(), 1u);
            const HeardBlockChange sent = field.listeners.BlockChanges()[0];
            EXPECT_EQ((Vector3i{sent.x, sent.y, sent.z}), (Vector3i{10, kY, 10}));
            EXPECT_EQ(sent.block, blocks::kAir);
        }
        // Checked in all cases: an unripe crop or one without a record uses up the press just as a
        // ripe one does.
        EXPECT_TRUE(field.fixture.hand.harvestLatch);
    }
}

// One press harvests once: held on, the button passes over farmland and unripe crops but
// still picks ripe ones; released, it takes them as any press does.
TEST(HarvestCrop, HoldingTheButtonOnNeitherTramplesFarmlandNorTakesUnripeCrops)
{
    Field field;
    field.Plant(10, 0, 6.0f);  // ripe
    field.Plant(12, 0, 1.0f);  // unripe
    // Bare farmland at crop height, so that the ray hits the farmland itself.
    field.fixture.Put(14, kY, 10, blocks::kFarmland);
    field.Plant(16, 0, 6.0f);  // ripe

    // This harvest sets the latch that the next three strikes run under; the button is not
    // released between them.
    EXPECT_EQ(field.Strike(10), MiningResult::kHarvested);
    const std::size_t dropsAfterFirst = field.fixture.drops.size();
    EXPECT_EQ(field.Strike(12), MiningResult::kRefused);
    EXPECT_EQ(field.Strike(14), MiningResult::kRefused);
    EXPECT_EQ(field.fixture.At(12, kY, 10), blocks::kCrop);
    EXPECT_EQ(field.fixture.At(14, kY, 10), blocks::kFarmland);
    EXPECT_EQ(field.fixture.drops.size(), dropsAfterFirst);
    EXPECT_TRUE(field.fixture.messages.entries.empty()) << "passing over says nothing";
    // Picked although the latch is still set, which lets a player sweep along a ripe row with the
    // button held.
    EXPECT_EQ(field.Strike(16), MiningResult::kHarvested);
    EXPECT_EQ(field.fixture.At(16, kY, 10), blocks::kAir);

    // Strike leaves attackHeld set, so it has to be cleared before AgeHand; ageing the hand with
    // the button up is what releases the latch.
    field.fixture.hand.input.attackHeld = false;
    AgeHand(field.fixture.hand, 0.016f);
    EXPECT_EQ(field.Strike(12), MiningResult::kHarvested);
    EXPECT_EQ(field.fixture.drops.back().stack.item, field.wheatSeeds);
    // The harvest just made latched the hand again, so breaking the farmland needs another
    // release.
    field.fixture.hand.input.attackHeld = false;
    AgeHand(field.fixture.hand, 0.016f);
    EXPECT_EQ(field.Strike(14), MiningResult::kBroken);
    EXPECT_EQ(field.fixture.At(14, kY, 10), blocks::kAir);
}

}  // namespace
