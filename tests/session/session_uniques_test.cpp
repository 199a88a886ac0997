/*
 * Checks the session's side of unique creatures: the crimson moon, the cosmic storm, the record of
 * defeats and the context used for spawning. The sky tests set the clock or feed time steps, run
 * the update and read both the state in SessionUniques and the HUD messages. The defeat tests pass
 * a species index and a position, and look for the result in the rules' defeat list and in the
 * world record that is saved. A unique's region cell is its position divided by 1024 and rounded
 * down, which several tests rely on with negative coordinates.
 */
#include "session/play/uniques/unique_sky.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "models/assets/model_assets.h"
#include "rules/hit_resolution.h"
#include "saves/world_info.h"
#include "session/view/drawing/scene_seams.h"
#include "session/frame/loop/frame_phases.h"
#include "session/frame/game_session.h"
#include "session/state/hud/hud_messages.h"
#include "session/play/uniques/unique_defeats.h"
#include "session/play/uniques/unique_place_context.h"
#include "support/english_expectation.h"
#include "support/temp_folder.h"
#include "world/world_fixture.h"

namespace {

// The top stone layer; the player's feet are at 71, on its upper face.
constexpr std::int32_t kFloor = 70;

// A session on a stone floor with a wolf and a unique wolf king in its species table.
struct UniquesSession {
    // app and start stand before session because its initialiser uses them.
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    ModelAssets models;

    // The tests name species by index: 0 is the plain wolf, 1 the unique king. Each species is
    // given its defaults before its own fields are set, so that the defaults cannot overwrite
    // them.
    UniquesSession()
    {
        models.creatureDefinitions.resize(2);
        for (game::CreatureSpecies& species : models.creatureDefinitions) game::InitCreatureSpecies(species);
        models.creatureDefinitions[0].id = "lobo";
        game::CreatureSpecies& king = models.creatureDefinitions[1];
        king.id = "rey_lobo";
        king.name = "Rey Lobo";
        king.unique.valid = true;
        king.unique.biomes = {"forest"};
        app.models = &models;
        session.world.world = std::make_unique<World>();
        world_testing::AddColumn(*session.world.world, 0, 0, [](std::int32_t y) {
            return y <= kFloor ? blocks::kStone : blocks::kAir;
        });
        session.player.playerBody.position = {10.5f, kFloor + 1.0f, 10.5f};
        session.timing.stepLength = 1.0 / 60.0;
    }

    UniqueSkyRecords SkyRecords()
    {
        return {session.uniques, session.world, session.rules.uniqueRules, session.panels.hudMessages};
    }

    // Gives the recording function the session's own records, so a defeat shows up in the session
    // afterwards.
    UniqueDefeatRecords DefeatRecords()
    {
        return {session.rules, session.world, session.panels.hudMessages, app.models};
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const HudMessage& message : session.panels.hudMessages.entries) texts.push_back(message.text);
        return texts;
    }

    // Sets the clock outright; the tests jump between moments and do not let time run.
    void At(std::uint32_t day, float hour)
    {
        session.world.clock.day = day;
        session.world.clock.hour = hour;
    }
};

TEST(SessionUniques, TheCrimsonMoonRisesAndSetsWithTheClockAndIsAnnouncedOnce)
{
    UniquesSession rig;
    rig.At(7, 18.0f);
    UpdateWeatherAndSkyEvents(rig.session);
    EXPECT_FALSE(IsCrimsonMoonUp(rig.session.uniques));
    EXPECT_TRUE(rig.Messages().empty());

    rig.At(7, 19.5f);
    UpdateWeatherAndSkyEvents(rig.session);
    // The second update at the same hour must stay silent, since the moon is already up.
    UpdateWeatherAndSkyEvents(rig.session);
    EXPECT_TRUE(IsCrimsonMoonUp(rig.session.uniques));
    EXPECT_EQ(rig.Messages(), (std::vector<std::string>{kCrimsonMoonRisesText}));

    // The moon crosses midnight: it is still up at 5.9 on day 8 and sets at exactly 6.0.
    rig.At(8, 5.9f);
    UpdateWeatherAndSkyEvents(rig.session);
    EXPECT_TRUE(IsCrimsonMoonUp(rig.session.uniques));
    rig.At(8, 6.0f);
    UpdateWeatherAndSkyEvents(rig.session);
    EXPECT_FALSE(IsCrimsonMoonUp(rig.session.uniques));
    EXPECT_EQ(rig.Messages(), (std::vector<std::string>{kCrimsonMoonRisesText, kCrimsonMoonSetsText}));
}

