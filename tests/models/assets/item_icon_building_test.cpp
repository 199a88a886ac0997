/*
 * Checks that item icons come from the right model, seen in the right view and from the right
 * side. The tests put a small two-tone blade or a saved ingot within reach of the loader, register
 * items, load the assets, and compare the 32-grid rectangles stored for an item id with ones
 * rasterized directly from the model that should be shown. The last test skips the loader and
 * hands a batch of icon jobs to the rasterizer, where the order of jobs for one item decides its
 * picture.
 */
#include "models/assets/item_icon_building.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/item_registry.h"
#include "models/library_fixtures.h"
#include "models/assets/block_icon_model.h"
#include "models/assets/model_asset_loading.h"
#include "models/assets/model_assets.h"
#include "models/vox_file.h"
#include "support/temp_folder.h"

namespace {

// The default category is neither tool nor weapon, so an item made without naming one takes the
// automatic view.
game::ItemDefinition Item(const std::string& id, const std::string& model, BlockId places,
                          game::ItemCategory category = game::ItemCategory::kMaterial)
{
    game::ItemDefinition item;
    item.id = id;
    item.name = id;
    item.model = model;
    item.placesBlock = places;
    item.category = category;
    return item;
}

// A 2 x 20 x 2 blade, dark at the bottom and light at the top, so its two ends look apart.
VoxelModel Blade()
{
    // The light half starts at y = 10, the middle of the 20 high blade, so a grip at y = 15 lies
    // in the light half and one at y = 3 in the dark half.
    VoxelModel blade = library_test::SolidModel(2, 20, 2, 1, PackRgba(40, 40, 40, 255));
    blade.palette[2] = PackRgba(230, 230, 230, 255);
    for (int y = 10; y < 20; ++y)
        for (int x = 0; x < 2; ++x)
            for (int z = 0; z < 2; ++z)
                blade.SetVoxel(x, y, z, 2);
    return blade;
}

// Rasterizes straight from the model, past the loader and the item table, so a wrong choice of
// model, view or side in those shows up as a difference. The grid must be the one that fills
// rects32.
std::vector<IconRect> Expected(const VoxelModel& model, std::uint8_t view, bool side)
{
    std::vector<IconRect> rects;
    RasterizeModelIcon(model, view, side, kIconGridLarge, rects);
    return rects;
}

// The order of the rectangles counts too: the same set in another order is a mismatch. Comparing
// the sizes first keeps b[i] in range.
bool SameRects(const std::vector<IconRect>& a, const std::vector<IconRect>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].width != b[i].width || a[i].height != b[i].height ||
            a[i].color != b[i].color)
            return false;
    }
    return true;
}

TEST(ItemIcons, ViewAndSideFollowTheItemKindAndWhereItIsGripped)
{
    ModelAssets assets;
    ModelRecord record;
    record.name = "test/blade";
    record.model = Blade();
    // The record goes in before loading, so the name "test/blade" resolves although the data
    // folder passed below is empty.
    assets.library.records.push_back(record);

    game::ItemRegistry items;
    std::string message;
    game::ItemDefinition high = Item("blade_high", "test/blade", 0, game::ItemCategory::kWeapon);
    high.grip = {1.0f, 15.0f, 1.0f};
    game::ItemDefinition low = Item("blade_low", "test/blade", 0, game::ItemCategory::kTool);
    low.grip = {1.0f, 3.0f, 1.0f};
    const std::uint16_t highId = items.Register(high, message);
    const std::uint16_t lowId = items.Register(low, message);
    const std::uint16_t plain = items.Register(Item("blade_charm", "test/blade", 0), message);
    const std::uint16_t onBlock = items.Register(Item("stone_blade", "test/blade", 3), message);
    std::vector<std::string> problems;
    LoadModelAssets(assets, "", items, problems);

    const VoxelModel blade = Blade();
    // If both sides gave the same rectangles, the grip checks below would pass whichever side was
    // chosen, so the test stops here in that case.
    ASSERT_FALSE(SameRects(Expected(blade, kIconViewDiagonal, false), Expected(blade, kIconViewDiagonal, true)))
        << "the fixture must show which end faces the viewer";
    EXPECT_TRUE(SameRects(assets.itemIcons.icons[highId].rects32, Expected(blade, kIconViewDiagonal, false)))
        << "gripped in the upper half: side 0";
    EXPECT_TRUE(SameRects(assets.itemIcons.icons[lowId].rects32, Expected(blade, kIconViewDiagonal, true)))
        << "gripped in the lower half: side 1";
    EXPECT_TRUE(SameRects(assets.itemIcons.icons[plain].rects32, Expected(blade, kIconViewAutomatic, true)))
        << "neither tool nor weapon: the view from the model's proportions";
    // This item names the blade as its model and also places block 3. The block decides the icon,
    // so the expected picture is built from block 3.
    VoxelModel stone;
    BuildBlockIconModel(3, stone);
    EXPECT_TRUE(SameRects(assets.itemIcons.icons[onBlock].rects32, Expected(stone, kIconViewThreeQuarter, true)))
        << "an item placing a plain block shows the block, not its own model";
}

