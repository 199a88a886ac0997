/*
 * Checks the two questions asked of the graphics card file: which preset a card name gets, and
 * which backend. Helpers write the given text into a new temporary folder and ask once, so no case
 * sees another's file. Entries are tried in order and the first that applies decides. The preset
 * question reports what is wrong with the file, while the backend question has no list for
 * problems and answers with an empty text.
 */
#include "saves/gpu_tiers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// Both start values differ from the answer for "no rule", which is preset 1 and not matched. A
// function that left them untouched would fail the tests.
struct TierAnswer {
    std::uint8_t preset = 255;
    bool matched = true;
    std::vector<std::string> problems;
};

TierAnswer AskTiers(const std::string& fileText, const std::string& card)
{
    TempFolder folder;
    const std::string path = folder.File("world/gpu_tiers.json");
    // The ASSERT macros return without a value, so they cannot be used in a function that returns
    // one. A failed write is recorded and the question is asked anyway.
    EXPECT_TRUE(WriteBytes(path, fileText));
    TierAnswer answer;
    answer.preset = LoadGpuTiers(path, card, answer.matched, answer.problems);
    return answer;
}

std::string AskBackend(const std::string& fileText, const std::string& card)
{
    TempFolder folder;
    const std::string path = folder.File("world/gpu_tiers.json");
    EXPECT_TRUE(WriteBytes(path, fileText));
    return ChooseGpuBackend(path, card);
}

TEST(GpuTiers, RulesMatchInOrderWithoutCase)
{
    const std::string badPreset = "world/gpu_tiers.json: 'preset' debe ser minimal, low, medium o high";
    // Presets count up from minimal at 0 to high at 3. A "mac" rule is passed over, while "pc", no
    // platform or one that is not text lets the rule apply. A rule with an unknown preset is
    // reported and skipped, so "ultra" gives one problem and the next rule still answers 2.
    // "match" finds part of the name, "exact" needs the whole name, and both ignore case.
    const struct {
        const char* rules;
        const char* card;
        std::uint8_t preset;
        bool matched;
        std::vector<std::string> problems;
    } cases[] = {
        {R"([{"preset": "low", "match": ["Intel(R) HD"]}])", "Intel(R) HD Graphics 620", 1, true, {}},
        {R"([{"preset": "minimal", "match": ["INTEL(r) hd"]}])", "Intel(R) HD Graphics 620", 0, true, {}},
        {R"([{"platform": "mac", "preset": "high", "match": ["gtx"]}, {"preset": "medium", "match": ["gtx"]}])",
         "NVIDIA GeForce GTX 1060", 2, true, {}},
        {R"([{"platform": "pc", "preset": "high", "match": ["gtx"]}])", "NVIDIA GeForce GTX 1060", 3, true, {}},
        {R"([{"platform": 4, "preset": "high", "match": ["gtx"]}])", "NVIDIA GeForce GTX 1060", 3, true, {}},
        {R"([{"preset": "ultra", "match": ["gtx"]}, {"preset": "medium", "match": ["gtx"]}])",
         "NVIDIA GeForce GTX 1060", 2, true, {badPreset}},
        {R"([{"match": ["gtx"]}, 7])", "NVIDIA GeForce GTX 1060", 1, false, {badPreset, badPreset}},
        {R"([{"preset": "high", "exact": ["nvidia geforce gtx 1060"]}])", "NVIDIA GeForce GTX 1060", 3, true, {}},
        {R"([{"preset": "high", "exact": ["GeForce GTX 1060"]}])", "NVIDIA GeForce GTX 1060", 1, false, {}},
        // Empty texts in `match` are skipped rather than matching every card.
        {R"([{"preset": "high", "match": ["", 5]}])", "NVIDIA GeForce GTX 1060", 1, false, {}},
        {R"([{"preset": "high", "match": "gtx"}])", "NVIDIA GeForce GTX 1060", 1, false, {}},
    };
    for (const auto& c : cases) {
        const TierAnswer answer = AskTiers(std::string("{\"rules\": ") + c.rules + "}", c.card);
        EXPECT_EQ(answer.preset, c.preset) << c.rules;
        EXPECT_EQ(answer.matched, c.matched) << c.rules;
        EXPECT_EQ(answer.problems, c.problems) << c.rules;
    }
}

