/*
 * Pins the experience rules, the biome names and the reader of xp.json to worked numbers. The
 * XpRules tests call the arithmetic directly, with a default XpRules or one whose fields are
 * changed to reach a single limit. The XpRulesFile tests push JSON text through LoadText, which
 * writes a real file, loads it and hands back the problem lines. Rules are passed by reference and
 * reused between loads, so some checks depend on what the load before them left there.
 */
#include "rules/xp_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/biome_table.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

TEST(XpRules, TheCurveNeedsTheDefaultAmounts)
{
    const game::XpRules rules;
    // The figures fit base 100 times the level to the power 1.4, rounded to the nearest whole:
    // 2^1.4 is about 2.639, so level 2 needs 264. Level 500 is the top and has no next level, so
    // its need is 0; levels below 1 give 0 as well.
    const std::pair<std::int32_t, std::uint64_t> needs[] = {
        {1, 100}, {2, 264}, {3, 466}, {4, 696}, {10, 2512}, {100, 63096}, {500, 0}, {0, 0}, {-7, 0},
    };
    for (const auto& [level, need] : needs) {
        EXPECT_EQ(game::XpToNextLevel(level, rules), need) << level;
    }
    EXPECT_GT(game::XpToNextLevel(499, rules), 0u);
}

TEST(XpRules, AKillGainsAtMostFourLevelsFromLevelOne)
{
    const game::XpRules rules;
    game::LevelProgress hero;
    // The ceiling is the need of four levels added up, 100 + 264 + 466 + 696 = 1526. CapKillXp
    // only works out an amount; hero stays at level 1 until AddXp is called.
    EXPECT_EQ(game::CapKillXp(1000000, hero, rules), 1526u);
    EXPECT_EQ(game::CapKillXp(700, hero, rules), 700u);
    // AddXp returns the levels gained. The capped amount pays for levels 1 to 4 exactly, so
    // nothing is left over at level 5.
    EXPECT_EQ(game::AddXp(hero, game::CapKillXp(1000000, hero, rules), rules), 4);
    EXPECT_EQ(hero.level, 5);
    EXPECT_EQ(hero.xp, 0u);

    // Experience already held lowers the ceiling; near the top only the levels left count.
    game::LevelProgress holding{1, 60};
    EXPECT_EQ(game::CapKillXp(1000000, holding, rules), 1466u);
    game::LevelProgress nearTop{499, 0};
    EXPECT_EQ(game::CapKillXp(UINT64_MAX, nearTop, rules), game::XpToNextLevel(499, rules));

    game::XpRules uncapped;
    // 0 switches the cap off; it does not mean that a kill gives no levels.
    uncapped.maxLevelsPerKill = 0;
    EXPECT_EQ(game::CapKillXp(1000000, hero, uncapped), 1000000u);
}

TEST(XpRules, KillExperienceFollowsLevelAndRank)
{
    const game::XpRules rules;
    struct Case {
        std::int32_t target;
        std::uint8_t rank;
        std::int32_t hero;
        std::uint64_t xp;
    };
    // The rows fit 12 per target level, times the rank factor, times 1 plus 5% per level of
    // difference. Target 5 against hero 10 gives 60 * 0.75 = 45; target 12 of rank 1 gives 144 * 2
    // * 1.1 = 316.8, so 317. For target 40 the difference factor stops at 2: 480 * 2 = 960. Level
    // 0 pays as level 1 but still counts as one level below the hero: 12 * 0.95 = 11.4, so 11.
    const Case cases[] = {
        {10, 0, 10, 120}, {10, 4, 10, 3000}, {5, 0, 10, 45}, {40, 0, 10, 960},
        {1, 0, 30, 1},    {12, 1, 10, 317},  {10, 7, 10, 120},  // rank past the table: normal
        {0, 0, 1, 11},                                          // level below 1 counts 1
        {1, 0, 500, 1},                                         // never 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::KillXp(c.target, c.rank, c.hero, rules), c.xp) << c.target << " " << int(c.rank);
    }
    game::XpRules capped;
    capped.levelAboveCap = 2;
    // Two levels above hero level 10 is the most that counts, so a target of 40 pays like one of
    // 12.
    EXPECT_EQ(game::KillXp(40, 0, 10, capped), game::KillXp(12, 0, 10, capped));
    // Extreme levels saturate instead of overflowing.
    game::XpRules huge;
    huge.levelAboveCap = 500;
    huge.perLevelOfTarget = 1000000.0;
    huge.rankFactors[0] = 1000.0f;
    huge.levelDiffMax = 100.0f;
    // Without a level difference the product is 2147483647 * 1000000 * 1000, about 2.1e18, which
    // fits 64 bits. The 500 levels of difference multiply it by 26, past the 1.8e19 limit, so the
    // result stops at UINT64_MAX.
    EXPECT_EQ(game::KillXp(INT32_MAX, 0, INT32_MAX - 500, huge), UINT64_MAX);
    EXPECT_EQ(game::KillXp(INT32_MAX, 0, INT32_MAX, huge), 2147483647000000000u);
    // The distance between these two levels does not fit 32 bits. If it wrapped, the weakest
    // target would look stronger than the hero.
    EXPECT_EQ(game::KillXp(INT32_MIN, 0, INT32_MAX, rules), 1u);
}

