/*
 * Checks the weather's dangers at two levels: first the separate rules for shelter, metal,
 * lightning, campfires and burning leaves, then RunSessionWeatherHazards putting them to work on a
 * whole GameSession. The worlds start as flat stone from OpenGround, and a test adds the few
 * blocks its case is about. HazardSession prepares a healthy player there; a test sets weather,
 * clock or armour before one update and then reads the hazard state and the player's stamina,
 * health and messages. The last suite checks that the warnings and weather mode names have English
 * text.
 */
#include "session/play/weather/weather_hazards.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/climate_rules.h"
#include "scene/weather_state.h"
#include "session/frame/game_session.h"
#include "session/frame/weather/session_weather.h"
#include "session/state/hud/hud_messages.h"
#include "support/english_expectation.h"
#include "world/settlement_buildings.h"
#include "world/world_fixture.h"
#include "worldgen/structure_definitions.h"

namespace {

constexpr std::int32_t kGround = 70;
// The top stone fills cell y 70, so the feet rest at 71.0 and the eye at 72.6 lies in cell 72.
// Block offsets in the tests are counted from these cells.
const Vector3 kFeet{16.5f, kGround + 1.0f, 16.5f};
const Vector3 kEye{16.5f, kGround + 2.6f, 16.5f};

// Starts from the game's own defaults, so a test overrides just the value it is about.
game::ClimateRules DefaultClimate()
{
    game::ClimateRules rules;
    InitClimateRules(rules);
    return rules;
}

// Flat stone under open sky over a 3 x 3 patch of columns.
std::unique_ptr<World> OpenGround()
{
    auto world = std::make_unique<World>();
    for (std::int32_t cx = -1; cx <= 1; ++cx)
        for (std::int32_t cz = -1; cz <= 1; ++cz)
            world_testing::AddColumn(*world, cx, cz, [](std::int32_t y) {
                return y <= kGround ? blocks::kStone : blocks::kAir;
            });
    return world;
}

TEST(WeatherHazards, OpenSkyNeedsNothingButAirAndSmallPlantsAboveTheEye)
{
    struct Case {
        const char* name;
        std::int32_t above;  // blocks over the eye's cell, 0 for none
        BlockId block;
        bool inVehicle;
        bool outdoors;
    };
    // Height gives no relief: the stone 40 above the eye, at y 112, still counts as a roof. Riding
    // alone makes the player sheltered, even with nothing overhead.
    const Case cases[] = {
        {"open sky", 0, blocks::kAir, false, true},
        {"a flower above", 3, blocks::kFlowerRed, false, true},
        {"a stone roof high up", 40, blocks::kStone, false, false},
        {"leaves overhead", 5, blocks::kLeaves, false, false},
        {"riding a vehicle", 0, blocks::kAir, true, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<World> world = OpenGround();
        if (c.above > 0) world_testing::PutBlock(*world, 16, kGround + 2 + c.above, 16, c.block);
        EXPECT_EQ(IsOutdoorsAt(*world, kEye, c.inVehicle), c.outdoors) << c.name;
    }
}

TEST(WeatherHazards, MetalIsCountedOnTheFourArmourPiecesByTheWordsInTheirIds)
{
    const std::vector<std::string> words = {"iron", "chain", ""};
    struct Case {
        std::array<std::string, 4> armour;
        std::int32_t metal;
    };
    // A word may stand anywhere in the id: "chainmail_legs" counts through "chain". The first row
    // has iron and chain once each, hence 2.
    const Case cases[] = {
        {{"iron_helmet", "leather_chest", "", "chain_boots"}, 2},
        {{"leather_helmet", "leather_chest", "leather_legs", "leather_boots"}, 0},  // the empty word never matches
        {{"", "", "", ""}, 0},
        {{"iron_helmet", "iron_chest", "chainmail_legs", "iron_boots"}, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(CountMetalPieces(c.armour, words), c.metal) << c.armour[0];

    // Only the first four equipment positions are armour: an iron sword in the hand is not.
    std::unique_ptr<World> world = OpenGround();
    // The sword is at index 4, just past the armour at 0 to 3; the positions not listed are empty
    // strings.
    const std::array<std::string, 11> equipped = {"", "", "", "", "iron_sword"};
    EXPECT_EQ(HazardFactsOf(*world, kEye, false, equipped, 0.0f, {}, DefaultClimate()).metal, 0);
}

// With two metal pieces and a chance of 0.06 a piece, one strike in eight and a bit aims at
// the player; without metal none does, and an unaimed strike lands 4 to 22 blocks away.
TEST(WeatherHazards, LightningAimsAtThePlayerWithTheChanceOfHisMetal)
{
    struct Case {
        std::int32_t metal;
        float chance;
        double aimed;
    };
    // The expected share is pieces times chance, capped at 1: 2 x 0.06 = 0.12, while 4 x 0.3 = 1.2
    // becomes 1.
    const Case cases[] = {{0, 0.06f, 0.0}, {2, 0.06f, 0.12}, {4, 0.3f, 1.0}};
    for (const Case& c : cases) {
        game::ClimateRules rules = DefaultClimate();
        rules.boltMetalChance = c.chance;
        // The same seed for each case makes the counts repeat from run to run, so the tolerance
        // below can't fail by chance now and then.
        std::uint32_t random = 12345u;
        constexpr int kRolls = 40000;
        int aimed = 0;
        for (int i = 0; i < kRolls; ++i) {
            const LightningRoll roll = RollLightning(random, c.metal, rules);
            // The wait is checked before the branch because it must hold for aimed and unaimed
            // rolls alike.
            EXPECT_GE(roll.nextRollSeconds, 0.5f * rules.boltSeconds);
            EXPECT_LT(roll.nextRollSeconds, 1.5f * rules.boltSeconds);
            if (roll.aimedAtPlayer) {
                ++aimed;
                EXPECT_EQ(roll.distance, 0.0f);
            } else {
                // ASSERT ends the test at the first bad distance instead of reporting up to 40000
                // of them.
                ASSERT_GE(roll.distance, kLeastStrikeDistance);
                ASSERT_LT(roll.distance, rules.boltRadius);
                // An unaimed strike must miss even at its least distance. If boltHit grew past
                // that distance, players without metal would be struck as well and the metal
                // chance would lose its meaning.
                EXPECT_FALSE(StrikeHitsPlayer(kFeet, StrikeColumn(kFeet, roll), rules.boltHit));
            }
        }
        // At a share of 0.12 the standard deviation over 40000 rolls is about 0.0016, so 0.006
        // leaves more than three of them on either side.
        EXPECT_NEAR(static_cast<double>(aimed) / kRolls, c.aimed, 0.006) << c.metal << " pieces";
    }
}

TEST(WeatherHazards, AStrikeHitsWithinBoltHitAcrossAndFourBlocksUpOrDown)
{
    struct Case {
        Vector3 strike;
        bool hits;
    };
    // Both limits are exclusive. The feet's coordinates and the offsets 2.5 and 4.0 are exact in
    // floating point, so these rows test the very edge and not a rounded neighbour of it.
    const Case cases[] = {
        {{kFeet.x + 2.4f, kFeet.y, kFeet.z}, true},
        {{kFeet.x + 2.5f, kFeet.y, kFeet.z}, false},
        {{kFeet.x, kFeet.y + 3.9f, kFeet.z}, true},
        {{kFeet.x, kFeet.y + 4.0f, kFeet.z}, false},  // the strike came down on a roof above
        {{kFeet.x, kFeet.y - 4.0f, kFeet.z}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(StrikeHitsPlayer(kFeet, c.strike, 2.5f), c.hits) << c.strike.x << c.strike.y;
}

TEST(WeatherHazards, TheCampfireScanReachesTheRadiusAcrossAndThreeBlocksUpOrDown)
{
    struct Case {
        Vector3i offset;
        bool near;
    };
    // The radius is inclusive, as 6 across gives 36 against 36, and (4, 4) gives 32. Height is
    // limited separately: 4 up fails although the fire is just 2 across. The fire 3 down sits at y
    // 68 inside the stone, so blocks in between don't matter.
    const Case cases[] = {
        {{6, 0, 0}, true}, {{4, 0, 4}, true}, {{5, 0, 4}, false},  // 41 > 36
        {{0, 3, 2}, true}, {{0, -3, 2}, true}, {{0, 4, 2}, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<World> world = OpenGround();
        world_testing::PutBlock(*world, 16 + c.offset.x, kGround + 1 + c.offset.y, 16 + c.offset.z, blocks::kCampfire);
        EXPECT_EQ(HasCampfireNear(*world, kFeet, 6.0f), c.near) << c.offset.x << "," << c.offset.y << "," << c.offset.z;
    }
}

// A crown of leaves: the burning spreads from the struck cell in the order +x, -x, +z, -z,
// -y, +y and stops at the limit.
TEST(WeatherHazards, LightningBurnsAtMostTheLimitOfLeavesSpreadingFromTheStruckCell)
{
    std::unique_ptr<World> world = OpenGround();
    // The crown is 5 x 3 x 5 = 75 leaves, more than the larger limit of 64 used below, so it is
    // the limit and not a lack of leaves that ends the spread.
    for (std::int32_t x = 14; x <= 18; ++x)
        for (std::int32_t y = 80; y <= 82; ++y)
            for (std::int32_t z = 14; z <= 18; ++z) world_testing::PutBlock(*world, x, y, z, blocks::kLeaves);
    const Vector3i top{16, 82, 16};
    const std::vector<Vector3i> six = LeavesToBurn(*world, top, 6);
    // The struck cell comes first. Nothing burns above it, as y 83 is air, so its five leaf
    // neighbours bring the list to exactly six.
    const std::vector<Vector3i> expected = {{16, 82, 16}, {17, 82, 16}, {15, 82, 16},
                                            {16, 82, 17}, {16, 82, 15}, {16, 81, 16}};
    EXPECT_EQ(six, expected);
    EXPECT_EQ(LeavesToBurn(*world, top, 64).size(), 64u);
    EXPECT_TRUE(LeavesToBurn(*world, {16, 83, 16}, 6).empty());  // air over the crown

    // A plant that isn't leaves gives an empty list; it stands at y 90, clear of the crown.
    world_testing::PutBlock(*world, 16, 90, 16, blocks::kGiantFern);
    EXPECT_TRUE(LeavesToBurn(*world, {16, 90, 16}, 6).empty());
}

TEST(WeatherHazards, LeavesPlacedByAPlayerOrInsideAVillageBuildingNeverBurn)
{
    std::unique_ptr<World> world = OpenGround();
    // PutBlock stands for generated terrain and SetBlock for a player's edit. The two neighbouring
    // leaves differ in nothing else that matters here, so swapping the calls would undo the test.
    world_testing::PutBlock(*world, 10, 80, 10, blocks::kLeaves);
    world->SetBlock(11, 80, 10, blocks::kLeaves);  // a player's, in the edit record
    world_testing::PutBlock(*world, 20, 75, 20, blocks::kLeaves);

    StructureDefinition house;
    house.sizeY = 5;
    StructurePlacement building;
    // The placement keeps a plain pointer, so house must outlive both building and the copy of it
    // in villages.
    building.definition = &house;
    building.x0 = 18;
    building.z0 = 18;
    building.width = 4;
    building.depth = 4;
    building.y = 71;  // its box reaches y 70 .. 77
    const std::vector<StructurePlacement> villages = {building};

    EXPECT_TRUE(MayLightningBurn(*world, {10, 80, 10}, villages));
    EXPECT_FALSE(MayLightningBurn(*world, {11, 80, 10}, villages));
    EXPECT_FALSE(MayLightningBurn(*world, {20, 75, 20}, villages));
    // This cell and the next hold no leaves, yet the answer is true: the function judges the
    // place, and whether the block is leaves is left to LeavesToBurn. The width is exclusive, 18 +
    // 4 = 22 being the first x outside.
    EXPECT_TRUE(MayLightningBurn(*world, {20, 78, 20}, villages));  // above the box
    EXPECT_TRUE(MayLightningBurn(*world, {22, 75, 20}, villages));  // past its width
}

// A session on open ground with the weather held where each case wants it; the armour it
// can wear is in its item registry.
struct HazardSession {
    // Members are built in the order declared, so app and start must stay above session, whose
    // initializer uses them.
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    game::ItemRegistry items;
    std::uint16_t ironHelmet = 0;
    std::uint16_t desertVeil = 0;

    HazardSession()
    {
        session.world.world = OpenGround();
        session.player.playerBody.position = kFeet;
        // With 100 health a loss reads directly as a percentage.
        session.player.playerCombat.maxHealth = 100.0f;
        session.player.playerCombat.health = 100.0f;
        InitClimateRules(session.rules.tuning.climate);
        session.rules.tuning.climate.sandProofItems = {"desert_veil"};
        session.timing.frameDt = 1.0 / 60.0;
        // Must be above zero for lightning to be rolled; the paused case sets it to 0.
        session.timing.simDt = 1.0 / 60.0;
        session.farming.sessionRandom = 777u;
        std::string message;
        game::ItemDefinition definition;
        definition.id = "iron_helmet";
        ironHelmet = items.Register(definition, message);
        // The definition is reused with a new id, which is what the sand-proof list names; the
        // numbers Register returns are what the equipment slots hold.
        definition.id = "desert_veil";
        desertVeil = items.Register(definition, message);
        // The session points into this struct, so a HazardSession must stay where it was built.
        session.items = &items;
    }

    // Sets the fields outright, so call it before the update. Sand and storm are separate, letting
    // a test raise one danger with the other at 0.
    void Weather(float sand, float storm)
    {
        WeatherState& weather = session.world.sky.weather;
        weather.precipitation = 1.0f;
        weather.aridity = 0.0f;
        weather.snowFraction = 0.0f;
        weather.sand = sand;
        weather.storminess = storm;
    }

    // Positions 0 to 3 are the armour that the metal count looks at.
    void Wear(std::uint32_t position, std::uint16_t item)
    {
        session.character.hero.inventory.equipment[position].item = item;
        session.character.hero.inventory.equipment[position].count = 1;
    }

    WeatherHazardState& Hazards() { return session.world.sky.hazards; }
};

TEST(WeatherHazards, ASandstormRaisesTheSprintCostOutdoorsUnlessThePlayerIsShielded)
{
    struct Case {
        const char* name;
        float sand;
        bool roof;
        bool veil;
        bool sandstorm;
    };
    // Each later row changes one thing from the first: less sand, a roof nine blocks above the
    // feet, or the veil.
    const Case cases[] = {
        {"in the open", 1.0f, false, false, true},
        {"a light dusting", 0.2f, false, false, false},
        {"under a roof", 1.0f, true, false, false},
        {"wearing an item of the sand-proof list", 1.0f, false, true, false},
    };
    for (const Case& c : cases) {
        HazardSession rig;
        // Storm 0 keeps lightning out of the sandstorm cases.
        rig.Weather(c.sand, 0.0f);
        if (c.roof) world_testing::PutBlock(*rig.session.world.world, 16, kGround + 10, 16, blocks::kStone);
        if (c.veil) rig.Wear(0, rig.desertVeil);
        // One update is enough: the flag and the cost factor are both set within the same call.
        RunSessionWeatherHazards(rig.session);
        EXPECT_EQ(rig.Hazards().sandstorm, c.sandstorm) << c.name;
        EXPECT_FLOAT_EQ(rig.session.player.step.stamina.sprintCostFactor, c.sandstorm ? 2.0f : 1.0f) << c.name;
    }
}

TEST(WeatherHazards, WinterColdSlowsStaminaUnlessThePlayerIsWarmOrByACampfire)
{
    struct Case {
        const char* name;
        std::uint32_t day;
        float iceResist;
        bool campfire;
        bool cold;
    };
    // Day 22 falls in winter and day 8 in summer. The last two rows keep the winter day, so warmth
    // or the fire alone must account for the missing cold.
    const Case cases[] = {
        {"a winter day outdoors", 22, 0.0f, false, true},
        {"a summer day", 8, 0.0f, false, false},
        {"warm in ice resistance", 22, 0.08f, false, false},
        {"by a campfire", 22, 0.0f, true, false},
    };
    for (const Case& c : cases) {
        HazardSession rig;
        rig.session.world.clock.day = c.day;
        // The hour is fixed at noon so that the rows differ by day and not by time of day.
        rig.session.world.clock.hour = 12.0f;
        rig.session.player.playerCombat.resistIce = c.iceResist;
        // The fire stands on the ground three blocks from the feet's cell.
        if (c.campfire) world_testing::PutBlock(*rig.session.world.world, 19, kGround + 1, 16, blocks::kCampfire);
        RunSessionWeatherHazards(rig.session);
        EXPECT_EQ(rig.Hazards().cold, c.cold) << c.name;
        EXPECT_FLOAT_EQ(rig.session.player.step.stamina.staminaRegenFactor, c.cold ? 0.5f : 1.0f) << c.name;
    }
}

// A strike aimed at a player wearing metal on open ground hits him: a quarter of his health,
// thrown up, the HUD's warning of the metal, and the next roll 4.5 to 13.5 s later.
TEST(WeatherHazards, AThunderstormStrikeAimedAtThePlayerHitsHimOnOpenGround)
{
    HazardSession rig;
    rig.Weather(0.0f, 1.0f);
    // One metal piece at chance 1 gives an aimed share of 1, so the outcome doesn't hang on the
    // random seed.
    rig.session.rules.tuning.climate.boltMetalChance = 1.0f;
    rig.Wear(0, rig.ironHelmet);
    // The bolt timer starts at 0, so the first update rolls at once.
    RunSessionWeatherHazards(rig.session);

    EXPECT_FLOAT_EQ(rig.session.player.playerCombat.health, 75.0f);
    EXPECT_FLOAT_EQ(rig.session.player.hurtFlash, 0.8f);
    EXPECT_FLOAT_EQ(rig.session.player.playerBody.velocity.y, 6.0f);
    ASSERT_EQ(rig.session.panels.hudMessages.entries.size(), 1u);
    // The metal has its own wording, distinct from the plain storm warning. The English test below
    // repeats this text, so change both together.
    EXPECT_EQ(rig.session.panels.hudMessages.entries[0].text, "¡Te ha caído un rayo! El metal los atrae: resguárdate");
    // The timer now holds the roll's wait, 0.5 to 1.5 times boltSeconds; the bounds 4.5 and 13.5
    // belong to a value of 9.
    EXPECT_GE(rig.Hazards().boltTimer, 4.5f);
    EXPECT_LT(rig.Hazards().boltTimer, 13.5f);
    EXPECT_FALSE(rig.session.world.sky.weather.bolts.empty());
}

TEST(WeatherHazards, NoStrikeIsRolledWhilePausedUnderARoofOrWhileABossHoldsTheStorm)
{
    struct Case {
        const char* name;
        double simSeconds;
        bool roof;
        bool bossStorm;
    };
    // Storm, chance and helmet are those of the certain hit above, so an unhurt player can be put
    // down to the one condition that each row changes.
    const Case cases[] = {
        {"paused", 0.0, false, false},
        {"under a roof", 1.0 / 60.0, true, false},
        {"a boss's storm overhead", 1.0 / 60.0, false, true},
    };
    for (const Case& c : cases) {
        HazardSession rig;
        rig.Weather(0.0f, 1.0f);
        rig.session.rules.tuning.climate.boltMetalChance = 1.0f;
        rig.Wear(0, rig.ironHelmet);
        rig.session.timing.simDt = c.simSeconds;
        rig.session.world.sky.weather.bossStorm = c.bossStorm ? 1 : 0;
        if (c.roof) world_testing::PutBlock(*rig.session.world.world, 16, kGround + 10, 16, blocks::kStone);
        RunSessionWeatherHazards(rig.session);
        EXPECT_FLOAT_EQ(rig.session.player.playerCombat.health, 100.0f) << c.name;
        // A roll would have left at least half of boltSeconds here, so 0 shows that none took
        // place, not merely that a strike missed.
        EXPECT_EQ(rig.Hazards().boltTimer, 0.0f) << c.name;
        EXPECT_TRUE(rig.session.world.sky.weather.bolts.empty()) << c.name;
    }
}

}  // namespace

namespace {

// An empty subclass gives these tests a suite name of their own while keeping the base fixture's
// set-up.
class WeatherHazardsEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(WeatherHazardsEnglish, TheStrikeWarningsAndTheWeatherModesHaveEnglish)
{
    for (const char* text : {"¡Te ha caído un rayo! El metal los atrae: resguárdate",
                             "¡Te ha caído un rayo! Resguárdate de la tormenta"})
        ExpectEnglish(text);
    // Covers modes 0 to 7 by number. The bound is a literal, so a mode numbered 8 or higher is not
    // checked until it is raised.
    for (std::uint8_t mode = 0; mode < 8; ++mode)
        ExpectEnglish(std::string(GetWeatherModeName(static_cast<WeatherMode>(mode))));
}

}  // namespace
