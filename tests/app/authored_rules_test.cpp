// The game's own rule files, read through the rule loaders with the authored items behind
// them: none gives a problem line, and the English overlays of lang/en/ put a translation
// on a Spanish text of the file at every place they name.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/file_read.h"
#include "core/json_value.h"
#include "support/temp_folder.h"

namespace {

std::string DataFolder() { return (testing_support::SourceFolder() / "mods").string(); }

// The rule files whose texts a player reads, each with an English overlay.
constexpr std::string_view kTranslatedRuleFiles[] = {
    "equipment/rarity.json", "guide/guide.json", "guide/achievements.json",
    "races/human.json",      "races/elf.json",   "races/dwarf.json",
    "races/orc.json",        "races/goblin.json", "races/golem.json",
    "races/sylva.json",      "races/avian.json",  "races/frogman.json",
    "races/undead.json",     "skills/human.json", "skills/elf.json",
    "skills/dwarf.json",     "skills/orc.json",   "skills/goblin.json",
    "skills/golem.json",     "skills/sylva.json", "skills/avian.json",
    "skills/frogman.json",   "skills/undead.json",
};

bool ReadJson(const std::string& path, data::JsonValue& value)
{
    std::string text;
    data::JsonError error;
    return ReadTextFile(path, text, kJsonFileCapBytes) && data::ParseJson(text, value, error);
}

// The element of a data array that an overlay element translates: the one with the same
// "id", or, for elements without one, the element at the same position.
const data::JsonValue* MatchingElement(const data::JsonValue& dataArray, const data::JsonValue& element,
                                       std::size_t index)
{
    const data::JsonValue* id = element.Find("id");
    if (id == nullptr || id->kind != data::kJsonString)
        return index < dataArray.values.size() ? &dataArray.values[index] : nullptr;
    for (const data::JsonValue& candidate : dataArray.values) {
        const data::JsonValue* candidateId = candidate.Find("id");
        if (candidateId != nullptr && candidateId->kind == data::kJsonString && candidateId->text == id->text)
            return &candidate;
    }
    return nullptr;
}

// Every string of the overlay stands where the data file has a string; `where` names the place.
void ExpectOverlayFits(const data::JsonValue& overlay, const data::JsonValue* original, const std::string& where)
{
    ASSERT_NE(original, nullptr) << where << " is not in the data file";
    switch (overlay.kind) {
    case data::kJsonString:
        EXPECT_EQ(original->kind, data::kJsonString) << where;
        EXPECT_FALSE(overlay.text.empty()) << where;
        return;
    case data::kJsonObject:
        ASSERT_EQ(original->kind, data::kJsonObject) << where;
        for (std::size_t i = 0; i < overlay.keys.size(); ++i)
            ExpectOverlayFits(overlay.values[i], original->Find(overlay.keys[i]), where + "." + overlay.keys[i]);
        return;
    case data::kJsonArray:
        ASSERT_EQ(original->kind, data::kJsonArray) << where;
        for (std::size_t i = 0; i < overlay.values.size(); ++i) {
            ExpectOverlayFits(overlay.values[i], MatchingElement(*original, overlay.values[i], i),
                              where + "[" + std::to_string(i) + "]");
        }
        return;
    default:
        ADD_FAILURE() << where << ": an overlay holds only texts";
    }
}

TEST(AuthoredRules, EveryEnglishOverlayTextLandsOnASpanishText)
{
    const std::string data = DataFolder();
    for (std::string_view rel : kTranslatedRuleFiles) {
        data::JsonValue original;
        data::JsonValue overlay;
        ASSERT_TRUE(ReadJson(JoinPath(data, rel), original)) << rel;
        ASSERT_TRUE(ReadJson(JoinPath(JoinPath(data, "lang/en"), rel), overlay)) << rel;
        ExpectOverlayFits(overlay, &original, std::string(rel));
    }
}

}  // namespace
