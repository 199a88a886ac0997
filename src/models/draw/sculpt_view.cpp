/*
 * Runs the forge's close-up of a weapon: a camera orbiting it, a ray that finds the pointed voxel,
 * adding and removing cuts, and the drawing. SculptView holds the state they share. Start comes
 * first, then UpdateHover sets the hovered cell and face that AddCut, RemoveCut and the preview
 * rely on. What may be added or removed is decided by the rules in sculpt_cuts. SculptModelMatrix
 * and PickSculptCell have to describe the same placement, or the pointed cell would differ from
 * the drawn one.
 */
#include "models/draw/sculpt_view.h"

#include <algorithm>
#include <cmath>

#include "models/draw/matrix_chain.h"
#include "models/draw/sculpted_weapons.h"
#include "models/model_library.h"
#include "render/render_device.h"
#include "scene/voxel_mesher.h"
#include "world/block_ids.h"

namespace {

using matrix_chain::Chain;
using matrix_chain::T;
using matrix_chain::TransformPoint;

// This and the next constant must stay reciprocal: drawing scales by one and picking by the other.
constexpr float kBlocksPerVoxel = 0.1f;
constexpr float kVoxelsPerBlock = 10.0f;
constexpr int kMostPickCells = 400;
constexpr float kNoBoundary = 1e30f;
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Dots are self-lit boxes of this edge, centred on the corner points of the box.
constexpr float kDotEdge = 0.022f;
constexpr float kSelfLitBox = -64.0f;  // a w at or below this draws an unlit box of edge -w - 64

// Null when no model is set or the library returns none; callers test for it before they use the
// size.
const VoxelModel* BaseModel(const SculptView& view, const ModelLibrary& library)
{
    return view.model == kNoModel ? nullptr : library.GetModel(view.model);
}

Vector3 SizeOf(const VoxelModel& model) { return {float(model.sizeX), float(model.sizeY), float(model.sizeZ)}; }

// The cell a cut would take: the pointed cell moved out through its face.
std::array<std::int32_t, 3> CellBeyondHover(const SculptView& view)
{
    return {view.hoverCell[0] + view.hoverNormal[0], view.hoverCell[1] + view.hoverNormal[1],
            view.hoverCell[2] + view.hoverNormal[2]};
}

// Used by both AddCut and the preview, so the preview box shows where a cut would be accepted. A
// negative budget counts as 0; cast directly to size_t it would become a huge allowance.
bool MayAddAtHover(const SculptView& view, const VoxelModel& base)
{
    if (!view.hoverValid || view.cuts.size() >= static_cast<std::size_t>(std::max(view.budget, 0))) return false;
    const auto cell = CellBeyondHover(view);
    return CanAddSculptCut(base, view.cuts, cell[0], cell[1], cell[2]);
}

MeshInstance Instance(const Vector3& at, float w) { return {at.x, at.y, at.z, w}; }

// Rebuilds the dotted outline, a box one cell wider on each side than the base and its cuts.
void FillDots(SculptView& view, const VoxelModel& base, const Matrix4& m)
{
    std::array<int, 3> lower{-1, -1, -1};
    std::array<int, 3> upper{base.sizeX, base.sizeY, base.sizeZ};
    for (const SculptCut& cut : view.cuts) {
        const std::array<int, 3> cell{cut.x, cut.y, cut.z};
        for (int axis = 0; axis < 3; ++axis) {
            lower[axis] = std::min(lower[axis], cell[axis] - 1);
            upper[axis] = std::max(upper[axis], cell[axis] + 1);
        }
    }
    // Up to here upper is a cell index; the dots sit on corner points, and a cell's far corner is
    // one further. A base 5 wide without cuts spans corners -1 to 6.
    for (int& u : upper) ++u;
    const float half = kDotEdge * 0.5f;
    const auto add = [&](int x, int y, int z) {
        // Instances are placed by their low corner, so half an edge is taken off to centre the dot
        // on the point.
        const Vector3 p = TransformPoint(Vector3{float(x), float(y), float(z)}, m) - Vector3{half, half, half};
        view.dotInstances.push_back(Instance(p, kSelfLitBox - kDotEdge));
    };
    view.dotInstances.clear();
    // Along each axis, the box's four edges parallel to it get a dot at every whole step.
    for (int axis = 0; axis < 3; ++axis) {
        const int a = (axis + 1) % 3;
        const int b = (axis + 2) % 3;
        for (int i = lower[axis]; i <= upper[axis]; ++i) {
            for (const int ea : {lower[a], upper[a]}) {
                for (const int eb : {lower[b], upper[b]}) {
                    std::array<int, 3> p{};
                    p[axis] = i;
                    p[a] = ea;
                    p[b] = eb;
                    add(p[0], p[1], p[2]);
                }
            }
        }
    }
}

}  // namespace