TEST(XpRules, AddingExperienceClimbsAndStopsAtTheTop)
{
    const game::XpRules rules;
    game::LevelProgress hero;
    EXPECT_EQ(game::AddXp(hero, 99, rules), 0);
    EXPECT_EQ(hero.xp, 99u);
    EXPECT_EQ(game::AddXp(hero, 1, rules), 1);  // exactly completes level 1
    EXPECT_EQ(hero.level, 2);
    EXPECT_EQ(hero.xp, 0u);

    game::LevelProgress top{500, 0};
    EXPECT_EQ(game::AddXp(top, 12345, rules), 0);
    EXPECT_EQ(top.xp, 0u);
    game::LevelProgress almost{499, 3};
    // 3 held plus UINT64_MAX would wrap to 2 in 64 bits and gain no level. The level must be
    // gained, and what is left over at the top is dropped.
    EXPECT_EQ(game::AddXp(almost, UINT64_MAX, rules), 1);
    EXPECT_EQ(almost.level, 500);
    EXPECT_EQ(almost.xp, 0u);
}

TEST(XpRules, LoadedProgressIsPutBackInRange)
{
    const game::XpRules rules;
    struct Case {
        game::LevelProgress in;
        game::LevelProgress out;
    };
    // Held experience stays below the need of its level, so 1000 at level 1 becomes 99. Levels are
    // clamped to 1 to 500, and at 500 the experience is 0. At level 10, 2511 is one short of the
    // need and passes unchanged.
    const Case cases[] = {
        {{0, 5}, {1, 5}}, {{1, 1000}, {1, 99}}, {{900, 7}, {500, 0}}, {{-3, 0}, {1, 0}}, {{10, 2511}, {10, 2511}},
    };
    for (const Case& c : cases) {
        game::LevelProgress progress = c.in;
        game::NormalizeLevelProgress(progress, rules);
        EXPECT_EQ(progress.level, c.out.level);
        EXPECT_EQ(progress.xp, c.out.xp);
    }
}

TEST(XpRules, BiomeNamesByIdAndIdName)
{
    EXPECT_EQ(game::BiomeIdName(0), "ocean");
    EXPECT_EQ(game::BiomeIdName(39), "worlds_edge");
    EXPECT_EQ(game::BiomeIdName(40), "plains");
    EXPECT_EQ(game::BiomeDisplayName(14), "Cañón de Arcilla");
    EXPECT_EQ(game::BiomeDisplayName(39), "El Borde del Mundo");
    EXPECT_EQ(game::BiomeDisplayName(255), "?");
    // Starting from 99 shows that a match really writes the id, since ocean is 0. Names match
    // exactly: a capital letter or a trailing space is enough to miss.
    std::uint8_t id = 99;
    EXPECT_FALSE(game::FindBiomeByIdName("Ocean", id));
    EXPECT_TRUE(game::FindBiomeByIdName("ocean", id));
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(game::FindBiomeByIdName("glass_desert", id));
    EXPECT_EQ(id, 38);
    EXPECT_FALSE(game::FindBiomeByIdName("glass_desert ", id));
}

