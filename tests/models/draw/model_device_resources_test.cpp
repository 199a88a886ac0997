/*
 * Checks that model meshes can be uploaded to a device, released and uploaded again from the same
 * CPU-side records. Each test builds its assets with FixtureAssets, runs CreateModelGpuResources
 * and ReleaseModelGpuResources against a recording device, and compares the handles left in the
 * assets with what the device logged. With a device, a release destroys the meshes and clears the
 * handles; with a null device it only clears the handles.
 */
#include "models/draw/model_device_resources.h"

#include <gtest/gtest.h>

#include "models/library_fixtures.h"
#include "models/assets/model_assets.h"

namespace {

// A handle counts as held while its index count is non-zero, so one record adds 0, 1 or 2: the
// plain mesh and the mirrored copy are counted apart.
std::size_t HeldMeshes(const ModelAssets& assets)
{
    std::size_t count = 0;
    for (const ModelRecord& record : assets.library.records)
        count += (record.mesh.indexCount != 0 ? 1u : 0u) + (record.mirroredMesh.indexCount != 0 ? 1u : 0u);
    for (const GpuMesh& mesh : assets.sparkleMeshes)
        count += mesh.indexCount != 0 ? 1u : 0u;
    return count;
}

ModelAssets FixtureAssets()
{
    ModelAssets assets;
    std::vector<std::string> problems;
    assets.library.GetOrLoad("human/head", kModelRequestMirrored, problems);
    assets.library.GetOrLoad("human/body", 0, problems);
    assets.library.AddGenerated("cube", library_test::SolidModel(3, 3, 3, 1, 0xFF00FF00u));
    return assets;
}

TEST(ModelDeviceResources, ReleaseThenCreateGivesTheSameMeshesAndASecondReleaseDestroysNothing)
{
    ModelAssets assets = FixtureAssets();
    library_test::RecordingDevice device;
    CreateModelGpuResources(assets, &device);
    const std::size_t meshes = HeldMeshes(assets);
    // Three records (one with its mirrored copy) and the three sparkle tiers.
    EXPECT_EQ(meshes, 4u + 3u);
    EXPECT_EQ(device.liveMeshes.size(), meshes);
    for (const auto& list : assets.sparkleInstances)
        EXPECT_GE(list.capacity(), 256u);
    const std::size_t pagesSent = device.pagesSent.size();
    EXPECT_GE(pagesSent, 1u);

    ReleaseModelGpuResources(assets, &device);
    EXPECT_TRUE(device.liveMeshes.empty());
    EXPECT_EQ(HeldMeshes(assets), 0u);
    EXPECT_EQ(assets.library.uploadedPages, 0u);
    for (const ModelRecord& record : assets.library.records)
        EXPECT_FALSE(record.meshUploaded || record.mirroredUploaded) << record.name;
    // Read after the first release, so an equal count later proves that the second one found only
    // cleared handles.
    const std::uint64_t destroyed = device.destroyed;
    ReleaseModelGpuResources(assets, &device);
    EXPECT_EQ(device.destroyed, destroyed);

    // On a new device everything goes again: the same meshes and pages.
    library_test::RecordingDevice next;
    CreateModelGpuResources(assets, &next);
    EXPECT_EQ(HeldMeshes(assets), meshes);
    EXPECT_EQ(next.liveMeshes.size(), meshes);
    EXPECT_EQ(next.pagesSent.size(), pagesSent);
    // A model drawn before draws again without loading it again.
    assets.library.Draw(&next, 0, false, IdentityMatrix4());
    ASSERT_EQ(next.draws.size(), 1u);
    EXPECT_EQ(next.draws[0].mesh, assets.library.records[0].mesh.vertexBuffer);

    // Creating again without a release keeps what it made.
    CreateModelGpuResources(assets, &next);
    EXPECT_EQ(next.liveMeshes.size(), meshes);
    ReleaseModelGpuResources(assets, &next);
    // The totals cover the whole life of this device, so they also show that the repeated create
    // above left no mesh without an owner.
    EXPECT_EQ(next.destroyed, next.created);
}

TEST(ModelDeviceResources, WithoutADeviceHandlesAreZeroedAndNothingIsMade)
{
    ModelAssets assets = FixtureAssets();
    library_test::RecordingDevice device;
    CreateModelGpuResources(assets, &device);
    // Copied before the release, so its index count can prove later that there was an upload to
    // clear.
    const GpuMesh firstSparkle = assets.sparkleMeshes[0];

    ModelAssets untouched = FixtureAssets();
    untouched.sparkleMeshes[1].indexCount = 5;  // a stand-in handle, to see it left alone
    // A null device makes the call leave before it touches anything: the marker 5 survives and the
    // instance lists get no reserved room.
    CreateModelGpuResources(untouched, nullptr);
    EXPECT_EQ(untouched.sparkleMeshes[1].indexCount, 5u);
    EXPECT_EQ(untouched.sparkleMeshes[0].indexCount, 0u);
    for (const auto& list : untouched.sparkleInstances)
        EXPECT_EQ(list.capacity(), 0u);

    // One instance goes in so that the release can be seen to keep both the contents and the
    // reserved capacity.
    assets.sparkleInstances[2].push_back({1.0f, 2.0f, 3.0f, 0.5f});
    ReleaseModelGpuResources(assets, nullptr);
    EXPECT_EQ(HeldMeshes(assets), 0u);
    EXPECT_EQ(device.destroyed, 0u);
    EXPECT_NE(firstSparkle.indexCount, 0u);
    EXPECT_EQ(assets.sparkleInstances[2].size(), 1u) << "the instance lists keep their contents";
    EXPECT_GE(assets.sparkleInstances[2].capacity(), 256u);
    for (const ModelRecord& record : assets.library.records)
        EXPECT_FALSE(record.meshUploaded || record.mirroredUploaded) << record.name;
}

}  // namespace
