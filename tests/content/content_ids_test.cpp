/*
 * Checks three kinds of lookup by text: which texts may serve as ids, block names to block ids,
 * and spell names to spell values and back. The lookups are exact, with no trimming or change of
 * case. The loops over the block table and the spell values catch an entry whose name does not
 * lead back to itself.
 */
#include "content/content_ids.h"

#include <gtest/gtest.h>

#include <string>

#include "content/spell_names.h"

namespace {

TEST(ContentIds, AcceptOnlyLowerCaseDigitsAndUnderscoreUpTo48Bytes)
{
    struct Case {
        std::string text;
        bool valid;
    };
    // The limit counts bytes: 48 pass and 49 fail. The name with ñ is far shorter, so it is the
    // letter that is refused.
    const Case cases[] = {
        {"_", true},
        {"copper_coin", true},
        {"tier2_pick", true},
        {std::string(48, 'a'), true},
        {std::string(49, 'a'), false},
        {"", false},
        {"Copper", false},
        {"copper coin", false},
        {"espada_de_hierro_ñ", false},
        {"a-b", false},
        {"weapons/rifle", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidContentId(c.text), c.valid) << "'" << c.text << "'";
    }
}

TEST(ContentIds, BlockNamesAreFoundByExactName)
{
    BlockId id = 77;
    EXPECT_TRUE(FindBlockByName("stone", id));
    EXPECT_EQ(id, 3);
    EXPECT_TRUE(FindBlockByName("air", id));
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(FindBlockByName("water", id));
    EXPECT_EQ(id, 8);

    // Set back to 77 because the last successful lookup left 8 here.
    id = 77;
    for (const char* unknown : {"Stone", "", "stone ", "ston", "no_such_block"}) {
        EXPECT_FALSE(FindBlockByName(unknown, id)) << "'" << unknown << "'";
        EXPECT_EQ(id, 77) << "a failed lookup leaves the id untouched";
    }
}

TEST(ContentIds, EveryBlockNameFindsItsOwnId)
{
    // Two rows with one name and different ids would fail here, as a lookup can return only one of
    // them.
    for (const BlockNameRow& row : BlockNameTable()) {
        BlockId id = 0;
        ASSERT_TRUE(FindBlockByName(row.name, id)) << row.name;
        EXPECT_EQ(id, row.id) << row.name;
    }
}

TEST(SpellNames, ParseTheTwentyThreeNamesExactly)
{
    EXPECT_EQ(game::ParseSpellId("fireball"), game::SpellId::kFireball);
    EXPECT_EQ(game::ParseSpellId("star_fall"), game::SpellId::kStarFall);
    EXPECT_EQ(static_cast<int>(game::ParseSpellId("grave_hands")), 23);
    for (const char* text : {"", "Fireball", "fireball ", "grave_hand", "none"}) {
        EXPECT_EQ(game::ParseSpellId(text), game::SpellId::kNone) << "'" << text << "'";
    }
    // Each value's file name reads back as that value.
    for (int value = 1; value <= game::kLastSpell; ++value) {
        const auto spell = static_cast<game::SpellId>(value);
        EXPECT_EQ(game::ParseSpellId(game::SpellFileName(spell)), spell) << value;
    }
    EXPECT_EQ(game::SpellDisplayName(game::SpellId::kTeslaOrb), "Orbe de Tesla");
    EXPECT_EQ(game::SpellDisplayName(game::SpellId::kNone), "?");
    // 24 is one past grave_hands, so a value without a spell still gets a text.
    EXPECT_EQ(game::SpellDisplayName(static_cast<game::SpellId>(24)), "?");
}

}  // namespace
