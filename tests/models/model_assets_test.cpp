/*
 * Registers four items, loads the model assets with an empty data path, so that only built-in
 * models can be found, and checks which items end up with a usable icon. The stone's icon is then
 * compared with one rasterised anew from its block's model.
 */
#include "models/assets/model_assets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/item_registry.h"

namespace {

game::ItemDefinition Item(const std::string& id, const std::string& model, BlockId places)
{
    game::ItemDefinition item;
    item.id = id;
    item.name = id;
    item.model = model;
    item.placesBlock = places;
    return item;
}

TEST(ModelAssets, EveryItemWithAModelOrAPlacedBlockGetsItsIcon)
{
    game::ItemRegistry registry;
    std::string message;
    const std::uint16_t head = registry.Register(Item("cabeza", "human/head", 0), message);
    const std::uint16_t stone = registry.Register(Item("piedra", "", 3), message);
    const std::uint16_t plain = registry.Register(Item("nada", "", 0), message);
    const std::uint16_t missing = registry.Register(Item("falta", "propio/no_existe", 0), message);
    ASSERT_NE(missing, game::kNoItem) << message;

    ModelAssets assets;
    std::vector<std::string> problems;
    LoadModelAssets(assets, "", registry, problems);
    EXPECT_EQ(problems, std::vector<std::string>{"Modelo 'propio/no_existe': no existe mods/models/propio/no_existe.vox "
                                                 "ni un modelo integrado con ese nombre"});
    // Fatal, because the reads below index the vector by item id with no check of their own.
    ASSERT_GE(assets.itemIcons.icons.size(), static_cast<std::size_t>(stone) + 1);
    EXPECT_TRUE(assets.itemIcons.icons[head].valid);
    EXPECT_TRUE(assets.itemIcons.icons[stone].valid);
    // An item without an icon may have no slot at all or an invalid one; the size test comes first
    // so that a missing slot is never read.
    EXPECT_TRUE(plain >= assets.itemIcons.icons.size() || !assets.itemIcons.icons[plain].valid);
    EXPECT_TRUE(missing >= assets.itemIcons.icons.size() || !assets.itemIcons.icons[missing].valid);

    // The stone's icon is its block model's, seen in the three-quarter view.
    std::vector<IconRect> expected;
    RasterizeModelIcon(*assets.library.GetModel(assets.library.BlockModel(3)), kIconViewThreeQuarter, true, 32, expected);
    // The sizes must agree before the loop reads both lists by the same index.
    ASSERT_EQ(assets.itemIcons.icons[stone].rects32.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(assets.itemIcons.icons[stone].rects32[i].color, expected[i].color);
}

}  // namespace