// Copies the cut list, so edits stay in the view until the caller takes them. The hover is dropped
// because its cell belonged to the previous model; the orbit keeps its values.
void SculptView::Start(std::uint16_t modelId, const std::vector<SculptCut>& cutList, std::int32_t cutBudget,
                       const Vector3& point, float yaw)
{
    model = modelId;
    cuts = cutList;
    budget = cutBudget;
    target = point;
    baseYaw = yaw;
    active = true;
    hoverValid = false;
}

// Yaw needs no limits because it is used through sine and cosine; pitch and distance are held to
// their ranges.
void SculptView::Orbit(float yawChange, float pitchChange, float distanceChange)
{
    yawOffset += yawChange;
    pitch = std::clamp(pitch + pitchChange, kSculptPitchMin, kSculptPitchMax);
    distance = std::clamp(distance + distanceChange, kSculptDistanceMin, kSculptDistanceMax);
}

// On a miss hoverCell and hoverNormal keep their old values, so hoverValid has to be tested before
// they are used.
void SculptView::UpdateHover(const ModelLibrary& library, const Vector3& rayOrigin, const Vector3& rayDirection)
{
    hoverValid = PickSculptCell(*this, library, rayOrigin, rayDirection, hoverCell, hoverNormal);
}

bool SculptView::AddCut(const ModelLibrary& library, std::uint8_t material)
{
    const VoxelModel* base = BaseModel(*this, library);
    if (base == nullptr || material == 0 || !MayAddAtHover(*this, *base)) return false;
    const auto cell = CellBeyondHover(*this);
    // The casts lose nothing, since CanAddSculptCut has refused cells outside -64..63. The hover
    // stays valid, but its outer cell is now filled, so a second call adds nothing until the hover
    // moves.
    cuts.push_back({static_cast<std::int8_t>(cell[0]), static_cast<std::int8_t>(cell[1]),
                    static_cast<std::int8_t>(cell[2]), material});
    return true;
}

// Returns the removed cut's material, or 0 if nothing was removed. Pointing at a voxel of the
// weapon itself gives 0, as no cut lies there.
std::uint8_t SculptView::RemoveCut(const ModelLibrary& library)
{
    const VoxelModel* base = BaseModel(*this, library);
    if (!hoverValid || base == nullptr || !CanRemoveSculptCut(*base, cuts, hoverCell[0], hoverCell[1], hoverCell[2]))
        return 0;
    const auto at = std::find_if(cuts.begin(), cuts.end(), [this](const SculptCut& cut) {
        return cut.x == hoverCell[0] && cut.y == hoverCell[1] && cut.z == hoverCell[2];
    });
    if (at == cuts.end()) return 0;
    const std::uint8_t material = at->material;
    cuts.erase(at);
    // The hovered cell is empty now; a new UpdateHover is needed before the next edit.
    hoverValid = false;
    return material;
}

