// The problem lines of the rule files, read from faulty files by the loaders
// themselves: each one has English in the game's own language files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/content_ids.h"
#include "content/item_registry.h"
#include "rules/bounty_rules.h"
#include "rules/combat_rules.h"
#include "rules/difficulty.h"
#include "rules/equipment_sets.h"
#include "rules/guide_steps.h"
#include "rules/market_stall.h"
#include "rules/merchant_rules.h"
#include "rules/mining_rules.h"
#include "rules/price_rules.h"
#include "rules/quests.h"
#include "rules/race_traits.h"
#include "rules/rarity_rules.h"
#include "rules/skill_trees.h"
#include "rules/stats_loot.h"
#include "rules/thermals.h"
#include "rules/vitals.h"
#include "rules/xp_rules.h"
#include "support/english_expectation.h"

namespace {

using namespace game;
using Lines = std::vector<std::string>;
// Reads one file at the given path, adding its lines.
using FileLoader = std::function<void(const std::string& path, Lines& problems)>;

// Files a faulty mod could ship: a broken document, a list for an object, and faulty values.
const std::vector<std::string> kBrokenDocuments = {"{,}", "[1]"};

// Runs loaders over faulty text and hands the lines they really produce to ExpectEnglish, so a
// reworded message without a translation is noticed. Googletest builds a new fixture for each
// test, so files and items aren't carried over. No test here adds anything to items, which makes
// names such as "nope" unknown to the loaders that look items up.
class RuleProblemsInEnglish : public testing_support::ShippedEnglishTest {
protected:
    testing_support::TempFolder folder;
    ItemRegistry items;

    // Each document in turn through the loader; every line it gives must show in English.
    void ExpectLinesInEnglish(const char* fileName, const FileLoader& load, std::vector<std::string> documents,
                              bool withBrokenDocuments = true)
    {
        // The list is taken by value, so the shared broken documents can be appended without
        // touching the caller's. Pass false for a loader that stays silent on one of them, because
        // a document without a line fails below.
        if (withBrokenDocuments)
            documents.insert(documents.end(), kBrokenDocuments.begin(), kBrokenDocuments.end());
        // The same file is overwritten for each document, while the lines pile up in one list.
        const std::string path = folder.File(fileName);
        Lines problems;
        for (const std::string& document : documents) {
            ASSERT_TRUE(testing_support::WriteBytes(path, document));
            // Each document has to add at least one line. Without this, one that the loader
            // accepts would pass unnoticed, having nothing to translate. The count works only if
            // loaders append to the list and don't clear it.
            const std::size_t before = problems.size();
            load(path, problems);
            EXPECT_GT(problems.size(), before) << fileName << ": " << document;
        }
        // A failed write above returns from this helper alone, so the calling test still goes on
        // with its next file.
        for (const std::string& problem : problems)
            ExpectEnglish(problem);
    }