TEST(SessionUniques, ASessionThatOpensUnderTheMoonAnnouncesItOnItsFirstFrame)
{
    UniquesSession rig;
    rig.At(16, 2.0f);  // the night that began on day 15
    // No earlier frame saw the moon rise, yet the notice comes, because the session starts with
    // the moon recorded as down.
    UpdateWeatherAndSkyEvents(rig.session);
    EXPECT_TRUE(IsCrimsonMoonUp(rig.session.uniques));
    EXPECT_EQ(rig.Messages(), (std::vector<std::string>{kCrimsonMoonRisesText}));
}

TEST(SessionUniques, TheCosmicStormIsCheckedOnceASecondAndAnnouncedWhenItBreaksOut)
{
    SessionUniques uniques;
    HudMessageList messages;
    game::UniqueRules rules;
    // A chance of 1 makes the roll certain, so the test does not hang on luck.
    rules.cosmicChance = 1.0f;
    constexpr float kStep = 1.0f / 60.0f;
    // The first call checks at once, although only a sixtieth of a second has gone by.
    StepCosmicStormCheck(uniques, kStep, 3, 12.0f, 200, true, rules, messages);
    EXPECT_TRUE(uniques.cosmicStorm);
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].text, kCosmicStormText);

    // Dry now, but the flag holds until the next check a second later.
    std::int32_t steps = 0;
    // The bound of 200 steps ends the loop should the flag never drop. Sixty steps of 1/60 s make
    // the second, and the tolerance of one allows for float rounding in the sum.
    while (uniques.cosmicStorm && steps < 200) {
        StepCosmicStormCheck(uniques, kStep, 3, 12.0f, 200, false, rules, messages);
        ++steps;
    }
    EXPECT_NEAR(steps, 60, 1);
    EXPECT_EQ(messages.entries.size(), 1u);  // the end is not announced

    // A step of a full second makes the next check fall due in a single call. It is wet and the
    // chance is certain, so only the level of 109 holds the storm back.
    StepCosmicStormCheck(uniques, 1.0f, 3, 12.0f, 109, true, rules, messages);
    EXPECT_FALSE(uniques.cosmicStorm);  // too safe a zone
}

TEST(SessionUniques, TheSkyShowsTheStormOnlyWhileItRuns)
{
    UniquesSession rig;
    // With a certain chance and the lowest danger limit, dryness is the only thing left that can
    // prevent a storm.
    rig.session.rules.uniqueRules.cosmicChance = 1.0f;
    rig.session.rules.uniqueRules.cosmicMinDanger = 1;
    // The weather is dry until it joins the session, so the fixed step brings no storm.
    for (int step = 0; step < 120; ++step) StepSessionCosmicStorm(rig.SkyRecords(), rig.session.player.playerBody.position, 0.0f, 1.0f / 60.0f);
    EXPECT_FALSE(rig.session.uniques.cosmicStorm);
    EXPECT_EQ(CosmicStormSkyStrength(rig.session.uniques), 0.0f);
    // The flag is set by hand because this part is only about how the sky reads it.
    rig.session.uniques.cosmicStorm = true;
    EXPECT_EQ(CosmicStormSkyStrength(rig.session.uniques), 1.0f);
}

TEST(SessionUniques, AUniqueKillIsKeptByRegionWrittenToTheWorldRecordAndAnnounced)
{
    UniquesSession rig;
    rig.At(12, 9.0f);
    // Only the second kill may leave a defeat. The others cover a species that is not unique, an
    // index past the table of two and a negative index, and none of them may be recorded or
    // announced.
    std::vector<game::KillRecord> kills(4);
    kills[0].speciesIndex = 0;  // a plain wolf
    kills[1].speciesIndex = 1;
    kills[1].position = {1500.0f, 70.0f, -10.0f};
    kills[2].speciesIndex = 7;   // past the table
    kills[3].speciesIndex = -1;
    for (const game::KillRecord& kill : kills) RecordSessionUniqueDefeat(rig.DefeatRecords(), kill.speciesIndex, kill.position);

    const std::vector<game::UniqueDefeat>& defeats = rig.session.rules.uniques.defeats;
    ASSERT_EQ(defeats.size(), 1u);
    EXPECT_EQ(defeats[0].speciesId, "rey_lobo");
    // 1500 / 1024 is 1.46, which gives 1; -10 / 1024 is just below zero and rounds down to -1,
    // where cutting the fraction off would give 0.
    EXPECT_EQ(defeats[0].cellX, 1);
    EXPECT_EQ(defeats[0].cellZ, -1);
    EXPECT_EQ(defeats[0].day, 12u);
    EXPECT_EQ(rig.Messages(),
              (std::vector<std::string>{"¡Has derrotado a Rey Lobo! Volverá en 7 días o con la Luna Carmesí"}));

    // Fallen again in the same region: one entry with the later day.
    rig.At(20, 9.0f);
    // 1100 and -900 fall in cell 1, -1 again, so the entry from day 12 is updated and no second
    // one is added.
    RecordSessionUniqueDefeat(rig.DefeatRecords(), 1, {1100.0f, 60.0f, -900.0f});
    ASSERT_EQ(defeats.size(), 1u);
    EXPECT_EQ(defeats[0].day, 20u);

    // The world record holds what the next save writes, and it reads back.
    const std::vector<UniqueSlain>& slain = rig.session.world.info.uniquesSlain;
    ASSERT_EQ(slain.size(), 1u);
    testing_support::TempFolder folder;
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "world.json",
                                            WorldJsonText(rig.session.world.info, "2024-01-01 00:00", 0)));
    WorldInfo read;
    std::string error;
    // A result of 1 means the record was read; on any other the test ends, as the fields below
    // would say nothing.
    ASSERT_EQ(LoadWorldJson(folder.Path().string(), read, error), 1) << error;
    ASSERT_EQ(read.uniquesSlain.size(), 1u);
    EXPECT_EQ(read.uniquesSlain[0].id, "rey_lobo");
    EXPECT_EQ(read.uniquesSlain[0].regionX, 1);
    EXPECT_EQ(read.uniquesSlain[0].regionZ, -1);
    EXPECT_EQ(read.uniquesSlain[0].day, 20u);
}