TEST(ItemIcons, MaterialItemsShowTheirMaterialFileElseTheBuiltInMaterial)
{
    testing_support::TempFolder folder;
    const VoxelModel ingot = library_test::SolidModel(6, 2, 3, 1, PackRgba(200, 120, 40, 255));
    std::string bytes;
    ASSERT_TRUE(WriteVoxFile(ingot, bytes));
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "models/materials/copper_ingot.vox", bytes));
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "models/materials/empty.vox", "VOX broken"));

    game::ItemDefinition copper = Item("copper_ingot", "", 0);
    VoxelModel model;
    ASSERT_TRUE(LoadMaterialModel(folder.Path().string(), copper, model));
    EXPECT_EQ(model.voxels, ingot.voxels);
    // Copied now because the next two loads write to the same model variable. The icon below is
    // compared with the model as read from the file, so its palette is the one the loader saw.
    const VoxelModel read = model;
    EXPECT_FALSE(LoadMaterialModel(folder.Path().string(), Item("empty", "", 0), model)) << "a broken file, no built-in";
    // Without a folder the load may still succeed with a built-in material. What must not happen
    // is that it returns the voxels of the file.
    EXPECT_FALSE(LoadMaterialModel("", copper, model) && model.voxels == ingot.voxels) << "no data folder, no file";

    game::ItemRegistry items;
    std::string message;
    const std::uint16_t id = items.Register(copper, message);
    ModelAssets assets;
    std::vector<std::string> problems;
    LoadModelAssets(assets, folder.Path().string(), items, problems);
    EXPECT_TRUE(SameRects(assets.itemIcons.icons[id].rects32, Expected(read, kIconViewAutomatic, true)));
    // The held model goes through the library as well: the item's entry leads to a record named
    // "materials/" plus the item id.
    EXPECT_EQ(assets.library.records[assets.heldModels[id].model].name, "materials/copper_ingot");
}

}  // namespace

// Many jobs on the worker threads: each item shows the model of its last job, a model made for
// the icon shows as well as one of the library, and an item no job names keeps the icon it had.
TEST(ItemIcons, RasterizedJobsShowEachItemsLastModel)
{
    ModelLibrary library;
    ModelRecord bladeRecord;
    bladeRecord.model = Blade();
    library.records.push_back(bladeRecord);
    ModelRecord stoneRecord;
    BuildBlockIconModel(3, stoneRecord.model);
    library.records.push_back(stoneRecord);
    // Both references are taken after the last push_back, since growing the records vector could
    // move the models and leave a reference dangling.
    const VoxelModel& blade = library.records[0].model;
    const VoxelModel& stone = library.records[1].model;

    ItemIconTable table;
    // Drawing item 70 first gives the table an icon that the batch must leave alone.
    BuildItemIcon(table, 70, blade, kIconViewDiagonal, true);  // no job names item 70
    const std::vector<IconRect> untouched = table.icons[70].rects32;

    std::vector<IconJob> jobs;
    // Items get one to three jobs, and the last one pushed must win. Item 7 has just the stone,
    // item 9 ends with the diagonal blade, and item 15 has all three and ends with the kept blade.
    for (std::uint16_t item = 0; item < 64; ++item) {
        jobs.push_back(IconJob::Shown(item, 1, kIconViewThreeQuarter, true));
        if (item % 3 == 0) jobs.push_back(IconJob::Shown(item, 0, kIconViewDiagonal, item % 2 == 0));
        if (item % 5 == 0) jobs.push_back(IconJob::Kept(item, Blade(), kIconViewAutomatic));
    }
    // The library holds two models, so index 9 is out of range. The job must be skipped without
    // harming the rest of the batch.
    jobs.push_back(IconJob::Shown(65, 9, kIconViewThreeQuarter, true));  // no such model: no icon
    RasterizeIconJobs(jobs, library, table);

    EXPECT_TRUE(jobs.empty());
    // Item 70 is the highest id drawn, so the table keeps 71 entries, and reading entry 65 below
    // is in range.
    ASSERT_EQ(table.icons.size(), 71u);
    for (std::uint16_t item = 0; item < 64; ++item) {
        // The conditions run in the reverse of the order in which the jobs were pushed: a multiple
        // of 5 is tested first because its job came last. Item 0 meets both conditions and shows
        // the automatic view.
        const std::vector<IconRect> expected = item % 5 == 0   ? Expected(blade, kIconViewAutomatic, true)
                                               : item % 3 == 0 ? Expected(blade, kIconViewDiagonal, item % 2 == 0)
                                                               : Expected(stone, kIconViewThreeQuarter, true);
        EXPECT_TRUE(table.icons[item].valid) << item;
        EXPECT_TRUE(SameRects(table.icons[item].rects32, expected)) << item;
    }
    EXPECT_FALSE(table.icons[65].valid);
    EXPECT_TRUE(SameRects(table.icons[70].rects32, untouched));
}
