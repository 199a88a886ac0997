/*
 * Checks how furniture, crops and built-in props are tied to library models by name. Each test
 * fills the library with solid models first, runs one builder over a small catalog or crop book,
 * and then compares the stored model ids with the positions of the named records. Names left out
 * on purpose show what happens to a missing model: a line in the problem list and no usable id,
 * while the rest still loads.
 */
#include "models/assets/prop_model_loading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/farming.h"
#include "content/furniture_catalog.h"
#include "models/library_fixtures.h"
#include "models/assets/model_assets.h"

namespace {

// A library holding solid models under the given names, so loads resolve without files.
void AddModels(ModelLibrary& library, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        ModelRecord record;
        record.name = name;
        // The recolouring check below reads palette entry 2, so the models are made with 2 as
        // their colour index.
        record.model = library_test::SolidModel(4, 6, 2, 2, PackRgba(200, 100, 50, 255));
        library.records.push_back(std::move(record));
    }
}

// A model's id is its position in the records. The first match wins, and an unknown name gives
// kNoModel, so a check against a name missing from the library compares with "no model".
std::uint16_t IdOf(const ModelLibrary& library, const std::string& name)
{
    for (std::size_t id = 0; id < library.records.size(); ++id) {
        if (library.records[id].name == name)
            return static_cast<std::uint16_t>(id);
    }
    return kNoModel;
}

TEST(FurnitureModels, OneModelPerItemInItsMaterialTheLaterEntryWinning)
{
    ModelAssets assets;
    AddModels(assets.library, {"furniture/chair", "furniture/fence_gate", "furniture/fence_gate_open"});
    game::FurnitureCatalog catalog;
    catalog.pieces.resize(3);
    catalog.pieces[0].id = "chair";
    catalog.pieces[0].model = "furniture/chair";
    catalog.pieces[1].id = "fence_gate";
    catalog.pieces[1].model = "furniture/fence_gate";
    catalog.pieces[2].id = "missing";
    catalog.pieces[2].model = "furniture/missing";
    catalog.materials.resize(1);
    catalog.materials[0].colors = {{2, 10, 20, 30, 255}};
    // Each entry is piece, material, item. Item 5 appears twice, first as the chair in material 0
    // and then without a material, so it must end with the plain chair. Item 4 keeps the
    // recoloured one.
    catalog.items = {{0, 0, 4}, {0, 0, 5}, {0, game::kNoFurnitureMaterial, 5}, {1, game::kNoFurnitureMaterial, 7},
                     {2, game::kNoFurnitureMaterial, 9}};
    std::vector<std::string> problems;
    BuildFurnitureModels(assets, catalog, problems);

    const std::uint16_t chair = IdOf(assets.library, "furniture/chair");
    ASSERT_EQ(assets.furnitureModels.count(4), 1u);
    const ModelRecord& oak = assets.library.records[assets.furnitureModels[4]];
    EXPECT_EQ(oak.sourceId, chair) << "recoloured copy drawn with the piece's mesh";
    EXPECT_EQ(oak.model.palette[2], PackRgba(10, 20, 30, 255));
    EXPECT_EQ(assets.furnitureModels[5], chair) << "the later entry for the item replaces the earlier";
    EXPECT_EQ(assets.furnitureModels[7], IdOf(assets.library, "furniture/fence_gate"));
    // Asked with count, because reading the entry with [] would add item 9 to the map.
    EXPECT_EQ(assets.furnitureModels.count(9), 0u);
    EXPECT_EQ(problems.size(), 1u) << "the missing piece model, reported by the library";
    // The gate is recognised by its piece id, and its item number is taken from the catalog entry.
    // The open model is found by name, as no piece in the catalog refers to it.
    EXPECT_EQ(assets.fenceGateItem, 7);
    EXPECT_EQ(assets.fenceGateOpenModel, IdOf(assets.library, "furniture/fence_gate_open"));
    for (const std::uint16_t item : {4, 5, 7})
        EXPECT_TRUE(assets.itemIcons.icons.at(item).valid) << item;
    // Item 9 may lie past the end of the table or have an invalid entry. Both mean it has no icon.
    EXPECT_TRUE(assets.itemIcons.icons.size() <= 9 || !assets.itemIcons.icons[9].valid);
}

TEST(BuiltinItemModels, CropPhasesAndThePropsDrawingUsesByMember)
{
    ModelAssets assets;
    // "test/bean_0" is left out, so the second crop lacks its first phase.
    AddModels(assets.library, {"crops/wheat_0", "crops/wheat_1", "crops/wheat_2", "test/bean_1", "items/bobber",
                               "vehicles/rail_curve_track", "furniture/merchant_stall_3", "furniture/merchant_bag"});
    game::CropBook farming;
    farming.crops.resize(2);
    farming.crops[0].phases = 3;
    farming.crops[0].model = "crops/wheat";
    // The phase number is appended to this name, so three phases look for wheat_0, wheat_1 and
    // wheat_2.
    farming.crops[1].phases = 2;
    farming.crops[1].model = "test/bean";
    std::vector<std::string> problems;
    RegisterBuiltinItemModels(assets, farming, problems);

    // The assets keep the address of the crop book, not a copy, so the book must outlive their use
    // of it.
    EXPECT_EQ(assets.farmingCrops, &farming);
    ASSERT_EQ(assets.cropPhaseModels.size(), 2u);
    EXPECT_EQ(assets.cropPhaseModels[0],
              (std::vector<std::uint16_t>{IdOf(assets.library, "crops/wheat_0"), IdOf(assets.library, "crops/wheat_1"),
                                          IdOf(assets.library, "crops/wheat_2")}));
    // The missing phase still takes its place in the list. Dropping it would shift bean_1 to index
    // 0 and show the wrong growth phase.
    EXPECT_EQ(assets.cropPhaseModels[1], (std::vector<std::uint16_t>{kNoModel, IdOf(assets.library, "test/bean_1")}))
        << "a missing phase keeps no model";
    EXPECT_EQ(assets.bobberModel, IdOf(assets.library, "items/bobber"));
    EXPECT_EQ(assets.railTrackModels[1], IdOf(assets.library, "vehicles/rail_curve_track"));
    EXPECT_EQ(assets.merchantStallModels[3], IdOf(assets.library, "furniture/merchant_stall_3"));
    EXPECT_EQ(assets.merchantBagModel, IdOf(assets.library, "furniture/merchant_bag"));
    // Many prop names may be absent from this small library, so the number of problems is left
    // open. Each line must have the form of a report about a model.
    for (const std::string& line : problems)
        EXPECT_TRUE(line.starts_with("Modelo '")) << line;
}

}  // namespace