    // The same for a loader that reads every file of a folder.
    void ExpectFolderLinesInEnglish(const char* folderName, const std::vector<std::pair<const char*, std::string>>& files,
                                    const std::function<void(const std::string& folderPath, Lines&)>& load)
    {
        // Each call needs its own folder name, or the loader would also read the files of an
        // earlier call in the same test.
        const std::filesystem::path sub = folder.Path() / folderName;
        std::filesystem::create_directories(sub);
        for (const auto& [name, text] : files)
            ASSERT_TRUE(testing_support::WriteBytes((sub / name).string(), text));
        Lines problems;
        load(sub.string(), problems);
        // The loader reads the folder in one call, so lines can't be matched to files. The total
        // has to reach the number of files, and one file with several faults can make up for a
        // silent one.
        EXPECT_GE(problems.size(), files.size());
        for (const std::string& problem : problems)
            ExpectEnglish(problem);
    }
};

// Block lookup for the thermals loader. Any name but "stone" fails before the real lookup runs and
// leaves id untouched, so the test has one known block and the rest are unknown.
bool StoneOnly(std::string_view name, BlockId& id)
{
    return name == "stone" && FindBlockByName(name, id);
}

TEST_F(RuleProblemsInEnglish, CombatDifficultyAndExperience)
{
    // "ranks" needs two documents because a key can have just one shape at a time: an object with
    // an unknown rank and a health under the minimum, then a plain number.
    ExpectLinesInEnglish("combat.json", [](const std::string& path, Lines& lines) {
        CombatRules rules;
        LoadCombatRules(path, rules, lines);
    }, {R"({"armorConstant": 0, "ranks": {"boss": {}, "veteran": {"health": 0}}, "effects": 3,
            "secondary": {"critMultiplier": 50}})",
        R"({"ranks": 1})"});
    // Covers a row that isn't an object and, in the other row, a wrong type, an unknown difficulty
    // name and a delay of 9999 where 600 is the limit.
    ExpectLinesInEnglish("challenge.json", [](const std::string& path, Lines& lines) {
        ChallengeRules rules;
        LoadChallengeRules(path, rules, lines);
    }, {R"({"novato": 1, "aventurero": {"minimap": 3, "minDifficulty": "x", "regenDelay": 9999}})"});
    // Captures this because the loader looks up coin and tomb names in the fixture's items.
    ExpectLinesInEnglish("difficulty.json", [this](const std::string& path, Lines& lines) {
        DeathRules rules;
        LoadDeathRules(path, items, rules, lines);
    }, {R"({"coins": "nope", "tomb": "nope", "mediumItems": 99})"});
    // One document holds faults at several depths: a number for the curve, an unknown rank inside
    // a source, a number where the kill source has an object, and colour limits that fall from 9
    // to 1.
    ExpectLinesInEnglish("xp.json", [](const std::string& path, Lines& lines) {
        XpRules rules;
        LoadXpRules(path, rules, lines);
    }, {R"({"curve": 1, "sources": {"kill": {"ranks": {"boss": 1, "elite": 9999}, "passiveShare": 5}, "craft": 1},
            "levelColors": {"trivialBelow": 9, "easyBelow": 1}})"});
}

TEST_F(RuleProblemsInEnglish, StatsZoneLootVitalsThermalsAndMining)
{
    // The shared documents are left out because this loader adds no line for a list, so "[1]"
    // would fail the count. "{,}" is passed by hand to keep the parse error covered. A level of
    // 0.5 fails as it isn't a whole number.
    ExpectLinesInEnglish("stats.json", [](const std::string& path, Lines& lines) {
        BaseStats stats;
        LoadPlayerStats(path, stats, lines);
    }, {R"({"stats": 1})", R"({"stats": {"health": 0, "level": 0.5}})", "{,}"}, false);
    // The second zone's maxLevel of 2 follows 5, which breaks the rising order. "zones" as a plain
    // number needs a document of its own.
    ExpectLinesInEnglish("zones.json", [this](const std::string& path, Lines& lines) {
        ZoneLoot zones;
        LoadZoneLoot(path, items, zones, lines);
    }, {R"({"zones": 1})",
        R"({"zones": [{"maxLevel": 5, "loot": 1, "stats": 1},
                      {"maxLevel": 2, "loot": [1, {"item": "nope"}, {"item": "x", "min": 5, "max": 1, "chance": 3}]}]})"});
    ExpectLinesInEnglish("vitals.json", [](const std::string& path, Lines& lines) {
        VitalsRules rules;
        LoadVitalsRules(path, rules, lines);
    }, {R"({"air": 0, "mana": -1})"});
    // "stone" has to be a known block here, or its lift of 999 would be hidden behind an unknown
    // name. The last source names the same block again.
    ExpectLinesInEnglish("thermals.json", [](const std::string& path, Lines& lines) {
        ThermalRules rules;
        LoadThermals(path, StoneOnly, rules, lines);
    }, {R"({"sources": 1})",
        R"({"radius": 99, "sources": [{"block": "nope"}, {"block": "stone", "lift": 999}, {"block": "stone"}]})"});
    // "grades" appears once as a number and once as an object with faulty entries. "{,}" is again
    // passed by hand in place of the shared pair.
    ExpectLinesInEnglish("mining.json", [](const std::string& path, Lines& lines) {
        MiningRules rules;
        LoadMiningRules(path, rules, lines);
    }, {R"({"hardness": {"nope": 1, "stone": 500}, "grades": 1, "drillGrade": 9})",
        R"({"grades": {"nope": 1, "stone": 9}})", "{,}"}, false);
}