TEST(SessionUniques, ADefeatIsKeptWhereTheUniqueCameIntoTheWorld)
{
    UniquesSession rig;
    rig.At(12, 9.0f);
    std::vector<CreatureRegion>& regions = rig.session.world.incursions.regions;
    const game::UniqueRules& rules = rig.session.rules.uniqueRules;  // regions of 1024 blocks
    // This first place is cell -1, 2. When the king comes again at 1500, 3000 his entry is
    // overwritten with cell 1, 2, so the list holds two regions and not three.
    RememberCreatureRegion(regions, "rey_lobo", {-5.0f, 70.0f, 2049.0f}, rules);
    RememberCreatureRegion(regions, "otro", {5000.0f, 70.0f, 0.0f}, rules);
    RememberCreatureRegion(regions, "rey_lobo", {1500.0f, 70.0f, 3000.0f}, rules);  // it came again
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0].region, game::UniqueRegionKey({1, 2}));

    // Chased far away, it still counts as fallen in the region it came in.
    RecordSessionUniqueDefeat(rig.DefeatRecords(), 1, {-3000.0f, 70.0f, -3000.0f});
    const std::vector<game::UniqueDefeat>& defeats = rig.session.rules.uniques.defeats;
    ASSERT_EQ(defeats.size(), 1u);
    EXPECT_EQ(defeats[0].cellX, 1);
    EXPECT_EQ(defeats[0].cellZ, 2);
    // A creature with no remembered region falls back on the place where it fell.
    EXPECT_EQ(DefeatRegion(regions, "nadie", {-3000.0f, 70.0f, -3000.0f}, rules), (game::UniqueRegion{-3, -3}));
}

TEST(SessionUniques, APlaceContextReadsTheClockTheRegionAndTheZone)
{
    UniquesSession rig;
    rig.At(4, 21.5f);
    const Vector3 point{-5.0f, 75.0f, 2049.0f};
    // The 0.0 leaves the context dry and the final true marks the storm; the day and hour come
    // from the world's clock.
    const game::UniqueSpawnContext context = BuildUniqueSpawnContext(rig.session.world, rig.session.rules.uniqueRules, 0.0f, point, true);
    EXPECT_EQ(context.day, 4u);
    EXPECT_EQ(context.hour, 21.5f);
    EXPECT_EQ(context.y, 75.0f);
    EXPECT_EQ(context.cell, (game::UniqueRegion{-1, 2}));
    EXPECT_TRUE(context.cosmic);
    EXPECT_FALSE(context.wet);
    // The expected level is asked of the World itself, so the test does not depend on the zone
    // table's numbers.
    EXPECT_EQ(context.danger, rig.session.world.world->ZoneLevelAtPosition(point, false));
    EXPECT_FALSE(context.biome.empty());
    EXPECT_FALSE(context.baseBiome.empty());
}

class UniqueTextsInEnglish : public testing_support::ShippedEnglishTest {};

// The defeat line is built with a name and a number of days filled in, so the lookup has to cope
// with a finished sentence and not just a fixed text.
TEST_F(UniqueTextsInEnglish, TheMoonTheStormAndTheDefeat)
{
    ExpectEnglish(kCrimsonMoonRisesText);
    ExpectEnglish(kCrimsonMoonSetsText);
    ExpectEnglish(kCosmicStormText);
    ExpectEnglish(UniqueDefeatText("Rey Lobo", 7.0f));
}

}  // namespace
