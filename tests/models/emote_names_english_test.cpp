// The emote wheel's names: each row of the emote table has English in the game's own files.
#include <gtest/gtest.h>

#include "models/pose/emote_table.h"
#include "support/english_expectation.h"

namespace {

using EmoteNamesInEnglish = testing_support::ShippedEnglishTest;

TEST_F(EmoteNamesInEnglish, EveryRowIsTranslatedToItsEnglishName)
{
    std::size_t count = 0;
    const EmoteDefinition* rows = EmoteTable(count);
    for (std::size_t i = 0; i < count; ++i) {
        ExpectEnglish(rows[i].spanishName);
        EXPECT_EQ(TranslateString(rows[i].spanishName), rows[i].englishName) << rows[i].id;
    }
}

}  // namespace
