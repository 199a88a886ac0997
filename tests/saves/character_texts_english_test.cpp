/*
 * Runs faulty character files, a deletion of a character that was never written and a malformed
 * key setting through the real code, and checks that each line of text they give has its English.
 * All lines gather in one list, which is checked in a single pass at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saves/character_files.h"
#include "saves/character_signature.h"
#include "saves/hero_test_items.h"
#include "support/english_expectation.h"
#include "support/environment_value.h"
#include "support/temp_folder.h"

namespace {

using CharacterTextsInEnglish = testing_support::ShippedEnglishTest;

// Every line the character files show, made by the code itself from faulty files.
TEST_F(CharacterTextsInEnglish, EveryProblemLineHasItsEnglish)
{
    game::RarityRules rules = hero_test::MakeRarityRules();
    game::ItemRegistry registry;
    ASSERT_TRUE(hero_test::FillRegistry(registry));
    registry.rarity = &rules;
    testing_support::TempFolder temp;
    const std::string folder = temp.File("characters");
    std::string full;
    // Takes slots 0 to 116 with 99 stones each, so file B joins a crowded inventory to an
    // equipment entry.
    for (int slot = 0; slot < 117; ++slot)
        full += std::string(slot == 0 ? "" : ", ") + "{\"slot\": " + std::to_string(slot) +
                ", \"item\": \"stone\", \"count\": 99}";
    // Packs many faults into one file, among them slot 1 given twice, a count of 150 and a slot
    // 300 without an item, so that one load gives many lines.
    ASSERT_TRUE(testing_support::WriteBytes(CharacterFilePath(folder, "A"), R"({
  "overflow": [{"slot": 0, "item": "gone", "count": 1}],
  "inventory": [{"slot": 1, "item": "stone", "count": 150}, {"slot": 1, "item": "stone", "count": 1},
                {"slot": 2, "item": "gone", "count": 1}, {"slot": 300},
                {"slot": 3, "item": "ring", "count": 1, "rarity": "mythic"}],
  "equipment": {"cape": "ring", "helmet": "boots"},
  "dormant": [{"item": "ring", "count": 1}]
})"));
    ASSERT_TRUE(testing_support::WriteBytes(CharacterFilePath(folder, "B"),
                                            "{\"inventory\": [" + full + "], \"equipment\": {\"helmet\": \"boots\"}}"));
    ASSERT_TRUE(testing_support::WriteBytes(CharacterFilePath(folder, "C"), R"({"inventory": 1})"));
    std::vector<std::string> texts;
    for (const char* name : {"A", "B", "C"}) {
        Character hero;
        std::string error;
        // The list is shared by the three loads, while the error is new for each, so a failure is
        // added once.
        LoadCharacterFile(folder, name, registry, hero, texts, error);
        if (!error.empty())
            texts.push_back(error);
    }
    // Without this floor, a loader that reported nothing would leave the final loop little to
    // check and the test would still pass.
    ASSERT_GE(texts.size(), 12u);
    std::string error;
    DeleteCharacter(folder, "Nadie", error);
    texts.push_back(error);
    // This line and the next are typed by hand, because the test provokes neither failure; a
    // change of wording in the code does not reach them.
    texts.push_back("no se pudo eliminar el archivo del personaje");
    texts.push_back("no se pudo crear " + folder);
    {
        testing_support::EnvironmentValue bad(kSignatureKeySetting, "xyz");
        std::string problem;
        ASSERT_FALSE(CheckSignatureKeySetting(problem));
        texts.push_back(problem);
    }
    for (const std::string& text : texts)
        ExpectEnglish(text);
}

}  // namespace
