/*
 * Runs the set-up phases on bare sessions and checks what becomes of a challenge forced through
 * the environment: a new world stores it, while a world from before does not.
 */
#include "session/rules/rule_set_up.h"

#include <gtest/gtest.h>

#include <string>

#include "session/game_session.h"
#include "support/environment_value.h"

namespace {

TEST(RuleSetUp, ThePhasesFillTheSessionRecordAndANewWorldKeepsAForcedChallenge)
{
    // Set before either session is built, so it is in force for both halves of the test.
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

    GameSession read(app, start);
    // A load result of 1 makes this an existing world; the session above leaves it unset and
    // counts as new.
    read.world.opening.worldLoadResult = 1;
    RunWorldRulesPhase(read);
    EXPECT_EQ(read.world.info.challenge, "");
    EXPECT_EQ(read.rules.challengeSource, "VELK_DIFICULTAD, en un mundo de antes: no se guarda");
}

}  // namespace