// Loads one xp.json text; returns the lines (the path shortened to "xp.json").
std::vector<std::string> LoadText(const std::string& text, game::XpRules& rules)
{
    TempFolder folder;
    const std::string path = folder.File("xp.json");
    EXPECT_TRUE(WriteBytes(path, text));
    std::vector<std::string> problems;
    game::LoadXpRules(path, rules, problems);
    for (std::string& line : problems) {
        // The path must open the line. Replacing it lets the tests compare whole lines without
        // knowing the folder.
        EXPECT_EQ(line.rfind(path, 0), 0u) << line;
        line.replace(0, path.size(), "xp.json");
    }
    return problems;
}

TEST(XpRulesFile, AValidFileIsTakenWhole)
{
    game::XpRules rules;
    rules.maxLevel = 77;  // overwritten by the defaults first
    EXPECT_TRUE(LoadText("{}", rules).empty());
    EXPECT_EQ(rules.maxLevel, 500);

    // Several values sit on an allowed edge: equal levelDiffMin and levelDiffMax, a rank factor of
    // 0, hardFrom equal to deadlyFrom. A levelAboveCap of 3.9 is accepted and loses its fraction.
    const std::vector<std::string> problems = LoadText(R"({
        "maxLevel": 100,
        "curve": {"base": 50, "exponent": 2},
        "sources": {"kill": {"perLevelOfTarget": 3, "levelAboveCap": 3.9, "maxLevelsPerKill": 2,
                             "levelDiffMin": 1, "levelDiffMax": 1,
                             "ranks": {"elite": 9, "legendary": 0, "elite": 1}},
                    "craft": {"amount": 5}, "mine": {"amount": 1},
                    "discover": {"biome": 7, "structure": 8, "radius": 64}},
        "skills": {"levelsPerPoint": 3},
        "levelColors": {"trivialBelow": -20, "easyBelow": -5, "hardFrom": 5, "deadlyFrom": 5}})",
                                                       rules);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(rules.maxLevel, 100);
    EXPECT_EQ(rules.curveBase, 50.0);
    EXPECT_EQ(rules.curveExponent, 2.0);
    EXPECT_EQ(rules.perLevelOfTarget, 3.0);
    EXPECT_EQ(rules.levelAboveCap, 3);
    EXPECT_EQ(rules.maxLevelsPerKill, 2);
    EXPECT_EQ(rules.rankFactors[2], 9.0f);  // first place of a name wins
    EXPECT_EQ(rules.rankFactors[4], 0.0f);
    EXPECT_EQ(rules.rankFactors[1], 2.0f);
    EXPECT_EQ(rules.craftAmount, 5);
    EXPECT_EQ(rules.mineAmount, 1);
    EXPECT_EQ(rules.discoverBiome, 7);
    EXPECT_EQ(rules.discoverStructure, 8);
    EXPECT_EQ(rules.discoverRadius, 64.0f);
    EXPECT_EQ(rules.levelsPerPoint, 3);
    EXPECT_EQ(rules.trivialBelow, -20);
    EXPECT_EQ(rules.deadlyFrom, 5);
    // 50 * 3^2 = 450, so the loaded curve reaches the arithmetic.
    EXPECT_EQ(game::XpToNextLevel(3, rules), 450u);
}

