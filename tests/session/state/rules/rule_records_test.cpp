/*
 * Checks the rule records of a session: their built-in defaults, what the loaders do with a folder
 * that has no files, and how the shipped files load. The loaders fill parts of one
 * SessionRuleRecords and append a line to problems for a bad value, while a missing file counts as
 * normal and adds none. The day length is tested apart because it is set through WorldClock, which
 * keeps its old value when a length is refused.
 */
#include "session/state/rules/rule_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/item_registry.h"
#include "models/draw/sculpt_cuts.h"
#include "rules/merchant_rules.h"
#include "support/joined_lines.h"
#include "support/temp_folder.h"
#include "world/movement_rules.h"

namespace {

using game::SessionRuleRecords;
using testing_support::JoinedLines;

TEST(SessionRuleRecords, AFolderWithoutTheFilesPlaysWithTheDefaults)
{
    testing_support::TempFolder folder;
    SessionRuleRecords records;
    std::vector<std::string> problems;
    // Left empty on purpose: the defaults must load without a problem line even when no item is
    // registered.
    game::ItemRegistry items;
    game::LoadSessionTuning(folder.Path().string(), items, records.tuning, problems);
    game::LoadSessionTravelRules(folder.Path().string(), records.travel);
    game::LoadWorldTimeRules(folder.Path().string(), records.clock, records.sleep, problems);
    EXPECT_TRUE(problems.empty()) << JoinedLines(problems);

    // A day of 1200 s from hour 7.5, sleeping from 18 to 6, also in storms.
    EXPECT_FLOAT_EQ(records.clock.SecondsPerDay(), 1200.0f);
    EXPECT_FLOAT_EQ(records.clock.Hour(), 7.5f);
    EXPECT_FLOAT_EQ(records.sleep.sleepFrom, 18.0f);
    EXPECT_FLOAT_EQ(records.sleep.wakeAt, 6.0f);
    EXPECT_FLOAT_EQ(records.sleep.sleepFadeSeconds, 2.0f);
    EXPECT_TRUE(records.sleep.sleepInStorm);

    EXPECT_EQ(records.tuning.transportFares.carriageFare, 15u);
    EXPECT_EQ(records.tuning.transportFares.airshipFare, 40u);
    EXPECT_EQ(records.tuning.meteors.cores, (std::vector<BlockId>{blocks::kAdamantite, blocks::kAstralite}));
    EXPECT_EQ(records.tuning.incursionGroups.relicSlots, 4);
    // Empty here, so the shipped-files test can take a filled vehicleFit as proof that its file
    // was read.
    EXPECT_TRUE(records.tuning.vehicleFit.empty());
    EXPECT_EQ(records.tuning.climate.sandMounts.size(), 3u);
    EXPECT_FLOAT_EQ(records.travel.cooldownSeconds, 300.0f);

    // The loaded rule files restore their own defaults over a folder without them.
    records.files.player.vitals.mana = 1.0f;
    game::LoadSessionRules(records.files, folder.Path().string(), items, problems);
    EXPECT_TRUE(problems.empty()) << JoinedLines(problems);
    EXPECT_FLOAT_EQ(records.files.player.vitals.mana, 100.0f);
    EXPECT_FLOAT_EQ(records.files.player.vitals.manaRegen, 4.0f);
    EXPECT_FLOAT_EQ(records.files.player.vitals.air, 30.0f);
}

TEST(SessionRuleRecords, TheRecordsOfTheLoadedFilesStartFromTheirDefaults)
{
    const SessionRuleRecords records;
    const game::VitalsRules& vitals = records.files.player.vitals;
    // The values are listed in the same order as the defaults below and compared by index, so a
    // new field has to be added at the same place in both lists.
    const float vitalsValues[] = {vitals.mana,       vitals.manaRegen,    vitals.calmDelay, vitals.calmManaFactor,
                                  vitals.stamina,    vitals.staminaRegen, vitals.staminaDelay, vitals.sprintCost,
                                  vitals.sprintResume, vitals.flyCost,    vitals.air,       vitals.drownFraction,
                                  vitals.airRefill};
    const float vitalsDefaults[] = {100, 4, 5, 2.5f, 100, 30, 0.6f, 15, 25, 20, 30, 0.15f, 10};
    for (std::size_t i = 0; i < std::size(vitalsDefaults); ++i)
        EXPECT_FLOAT_EQ(vitalsValues[i], vitalsDefaults[i]) << "vitals value " << i;

    // Same scheme as for the vitals. The slot count is an integer and is checked on its own.
    const game::StallRules& stall = records.files.economy.stall;
    EXPECT_EQ(stall.slots, 8);
    const float stallValues[] = {stall.markupMin,        stall.markupMax,      stall.markupStep,
                                 stall.markupStart,      stall.customerRadius, stall.customerInterval,
                                 stall.customerChance,   stall.customerTolerance, stall.resendSeconds};
    const float stallDefaults[] = {0.5f, 3.0f, 0.1f, 1.0f, 32, 20, 0.6f, 1.6f, 5};
    for (std::size_t i = 0; i < std::size(stallDefaults); ++i)
        EXPECT_FLOAT_EQ(stallValues[i], stallDefaults[i]) << "stall value " << i;

    const game::MerchantRules merchants;
    EXPECT_EQ(merchants.provisionStock, 20);
    EXPECT_EQ(merchants.gearCount, 6);
    EXPECT_EQ(merchants.zoneLevels, (std::vector<std::int32_t>{1, 12, 45, 110, 220, 380}));
    // Each price is four times the one before, from 40 up to 40960, with one entry for each zone
    // level above.
    EXPECT_EQ(merchants.goodsMaxPrice, (std::vector<float>{40, 160, 640, 2560, 10240, 40960}));
    const ClimbingRules climbing;
    EXPECT_FLOAT_EQ(climbing.speed, 3.5f);
    EXPECT_FLOAT_EQ(climbing.fall, 2.5f);

    EXPECT_EQ(records.challenge.challenge, 0);
    // No challenge has been applied yet, so the active row is still zero apart from the minimap,
    // even though the challenge number already reads 0.
    EXPECT_EQ(records.challenge.activeRow.mobHealth, 0.0f);
    EXPECT_TRUE(records.challenge.activeRow.minimap);
}

TEST(SessionRuleRecords, TheDayLengthGoesThroughTheClock)
{
    // lines is the number of problem lines expected. daySeconds is compared only when that is 0,
    // as a refused length leaves the clock alone.
    struct Case {
        const char* text;
        float daySeconds;
        std::size_t lines;
    };
    // Minutes become seconds: 1440 * 60 = 86400 and 2.5 * 60 = 150. 1440 is the upper limit and
    // still accepted, fractions are allowed, and 0 falls below the minimum of 1.
    const Case cases[] = {{R"({"dayMinutes": 0})", 1200.0f, 1}, {R"({"dayMinutes": 1440})", 86400.0f, 0},
                          {R"({"dayMinutes": 2.5})", 150.0f, 0}};
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "world" / "time.json", c.text));
        WorldClock clock;
        // 600 differs from both the default of 1200 and the accepted lengths, so it can be
        // recognised when the clock keeps it.
        clock.SetSecondsPerDay(600.0f);
        game::SleepRules sleep;
        std::vector<std::string> problems;
        game::LoadWorldTimeRules(folder.Path().string(), clock, sleep, problems);
        // A refused length keeps the clock's own, not the file's default.
        EXPECT_FLOAT_EQ(clock.SecondsPerDay(), c.lines == 0 ? c.daySeconds : 600.0f) << c.text;
        // An assert, because problems[0] is read next and needs the line to exist.
        ASSERT_EQ(problems.size(), c.lines) << c.text;
        if (c.lines != 0)
            EXPECT_EQ(problems[0], "world/time.json: 'dayMinutes' debe ser un número de 1 a 1440; se usan 20");
    }
}