// Spherical coordinates around the target: with yaw and pitch 0 and distance 3 the eye is at
// target + (0, 0, 3), and a positive pitch raises it.
Vector3 SculptCameraEye(const SculptView& view)
{
    const float y = view.baseYaw + view.yawOffset;
    const float p = view.pitch;
    return view.target + Vector3{std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p)} * view.distance;
}

float SculptCameraYaw(const SculptView& view)
{
    const Vector3 d = view.target - SculptCameraEye(view);
    return std::atan2(d.x, d.z);
}

// Positive when the camera looks down, so an eye raised by 0.5 radians gives 0.5. The clamp keeps
// a rounding error just past 1 from making asin return NaN.
float SculptCameraPitch(const SculptView& view)
{
    const Vector3 d = (view.target - SculptCameraEye(view)).Normalized();
    return std::asin(std::clamp(-d.y, -1.0f, 1.0f));
}

// Centring comes first, so the weapon turns about its middle. It uses the base's size, not the
// sculpted model's, so the weapon doesn't shift when cuts widen its box.
Matrix4 SculptModelMatrix(const SculptView& view, const VoxelModel& base)
{
    return Chain({T(SizeOf(base) * -0.5f), ScaleMatrix4(kBlocksPerVoxel), RotationYMatrix4(view.baseYaw), T(view.target)});
}

// Walks the grid cell by cell along the ray and reports the first filled one with the face it was
// entered through. cell and normal are written only on a hit.
bool PickSculptCell(const SculptView& view, const ModelLibrary& library, const Vector3& rayOrigin,
                    const Vector3& rayDirection, std::array<std::int32_t, 3>& cell, std::array<std::int32_t, 3>& normal)
{
    const VoxelModel* base = BaseModel(view, library);
    if (!view.active || base == nullptr) return false;
    // Undoes SculptModelMatrix in reverse order: subtract the target, turn by the negative yaw,
    // scale up to voxels, add half the size. The direction skips the two shifts.
    const float c = std::cos(-view.baseYaw);
    const float s = std::sin(-view.baseYaw);
    const Vector3 d = rayOrigin - view.target;
    const Vector3 size = SizeOf(*base);
    const float origin[3] = {(d.x * c + d.z * s) * kVoxelsPerBlock + size.x * 0.5f, d.y * kVoxelsPerBlock + size.y * 0.5f,
                             (d.z * c - d.x * s) * kVoxelsPerBlock + size.z * 0.5f};
    const Vector3 turned = Vector3{(rayDirection.x * c + rayDirection.z * s) * kVoxelsPerBlock,
                                   rayDirection.y * kVoxelsPerBlock,
                                   (rayDirection.z * c - rayDirection.x * s) * kVoxelsPerBlock}
                               .Normalized();
    const float dir[3] = {turned.x, turned.y, turned.z};
    if (dir[0] == 0.0f && dir[1] == 0.0f && dir[2] == 0.0f) return false;  // no direction: nothing is met

    std::array<std::int32_t, 3> at{};
    float boundary[3];
    float stepLength[3];
    int step[3];
    for (int axis = 0; axis < 3; ++axis) {
        // floor rather than a plain cast, which would round -0.3 to cell 0 instead of -1.
        at[axis] = static_cast<std::int32_t>(std::floor(origin[axis]));
        step[axis] = dir[axis] > 0.0f ? 1 : -1;
        // An axis the ray hardly moves along gets a boundary too far away to be chosen, which also
        // avoids a division by zero.
        if (std::fabs(dir[axis]) < 1e-6f) {
            boundary[axis] = kNoBoundary;
            stepLength[axis] = kNoBoundary;
        } else {
            const float edge = dir[axis] > 0.0f ? float(at[axis] + 1) : float(at[axis]);
            // Ray length to the first cell wall on this axis. From 2.25 with direction 0.5 the
            // wall is 3, so 1.5, and further walls follow every 2; with direction -0.5 the wall is
            // 2, so 0.5.
            boundary[axis] = (edge - origin[axis]) / dir[axis];
            stepLength[axis] = 1.0f / std::fabs(dir[axis]);
        }
    }
    std::array<std::int32_t, 3> entered{};
    // The limit ends rays that meet nothing; straight along an axis it reaches 399 cells, or 39.9
    // blocks.
    for (int visited = 0; visited < kMostPickCells; ++visited) {
        if (IsSculptCellFilled(*base, view.cuts, at[0], at[1], at[2])) {
            // A ray that starts inside a filled cell has entered no face, so there is no normal to
            // report.
            if (visited == 0) return false;
            cell = at;
            normal = entered;
            return true;
        }
        // The nearest wall is crossed next; on a tie the later axis wins.
        int axis = 2;
        if (boundary[0] < boundary[1] && boundary[0] < boundary[2])
            axis = 0;
        else if (boundary[1] < boundary[2])
            axis = 1;
        at[axis] += step[axis];
        boundary[axis] += stepLength[axis];
        entered = {0, 0, 0};
        // The face looks back against the step: moving towards +x enters through (-1, 0, 0). The
        // cell beyond it is the one the ray just left, which was found empty.
        entered[axis] = -step[axis];
    }
    return false;
}

