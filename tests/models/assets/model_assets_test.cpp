/*
 * Loads the assets for four items without a data folder and checks that each still gets a valid
 * icon. One item names a built-in model, one places a block, one has neither, and one names a
 * model that does not exist. The registered ids index both the icon table and the held models, so
 * the items must be registered before loading.
 */
#include "models/assets/model_assets.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "content/item_registry.h"
#include "models/assets/block_icon_model.h"
#include "models/assets/model_asset_loading.h"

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

TEST(ModelAssets, EveryItemGetsAnIconFromItsBlockItsModelOrWhatItIsHeldAs)
{
    game::ItemRegistry registry;
    std::string message;
    const std::uint16_t head = registry.Register(Item("cabeza", "human/head", 0), message);
    const std::uint16_t stone = registry.Register(Item("piedra", "", 3), message);
    const std::uint16_t plain = registry.Register(Item("nada", "", 0), message);
    const std::uint16_t missing = registry.Register(Item("falta", "propio/no_existe", 0), message);
    // An id of kNoItem would make the lookups below meaningless, so a refused registration ends
    // the test with its message.
    ASSERT_NE(missing, game::kNoItem) << message;

    ModelAssets assets;
    std::vector<std::string> problems;
    LoadModelAssets(assets, "", registry, problems);
    // Counting the exact line checks two things at once: the missing model is reported, and it is
    // reported a single time.
    EXPECT_EQ(std::count(problems.begin(), problems.end(),
                         "Modelo 'propio/no_existe': no existe mods/models/propio/no_existe.vox "
                         "ni un modelo integrado con ese nombre"),
              1);
    ASSERT_EQ(assets.itemIcons.icons.size(), registry.Count());
    for (const std::uint16_t id : {head, stone, plain, missing})
        EXPECT_TRUE(assets.itemIcons.icons[id].valid) << id;
    // Without a model of their own, both are held as the block model of their colour.
    EXPECT_EQ(assets.heldModels[plain].model, assets.library.BlockModel(3));
    EXPECT_EQ(assets.heldModels[missing].model, assets.library.BlockModel(3));

    // The stone's icon is its block icon model's, seen in the three-quarter view.
    VoxelModel icon;
    BuildBlockIconModel(3, icon);
    std::vector<IconRect> expected;
    RasterizeModelIcon(icon, kIconViewThreeQuarter, true, 32, expected);
    // The sizes must agree before the loop, which indexes both lists by the same i. The loop then
    // compares the colours, not the positions.
    ASSERT_EQ(assets.itemIcons.icons[stone].rects32.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(assets.itemIcons.icons[stone].rects32[i].color, expected[i].color);
}

}  // namespace