TEST(XpRulesFile, AnyFaultDiscardsTheWholeFile)
{
    const std::string closing = "xp.json: experiencia por defecto hasta que se corrija";
    struct Case {
        const char* json;
        std::vector<std::string> lines;  // before the closing line
    };
    // Lines follow the reader's order, not the file's: base comes before exponent, and curve
    // before sources.kill, although the JSON has them the other way round. One load can report
    // several faults.
    const Case cases[] = {
        {R"({"maxLevel": 2.5, "curve": {"base": 10}})",
         {"xp.json: 'maxLevel' debe ser un entero entre 2 y 500"}},
        {R"({"maxLevel": 1e300})", {"xp.json: 'maxLevel' debe ser un entero entre 2 y 500"}},
        {R"({"maxLevel": "5"})", {"xp.json: 'maxLevel' debe ser un entero entre 2 y 500"}},
        {R"({"curve": {"exponent": 3.5, "base": 0.5}})",
         {"xp.json: curve: 'base' debe ser un número entre 1 y 1000000",
          "xp.json: curve: 'exponent' debe ser un número entre 0.5 y 3"}},
        {R"({"sources": {"kill": {"ranks": {"boss": 3, "elite": -1}}}})",
         {"xp.json: sources.kill: el rango 'boss' no existe",
          "xp.json: sources.kill: ranks.elite debe ser un número entre 0 y 1000"}},
        {R"({"sources": {"kill": {"levelAboveCap": 1e300, "maxLevelsPerKill": -1, "passiveShare": 2}}})",
         {"xp.json: sources.kill: 'levelAboveCap' debe ser un número entre 0 y 500",
          "xp.json: sources.kill: 'maxLevelsPerKill' debe ser un número entre 0 y 500",
          "xp.json: sources.kill: 'passiveShare' debe ser un número entre 0 y 1"}},
        {R"({"sources": {"craft": 5, "mine": {"amount": 0.5}, "discover": {"radius": 65}}})",
         {"xp.json: sources: 'craft' debe ser un objeto",
          "xp.json: sources.mine: 'amount' debe ser un entero entre 0 y 1000000",
          "xp.json: sources.discover: 'radius' debe ser un número entre 0 y 64"}},
        {R"({"sources": {"kill": {"ranks": []}}, "curve": true})",
         {"xp.json: 'curve' debe ser un objeto", "xp.json: sources.kill: 'ranks' debe ser un objeto"}},
        {R"({"skills": {"levelsPerPoint": 0}})", {"xp.json: skills: 'levelsPerPoint' debe ser un entero entre 1 y 100"}},
        {R"({"levelColors": {"trivialBelow": -3, "easyBelow": -10}})",
         {"xp.json: levelColors fuera de orden (trivialBelow <= easyBelow y hardFrom <= deadlyFrom)"}},
    };
    for (const Case& c : cases) {
        game::XpRules rules;
        std::vector<std::string> expected = c.lines;
        expected.push_back(closing);
        EXPECT_EQ(LoadText(c.json, rules), expected) << c.json;
        EXPECT_EQ(rules.maxLevel, 500) << c.json;
        // The first case has a valid base of 10 beside a bad maxLevel. Finding 100 here shows that
        // good members of a faulty file are not kept.
        EXPECT_EQ(rules.curveBase, 100.0) << c.json;
        EXPECT_EQ(rules.rankFactors[2], 4.0f) << c.json;
        EXPECT_EQ(rules.trivialBelow, -10) << c.json;
    }
}

TEST(XpRulesFile, BrokenFilesKeepTheDefaults)
{
    game::XpRules rules;
    EXPECT_EQ(LoadText("[1]", rules), std::vector<std::string>{"xp.json: se esperaba un objeto; experiencia por defecto"});
    // A trailing comma: the reader's line and column, its message and the fallback.
    const std::vector<std::string> parse = LoadText("{\n  \"maxLevel\": 10,\n}", rules);
    ASSERT_EQ(parse.size(), 1u);
    EXPECT_EQ(parse[0].rfind("xp.json:3:1: ", 0), 0u) << parse[0];
    EXPECT_TRUE(parse[0].ends_with("; experiencia por defecto")) << parse[0];
    EXPECT_GT(parse[0].size(), std::string("xp.json:3:1: ; experiencia por defecto").size());
    EXPECT_EQ(rules.maxLevel, 500);

    TempFolder folder;
    std::vector<std::string> problems;
    game::LoadXpRules(folder.File("absent.json"), rules, problems);
    EXPECT_TRUE(problems.empty());

    // The size cap: a file of exactly 1 MiB is read, one byte more is not.
    const std::string body = R"({"maxLevel": 100})";
    // Trailing spaces keep the JSON valid, so size alone decides the outcome.
    std::string exact = body + std::string(1048576 - body.size(), ' ');
    EXPECT_TRUE(LoadText(exact, rules).empty());
    EXPECT_EQ(rules.maxLevel, 100);
    EXPECT_EQ(LoadText(exact + " ", rules),
              std::vector<std::string>{"xp.json: no se pudo leer; experiencia por defecto"});
    // The load before left 100 here, so 500 shows that an unreadable file also resets the rules.
    EXPECT_EQ(rules.maxLevel, 500);
}

}  // namespace