TEST_F(RuleProblemsInEnglish, EconomyFiles)
{
    ExpectLinesInEnglish("prices.json", [this](const std::string& path, Lines& lines) {
        PriceRules rules;
        LoadPriceRules(path, items, rules, lines);
    }, {R"({"categoryPrice": {"tool": -1}, "rarityMult": 1, "items": {"nope": 1}, "zonePrice": 1,
            "gradePrice": 1, "coinRatio": 1})"});
    // The zone levels fall from 5 to 1 in the first document and aren't a list at all in the
    // second.
    ExpectLinesInEnglish("merchants.json", [this](const std::string& path, Lines& lines) {
        MerchantRules rules;
        LoadMerchantRules(path, items, rules, lines);
    }, {R"({"provisions": ["nope"], "zoneLevels": [5, 1], "goodsMaxPrice": 1, "stationZone": {"kiln": 1},
            "trades": {"weapons": 1, "food": {"goods": "x", "stock": 0}, "gear": {"classes": ["hat"]}}})",
        R"({"zoneLevels": 1})"});
    // Each markup may look fine alone; the pair is at odds because the minimum of 2 is above the
    // maximum of 1.
    ExpectLinesInEnglish("stall.json", [](const std::string& path, Lines& lines) {
        StallRules rules;
        LoadStallRules(path, rules, lines);
    }, {R"({"markupMin": 2, "markupMax": 1, "slots": 99})"});
    // Even "{}" has to give a line here, so leaving out the lists counts as a fault. The second
    // document repeats the id "rare" and the stat "armor", and has an affix whose min of 5 is
    // above its max of 1.
    ExpectLinesInEnglish("rarity.json", [](const std::string& path, Lines& lines) {
        RarityRules rules;
        LoadRarityRules(path, rules, lines);
    }, {R"({})",
        R"({"rarities": [{}, {"id": "common", "color": 1, "on": ["hat"], "affixes": 9},
                         {"id": "rare", "color": [1, 2, 3], "on": []}, {"id": "rare"}],
            "affixes": [{"stat": "luck"}, {"stat": "armor", "min": 5, "max": 1, "weight": -1}, {"stat": "armor"}],
            "bossMin": "mythic", "bossMinByLevel": 1, "uniqueMinByLevel": [{"level": 0}], "rankLuck": {"elite": 500}})"});
    // The sets a to d differ in what is wrong with them, while e is given twice with the same
    // content, so its second copy is faulty only by repeating the id.
    ExpectLinesInEnglish("sets.json", [](const std::string& path, Lines& lines) {
        std::vector<EquipmentSet> sets;
        LoadEquipmentSets(path, sets, lines);
    }, {R"({"x": 1})",
        R"({"sets": [{}, {"id": "a", "pieces": 1}, {"id": "b"}, {"id": "c", "bonus": {"glideFall": 1}},
                     {"id": "d", "bonus": {"luck": 1}}, {"id": "e", "bonus": {"armor": 1}},
                     {"id": "e", "bonus": {"armor": 1}}]})"});
}

