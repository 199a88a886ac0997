/*
 * Drives a session's set-up phases directly, in the order character state, world rules, rule files
 * and restored progress, and inspects the session record they fill. Each session is built on an
 * AppContext that holds only a data folder, so the outcome depends on the few fields a test sets
 * before the first phase. Two tests compare sessions that differ in one such field: an earlier
 * world against a new one, and a drawn world against one that is not. The last test uses the
 * collected problem lines as a trace of the order in which files are read.
 */
#include "session/frame/rules/rule_set_up.h"

#include <gtest/gtest.h>

#include <string>

#include "session/frame/game_session.h"
#include "support/environment_value.h"

namespace {

TEST(RuleSetUp, ThePhasesFillTheSessionRecordAndANewWorldKeepsAForcedChallenge)
{
    // Set ahead of both sessions, so the new world and the earlier one meet the same forced
    // challenge and differ in the load result.
    const testing_support::EnvironmentValue forced("VELK_DIFICULTAD", "novato");
    std::string noFolder;
    AppContext app;
    app.dataFolder = &noFolder;
    const GameStart start;
    GameSession created(app, start);
    created.character.hero.race = "elf";  // no races loaded: not saved
    RunCharacterStatePhase(created);
    RunWorldRulesPhase(created);
    RunRuleFilesPhase(created);
    RunRestoredProgressPhase(created);
    EXPECT_FALSE(created.character.load.saveCharacterAtExit);
    EXPECT_NE(created.world.creatureWorld, nullptr);
    EXPECT_EQ(created.world.info.challenge, "novato");
    EXPECT_EQ(created.rules.challengeSource, "VELK_DIFICULTAD, en un mundo nuevo: se guarda");

    // A load result of 1 makes this an earlier world. The forced challenge is still named as the
    // source, but info.challenge stays empty, so a later save would not put it in the world's
    // record.
    GameSession read(app, start);
    read.world.opening.worldLoadResult = 1;
    RunWorldRulesPhase(read);
    EXPECT_EQ(read.world.info.challenge, "");
    EXPECT_EQ(read.rules.challengeSource, "VELK_DIFICULTAD, en un mundo de antes: no se guarda");
}

// Only a world someone draws holds its spell particles' full lists from the start; the
// dedicated server's and the bot's grow them as their spells need.
TEST(RuleSetUp, SpellParticleListsAreReservedOnlyForADrawnWorld)
{
    std::string noFolder;
    AppContext app;
    app.dataFolder = &noFolder;
    const GameStart start;
    for (const bool drawn : {true, false}) {
        SCOPED_TRACE(drawn ? "drawn" : "nobody draws");
        GameSession session(app, start);
        session.world.world = std::make_unique<World>();
        // The flag must be in place before the phases run, because the particle lists are reserved
        // or left small while they run.
        session.world.world->meshes.drawn = drawn;
        RunCharacterStatePhase(session);
        RunWorldRulesPhase(session);
        RunRuleFilesPhase(session);
        for (const SpellEffectSystem* system : {&session.spells.local, &session.spells.remote}) {
            // Comparing two booleans tests both directions: a drawn world needs at least the cap,
            // and an undrawn one must stay below it.
            EXPECT_EQ(system->particles.capacity() >= kSpellParticleCap, drawn);
            EXPECT_EQ(system->whirlParticles.capacity() >= kWhirlParticleCap, drawn);
            EXPECT_EQ(system->instances[0].capacity() >= kInstanceReserve, drawn);
            EXPECT_EQ(system->fireWhirls.size(), kFireWhirlSlots) << "its spells work either way";
        }
    }
}

}  // namespace

#include <algorithm>
#include <vector>

#include "rules/combat_stats.h"
#include "support/temp_folder.h"

namespace {

// The rule files the set-up reads, in the order it reads them across its phases.
constexpr const char* kRuleFilesInOrder[] = {
    "world/zone_loot.json",     "player/difficulty.json",  "world/challenge.json",  "world/dungeon_loot.json",
    "world/chest_loot.json",    "player/pets.json",        "player/thermals.json",  "equipment/sculpt.json",
    "combat/juice.json",        "world/climate.json",      "world/mining.json",     "equipment/pouch.json",
    "equipment/sets.json",      "guide/guide.json",        "guide/achievements.json", "guide/quests.json",
    "player/vitals.json",       "world/vehicle_fit.json",  "economy/transport.json", "world/meteors.json",
    "economy/prices.json",      "economy/merchants.json",  "economy/stall.json",    "player/stats.json",
};

TEST(RuleSetUp, TheRuleFilesAreReadInTheSessionsOrder)
{
    testing_support::TempFolder folder;
    for (const char* name : kRuleFilesInOrder) {
        // Each file is cut off in the middle of a JSON array, so its reader has to report a
        // problem, and the order of the reports shows the order of the reads.
        ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / name, "[1,"));
    }
    std::string dataFolder = folder.Path().string();
    AppContext app;
    app.dataFolder = &dataFolder;
    const GameStart start;
    GameSession session(app, start);
    RunCharacterStatePhase(session);
    RunWorldRulesPhase(session);
    RunRuleFilesPhase(session);
    RunRestoredProgressPhase(session);

    const std::vector<std::string>& lines = session.rules.problems;
    std::vector<std::size_t> firstLine;
    for (const char* name : kRuleFilesInOrder) {
        // The reports are searched for the bare file name: "world/zone_loot.json" has its slash at
        // 5, so the text from 6 on, "zone_loot.json", is looked for.
        const std::string_view file = std::string_view(name).substr(std::string_view(name).find('/') + 1);
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&](const std::string& line) { return line.find(file) != std::string::npos; });
        // Stops here when a file was never reported; otherwise the end position would be stored as
        // if it were a real line.
        ASSERT_NE(found, lines.end()) << name << " reported nothing:\n" << ::testing::PrintToString(lines);
        firstLine.push_back(static_cast<std::size_t>(found - lines.begin()));
    }
    for (std::size_t i = 1; i < firstLine.size(); ++i) {
        EXPECT_LT(firstLine[i - 1], firstLine[i]) << kRuleFilesInOrder[i - 1] << " before " << kRuleFilesInOrder[i];
    }
}

}  // namespace
