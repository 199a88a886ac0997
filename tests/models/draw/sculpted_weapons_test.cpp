/*
 * Pins the cache that turns a held weapon and a list of cuts into a library model, built once for
 * each distinct key. SculptedModel returns the weapon's placement with model, grip and tip
 * adjusted, or the placement as given when there are no cuts, the model is unknown or the cuts do
 * not fit. The cache frees all its models together when it is full and their records are reused,
 * so an index from an earlier call may later belong to another sculpture and has to be asked for
 * again.
 */
#include "models/draw/sculpted_weapons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/library_fixtures.h"
#include "models/model_library.h"

namespace {

using library_test::SolidModel;

VoxelModel Cube4()
{
    return SolidModel(4, 4, 4, 1, PackRgba(10, 20, 30, 255));
}

TEST(SculptCache, OneModelPerKeyAndTheCacheFreesItsModelsWhenItEmpties)
{
    ModelLibrary library;
    library.records.push_back({});
    library.records[0].name = "sword";
    library.records[0].model = Cube4();
    library_test::RecordingDevice device;
    HeldModel sword;
    sword.model = 0;
    sword.grip = {2.0f, 0.0f, 1.0f};
    sword.tip = {2.0f, 3.0f, 1.0f};
    sword.hasTip = 1;
    sword.scale = 0.5f;

    const std::vector<SculptCut> cuts = {{-1, 0, 0, 4}, {-2, 0, 0, 4}};
    SculptCache cache;
    const HeldModel first = SculptedModel(cache, library, &device, sword, cuts);
    const HeldModel again = SculptedModel(cache, library, &device, sword, cuts);
    EXPECT_NE(first.model, 0);
    EXPECT_EQ(first.model, again.model);
    EXPECT_EQ(library.records.size(), 2u) << "one library model for one key";
    // The farthest cut lies at x = -2, so the old voxels move two cells and grip and tip must
    // follow: 2 + 2 = 4. Y has no cut below 0 and stays at 3.
    EXPECT_EQ(first.grip.x, 4.0f);
    EXPECT_EQ(first.tip.x, 4.0f);
    EXPECT_EQ(first.tip.y, 3.0f);
    EXPECT_EQ(first.scale, 0.5f);
    EXPECT_EQ(first.hasTip, 1);
    EXPECT_TRUE(library.records[first.model].meshUploaded) << "uploaded at once with a device";
    EXPECT_EQ(SculptedModel(cache, library, &device, sword, {}).model, 0) << "no cuts: the placement";
    HeldModel unknown = sword;
    unknown.model = 40;
    EXPECT_EQ(SculptedModel(cache, library, &device, unknown, cuts).model, 40);
    EXPECT_EQ(SculptedModel(cache, library, &device, sword, {{-3, 0, 0, 1}}).model, 0) << "a detached cut";
    // The three fallbacks above store nothing, so only the first key is held.
    EXPECT_EQ(cache.entries.size(), 1u);

    // Distinct keys: one cut on either x face of the cube, in each material.
    std::vector<std::vector<SculptCut>> keys;
    for (std::int8_t y = 0; y < 4; ++y)
        for (std::int8_t z = 0; z < 4; ++z)
            for (std::uint8_t m = 1; m <= 8; ++m)
                for (std::int8_t x : {std::int8_t{-1}, std::int8_t{4}})
                    keys.push_back({{x, y, z, m}});
    // The loops give 4 x 4 x 8 x 2 = 256 keys and this one is the 257th. Together with the entry
    // already stored, the first 256 fill the cache to 257.
    keys.push_back({{0, 4, 0, 1}});
    ASSERT_GE(keys.size(), 257u);
    for (std::size_t i = 0; i < 256; ++i)
        SculptedModel(cache, library, &device, sword, keys[i]);
    EXPECT_EQ(cache.entries.size(), 257u);
    // Both counts are taken while the cache is full: the next key should destroy 257 meshes and
    // create one, without adding a record.
    const std::size_t liveBefore = device.liveMeshes.size();
    const std::size_t recordsBefore = library.records.size();
    SculptedModel(cache, library, &device, sword, keys[256]);
    EXPECT_EQ(cache.entries.size(), 1u) << "the 258th key empties the cache before it is stored";
    EXPECT_EQ(library.records.size(), recordsBefore) << "the new model reuses a freed record";
    EXPECT_EQ(device.liveMeshes.size(), liveBefore - 257 + 1) << "the freed models' meshes are destroyed";
    // The first key is built again, in a freed record.
    const HeldModel rebuilt = SculptedModel(cache, library, &device, sword, cuts);
    // An index below the earlier record count shows that a freed record was used and not a new
    // one.
    EXPECT_LT(rebuilt.model, recordsBefore);
    EXPECT_EQ(library.records.size(), recordsBefore);
}

}  // namespace