TEST_F(RuleProblemsInEnglish, GuideAchievementsAndQuests)
{
    // Ids differ from b to f, so those steps can't be refused as repeats before their goal or
    // reward is looked at. Only "a" is given twice.
    ExpectLinesInEnglish("steps.json", [](const std::string& path, Lines& lines) {
        GuideSteps guide;
        LoadGuideSteps(path, guide, lines);
    }, {R"({})",
        R"({"steps": [{}, {"id": "a", "text": "t"}, {"id": "a", "text": "t", "goal": {}},
                      {"id": "b", "text": "t", "goal": {"event": "craft", "count": 0}},
                      {"id": "c", "text": "t", "goal": {"event": "craft"}, "reward": 1},
                      {"id": "d", "text": "t", "goal": {"event": "craft"}, "reward": {"xp": -1}},
                      {"id": "e", "text": "t", "goal": {"event": "craft"}, "reward": {"items": [{}]}},
                      {"id": "f", "text": "t", "goal": 1}]})"});
    // The two "b" entries are identical and add the repeated id to the other faults: an empty
    // entry and a target naming an unknown group.
    ExpectLinesInEnglish("achievements.json", [](const std::string& path, Lines& lines) {
        std::vector<Achievement> achievements;
        LoadAchievements(path, achievements, lines);
    }, {R"({})",
        R"({"achievements": [{}, {"id": "a", "name": "n", "goal": {"event": "craft", "target": "@group:nope"}},
                             {"id": "b", "name": "n", "goal": {"event": "craft"}},
                             {"id": "b", "name": "n", "goal": {"event": "craft"}}]})"});
    ExpectLinesInEnglish("quests.json", [this](const std::string& path, Lines& lines) {
        QuestRules rules;
        LoadQuestRules(path, items, rules, lines);
    }, {R"({"offers": 99, "gather": ["nope"]})"});
    ExpectLinesInEnglish("bounties.json", [this](const std::string& path, Lines& lines) {
        BountyRules rules;
        LoadBountyRules(path, items, rules, lines);
    }, {R"({"offers": 0, "copperBase": -1, "coins": {"copper": "nope"},
            "ore": [{"maxLevel": 0}, {"maxLevel": 5, "item": "nope"}]})"});
}

TEST_F(RuleProblemsInEnglish, RacesAndSkillTrees)
{
    // Two races are needed because modifiers and traits are objects with bad entries in one file
    // and plain numbers in the other.
    ExpectFolderLinesInEnglish("races",
        {{"elf.json", R"({"id": "elf", "modifiers": {"luck": 1, "health": 99},
                          "traits": {"nope": 1, "fallImmune": 3, "xpBonus": 5}})"},
         {"dwarf.json", R"({"id": "dwarf", "modifiers": 1, "traits": 1})"}},
        [](const std::string& path, Lines& lines) {
            RaceTable table;
            LoadRaces(table, path, lines);
        });
    // A well-formed effects part, spliced between the raw strings below, so that those nodes are
    // judged on their other fields.
    const std::string node = R"("effects": {"xp": 0.1})";
    // In c.json node f requires itself and an unknown id, and then its own id is repeated. In
    // d.json a and b require each other, a circle that neither can start. e.json asks for 999
    // branch points in a branch with a single node. f.json and g.json hold the same text, so
    // whichever is read second brings a second tree for one race. h.json adds the parse error,
    // which folder loaders don't get from the shared documents.
    ExpectFolderLinesInEnglish("skills",
        {{"a.json", R"({"race": ""})"},
         {"b.json", R"({"race": "elf", "branches": 1})"},
         {"c.json", R"({"race": "orc", "branches": [{}, {"id": "w", "nodes": [{}, {"id": "a", "effects": 1},
              {"id": "b", "effects": {}}, {"id": "c", "effects": {"luck": 0.1}}, {"id": "d", "effects": {"xp": 5}},
              {"id": "e", )" + node + R"(, "maxRank": 99, "branchPoints": -1, "requires": 1},
              {"id": "f", )" + node + R"(, "requires": ["zz", "f"]}, {"id": "f", )" + node + R"(}]}]})"},
         {"d.json", R"({"race": "troll", "branches": [{"id": "w", "nodes": [
              {"id": "a", )" + node + R"(, "requires": ["b"]}, {"id": "b", )" + node + R"(, "requires": ["a"]}]}]})"},
         {"e.json", R"({"race": "gnome", "branches": [{"id": "w", "nodes": [{"id": "a", )" + node +
                        R"(, "branchPoints": 999}]}]})"},
         {"f.json", R"({"race": "human", "branches": [{"id": "w", "nodes": [{"id": "a", )" + node + R"(}]}]})"},
         {"g.json", R"({"race": "human", "branches": [{"id": "w", "nodes": [{"id": "a", )" + node + R"(}]}]})"},
         {"h.json", "{,}"}},
        [](const std::string& path, Lines& lines) {
            // One list takes the trees of the whole folder, so a race that appears in two files
            // can be noticed.
            std::vector<SkillTree> trees;
            LoadSkillTrees(trees, path, lines);
        });
}

}  // namespace
