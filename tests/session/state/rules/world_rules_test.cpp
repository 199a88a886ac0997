/*
 * Checks how a world's challenge and death difficulty are chosen among the host, the world, the
 * server's settings and an override, and how the result is packed into a byte and written as a
 * line of text. A table drives ChooseChallenge, which may change the world's text it is given and
 * adds to a list of problems. The later tests pass a ChallengeRow, whose minimum and delay shape
 * the result.
 */
#include "session/state/rules/world_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::ChallengeSources;

struct ChallengeCase {
    const char* what;
    ChallengeSources sources;
    std::string worldChallenge;
    std::uint8_t challenge;
    std::string_view source;
    // Differs from worldChallenge in one case only: an override on a new world is written back as
    // darkvelk.
    std::string worldAfter;
    // A bad server value adds a problem, while a bad override is passed over without one.
    std::size_t problems;
};

TEST(WorldRules, TheChallengeComesFromHostWorldServerOrOverride)
{
    ChallengeSources joined;
    joined.joined = true;
    // The challenge starts at bit 4 and the difficulty fills the low bits, so 0x23 splits into 2
    // and 3. The override set below must lose against the host's bits.
    joined.hostFlags = 0x23;  // challenge 2, death difficulty 3
    joined.envSet = true;
    joined.envChallenge = "novato";
    ChallengeSources hostThree = joined;
    hostThree.hostFlags = 0x30;
    ChallengeSources plain;
    plain.worldWasRead = true;
    ChallengeSources server = plain;
    server.dedicatedServer = true;
    server.serverChallenge = "Dark-Velk";
    ChallengeSources badServer = server;
    badServer.serverChallenge = "imposible";
    ChallengeSources envOld = plain;
    envOld.envSet = true;
    envOld.envChallenge = "darkvelk";
    ChallengeSources envNew = envOld;
    // With no world read, the override also becomes the world's own text. In envOld the stored
    // novato stays and only the choice changes.
    envNew.worldWasRead = false;
    ChallengeSources envBad = envNew;
    envBad.envChallenge = "facilisimo";

    const ChallengeCase cases[] = {
        {"joined: the host's bits", joined, "novato", 2, game::kChallengeFromHost, "novato", 0},
        {"joined: 3 counts as 0", hostThree, "", 0, game::kChallengeFromHost, "", 0},
        {"no field: Aventurero", plain, "", 0, game::kChallengeFromWorldDefault, "", 0},
        {"the world's text", plain, "novato", 1, game::kChallengeFromWorld, "novato", 0},
        {"servidor.json replaces it", server, "novato", 2, game::kChallengeFromServer, "novato", 0},
        {"a bad servidor.json value is reported", badServer, "novato", 1, game::kChallengeFromWorld, "novato", 1},
        {"override on a world of before", envOld, "novato", 2, game::kChallengeFromEnvOldWorld, "novato", 0},
        {"override on a new world is saved", envNew, "", 2, game::kChallengeFromEnvNewWorld, "darkvelk", 0},
        {"a bad override changes nothing", envBad, "", 0, game::kChallengeFromWorldDefault, "", 0},
    };
    for (const ChallengeCase& c : cases) {
        // A copy, because ChooseChallenge can write to the text and the table must stay as it is.
        std::string world = c.worldChallenge;
        std::vector<std::string> problems;
        const game::ChallengeChoice choice = game::ChooseChallenge(c.sources, world, problems);
        EXPECT_EQ(choice.challenge, c.challenge) << c.what;
        EXPECT_EQ(choice.source, c.source) << c.what;
        EXPECT_EQ(world, c.worldAfter) << c.what;
        EXPECT_EQ(problems.size(), c.problems) << c.what;
    }
}

TEST(WorldRules, ABadServerChallengeSaysWhatIsUsedInstead)
{
    ChallengeSources server;
    server.dedicatedServer = true;
    server.serverChallenge = "imposible";
    std::string world;
    std::vector<std::string> problems;
    game::ChooseChallenge(server, world, problems);
    // Asserted, since problems[0] below must not be read from an empty list.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "servidor.json: 'challenge' debe ser novato, aventurero o darkvelk; se usa la del mundo");
}

TEST(WorldRules, DeathDifficultyIsForcedOnlyByAValidServerValueAndRaisedToTheRowsMinimum)
{
    game::ChallengeRow row;
    // The server's hardcore counts only when the third argument is true; here the world's medium
    // gives 2.
    const game::DeathDifficultyChoice world = game::ChooseDeathDifficulty("hard", "medium", false, "hardcore", row);
    EXPECT_EQ(world.characterDifficulty, 3);
    EXPECT_EQ(world.deathDifficulty, 2);
    EXPECT_FALSE(world.forced);

    const game::DeathDifficultyChoice server = game::ChooseDeathDifficulty("", "medium", true, "hardcore", row);
    EXPECT_EQ(server.deathDifficulty, 4);
    EXPECT_TRUE(server.forced);

    // An unknown server value falls back to the world's medium and leaves the choice unforced.
    const game::DeathDifficultyChoice unknown = game::ChooseDeathDifficulty("", "medium", true, "muy dura", row);
    EXPECT_EQ(unknown.deathDifficulty, 2);
    EXPECT_FALSE(unknown.forced);

    // The row's minimum is a floor: the empty text rises to 3, while hardcore, already 4, stays.
    row.minDifficulty = 3;
    EXPECT_EQ(game::ChooseDeathDifficulty("", "", false, "", row).deathDifficulty, 3);
    EXPECT_EQ(game::ChooseDeathDifficulty("", "hardcore", false, "", row).deathDifficulty, 4);
}

TEST(WorldRules, TheAnnouncementPacksDifficultyChallengeAndTheForcedBit)
{
    EXPECT_EQ(game::ChallengeAnnouncement(3, 2, false), 0x23);
    // 0x94 is 0x80 for forced, challenge 1 shifted left by 4, and difficulty 4. Reading the
    // challenge back must leave the forced bit out, so 0xA0 gives 2.
    EXPECT_EQ(game::ChallengeAnnouncement(4, 1, true), 0x94);
    EXPECT_EQ(game::ChallengeFromFlags(game::ChallengeAnnouncement(0, 2, true)), 2);
}

TEST(WorldRules, TheDifficultyLineNamesTheChallengeItsSourceAndTheDelayInForce)
{
    game::ChallengeRow row;
    // A negative row delay yields to the 6.0 passed in the call, which the line then shows.
    row.regenDelay = -1.0f;
    const std::string line =
        game::WorldDifficultyLine("", 0, game::kChallengeFromWorldDefault, row, 6.0f, 1);
    const std::string head = "Dificultad del mundo: Aventurero (la del mundo; sin el campo, Aventurero): bichos vida x1.00";
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(line.rfind(head, 0), 0u)
        << line;
    EXPECT_NE(line.find("regeneración x0.50 (a los 6.0 s)"), std::string::npos) << line;
    EXPECT_NE(line.find("minimapa sí; mínima al morir Pacífico (la de esta partida: Normal)"), std::string::npos)
        << line;
    EXPECT_EQ(game::WorldDifficultyLine("SONDA dificultad: ", 2, "x", row, 6.0f, 1).rfind("SONDA dificultad: ", 0), 0u);
}

}  // namespace
