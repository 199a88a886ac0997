#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "render/shader_block_ids.h"
#include "world/frustum_planes.h"
#include "world/section_face_order.h"
#include "world/section_props.h"
#include "world/world.h"
#include "world/world_drawing.h"

namespace {

constexpr float kPropRangeMargin = 27.84f;
constexpr float kPlacedModelNearLimit = 80.0f;
// How far past its plane a face still counts as facing the camera: the programs move water
// tops by up to 0.34 blocks and swaying leaves by 0.045.
constexpr float kFacingMarginBlocks = 0.5f;
// How far past the fog's end a section still counts as seen: the programs move corners by
// less than this (waves, swaying leaves and plants).
constexpr float kSightMarginBlocks = 1.0f;
// How far the programs move a mesh's corners (waves, swaying leaves), and how far a prop's
// model reaches from its instance's origin, swaying (a plant stands at most about four blocks
// high and one and a half wide), in blocks.
constexpr float kMovedCornerMargin = 1.0f;
constexpr float kPropReachMargin = 6.0f;
// How far the program bends a swaying plant's top sideways, per block of its height (at most
// 0.12 of it, along x).
constexpr float kPlantBendPerHeight = 0.125f;
// How far past its cell the model of a block drawn as a model reaches.
constexpr float kModelReachMargin = 3.0f;
// Sections nearer than this, centre to camera, draw their opaque boxes into the depth picture:
// farther ones cover too little of the screen to pay for drawing theirs.
constexpr float kOccluderReachBlocks = 112.0f;
// How far a swaying leaf corner may move from its place: 0.045 blocks along x and along z.
constexpr float kLeafSwayReach = 0.07f;
constexpr std::uint8_t kLeaveOutBottom = 1u << 2;
constexpr std::uint8_t kLeaveOutTop = 1u << 3;
constexpr std::uint8_t kStartFace = 6;
constexpr std::uint32_t kAllSlots = (1u << kColumnSlotCount) - 1;
// What a column without uploaded meshes draws: nothing.
constexpr ColumnGpuMeshes kNoGpuMeshes{};

// Direction i of the visibility search: 0 -x, 1 +x, 2 -y, 3 +y, 4 -z, 5 +z.
constexpr int kStepX[6] = {-1, 1, 0, 0, 0, 0};
constexpr int kStepY[6] = {0, 0, -1, 1, 0, 0};
constexpr int kStepZ[6] = {0, 0, 0, 0, -1, 1};

struct VisitEntry {
    ChunkColumn* column;  // stays valid: the search inserts no column
    std::int32_t cx;
    std::int32_t cz;
    std::int32_t slot;
    std::uint8_t travelled;
    std::uint8_t enteredFace;
};

struct PlantRanges {
    float prop;
    float underwater;
};

PlantRanges PlantRangesOf(const WorldDrawing& drawing)
{
    const float base = drawing.widePlantRange ? 154.0f : 96.0f;
    const float thin = drawing.widePlantRange ? 32.0f : 20.0f;
    return {drawing.plantDistance * base, drawing.plantDistance * thin};
}

bool IsUnderwaterKind(int kind) { return kind >= 11 && kind <= 14; }

float SwayOfKind(int kind)
{
    switch (kind) {
    case 4:
    case 5: return 0.0f;
    case 6:
    case 7:
    case 10: return 0.25f;
    case 11:
    case 12: return 0.7f;
    case 13:
    case 14: return 0.85f;
    default: return 1.0f;
    }
}

bool IsSectionOutside(const FrustumPlanes& planes, std::int32_t cx, std::int32_t slot, std::int32_t cz)
{
    const Vector3 low{32.0f * static_cast<float>(cx), static_cast<float>(SlotBottomY(slot)),
                      32.0f * static_cast<float>(cz)};
    return IsBoxOutsideFrustum(planes, low, {low.x + 32.0f, low.y + 32.0f, low.z + 32.0f});
}

// Whether every point of the section lies farther from the camera than the fog's end.
bool IsSectionBeyondSight(float sightDistance, const Vector3& camera, std::int32_t cx, std::int32_t slot,
                          std::int32_t cz)
{
    const float reach = sightDistance + kSightMarginBlocks;
    if (!(reach < std::numeric_limits<float>::max())) return false;
    const auto gap = [](float low, float at) { return std::max({low - at, 0.0f, at - low - 32.0f}); };
    const float dx = gap(32.0f * static_cast<float>(cx), camera.x);
    const float dy = gap(static_cast<float>(SlotBottomY(slot)), camera.y);
    const float dz = gap(32.0f * static_cast<float>(cz), camera.z);
    return dx * dx + dy * dy + dz * dz > reach * reach;
}

bool HasProps(const SectionSlot& slot)
{
    for (const std::vector<MeshInstance>& list : slot.propInstances) {
        if (!list.empty()) return true;
    }
    return false;
}

// Flood fill from the camera's section through open faces; marks visibleSections of the
// columns it reaches with the current frame stamp.
void SearchVisibleSections(WorldDrawing& drawing, BlockStore& store, const FrustumPlanes& planes, std::int32_t cameraCx,
                           std::int32_t cameraCz, std::int32_t cameraSlot, ChunkColumn& cameraColumn)
{
    thread_local std::vector<VisitEntry> queue;
    queue.clear();
    queue.push_back({&cameraColumn, cameraCx, cameraCz, cameraSlot, 0, kStartFace});
    cameraColumn.visibleSections = 1u << cameraSlot;
    cameraColumn.visitStamp = drawing.frameCounter;

    for (std::size_t next = 0; next < queue.size(); ++next) {
        const VisitEntry entry = queue[next];
        const SectionSlot& slot = entry.column->slots[static_cast<std::size_t>(entry.slot)];
        const bool open = !slot.section || !slot.hasMesh;
        for (int i = 0; i < 6; ++i) {
            if (entry.travelled & (1u << (i ^ 1))) continue;
            const bool passes = entry.enteredFace == kStartFace || open ||
                                (slot.faceVisibility[entry.enteredFace] & (1u << i)) != 0;
            if (!passes) continue;
            const std::int32_t neighbourSlot = entry.slot + kStepY[i];
            if (neighbourSlot < 0 || neighbourSlot >= kColumnSlotCount) continue;
            const std::int32_t ncx = entry.cx + kStepX[i];
            const std::int32_t ncz = entry.cz + kStepZ[i];
            ChunkColumn* column = entry.column;
            if (kStepX[i] != 0 || kStepZ[i] != 0) {
                const auto found = store.columns.find(ColumnKey(ncx, ncz));
                if (found == store.columns.end()) continue;
                column = &found->second;
            }
            ChunkColumn& neighbour = *column;
            if (neighbour.remoteOnly || !neighbour.slots[static_cast<std::size_t>(neighbourSlot)].ready) continue;
            if (neighbour.visitStamp != drawing.frameCounter) {
                neighbour.visibleSections = 0;
                neighbour.visitStamp = drawing.frameCounter;
            }
            const std::uint32_t bit = 1u << neighbourSlot;
            if ((neighbour.visibleSections & bit) || IsSectionOutside(planes, ncx, neighbourSlot, ncz)) continue;
            neighbour.visibleSections |= bit;
            queue.push_back({&neighbour, ncx, ncz, neighbourSlot, static_cast<std::uint8_t>(entry.travelled | (1u << i)),
                             static_cast<std::uint8_t>(i ^ 1)});
        }
    }
}

void BuildDrawList(WorldDrawing& drawing, BlockStore& store, const SectionMeshStore& meshes,
                   const FrustumPlanes& planes, bool searched, float sightDistance, const Vector3& camera,
                   std::int32_t cameraCx, std::int32_t cameraCz, float propLimitSquared)
{
    drawing.drawList.clear();
    for (auto& [key, column] : store.columns) {
        if (column.remoteOnly) continue;
        const std::int32_t cx = ColumnKeyX(key);
        const std::int32_t cz = ColumnKeyZ(key);
        std::uint32_t candidates = kAllSlots;
        if (searched) candidates = column.visitStamp == drawing.frameCounter ? column.visibleSections : 0;
        const std::int32_t farColumns = std::max(std::abs(cameraCx - cx), std::abs(cameraCz - cz));
        const ColumnGpuMeshes* gpuColumn = &kNoGpuMeshes;
        if (candidates != 0) {
            const auto found = drawing.sectionMeshes.columns.find(key);
            if (found != drawing.sectionMeshes.columns.end()) gpuColumn = &found->second;
        }
        for (std::int32_t s = 0; s < kColumnSlotCount; ++s) {
            if (!(candidates & (1u << s))) continue;
            SectionSlot& slot = column.slots[static_cast<std::size_t>(s)];
            const SectionGpuMeshes& gpu = (*gpuColumn)[static_cast<std::size_t>(s)];
            const bool props = HasProps(slot);
            if (gpu.mesh.indexCount == 0 && !props && slot.placedModels.empty()) continue;
            if (IsSectionOutside(planes, cx, s, cz)) continue;
            if (IsSectionBeyondSight(sightDistance, camera, cx, s, cz)) continue;
            DrawEntry entry;
            entry.slot = &slot;
            entry.gpu = &gpu;
            entry.cx = cx;
            entry.sy = s - kSlotOfYZero;
            entry.cz = cz;
            const float dx = 32.0f * static_cast<float>(cx) + 16.0f - camera.x;
            const float dy = 32.0f * static_cast<float>(entry.sy) + 16.0f - camera.y;
            const float dz = 32.0f * static_cast<float>(cz) + 16.0f - camera.z;
            entry.distanceSquared = dx * dx + dy * dy + dz * dz;
            entry.drawProps = props && entry.distanceSquared < propLimitSquared;
            entry.useDistanceMesh =
                meshes.halfMeshDistance > 0 && farColumns >= meshes.halfMeshDistance && gpu.meshHalf.indexCount > 0;
            entry.useQuarterMesh = entry.useDistanceMesh && meshes.quarterMeshDistance >= 1 &&
                                   farColumns >= meshes.quarterMeshDistance && gpu.meshQuarter.indexCount > 0;
            drawing.drawList.push_back(entry);
        }
    }
    std::sort(drawing.drawList.begin(), drawing.drawList.end(),
              [](const DrawEntry& a, const DrawEntry& b) { return a.distanceSquared < b.distanceSquared; });
}

Vector3 SectionOrigin(const DrawEntry& entry)
{
    return {32.0f * static_cast<float>(entry.cx), 32.0f * static_cast<float>(entry.sy), 32.0f * static_cast<float>(entry.cz)};
}

bool HoldsFurniture(const SectionSlot& slot)
{
    for (const PlacedModelRecord& model : slot.placedModels) {
        if (model.block == blocks::kFurniture) return true;
    }
    return false;
}

void Enclose(Vector3& low, Vector3& high, const Vector3& otherLow, const Vector3& otherHigh)
{
    low = {std::min(low.x, otherLow.x), std::min(low.y, otherLow.y), std::min(low.z, otherLow.z)};
    high = {std::max(high.x, otherHigh.x), std::max(high.y, otherHigh.y), std::max(high.z, otherHigh.z)};
}

// Everything a section entry draws lies inside this box: its full mesh's corners as the
// programs may move them, or with a distance mesh the section's own box, each drawn prop's
// model as far as it may reach, swaying, and each block drawn as a model.
void ContentBox(const DrawEntry& entry, Vector3& low, Vector3& high)
{
    const Vector3 origin = SectionOrigin(entry);
    if (entry.useDistanceMesh) {
        low = {origin.x - kMovedCornerMargin, origin.y - kMovedCornerMargin, origin.z - kMovedCornerMargin};
        high = {origin.x + 32.0f + kMovedCornerMargin, origin.y + 32.0f + kMovedCornerMargin + 1.0f,
                origin.z + 32.0f + kMovedCornerMargin};
    } else {
        const OccluderBox& bounds = entry.gpu->bounds;
        low = {origin.x + bounds.low[0] - kMovedCornerMargin, origin.y + bounds.low[1] - kMovedCornerMargin,
               origin.z + bounds.low[2] - kMovedCornerMargin};
        high = {origin.x + bounds.high[0] + kMovedCornerMargin, origin.y + bounds.high[1] + kMovedCornerMargin,
                origin.z + bounds.high[2] + kMovedCornerMargin};
    }
    for (const PlacedModelRecord& model : entry.slot->placedModels) {
        const Vector3 cell{static_cast<float>(model.x), static_cast<float>(model.y), static_cast<float>(model.z)};
        Enclose(low, high, {cell.x - kModelReachMargin, cell.y - kModelReachMargin, cell.z - kModelReachMargin},
                {cell.x + 1.0f + kModelReachMargin, cell.y + 1.0f + kModelReachMargin, cell.z + 1.0f + kModelReachMargin});
    }
    if (!entry.drawProps) return;
    for (const std::vector<MeshInstance>& list : entry.slot->propInstances) {
        for (const MeshInstance& prop : list) {
            Enclose(low, high, {prop.x - kPropReachMargin, prop.y - kPropReachMargin, prop.z - kPropReachMargin},
                    {prop.x + kPropReachMargin, prop.y + kPropReachMargin, prop.z + kPropReachMargin});
        }
    }
}

// Draws a full-detail section's opaque boxes into the depth picture, each swaying side drawn
// where the sway may take it, inwards. A box face on the section's top or bottom plane is left
// out: the mesh draws it only when the section across has no block there, which it does not know.
void AddSectionOccluders(OcclusionDepth& depth, const DrawEntry& entry)
{
    const Vector3 origin = SectionOrigin(entry);
    for (const OccluderBox& box : entry.gpu->occluders) {
        std::uint8_t leaveOut = 0;
        if (box.low[1] == 0) leaveOut |= kLeaveOutBottom;
        if (box.high[1] == 32) leaveOut |= kLeaveOutTop;
        const auto inset = [&box](int bit) { return (box.swaying & (1u << bit)) ? kLeafSwayReach : 0.0f; };
        depth.AddBox({origin.x + box.low[0] + inset(0), origin.y + box.low[1], origin.z + box.low[2] + inset(2)},
                     {origin.x + box.high[0] - inset(1), origin.y + box.high[1], origin.z + box.high[2] - inset(3)},
                     leaveOut);
    }
}

// Nearest first, each entry is judged on the depth picture of the entries kept before it and
// then, when near, adds its own opaque boxes. A section with placed furniture stays: a piece's shape is the
// model layer's and may span several cells.
void LeaveOutHiddenSections(WorldDrawing& drawing, const Matrix4& viewProjection, const Vector3& camera,
                            std::uint32_t gridWidth, std::uint32_t gridHeight)
{
    OcclusionDepth& depth = drawing.occlusion;
    depth.Begin(viewProjection, camera, static_cast<int>(gridWidth), static_cast<int>(gridHeight));
    std::size_t kept = 0;
    for (const DrawEntry& entry : drawing.drawList) {
        Vector3 low;
        Vector3 high;
        ContentBox(entry, low, high);
        if (!HoldsFurniture(*entry.slot) && depth.IsBoxHidden(low, high)) continue;
        drawing.drawList[kept++] = entry;
        if (!entry.useDistanceMesh && entry.distanceSquared < kOccluderReachBlocks * kOccluderReachBlocks) {
            AddSectionOccluders(depth, entry);
        }
    }
    drawing.drawList.resize(kept);
}

// What the frame can see: its frustum, when it was drawn the depth picture of its opaque boxes,
// and where faces are seen from: the camera, or for a shadow map a light as far away as the
// sun, whose rays all run along one direction.
struct FrameSight {
    const FrustumPlanes& planes;
    OcclusionDepth* depth;
    Vector3 viewer;  // the camera's position, or the direction towards the light
    bool parallelRays = false;
};

// Farther than any plane of a mesh, in its own units: seen from there, every face turned
// towards that side along an axis faces the viewer.
constexpr float kLightFarUnits = 1.0e6f;

// Where the faces of a mesh at `position` and `scale` are seen from, in the mesh's own units.
// Under parallel rays each axis looks from the far side the light lies on; a face edge-on to
// the light covers nothing in its map, so either side does along an axis it runs across.
Vector3 LocalViewer(const FrameSight& sight, const Vector3& position, float scale)
{
    if (sight.parallelRays) {
        const auto far = [](float towards) { return towards < 0.0f ? -kLightFarUnits : kLightFarUnits; };
        return {far(sight.viewer.x), far(sight.viewer.y), far(sight.viewer.z)};
    }
    return {(sight.viewer.x - position.x) / scale, (sight.viewer.y - position.y) / scale,
            (sight.viewer.z - position.z) / scale};
}

// Whether the planes first..last of one axis of a mesh, as a block grown by the margin, lie
// wholly behind the depth picture.
bool ArePlanesHidden(OcclusionDepth& depth, const Vector3& position, float scale, int axis, int first, int last)
{
    const float origin[3] = {position.x, position.y, position.z};
    float low[3];
    float high[3];
    for (int k = 0; k < 3; ++k) {
        const bool along = k == axis;
        low[k] = origin[k] + (along ? static_cast<float>(first) * scale : 0.0f) - kMovedCornerMargin;
        high[k] = origin[k] + static_cast<float>(along ? last : kFaceOrderPlanes - 1) * scale + kMovedCornerMargin;
    }
    return depth.IsBoxHidden({low[0], low[1], low[2]}, {high[0], high[1], high[2]});
}

// Narrows the window of a mesh to leave out the planes at either end of each axis that lie
// wholly behind the depth picture. A block of planes hidden holds every smaller block hidden,
// so the first hidden plane from each end is found by halving.
void LeaveOutHiddenPlanes(OcclusionDepth& depth, PlaneWindow& window, const Vector3& position, float scale)
{
    for (int axis = 0; axis < 3; ++axis) {
        const auto a = static_cast<std::size_t>(axis);
        if (window.low[a] > window.high[a]) return;
        // From the top: planes hidden..high were found hidden, planes shown..high were not.
        int shown = window.low[a] - 1;
        int hidden = window.high[a] + 1;
        while (hidden - shown > 1) {
            const int middle = shown + (hidden - shown) / 2;
            if (ArePlanesHidden(depth, position, scale, axis, middle, window.high[a])) {
                hidden = middle;
            } else {
                shown = middle;
            }
        }
        window.high[a] = hidden - 1;
        if (window.low[a] > window.high[a]) return;
        // From the bottom: planes low..hidden were found hidden, planes low..shown were not.
        shown = window.high[a] + 1;
        hidden = window.low[a] - 1;
        while (shown - hidden > 1) {
            const int middle = hidden + (shown - hidden) / 2;
            if (ArePlanesHidden(depth, position, scale, axis, window.low[a], middle)) {
                hidden = middle;
            } else {
                shown = middle;
            }
        }
        window.low[a] = hidden + 1;
    }
}

// Only the faces of a mesh that may face the camera, on planes that may lie in the frustum,
// go to the device, a draw per surface kind: the others would be culled or clipped after
// their corners were shaded. A mesh whose faces are not arranged goes whole.
void ListFacingFaces(std::vector<SectionFaceDraw>& draws, const GpuMesh& mesh, const SectionFaceOrder& order,
                     const Vector3& position, float scale, const FrameSight& sight)
{
    if (!order.Arranged()) {
        draws.push_back({&mesh, position, scale, shader_blocks::kAllSurfacePaths, 0, {}});
        return;
    }
    const Vector3 local = LocalViewer(sight, position, scale);
    PlaneWindow window = FrustumPlaneWindow(sight.planes, position, scale, kMovedCornerMargin);
    if (sight.depth != nullptr) LeaveOutHiddenPlanes(*sight.depth, window, position, scale);
    for (const SurfaceFaces& faces : order.surfaces) {
        SectionFaceDraw draw{&mesh, position, scale, faces.surfacePaths, 0, {}};
        draw.runCount = FacingIndexRuns(faces, local, kFacingMarginBlocks / scale, draw.runs, window);
        if (draw.runCount > 0) draws.push_back(draw);
    }
}

// The sections' draws go out grouped by surface kind, nearest section first within a kind:
// the device then changes its program once per kind, and every kind still meets the depth of
// what is in front of it. The faces are opaque, so their order does not change the picture.
void DrawSectionMeshes(WorldDrawing& drawing, IRenderDevice& device, const FrameSight& sight)
{
    drawing.drawnSections = 0;
    std::vector<SectionFaceDraw>& draws = drawing.sectionDraws;
    draws.clear();
    for (const DrawEntry& entry : drawing.drawList) {
        const float x = 32.0f * static_cast<float>(entry.cx);
        const float y = 32.0f * static_cast<float>(entry.sy);
        const float z = 32.0f * static_cast<float>(entry.cz);
        const SectionGpuMeshes& gpu = *entry.gpu;
        if (entry.useDistanceMesh) {
            if (entry.useQuarterMesh) {
                ListFacingFaces(draws, gpu.meshQuarter, gpu.orderQuarter, {x, y + 1.0f, z}, kQuarterMeshScale, sight);
            } else {
                ListFacingFaces(draws, gpu.meshHalf, gpu.orderHalf, {x, y + 1.0f, z}, kHalfMeshScale, sight);
            }
        } else if (gpu.mesh.indexCount > 0) {
            ListFacingFaces(draws, gpu.mesh, gpu.order, {x, y, z}, kFullMeshScale, sight);
        } else {
            continue;
        }
        ++drawing.drawnSections;
    }
    // A frame holds a handful of kinds: each goes out in one pass over the list.
    std::vector<std::uint32_t>& kinds = drawing.sectionDrawKinds;
    kinds.clear();
    for (const SectionFaceDraw& draw : draws) {
        if (std::find(kinds.begin(), kinds.end(), draw.surfacePaths) == kinds.end()) kinds.push_back(draw.surfacePaths);
    }
    std::sort(kinds.begin(), kinds.end());
    for (const std::uint32_t kind : kinds) {
        for (const SectionFaceDraw& draw : draws) {
            if (draw.surfacePaths != kind) continue;
            if (draw.runCount == 0) {
                device.DrawChunkMesh(*draw.mesh, draw.position, draw.scale);
            } else {
                device.DrawChunkMeshRuns(*draw.mesh, draw.position, draw.scale, draw.runs.data(), draw.runCount,
                                         draw.surfacePaths);
            }
        }
    }
}

void CollectPlacedModels(WorldDrawing& drawing, const SectionMeshStore& meshes, std::int32_t viewRadius,
                          const Vector3& camera)
{
    drawing.placedModels.clear();
    const float reach = meshes.halfMeshDistance < 1
                            ? static_cast<float>(viewRadius + 1) * 32.0f
                            : static_cast<float>(meshes.halfMeshDistance + 1) * 32.0f * 1.42f;
    const float farLimit = std::max(kPlacedModelNearLimit, reach);
    for (const DrawEntry& entry : drawing.drawList) {
        for (const PlacedModelRecord& block : entry.slot->placedModels) {
            const float limit = IsHideableBlock(block.block) ? farLimit : kPlacedModelNearLimit;
            const float dx = static_cast<float>(block.x) + 0.5f - camera.x;
            const float dy = static_cast<float>(block.y) + 0.5f - camera.y;
            const float dz = static_cast<float>(block.z) + 0.5f - camera.z;
            if (dx * dx + dy * dy + dz * dz < limit * limit) drawing.placedModels.push_back(block);
        }
    }
}

// The corner span of a mesh in its own units; all zero for an empty mesh.
OccluderBox ExtentOf(const MeshData& mesh)
{
    OccluderBox extent;
    if (mesh.vertices.empty()) return extent;
    extent.low = {63, 63, 63};
    for (const ChunkVertex& vertex : mesh.vertices) {
        for (std::size_t axis = 0; axis < 3; ++axis) {
            const auto at = static_cast<std::uint8_t>((vertex.packed >> (6 * axis)) & 63u);
            extent.low[axis] = std::min(extent.low[axis], at);
            extent.high[axis] = std::max(extent.high[axis], at);
        }
    }
    return extent;
}

void EnsurePropMeshes(WorldDrawing& drawing, IRenderDevice& device)
{
    if (drawing.propMeshesBuilt) return;
    for (int kind = 0; kind < kPropKindCount; ++kind) {
        const auto k = static_cast<std::size_t>(kind);
        drawing.propFaceOrders[k].surfaces.clear();
        if (!drawing.buildPropModel) continue;
        MeshData model = drawing.buildPropModel(kind);
        drawing.propExtents[k] = ExtentOf(model);
        // The plants are drawn below half scale, where no face takes glass, magma, ores or patterns.
        ArrangeSectionFaces(model, 0.0f, drawing.propFaceOrders[k]);
        drawing.propMeshes[k] = device.CreateMesh(model);
    }
    drawing.propMeshesBuilt = 1;
}

// Splits a batch into groups of instances that show the camera the same faces of the prop
// mesh; an instance's faces are judged as a section's, in the mesh's units at its own scale.
void GroupByFacingFaces(WorldDrawing& drawing, const SurfaceFaces& faces, const FrameSight& sight)
{
    for (PropFacingGroup& group : drawing.propGroups) group.instances.clear();
    std::size_t used = 0;
    for (const MeshInstance& instance : drawing.propBatch) {
        const float scale = instance.w > 0.0f ? instance.w : 1.0f;
        const Vector3 local = LocalViewer(sight, {instance.x, instance.y, instance.z}, scale);
        FacingRuns runs{};
        const std::uint32_t count = FacingIndexRuns(faces, local, kFacingMarginBlocks / scale, runs);
        const auto sameRuns = [&](const PropFacingGroup& group) {
            if (group.runCount != count) return false;
            for (std::uint32_t r = 0; r < count; ++r) {
                if (group.runs[r].first != runs[r].first || group.runs[r].count != runs[r].count) return false;
            }
            return true;
        };
        std::size_t g = 0;
        while (g < used && !sameRuns(drawing.propGroups[g])) ++g;
        if (g == used) {
            if (used == drawing.propGroups.size()) drawing.propGroups.emplace_back();
            drawing.propGroups[g].runs = runs;
            drawing.propGroups[g].runCount = count;
            ++used;
        }
        drawing.propGroups[g].instances.push_back(instance);
    }
}

// The batch of one prop kind: the instances grouped by the faces they show when the mesh's
// faces are arranged and the prop has only one surface kind, else all in one draw.
void DrawPropBatch(WorldDrawing& drawing, IRenderDevice& device, int kind, const FrameSight& sight)
{
    const auto k = static_cast<std::size_t>(kind);
    const GpuMesh& mesh = drawing.propMeshes[k];
    const SectionFaceOrder& order = drawing.propFaceOrders[k];
    const float sway = SwayOfKind(kind);
    if (order.surfaces.size() != 1) {
        device.DrawInstanced(mesh, drawing.propBatch.data(), static_cast<std::uint32_t>(drawing.propBatch.size()), sway);
        return;
    }
    GroupByFacingFaces(drawing, order.surfaces.front(), sight);
    for (const PropFacingGroup& group : drawing.propGroups) {
        if (group.instances.empty() || group.runCount == 0) continue;
        device.DrawInstancedRuns(mesh, group.instances.data(), static_cast<std::uint32_t>(group.instances.size()), sway,
                                 group.runs.data(), group.runCount, order.surfaces.front().surfacePaths);
    }
}

// Whether a prop instance's model lies wholly outside the frustum, wherever its sway takes it:
// the program bends a plant sideways by at most an eighth of its height, and a leaf colour
// moves by a few hundredths of a block.
// Whether a prop instance's model cannot show, wherever its sway takes it: wholly outside the
// frustum, or wholly behind the opaque boxes of the depth picture. The program bends a plant
// sideways by at most an eighth of its height, and a leaf colour moves by a few hundredths of
// a block.
bool IsPropUnseen(const FrameSight& sight, const OccluderBox& extent, const MeshInstance& instance)
{
    const float scale = instance.w > 0.0f ? instance.w : 1.0f;
    const float height = scale * static_cast<float>(extent.high[1]);
    const float margin = kMovedCornerMargin + height * kPlantBendPerHeight;
    const auto at = [&](const std::array<std::uint8_t, 3>& corner, float towards) {
        return Vector3{instance.x + scale * static_cast<float>(corner[0]) + towards,
                       instance.y + scale * static_cast<float>(corner[1]) + towards,
                       instance.z + scale * static_cast<float>(corner[2]) + towards};
    };
    const Vector3 low = at(extent.low, -margin);
    const Vector3 high = at(extent.high, margin);
    if (IsBoxOutsideFrustum(sight.planes, low, high)) return true;
    return sight.depth != nullptr && sight.depth->IsBoxHidden(low, high);
}

// One instanced draw per prop kind, thinned with distance and by the density setting; an
// instance that cannot show is left out.
void DrawProps(WorldDrawing& drawing, IRenderDevice& device, const FrameSight& sight, const Vector3& camera,
               const PlantRanges& ranges)
{
    if (drawing.plantDensity <= 0.0f) return;
    const bool everyInstance = drawing.plantDensity >= 0.999f;
    const std::int32_t densityStep =
        std::max(1, static_cast<std::int32_t>(1.0f / drawing.plantDensity + 0.5f));
    for (int kind = 0; kind < kPropKindCount; ++kind) {
        const float range = IsUnderwaterKind(kind) ? ranges.underwater : ranges.prop;
        const float entryLimit = (range + kPropRangeMargin) * (range + kPropRangeMargin);
        const OccluderBox& extent = drawing.propExtents[static_cast<std::size_t>(kind)];
        drawing.propBatch.clear();
        for (const DrawEntry& entry : drawing.drawList) {
            if (!entry.drawProps || entry.distanceSquared > entryLimit) continue;
            const std::vector<MeshInstance>& list = entry.slot->propInstances[static_cast<std::size_t>(kind)];
            if (everyInstance) {
                for (const MeshInstance& instance : list) {
                    if (!IsPropUnseen(sight, extent, instance)) drawing.propBatch.push_back(instance);
                }
                continue;
            }
            const float share = std::sqrt(entry.distanceSquared) / (range + kPropRangeMargin);
            const std::int32_t distanceStep = share < 0.4f ? 1 : (share < 0.7f ? 2 : 4);
            const std::size_t stride = static_cast<std::size_t>(distanceStep * densityStep);
            for (std::size_t i = 0; i < list.size(); i += stride) {
                const float dx = list[i].x - camera.x;
                const float dy = list[i].y - camera.y;
                const float dz = list[i].z - camera.z;
                if (dx * dx + dy * dy + dz * dz <= range * range && !IsPropUnseen(sight, extent, list[i])) {
                    drawing.propBatch.push_back(list[i]);
                }
            }
        }
        if (drawing.propBatch.empty()) continue;
        DrawPropBatch(drawing, device, kind, sight);
    }
}

// One drawing of the world through `viewProjection`, the level of detail and the plants
// chosen by their distance from the camera. Under the light's parallel rays (a shadow map)
// every section in the light's frustum casts: the search from the camera, the fog's end and
// the camera's depth picture judge what the camera sees, not what throws a shadow on it.
void DrawWorldPass(WorldDrawing& drawing, World& world, IRenderDevice& device, const Matrix4& viewProjection,
                   const Vector3& camera, const FrameSight& sight)
{
    // What the world let go since the last upload goes first, so no stale mesh is drawn.
    ReleaseDroppedMeshes(drawing.sectionMeshes, world.meshes, &device);
    const std::int32_t floorX = static_cast<std::int32_t>(std::floor(camera.x));
    const std::int32_t floorY = static_cast<std::int32_t>(std::floor(camera.y));
    const std::int32_t floorZ = static_cast<std::int32_t>(std::floor(camera.z));
    const std::int32_t cameraCx = ColumnOf(floorX);
    const std::int32_t cameraCz = ColumnOf(floorZ);
    const std::int32_t cameraSlot = (floorY >> 5) + kSlotOfYZero;

    // Counted in unsigned arithmetic so the step past the largest value wraps instead of
    // overflowing; 0 is skipped because it marks a column never visited.
    drawing.frameCounter = static_cast<std::int32_t>(static_cast<std::uint32_t>(drawing.frameCounter) + 1u);
    if (drawing.frameCounter == 0) drawing.frameCounter = 1;

    const bool cameraView = !sight.parallelRays;
    bool searched = false;
    if (cameraView && drawing.occlusionCulling && IsBlockYInRange(floorY)) {
        const auto found = world.blocks.columns.find(ColumnKey(cameraCx, cameraCz));
        if (found != world.blocks.columns.end() && !found->second.remoteOnly) {
            SearchVisibleSections(drawing, world.blocks, sight.planes, cameraCx, cameraCz, cameraSlot, found->second);
            searched = true;
        }
    }

    const PlantRanges ranges = PlantRangesOf(drawing);
    const float propLimit = (ranges.prop + kPropRangeMargin) * (ranges.prop + kPropRangeMargin);
    const float sightDistance = cameraView ? drawing.sightDistance : std::numeric_limits<float>::infinity();
    BuildDrawList(drawing, world.blocks, world.meshes, sight.planes, searched, sightDistance, camera, cameraCx,
                  cameraCz, propLimit);
    FrameSight judged = sight;
    std::uint32_t gridWidth = 0;
    std::uint32_t gridHeight = 0;
    if (cameraView && drawing.occlusionCulling && device.SceneSampleGrid(gridWidth, gridHeight)) {
        LeaveOutHiddenSections(drawing, viewProjection, camera, gridWidth, gridHeight);
        judged.depth = &drawing.occlusion;
    }
    DrawSectionMeshes(drawing, device, judged);
    CollectPlacedModels(drawing, world.meshes, world.streaming.viewRadius, camera);
    EnsurePropMeshes(drawing, device);
    DrawProps(drawing, device, judged, camera, ranges);
}

}  // namespace

void DrawWorld(WorldDrawing& drawing, World& world, IRenderDevice* device, const Matrix4& viewProjection,
               const Vector3& cameraPosition)
{
    if (!device) return;
    FrustumPlanes planes;
    ExtractFrustumPlanes(planes, viewProjection);
    DrawWorldPass(drawing, world, *device, viewProjection, cameraPosition, {planes, nullptr, cameraPosition, false});
}

void DrawShadowCasters(WorldDrawing& drawing, World& world, IRenderDevice* device, const Matrix4& lightViewProjection,
                       const Vector3& cameraPosition, const Vector3& towardsLight)
{
    if (!device) return;
    FrustumPlanes planes;
    ExtractFrustumPlanes(planes, lightViewProjection);
    DrawWorldPass(drawing, world, *device, lightViewProjection, cameraPosition, {planes, nullptr, towardsLight, true});
}