TEST(GpuTiers, UnusableFilesReportAndLeaveTheChoiceToTheCaller)
{
    // The problem texts are only beginnings. In the first case 1:12 is the line and column of the
    // closing brace, the twelfth character, where a list element was expected; the parser's own
    // words follow and are not compared. An empty object is no list either, so "rules": {} counts
    // as missing.
    const struct {
        std::string text;
        std::string problem;
    } cases[] = {
        {"{\"rules\": [}", "world/gpu_tiers.json:1:12: "},
        {"[]", "world/gpu_tiers.json: falta la lista 'rules'"},
        {"{\"backends\": []}", "world/gpu_tiers.json: falta la lista 'rules'"},
        {"{\"rules\": {}}", "world/gpu_tiers.json: falta la lista 'rules'"},
    };
    for (const auto& c : cases) {
        const TierAnswer answer = AskTiers(c.text, "AMD Radeon");
        EXPECT_EQ(answer.preset, 1) << c.text;
        EXPECT_FALSE(answer.matched) << c.text;
        ASSERT_EQ(answer.problems.size(), 1u) << c.text;
        EXPECT_EQ(answer.problems[0].rfind(c.problem, 0), 0u) << answer.problems[0];
    }
}

TEST(GpuTiers, EmptyNameOrMissingFileIsSilent)
{
    // Not even a broken file is read for an empty card name.
    const TierAnswer empty = AskTiers("not json", "");
    EXPECT_EQ(empty.preset, 1);
    EXPECT_FALSE(empty.matched);
    EXPECT_TRUE(empty.problems.empty());

    TempFolder folder;
    // Starts as true so that the check below shows the function clearing it, even when there is no
    // file.
    bool matched = true;
    std::vector<std::string> problems;
    EXPECT_EQ(LoadGpuTiers(folder.File("world/gpu_tiers.json"), "AMD Radeon", matched, problems), 1);
    EXPECT_FALSE(matched);
    EXPECT_TRUE(problems.empty());
}

TEST(GpuTiers, BackendOfTheFirstApplyingEntry)
{
    // In the third case the "mac" entry is skipped, the entry without "match" does not apply to
    // every card, and a "match" that is plain text is ignored. The fourth entry then applies
    // through "R7", its empty text being passed over. An empty card name, broken JSON or a wrong
    // outer type all give an empty answer.
    const struct {
        const char* text;
        const char* card;
        const char* backend;
    } cases[] = {
        {R"({"backends": [{"match": ["radeon"], "backend": "opengl"}]})", "AMD Radeon R7 200 Series", "opengl"},
        // An applying entry without a backend answers empty and ends the search.
        {R"({"backends": [{"match": ["radeon"]}, {"match": ["radeon"], "backend": "opengl"}]})",
         "AMD Radeon R7 200 Series", ""},
        {R"({"backends": [{"platform": "mac", "match": ["radeon"], "backend": "metal"},
                          {"backend": "d3d11"},
                          {"match": "radeon", "backend": "d3d11"},
                          {"platform": "pc", "match": ["", "R7"], "backend": "opengl"}]})",
         "AMD Radeon R7 200 Series", "opengl"},
        {R"({"backends": [{"match": ["geforce"], "backend": "opengl"}]})", "AMD Radeon R7 200 Series", ""},
        {R"({"backends": [{"match": ["radeon"], "backend": "opengl"}]})", "", ""},
        {R"({"backends": {"match": ["radeon"]}})", "AMD Radeon R7 200 Series", ""},
        {R"({"backends": [)", "AMD Radeon R7 200 Series", ""},
        {R"([{"backends": []}])", "AMD Radeon R7 200 Series", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AskBackend(c.text, c.card), c.backend) << c.text;
    }
    TempFolder folder;
    EXPECT_EQ(ChooseGpuBackend(folder.File("none.json"), "AMD Radeon"), "");
}

}  // namespace