TEST(SessionRuleRecords, TheShippedTuningFilesLoadWithoutAProblemLine)
{
    const std::string mods = (testing_support::SourceFolder() / "mods").string();
    std::vector<std::string> problems;
    game::ItemRegistry items;
    // The items come first because the tuning is loaded against this registry. The assert keeps a
    // broken item file from showing up as a tuning failure.
    game::LoadItemDefinitions(items, mods + "/items", problems);
    ASSERT_TRUE(problems.empty()) << JoinedLines(problems);

    SessionRuleRecords records;
    game::LoadSessionTuning(mods, items, records.tuning, problems);
    game::LoadWorldTimeRules(mods, records.clock, records.sleep, problems);
    game::TravelRules travel;
    // A negative base stands for "not loaded", so a value of 0 or more at the end shows that the
    // loader replaced it.
    travel.base = -1.0f;
    game::LoadSessionTravelRules(mods, travel);
    EXPECT_TRUE(problems.empty()) << JoinedLines(problems);

    // Every forge material is tuned, and each file was read rather than left at its defaults.
    for (std::size_t row = 1; row < game::kForgeMaterialRows; ++row) {
        const game::SculptMaterialRules& material = records.tuning.sculpt.materials[row];
        EXPECT_TRUE(material.stats.values != game::StatBlock{}.values || !material.effects.empty())
            << GetSculptMaterial(row).item;
    }
    EXPECT_GE(travel.base, 0.0f);
    EXPECT_FALSE(records.tuning.vehicleFit.empty());
    EXPECT_FALSE(records.tuning.incursionGroups.rewards.empty());
    EXPECT_FALSE(records.tuning.meteors.cores.empty());
}

}  // namespace