void DrawSculptView(SculptView& view, IRenderDevice* device, ModelLibrary& library, SculptCache& cache)
{
    if (!view.active || device == nullptr || BaseModel(view, library) == nullptr) return;
    // A fixed step for each drawn frame, so the preview's pulse follows the number of draws.
    view.clock += kFrameSeconds;

    HeldModel placement;
    placement.model = view.model;
    const HeldModel sculpted = SculptedModel(cache, library, device, placement, view.cuts);
    // A new sculpted model may have grown the library: the base model is looked up after it.
    const VoxelModel* base = BaseModel(view, library);
    const Matrix4 m = SculptModelMatrix(view, *base);
    device->SetModelLight(1.0f, 1.0f);
    // The sculpted model is moved back by its grip and then placed with the base's matrix, the
    // same m the dots and the preview use.
    library.Draw(device, sculpted.model, false, Chain({T(matrix_chain::Negated(sculpted.grip)), m}));
    device->SetModelLight(0.0f, 1.0f);

    // Both meshes are made on the first draw under this one test, so they have to be created and
    // released together.
    if (view.dotMesh.indexCount == 0) {
        view.dotMesh = device->CreateMesh(MeshSingleBlock(blocks::kCoralCyanPlaced));
        view.previewMesh = device->CreateMesh(MeshSingleBlock(blocks::kSpireCrystalVioletPlaced));
    }
    FillDots(view, *base, m);
    if (!view.dotInstances.empty())
        device->DrawInstanced(view.dotMesh, view.dotInstances.data(), std::uint32_t(view.dotInstances.size()), 0.0f);

    if (!MayAddAtHover(view, *base)) return;
    const auto cell = CellBeyondHover(view);
    // The edge swings between 0.65 and 0.95 of a voxel, 0.065 to 0.095 blocks, so the preview
    // stays smaller than the cell it marks.
    const float edge = (std::sin(view.clock * 8.0f) * 0.15f + 0.8f) * kBlocksPerVoxel;
    const Vector3 centre = TransformPoint(Vector3{cell[0] + 0.5f, cell[1] + 0.5f, cell[2] + 0.5f}, m);
    view.previewInstances.clear();
    view.previewInstances.push_back(Instance(centre - Vector3{edge, edge, edge} * 0.5f, kSelfLitBox - edge));
    device->DrawInstanced(view.previewMesh, view.previewInstances.data(), 1, 0.0f);
}

// Needs the device the meshes were created on; with a null one nothing is released.
void ReleaseSculptView(SculptView& view, IRenderDevice* device)
{
    if (device == nullptr) return;
    device->DestroyMesh(view.dotMesh);
    device->DestroyMesh(view.previewMesh);
}
