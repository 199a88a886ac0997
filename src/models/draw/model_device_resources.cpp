/*
 * Creates and frees the GPU side of the model assets, which can be repeated because handles and
 * flags record what exists. Creation leaves finished sparkle meshes alone, and release clears the
 * handles and flags that would otherwise make a later creation skip its work.
 */
#include "models/draw/model_device_resources.h"

#include "models/assets/model_assets.h"
#include "render/render_device.h"
#include "scene/voxel_mesher.h"

namespace {

// Tier k of the sparkles is the lone block 247 + k.
constexpr BlockId kFirstSparkleBlock = 247;
constexpr std::size_t kSparkleInstanceRoom = 256;

}  // namespace

void CreateModelGpuResources(ModelAssets& assets, IRenderDevice* device)
{
    assets.library.UploadPending(device);
    if (device == nullptr || assets.library.neverDrawn)
        return;
    for (std::size_t tier = 0; tier < kSparkleTiers; ++tier) {
        // A second call without a release keeps the mesh it made, rather than losing it.
        if (assets.sparkleMeshes[tier].indexCount == 0) {
            const MeshData mesh = MeshSingleBlock(static_cast<BlockId>(kFirstSparkleBlock + tier));
            assets.sparkleMeshes[tier] = device->CreateMesh(mesh);
        }
        // Testing the capacity first avoids a needless reserve when creation runs again.
        if (assets.sparkleInstances[tier].capacity() < kSparkleInstanceRoom)
            assets.sparkleInstances[tier].reserve(kSparkleInstanceRoom);
    }
}

void ReleaseModelGpuResources(ModelAssets& assets, IRenderDevice* device)
{
    // The handles are cleared even without a device, since they would mean nothing to the next
    // one.
    for (ModelRecord& record : assets.library.records) {
        if (device != nullptr) {
            device->DestroyMesh(record.mesh);
            device->DestroyMesh(record.mirroredMesh);
        }
        record.mesh = GpuMesh{};
        record.mirroredMesh = GpuMesh{};
        record.meshUploaded = false;
        record.mirroredUploaded = false;
    }
    assets.library.uploadedPages = 0;
    // Taken by reference, so the reset reaches the stored handle and its zero index count lets
    // creation build the mesh again.
    for (GpuMesh& mesh : assets.sparkleMeshes) {
        if (device != nullptr)
            device->DestroyMesh(mesh);
        mesh = GpuMesh{};
    }
}
