/*
 * Parses block names from JSON into a table indexed by block id, then picks the name shown for an
 * aimed block from the piece's item, that table, or the items that place the block.
 * BuildBlockItems must fill itemOf before AimedBlockName can fall back on it.
 */
#include "session/state/hud/block_display_names.h"

#include <gtest/gtest.h>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "world/block_ids.h"

namespace {

TEST(BlockDisplayNames, KnownBlocksWithTextsAreNamedAndTheRestSkipped)
{
    BlockDisplayNames names;
    // Set beforehand to show that parsing leaves blocks the text doesn't mention as they were.
    names[blocks::kFire] = "kept";
    ASSERT_TRUE(ParseBlockDisplayNames(
        R"({"names": {"water": "Agua", "Water": "wrong case", "no_such_block": "x", "magma": 3}, "other": 1})", names));
    EXPECT_EQ(names[blocks::kWater], "Agua");
    // The value for magma is a number, not text, so it is skipped without failing the parse.
    EXPECT_TRUE(names[blocks::kMagma].empty());
    EXPECT_EQ(names[blocks::kFire], "kept");
}

TEST(BlockDisplayNames, MalformedTextOrMissingNamesIsRefused)
{
    for (const char* text : {"{", R"({"nombres": {}})", R"({"names": ["water"]})", "[]"}) {
        BlockDisplayNames names;
        EXPECT_FALSE(ParseBlockDisplayNames(text, names)) << text;
        EXPECT_TRUE(names[blocks::kWater].empty()) << text;
    }
}

TEST(BlockDisplayNames, AimedNamePrefersThePieceThenTheFileThenTheLowestItem)
{
    game::ItemRegistry items;
    std::string error;
    const auto add = [&](const char* id, const char* name, BlockId places) {
        game::ItemDefinition def;
        def.id = id;
        def.name = name;
        def.placesBlock = places;
        return items.Register(def, error);
    };
    const std::uint16_t stone = add("stone", "Piedra", blocks::kStone);
    add("stone_again", "Otra piedra", blocks::kStone);
    // The chair places air, so its name can only come from the piece passed in.
    const std::uint16_t chair = add("chair", "Silla", blocks::kAir);
    AimedBlockNames names;
    BuildBlockItems(items, names.itemOf);
    EXPECT_EQ(names.itemOf[blocks::kStone], stone);
    ASSERT_TRUE(ParseBlockDisplayNames(R"({"names": {"water": "Agua", "furniture": "Mueble"}})", names.display));
    EXPECT_EQ(AimedBlockName(names, items, blocks::kStone, game::kNoItem), "Piedra");
    EXPECT_EQ(AimedBlockName(names, items, blocks::kWater, game::kNoItem), "Agua");
    // The file has "Mueble" for furniture, but the piece's own name goes first.
    EXPECT_EQ(AimedBlockName(names, items, blocks::kFurniture, chair), "Silla");
    EXPECT_EQ(AimedBlockName(names, items, blocks::kMagma, game::kNoItem), "");
}

}  // namespace
