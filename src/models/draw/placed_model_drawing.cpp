/*
 * Draws the models that stand in block cells: furniture, rails, crops, fences, cacti and other
 * model blocks. The pass opens a batch, advances the frame count that ages the light cache, and
 * sends each record through a dispatch by block, where special cases come first and the plain
 * block model last. Helpers read neighbouring cells through the world pointer in the assets, which
 * DrawWorldPlacedModels swaps in for the length of a pass. Light and glow are device state, so
 * they are set before the draws they belong to and put back afterwards.
 */
#include "models/draw/placed_model_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/farming.h"
#include "models/draw/furniture_drawing.h"
#include "models/draw/rail_piece_shape.h"
#include "models/assets/model_assets.h"
#include "render/render_device.h"
#include "world/placed_furniture.h"
#include "world/world.h"
#include "world/world_drawing.h"

namespace {

constexpr float kVoxelsPerBlock = 16.0f;
constexpr float kLightLevels = 15.0f;
// Lower bound for the block light of an active menhir, so it stays visible in the dark.
constexpr float kMenhirActiveMinLight = 0.45f;
constexpr float kRailLeverTiltRadians = 0.6f;
// Sits above the two facing bits of a block state.
constexpr std::uint8_t kStateSecondHalfBit = 4;

// The non-full class: blocks a placed piece does not lean on or join.
constexpr std::array<bool, 256> MakeNonFullBlocks()
{
    std::array<bool, 256> table{};
    for (int id : {0, 8, 9, 10, 17, 19, 27, 28, 32, 35, 60, 61, 84, 85, 86,              // air, water, plants
                   29, 30, 54, 55, 56, 57, 58, 59, 117, 118, 160, 161, 194, 195, 196,  // stations, containers
                   47, 51, 52, 185, 186, 188, 198, 199, 213, 219, 222}) {
        table[static_cast<std::size_t>(id)] = true;
    }
    for (int id = 200; id <= 212; ++id) table[static_cast<std::size_t>(id)] = true;  // traps, stalactites
    for (int id = 227; id <= 249; ++id) table[static_cast<std::size_t>(id)] = true;  // slabs, stairs, corals...
    return table;
}
// Built at compile time; an id not listed above counts as full.
constexpr std::array<bool, 256> kNonFullBlocks = MakeNonFullBlocks();

// cos and sin of q quarter turns, exact.
constexpr std::array<float, 4> kQuarterCos = {1.0f, 0.0f, -1.0f, 0.0f};
constexpr std::array<float, 4> kQuarterSin = {0.0f, 1.0f, 0.0f, -1.0f};

// A horizontal move to a neighbouring cell.
struct Step {
    std::int32_t dx;
    std::int32_t dz;
};
// The sides +x, -x, +z, -z of the fence arms and cactus joins.
constexpr std::array<Step, 4> kArmSides = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
// The directions of a wall piece's facing.
constexpr std::array<Step, 4> kFacingSteps = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
// The forge's facing axes, tested against the way to its second half.
constexpr std::array<Step, 4> kForgeAxes = {{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};

// translate offset, scale 1/16, turn about y by q quarter turns, translate position.
Matrix4 Placement(const Vector3& offset, const Vector3& position, std::int32_t quarterTurns)
{
    // The mask wraps any count into 0 to 3, negative ones too: -1 becomes 3.
    const std::size_t q = static_cast<std::size_t>(quarterTurns & 3);
    // The 1/16 scale is folded into cos and sin, so the whole chain is written out without matrix
    // products.
    const float c = kQuarterCos[q] / kVoxelsPerBlock;
    const float s = kQuarterSin[q] / kVoxelsPerBlock;
    // The elements not assigned below must be zero from Matrix4's own initialisation.
    Matrix4 m;
    m.m[0] = c;
    m.m[2] = -s;
    m.m[5] = 1.0f / kVoxelsPerBlock;
    m.m[8] = s;
    m.m[10] = c;
    // The offset is in voxels and is turned and scaled along with the model. For offset (-8, 0,
    // -8) and one quarter turn, the model's corner lands at -0.5 in x and +0.5 in z from the
    // position.
    m.m[12] = offset.x * c + offset.z * s + position.x;
    m.m[13] = offset.y / kVoxelsPerBlock + position.y;
    m.m[14] = -offset.x * s + offset.z * c + position.z;
    m.m[15] = 1.0f;
    return m;
}

// For models on a 16 x 16 footprint: moving by 8 voxels puts the turning axis through the middle
// of the cell.
Matrix4 Centred16(const Vector3& position, std::int32_t quarterTurns)
{
    return Placement({-8.0f, 0.0f, -8.0f}, position, quarterTurns);
}

// An id past the record list cannot be drawn. Call this before any lookup in the records by an id
// that may be unset.
bool IsDrawable(const ModelAssets& assets, std::uint16_t model) { return model < assets.library.records.size(); }

void Draw(const ModelAssets& assets, IRenderDevice* device, std::uint16_t model, const Matrix4& matrix)
{
    assets.library.Draw(device, model, false, matrix);
}

// Sets the device light for the draws that follow, until the next call. The minimum raises block
// light only; sky light stays as sampled.
void LightCell(ModelAssets& assets, IRenderDevice& device, const PlacedModelRecord& record, float minBlockLight = 0.0f)
{
    const ModelLightEntry light = SampleModelLight(assets, record.x, record.y, record.z);
    device.SetModelLight(std::max(light.blockLight, minBlockLight), light.skyLight);
}

bool IsFurnitureBlock(BlockId id) { return id == blocks::kFurniture || id == blocks::kFurnitureLight; }

// The glow names a piece by its origin cell, so the record's cell has to match it on all three
// axes.
bool IsGlowingPiece(const PieceGlow* glow, const PlacedModelRecord& record)
{
    return glow != nullptr && IsFurnitureBlock(record.block) && record.x == glow->origin.x &&
           record.y == glow->origin.y && record.z == glow->origin.z;
}

// An opened gate or door: its cell holds no furniture block any more.
bool IsOpenedFurnitureCell(const World& world, const PlacedModelRecord& record)
{
    return !IsFurnitureBlock(world.GetBlock(record.x, record.y, record.z));
}

// The facing of a furniture piece; an opened one turns half around when the piece behind it,
// of the same item and opened too, faces a quarter turn back (the wings of a double door
// swing apart).
std::uint8_t FurnitureFacing(const World& world, const PlacedModelRecord& record)
{
    const std::uint8_t f = record.state;
    if (!IsOpenedFurnitureCell(world, record)) return f;
    const std::size_t q = static_cast<std::size_t>(f & 3);
    // Facing q points along (sin, cos) in x and z, so subtracting it gives the cell behind. For q
    // = 0 that is z - 1, for q = 1 it is x - 1.
    const std::int32_t bx = record.x - static_cast<std::int32_t>(kQuarterSin[q]);
    const std::int32_t bz = record.z - static_cast<std::int32_t>(kQuarterCos[q]);
    const PlacedFurniture* piece = FindPieceAt(world.marks.pieceStore, bx, record.y, bz);
    // The piece found must have its origin in that very cell, not merely be returned for it.
    // Example: a wing facing 0 with an open twin behind it facing 3 is drawn with facing 2.
    if (piece != nullptr && piece->open != 0 && piece->item == record.item && piece->x == bx &&
        piece->y == record.y && piece->z == bz && (piece->facing & 3) == ((f + 3) & 3)) {
        return static_cast<std::uint8_t>((f + 2) & 3);
    }
    return f;
}

// Needs assets.world to be set; the caller checks it.
void DrawRail(ModelAssets& assets, IRenderDevice& device, const PlacedModelRecord& record, const Vector3& centre)
{
    const RailShape shape = RailPieceShape(*assets.world, record.x, record.y, record.z);
    LightCell(assets, device, record);
    const Matrix4 toCell = Placement({}, centre, shape.turn);
    // The tracks are centred here, apart from the placement, because the switch lever shares the
    // placement but has an offset of its own.
    const Matrix4 trackOffset = TranslationMatrix4({-8.0f, 0.0f, -8.0f});
    auto drawTrack = [&](std::size_t track, const Matrix4& place) {
        const std::uint16_t model = assets.railTrackModels[track];
        if (IsDrawable(assets, model)) Draw(assets, &device, model, MultiplyMatrix4(trackOffset, place));
    };
    switch (shape.kind) {
        case RailKind::kCrossing:
            // A crossing is two straight tracks at right angles, so it looks the same for any turn
            // and ignores the shape's.
            drawTrack(0, Placement({}, centre, 0));
            drawTrack(0, Placement({}, centre, 1));
            break;
        case RailKind::kJunction: {
            drawTrack(3, toCell);
            const float tilt = shape.isSwitch != 0 ? kRailLeverTiltRadians : -kRailLeverTiltRadians;
            // The first move brings the pivot (1.5, 2, 1.5) of the lever to the origin, so the
            // tilt turns it about its foot. The second move sets that foot beside the track, still
            // in voxels, and toCell then scales and turns it with the rails.
            Matrix4 lever = MultiplyMatrix4(TranslationMatrix4({-1.5f, -2.0f, -1.5f}), MakeRotationX(tilt));
            lever = MultiplyMatrix4(lever, TranslationMatrix4({-6.5f, 2.0f, -4.5f}));
            if (IsDrawable(assets, assets.railSwitchLeverModel)) {
                Draw(assets, &device, assets.railSwitchLeverModel, MultiplyMatrix4(lever, toCell));
            }
            break;
        }
        case RailKind::kCurve:
            drawTrack(1, toCell);
            break;
        case RailKind::kSlope:
            drawTrack(2, toCell);
            break;
        default:
            drawTrack(0, toCell);
            break;
    }
}

// The crop's phase model; kNoModel for a cell without a crop, or one whose crop index (save or
// network data) is not in the crop list.
std::uint16_t CropPhaseModel(const ModelAssets& assets, const World& world, const PlacedModelRecord& record)
{
    if (assets.farmingCrops == nullptr) return kNoModel;
    const auto found = world.marks.cropRecords.find(MakeBlockPosKey(record.x, record.y, record.z));
    if (found == world.marks.cropRecords.end()) return kNoModel;
    // Only the low 16 bits carry the crop index.
    const std::size_t index = found->second.crop & 0xFFFFu;
    // The definitions and the phase models are separate lists, so the index is checked against
    // both.
    if (index >= assets.farmingCrops->crops.size() || index >= assets.cropPhaseModels.size()) return kNoModel;
    const game::CropDefinition& crop = assets.farmingCrops->crops[index];
    const int phases = crop.phases;
    const float growth = found->second.growth;
    int phase = 0;
    // With fewer than two phases there is nothing to divide and phase 0 is shown. Otherwise the
    // last phase is kept for a fully grown crop and the time before it is split evenly among the
    // rest: with 4 phases over 30 minutes, growth 25 gives phase 2 and growth 30 gives phase 3.
    if (phases >= 2) {
        if (growth >= crop.minutes) {
            phase = phases - 1;
        } else {
            const float perPhase = crop.minutes / static_cast<float>(phases - 1);
            // Negative growth counts as zero, and a step that is not positive leaves phase 0
            // rather than dividing by it.
            if (perPhase > 0.0f) phase = static_cast<int>(std::floor(std::max(growth, 0.0f) / perPhase));
            // Stops one short of the last phase, so rounding cannot show a ripe crop early.
            phase = std::clamp(phase, 0, phases - 2);
        }
    }
    const std::vector<std::uint16_t>& models = assets.cropPhaseModels[index];
    // A crop may have fewer models than phases; the missing ones yield kNoModel, which the caller
    // tests before drawing.
    return static_cast<std::size_t>(phase) < models.size() ? models[static_cast<std::size_t>(phase)] : kNoModel;
}

// A piece that joins its neighbours on the four sides: the centre model, then one side model
// per neighbour that `joins`.
template <class Joins>
void DrawJoined(ModelAssets& assets, IRenderDevice& device, const PlacedModelRecord& record, std::uint16_t centreModel,
                const std::array<std::uint16_t, 4>& sideModels, const Vector3& centre, Joins joins)
{
    const World& world = *assets.world;
    // Sampled once for the piece's own cell; the side models share it, so a post and its arms
    // match in brightness.
    LightCell(assets, device, record);
    const Matrix4 matrix = Centred16(centre, 0);
    Draw(assets, &device, centreModel, matrix);
    // The side models must be in the order of kArmSides, since they are drawn with the same
    // unturned matrix and already point their own way.
    for (std::size_t side = 0; side < kArmSides.size(); ++side) {
        const BlockId next = world.GetBlock(record.x + kArmSides[side].dx, record.y, record.z + kArmSides[side].dz);
        if (joins(next)) Draw(assets, &device, sideModels[side], matrix);
    }
}

// One equal neighbour on either side is enough.
bool SameAlongX(const World& world, const PlacedModelRecord& r, BlockId id)
{
    return world.GetBlock(r.x - 1, r.y, r.z) == id || world.GetBlock(r.x + 1, r.y, r.z) == id;
}
bool SameAlongZ(const World& world, const PlacedModelRecord& r, BlockId id)
{
    return world.GetBlock(r.x, r.y, r.z - 1) == id || world.GetBlock(r.x, r.y, r.z + 1) == id;
}

// The other model blocks: the block's model standing centred on its own size, turned by its
// facing or by what its neighbours say.
void DrawBlockModel(ModelAssets& assets, IRenderDevice& device, const PlacedModelRecord& record)
{
    // The record's block must be below kBlockModelCount, which DrawPlacedModels checks before it
    // gets here.
    const std::uint16_t model = assets.blockModels[record.block];
    if (!IsDrawable(assets, model)) return;
    // Starts as the stored state and may carry higher bits or grow past 3; the mask in the final
    // placement reduces it to a quarter turn.
    std::int32_t q = record.state;
    Vector3 shift;
    if (assets.world != nullptr) {
        const World& world = *assets.world;
        switch (record.block) {
            case blocks::kLadder:
            case blocks::kGlowLichenPlaced:
                // It hangs on the full block behind it and faces the open side.
                for (std::size_t d = 0; d < 4; ++d) {
                    // The step two further on is the opposite side. With a full block at z - 1 and
                    // an open cell at z + 1, d = 0 fits. The first fit wins, and if none does the
                    // stored facing stays.
                    const Step back = kFacingSteps[(d + 2) & 3];
                    const Step front = kFacingSteps[d];
                    if (IsFullBlock(world.GetBlock(record.x + back.dx, record.y, record.z + back.dz)) &&
                        !IsFullBlock(world.GetBlock(record.x + front.dx, record.y, record.z + front.dz))) {
                        q = static_cast<std::int32_t>(d);
                        break;
                    }
                }
                break;
            case blocks::kLockedGate:
                // A gate without a neighbour along x takes the turn for z, even when it stands
                // alone.
                q = SameAlongX(world, record, blocks::kLockedGate) ? 0 : 1;
                break;
            case blocks::kIronBars:
                // Bars follow other bars first, with x before z. A lone one spans x only when both
                // x neighbours are full blocks, and z otherwise.
                if (SameAlongX(world, record, blocks::kIronBars)) {
                    q = 0;
                } else if (SameAlongZ(world, record, blocks::kIronBars)) {
                    q = 1;
                } else {
                    const bool walled = IsFullBlockAt(world, record.x, record.y, record.z, -1) &&
                                        IsFullBlockAt(world, record.x, record.y, record.z, 1);
                    q = walled ? 0 : 1;
                }
                break;
            case blocks::kGlassPane:
            case blocks::kBambooLattice:
            case blocks::kBrassGrate:
                // Unlike the bars, a pane without a neighbour of its own kind keeps its stored
                // facing.
                if (SameAlongX(world, record, record.block)) {
                    q = 0;
                } else if (SameAlongZ(world, record, record.block)) {
                    q = 1;
                }
                break;
            case blocks::kForge: {
                // The other half draws the model for both cells, so this one leaves before any
                // light or draw is spent on it.
                if ((world.GetBlockState(record.x, record.y, record.z) & kStateSecondHalfBit) != 0) return;
                std::int32_t px = 0;
                std::int32_t pz = 0;
                if (world.FindForgePartner(record.x, record.y, record.z, px, pz)) {
                    // Stands between its two cells.
                    shift = {static_cast<float>(px - record.x) / 2.0f, 0.0f, static_cast<float>(pz - record.z) / 2.0f};
                    const Step axis = kForgeAxes[static_cast<std::size_t>(q & 3)];
                    // Equality means the facing axis is at right angles to the way to the partner;
                    // the extra quarter turn lays the model along its two cells. With axis (1, 0)
                    // and the partner at z + 1 both sides are 0, so q grows by one.
                    if (axis.dx * (record.x - px) == (pz - record.z) * axis.dz) q += 1;
                }
                break;
            }
            default:
                break;
        }
    }
    LightCell(assets, device, record);
    const VoxelModel& shape = assets.library.records[model].model;
    // Divided as floats, so an odd width is centred as well: 5 voxels give -2.5.
    const Vector3 offset{-static_cast<float>(shape.sizeX) / 2.0f, 0.0f, -static_cast<float>(shape.sizeZ) / 2.0f};
    const Vector3 position{static_cast<float>(record.x) + 0.5f + shift.x, static_cast<float>(record.y),
                           static_cast<float>(record.z) + 0.5f + shift.z};
    Draw(assets, &device, model, Placement(offset, position, q & 3));
}

// Order matters here: the open gate and the active menhir are furniture with a model of their own,
// so they are tried before the general furniture draw.
void DrawRecord(ModelAssets& assets, IRenderDevice& device, const PlacedModelRecord& record)
{
    const Vector3 centre{static_cast<float>(record.x) + 0.5f, static_cast<float>(record.y),
                         static_cast<float>(record.z) + 0.5f};
    World* world = assets.world;
    if (IsFurnitureBlock(record.block)) {
        if (record.item == assets.fenceGateItem && world != nullptr && IsDrawable(assets, assets.fenceGateOpenModel) &&
            IsOpenedFurnitureCell(*world, record)) {
            LightCell(assets, device, record);
            // The open model is turned a quarter back from the stored facing; adding 3 avoids a
            // negative number.
            Draw(assets, &device, assets.fenceGateOpenModel, Centred16(centre, (record.state + 3) & 3));
            return;
        }
        // The test is an optional callback, so its presence is checked before it is called.
        if (record.item == assets.menhirItem && assets.menhirActiveTest && IsDrawable(assets, assets.menhirActiveModel) &&
            assets.menhirActiveTest(record.x, record.y, record.z)) {
            LightCell(assets, device, record, kMenhirActiveMinLight);
            Draw(assets, &device, assets.menhirActiveModel, Centred16(centre, record.state & 3));
            return;
        }
        // Without a world there are no neighbours to compare, and the stored facing is used as it
        // is.
        const std::uint8_t facing = world != nullptr ? FurnitureFacing(*world, record) : record.state;
        DrawFurnitureModel(assets, &device, record.item, record.x, record.y, record.z, facing, -1.0f);
        return;
    }
    switch (record.block) {
        case blocks::kRail:
        case blocks::kRailSwitch:
            // The shape of a rail comes from the world, so without one nothing is drawn. Crops,
            // fences and cacti fall back to their plain block model instead.
            if (world != nullptr) DrawRail(assets, device, record, centre);
            return;
        case blocks::kCrop:
            if (world != nullptr) {
                const std::uint16_t model = CropPhaseModel(assets, *world, record);
                // A cell without a usable crop draws nothing; it does not fall through to the
                // block model.
                if (!IsDrawable(assets, model)) return;
                LightCell(assets, device, record);
                Draw(assets, &device, model, Centred16(centre, 0));
                return;
            }
            break;
        case blocks::kFence:
            if (world != nullptr) {
                // Fence arms reach towards full blocks as well as other fences, whereas a cactus
                // joins only its own kind.
                DrawJoined(assets, device, record, assets.fencePostModel, assets.fenceArmModels, centre,
                           [](BlockId next) { return IsFullBlock(next) || next == blocks::kFence; });
                return;
            }
            break;
        case blocks::kCactus:
            if (world != nullptr && IsDrawable(assets, assets.blockModels[blocks::kCactus])) {
                DrawJoined(assets, device, record, assets.blockModels[blocks::kCactus], assets.cactusJoinModels,
                           centre, [](BlockId next) { return next == blocks::kCactus; });
                return;
            }
            break;
        default:
            break;
    }
    DrawBlockModel(assets, device, record);
}

}  // namespace

bool IsFullBlock(BlockId id) { return !kNonFullBlocks[id]; }

bool IsFullBlockAt(const World& world, std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t dx)
{
    return IsFullBlock(world.GetBlock(x + dx, y, z));
}

// With no offset the model's own origin lands on the position and is also the point it turns
// about.
Matrix4 PlacedModelMatrix(const Vector3& position, std::int32_t quarterTurns)
{
    return Placement({}, position, quarterTurns);
}

ModelLightEntry SampleModelLight(ModelAssets& assets, std::int32_t x, std::int32_t y, std::int32_t z)
{
    // A cell seen for the first time is inserted here with stamp 0, which forces the sampling
    // below.
    ModelLightEntry& entry = assets.modelLightCache[MakeBlockPosKey(x, y, z)];
    // The age limit varies with z, so neighbouring rows are renewed in different frames instead of
    // all at once. Adding 16 before the second remainder keeps it in 0 to 15 for negative z: -3
    // gives 13.
    const std::uint32_t maxAge = kModelLightBaseAgeFrames + static_cast<std::uint32_t>(((z % 16) + 16) % 16);
    if (entry.stamp == 0 || assets.modelFrame - entry.stamp > maxAge) {
        // The middle of the cell, so the light is read inside it and not on a border.
        const Vector3 point{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, static_cast<float>(z) + 0.5f};
        if (assets.world != nullptr) {
            entry.blockLight = static_cast<float>(assets.world->BlockLightAt(point)) / kLightLevels;
            entry.skyLight = static_cast<float>(assets.world->SkyLightAt(point)) / kLightLevels;
        } else {
            entry.blockLight = 0.0f;
            entry.skyLight = 1.0f;
        }
        entry.stamp = assets.modelFrame;
    }
    return entry;
}

// Reads the world on every call and leaves the light cache alone; without a world the answer is
// full sky light.
float SkyLightFactorAt(const ModelAssets& assets, const Vector3& point)
{
    if (assets.world == nullptr) return 1.0f;
    return static_cast<float>(assets.world->SkyLightAt(point)) / kLightLevels;
}

void DrawPlacedModels(ModelAssets& assets, IRenderDevice* device, std::span<const PlacedModelRecord> records,
                      const PieceGlow* glow)
{
    if (device == nullptr) return;
    device->BeginModelBatch();
    // Raised before the records, so light sampled in this pass carries this frame's number.
    assets.modelFrame += 1;
    // The limit is tested once per pass, so the cache can exceed it until the next one. Emptying
    // costs a fresh sampling for each cell drawn afterwards.
    if (assets.modelLightCache.size() > kModelLightCacheLimit) assets.modelLightCache.clear();
    for (const PlacedModelRecord& record : records) {
        // The block indexes the block model table, so larger ids are dropped here, ahead of the
        // helpers that rely on it.
        if (record.block >= kBlockModelCount) continue;
        const bool glowing = IsGlowingPiece(glow, record);
        if (glowing) device->SetModelGlow(glow->amount, glow->colour);
        DrawRecord(assets, *device, record);
        // Cleared at once, or the next record would glow as well.
        if (glowing) device->SetModelGlow(0.0f, 0);
    }
    device->EndModelBatch();
    device->SetModelLight(0.0f, 1.0f);
}

void DrawWorldPlacedModels(ModelAssets& assets, IRenderDevice* device, World& world, const WorldDrawing& drawing,
                           const PieceGlow* glow)
{
    // The previous pointer, possibly null, is put back after the pass, so later users of the
    // assets do not read this world by mistake.
    World* const outside = assets.world;
    assets.world = &world;
    DrawPlacedModels(assets, device, drawing.placedModels, glow);
    assets.world = outside;
}
