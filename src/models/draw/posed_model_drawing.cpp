/*
 * Draws one posed creature part by part, then the gear it wears and holds, placed from the same
 * bone matrices. The entry point at the end computes and scales the bones once; each body part is
 * then hidden, moved, folded or swapped according to the gear and the creature's state. The gear
 * steps share a small record of body measurements, so that packs, amulets, wings and capes clear
 * the body and the chest armour. The backpack step also writes its depth into that record, which
 * is why it has to run before the wings. In the matrix chains the first entry is applied first: a
 * shift to the model's own anchor, then scale and turns, then the bone or world position.
 */
#include "models/draw/posed_model_drawing.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "models/draw/bone_matrices.h"
#include "models/draw/matrix_chain.h"
#include "models/model_library.h"
#include "models/pose/motion_math.h"
#include "models/pose/species_lookups.h"
#include "render/render_device.h"

using namespace matrix_chain;

namespace {

using game::BoneId;
using game::CreatureSpecies;
using game::ModelPart;

// Applied about the part's pivot. A part folded both by the roof and by riding gets 0.6 * 0.6 =
// 0.36 of its size.
constexpr float kFoldFactor = 0.6f;
// These four index armorFitScale and are passed to ArmorFitMatrix, so their order has to match the
// species data.
constexpr std::size_t kFitHelmet = 0;
constexpr std::size_t kFitChest = 1;
constexpr std::size_t kFitLegs = 2;
constexpr std::size_t kFitBoots = 3;
// From here to kRoofFolded the values are compared with mode fields of the parts and roof pieces,
// so they must agree with the stored data. A field of 0 matches none of them and leaves the part
// as it is.
constexpr std::uint8_t kDecoHide = 1;
constexpr std::uint8_t kDecoShow = 2;
constexpr std::uint8_t kDecoShield = 3;
constexpr std::uint8_t kBackWings = 1;
constexpr std::uint8_t kBackCape = 2;
constexpr std::uint8_t kRideHide = 1;
constexpr std::uint8_t kRideFold = 2;
constexpr std::uint8_t kRideLift = 3;
constexpr std::uint8_t kArmourHidden = 1;
constexpr std::uint8_t kArmourMoved = 2;
constexpr std::uint8_t kRoofHidden = 1;
constexpr std::uint8_t kRoofFolded = 2;
// Sizes of the gear shapes when their model is missing, in voxels.
constexpr float kHelmetWidth = 14.0f;
constexpr float kHelmetDepth = 13.0f;
constexpr float kBootWidth = 6.0f;
constexpr float kFootPivotY = 3.0f;
constexpr float kHeadHeight = 9.0f;
constexpr float kGliderHalfWidth = 16.0f;
constexpr float kGliderHalfDepth = 9.5f;
constexpr float kWingsWidth = 18.0f;
// Applied without the creature's scale, so the bag keeps its size over large and small merchants.
constexpr float kBagScale = 0.05625f;

// Tells that a model id was assigned, not that the model is loaded; callers that need sizes still
// test the pointer from GetModel.
bool Set(std::uint16_t model) { return model != kNoModel; }

// Dereferences without a test, so callers rule out null first.
Vector3 SizeOf(const VoxelModel* model) { return {float(model->sizeX), float(model->sizeY), float(model->sizeZ)}; }

bool HasVoxels(const VoxelModel* model) { return model != nullptr && !model->voxels.empty(); }

// Keeps, per axis, the move of larger magnitude.
void CombineMove(Vector3& move, const Vector3& add)
{
    // The sign is kept and a tie leaves the earlier move. (0, 2, 0) combined with (0, -3, 1) gives
    // (0, -3, 1), not the sum, so two armour pieces pushing the same part do not push it twice as
    // far.
    if (std::fabs(add.x) > std::fabs(move.x)) move.x = add.x;
    if (std::fabs(add.y) > std::fabs(move.y)) move.y = add.y;
    if (std::fabs(add.z) > std::fabs(move.z)) move.z = add.z;
}

// How gear, roof and riding change one part this frame.
struct PartChange {
    // When set, the other fields may be half filled and must not be used.
    bool skip = false;
    Vector3 move{0.0f, 0.0f, 0.0f};
    // Scale about the part's pivot; 1 leaves the size alone.
    float factor = 1.0f;
    // Voxels the part is lowered by under a roof. It is kept apart from move so that the armour
    // offsets, which compare magnitudes, cannot replace it.
    float drop = 0.0f;
};

bool Listed(const std::vector<std::uint16_t>& models, std::uint16_t model)
{
    return std::find(models.begin(), models.end(), model) != models.end();
}

// Runs through the reasons to hide a part and gathers moves and scales on the way. The first
// reason that applies ends it, so a hidden part wins over any move or fold found before.
PartChange ChangeOfPart(const CreatureSpecies& species, const ModelPart& part, const HeldModel& right,
                        const HeldModel& left, const GearAppearance& gear)
{
    PartChange change;
    // Starts as hidden so that each early return below means "do not draw"; only reaching the end
    // clears it. A new rule that should merely change the part must not return early.
    change.skip = true;
    if (part.saddle && gear.showSaddles == 0)
        return change;
    if (gear.inVehicle != 0 && part.bone == BoneId::kExtra)
        return change;
    if (gear.hideBirdParts != 0 && part.bird)
        return change;
    if (gear.sleeping != 0 && Listed(species.sleepHidden, part.model))
        return change;
    if (gear.underRoof != 0) {
        // The list is searched to its end because one model may have several entries: a hiding
        // entry wins even after a folding one, and of several folding entries the last one's drop
        // counts.
        bool folded = false;
        for (const game::RoofPiece& piece : species.roofPieces) {
            if (piece.model != part.model)
                continue;
            if (piece.mode == kRoofHidden)
                return change;
            if (piece.mode == kRoofFolded) {
                folded = true;
                change.drop = piece.down;
            }
        }
        if (folded)
            change.factor = kFoldFactor;
    }
    // The offsets are references into the part, so the table copies no vectors and is valid only
    // while the part is.
    const struct {
        std::uint16_t model;
        std::uint8_t mode;
        const Vector3& offset;
    } armour[] = {
        {gear.helmetModel, part.helmetMode, part.helmetOffset},
        {gear.chestModel, part.chestMode, part.chestOffset},
        {gear.legsModel, part.legsMode, part.legsOffset},
    };
    // A slot without a worn model is passed over, so the part's modes count only for armour
    // actually worn.
    for (const auto& slot : armour) {
        if (!Set(slot.model))
            continue;
        if (slot.mode == kArmourHidden)
            return change;
        if (slot.mode == kArmourMoved)
            CombineMove(change.move, slot.offset);
    }
    // An empty hand counts as style 0, whatever its holdStyle says, so a leftover style cannot
    // match a decoration.
    const std::uint8_t rightStyle = Set(right.model) ? right.holdStyle : 0;
    const std::uint8_t leftStyle = Set(left.model) ? left.holdStyle : 0;
    const std::uint8_t decoType = static_cast<std::uint8_t>(part.decoType);
    // Type 0 never matches, otherwise two empty hands would match each untyped part. A kDecoShow
    // part of type 0 is therefore hidden at all times.
    const bool match = decoType != 0 && (decoType == rightStyle || decoType == leftStyle);
    if ((part.decoRule == kDecoHide && match) || (part.decoRule == kDecoShow && !match) ||
        (part.decoRule == kDecoShield && Set(gear.shield.model)))
        return change;
    // Worn wings replace the part marked as wings and a worn cape the part marked as a cape; the
    // other kind stays visible.
    if (Set(gear.wingsModel) && ((part.back == kBackWings && gear.isCape == 0) ||
                                 (part.back == kBackCape && gear.isCape != 0)))
        return change;
    if (gear.stillLegs != 0) {
        if (part.ride == kRideHide)
            return change;
        // Multiplies instead of assigning, so a fold from the roof is kept. The lift below
        // likewise adds to the armour move rather than competing with it by magnitude.
        if (part.ride == kRideFold)
            change.factor *= kFoldFactor;
        else if (part.ride == kRideLift)
            change.move.y += part.rideLift;
    }
    change.skip = false;
    return change;
}

// Draws the race's grip model in place of a hand part; false when the hand keeps its part.
bool DrawHandReplacement(IRenderDevice* device, const ModelLibrary& library, const CreatureSpecies& species,
                         const ModelPart& part, const Matrix4& bone, const Vector3& move, const HeldModel& right,
                         const GearAppearance& gear)
{
    const bool handR = part.bone == BoneId::kHandR;
    const bool handL = part.bone == BoneId::kHandL;
    // The dance grip comes before the held item: while an emote plays and the species has this
    // model, tool and weapon grips are not considered, and both hands are replaced.
    if (gear.emotePlaying != 0 && Set(species.danceGripModel)) {
        if (handR) {
            library.Draw(device, species.danceGripModel, false,
                         Chain({T(Negated(species.danceGripPivot)), T(move), bone}));
            return true;
        }
        if (handL) {
            const VoxelModel* grip = library.GetModel(species.danceGripModel);
            const float width = grip != nullptr ? float(grip->sizeX) : 0.0f;
            // The left hand draws the same model mirrored, so its pivot is measured from the
            // opposite side. With a width of 8 and a pivot x of 3 the mirrored pivot lies at 5.
            const Vector3 pivot{width - species.danceGripPivot.x, species.danceGripPivot.y, species.danceGripPivot.z};
            library.Draw(device, species.danceGripModel, true, Chain({T(Negated(pivot)), T(move), bone}));
            return true;
        }
        return false;
    }
    if (!handR || !Set(right.model))
        return false;
    if (right.isTool != 0) {
        if (!Set(species.toolModel))
            return false;
        library.Draw(device, species.toolModel, false, Chain({T(Negated(species.toolPivot)), T(move), bone}));
        return true;
    }
    // A set bit in handStyles means the species' own hand suits that hold style and stays. With
    // handStyles 4 (binary 100), style 2 keeps the hand and style 1 gets the grip model. The
    // modulo keeps the shift below 32, since shifting a 32-bit value further is undefined.
    if (!Set(species.weaponModel) || ((species.handStyles >> (right.holdStyle % 32u)) & 1u) != 0)
        return false;
    library.Draw(device, species.weaponModel, false, Chain({T(Negated(species.weaponPivot)), T(move), bone}));
    return true;
}

// Picks the model for a part: the cut robe first, then the variant's model, then a special head.
// The robe test comes before the variant lookup, so it overrides a variant's body too.
std::uint16_t ModelOfPart(const CreatureSpecies& species, std::size_t index, const ModelPart& part,
                          const ModelPose& pose, std::int32_t variant, const GearAppearance& gear)
{
    // The cut robe is used when the legs are held still, or in an emote that lowers the body by
    // more than one voxel.
    if (part.bone == BoneId::kBody && Set(species.robeCutModel) &&
        (gear.stillLegs != 0 || (gear.emotePlaying != 0 && pose.slots[kSlotBody].offset.y < -1.0f)))
        return species.robeCutModel;
    const std::uint16_t model = VariantPartModel(species, index, variant);
    // Special heads replace just the standard head; a head exchanged by the variant is kept. Death
    // is tested before sleep, so a creature flagged as both shows the death head.
    if (part.bone == BoneId::kHead && model == part.model) {
        if (gear.dead != 0 && Set(species.deathHeadModel))
            return species.deathHeadModel;
        if ((gear.sleeping != 0 || gear.sleepHead != 0) && Set(species.sleepHeadModel))
            return species.sleepHeadModel;
    }
    return model;
}

// What the body gear of the later steps measures on the body.
struct BodyFrame {
    // Index into the bones and the species' parts, or -1 without a posed body; steps test it
    // before using it as an index.
    std::int32_t body = -1;
    const VoxelModel* bodyModel = nullptr;
    Vector3 pivot{0.0f, 0.0f, 0.0f};
    const VoxelModel* chest = nullptr;  // worn and loaded
    // Room the pack takes behind the body, in voxels. It stays 0 without a pack and also with a
    // cape, since the pack then hangs outside the cape.
    float backpackDepth = 0.0f;
};

// Fits the pack to the back and the pouch to the side of the body, both shrunk when too large but
// never enlarged. Writes frame.backpackDepth for DrawWingsOrCape.
void DrawBackpackAndPouch(IRenderDevice* device, const ModelLibrary& library, const CreatureSpecies& species,
                          const BoneMatrices& bones, const GearAppearance& gear, BodyFrame& frame)
{
    if ((!Set(gear.backpackModel) && !Set(gear.pouchModel)) || frame.body < 0 || !HasVoxels(frame.bodyModel))
        return;
    const Vector3 bodySize = SizeOf(frame.bodyModel);
    const Vector3& p = frame.pivot;
    // Measured from the body pivot: w is half the width, d the distance to the back face at z = 0.
    // h is the full height, and top the distance from the pivot up to the upper edge.
    float w = bodySize.x / 2.0f;
    float d = p.z;
    float h = bodySize.y;
    const float top = bodySize.y - p.y;
    const Vector3& chestFit = species.armorFitScale[kFitChest];
    if (frame.chest != nullptr) {
        // Armour can only widen these measures. The 4 is the shift with which the chest model is
        // drawn, so 4 times the fit is how far the armour reaches behind the pivot; the 6.5 for
        // the legs below is their sideways shift in the same way.
        w = std::max(w, 0.5f * float(frame.chest->sizeX) * chestFit.x);
        d = std::max(d, 4.0f * chestFit.z);
        h = std::max(h, float(frame.chest->sizeY) * chestFit.y);
    }
    if (Set(gear.legsModel))
        w = std::max(w, 6.5f * species.armorFitScale[kFitLegs].x);
    const Matrix4& bone = bones[static_cast<std::size_t>(frame.body)];

    if (const VoxelModel* pack = library.GetModel(gear.backpackModel); pack != nullptr && HasVoxels(pack)) {
        const Vector3 k = SizeOf(pack);
        // The pack may be 2 voxels taller and 1 wider than the body. For a body 8 wide and 10 high
        // and a pack of 10 x 16 x 5, the limits are 12 / 16 = 0.75 and 9 / 10 = 0.9, so s is 0.75
        // and, without a cape, the depth becomes 3.85.
        const float s = std::min({1.0f, (h + 2.0f) / k.y, (2.0f * w + 1.0f) / k.x});
        const bool pushed = Set(gear.wingsModel) && gear.isCape != 0;
        // A cape lies between back and pack, so the pack moves out by 2.6, beyond the 1.6 at which
        // the cape hangs.
        const float push = pushed ? 2.6f : 0.0f;
        // The half turn sends the pack's depth backwards, so its z = 0 face rests on the back. Its
        // upper edge ends 0.8 above the body whatever the scale, because the scaled height is
        // subtracted.
        library.Draw(device, gear.backpackModel, false,
                     Chain({T(-k.x / 2.0f, 0.0f, 0.0f), RotationYMatrix4(kPi), ScaleMatrix4(s),
                            T(0.0f, top + 0.8f - k.y * s, -(d + 0.05f + push)), bone}));
        frame.backpackDepth = pushed ? 0.0f : s * k.z + 0.1f;
    }
    if (const VoxelModel* pouch = library.GetModel(gear.pouchModel); pouch != nullptr && HasVoxels(pouch)) {
        const Vector3 u = SizeOf(pouch);
        // At most 60% of the body height: with h = 10 and a pouch 8 high, s is 6 / 8 = 0.75. The
        // pouch hangs from its upper edge, and the quarter turn points its depth outwards from the
        // hip.
        const float s = std::min(1.0f, 0.6f * h / u.y);
        library.Draw(device, gear.pouchModel, false,
                     Chain({T(-u.x / 2.0f, -u.y, 0.0f), RotationYMatrix4(kPi / 2.0f), ScaleMatrix4(s),
                            T(w + 0.05f, 2.2f, 0.4f), bone}));
    }
}

void DrawAmulet(IRenderDevice* device, const ModelLibrary& library, const CreatureSpecies& species,
                const BoneMatrices& bones, const GearAppearance& gear, const BodyFrame& frame)
{
    const VoxelModel* amulet = library.GetModel(gear.amuletModel);
    if (frame.body < 0 || frame.bodyModel == nullptr || amulet == nullptr)
        return;
    const Vector3 bodySize = SizeOf(frame.bodyModel);
    // Distance from the pivot to the front face. The chest armour starts 4 voxels behind the
    // pivot, so its front lies at (sizeZ - 4) times the fit; the larger of both keeps the amulet
    // outside.
    float front = bodySize.z - frame.pivot.z;
    if (frame.chest != nullptr)
        front = std::max(front, (float(frame.chest->sizeZ) - 4.0f) * species.armorFitScale[kFitChest].z);
    const Vector3 a = SizeOf(amulet);
    library.Draw(device, gear.amuletModel, false,
                 Chain({T(-a.x / 2.0f, -(a.y - 0.5f), 0.0f), T(0.0f, 0.9f * bodySize.y - frame.pivot.y, front + 0.2f),
                        bones[static_cast<std::size_t>(frame.body)]}));
}

void DrawBoots(IRenderDevice* device, const ModelLibrary& library, const CreatureSpecies& species,
               const BoneMatrices& bones, std::size_t count, const GearAppearance& gear)
{
    if (!Set(gear.bootsModel))
        return;
    const VoxelModel* boots = library.GetModel(gear.bootsModel);
    const float width = boots != nullptr ? float(boots->sizeX) : kBootWidth;
    const ModelPart* footR = species.FindPart(BoneId::kFootR);
    // Divided by the fit because the fit is applied after this shift. With a pivot height of 3 and
    // a fit of 1.2 the lift is 2.5, which scales back to 3, so the sole stays level with the
    // foot's underside. The lower bound avoids a division by zero.
    const float lift =
        (footR != nullptr ? footR->pivot.y : kFootPivotY) / std::max(0.05f, species.armorFitScale[kFitBoots].y);
    const Matrix4 fit = ArmorFitMatrix(species, kFitBoots);
    if (const std::int32_t right = PosedPartIndex(species, BoneId::kFootR, count); right >= 0)
        library.Draw(device, gear.bootsModel, false,
                     Chain({T(-3.0f, -lift, -3.5f), fit, bones[static_cast<std::size_t>(right)]}));
    // The mirrored boot is anchored 3 voxels from its other edge: for a width of 7 the right boot
    // shifts by 3 and the left by 4.
    if (const std::int32_t left = PosedPartIndex(species, BoneId::kFootL, count); left >= 0)
        library.Draw(device, gear.bootsModel, true,
                     Chain({T(-(width - 3.0f), -lift, -3.5f), fit, bones[static_cast<std::size_t>(left)]}));
}

void DrawStall(IRenderDevice* device, const ModelLibrary& library, const CreatureSpecies& species,
               const ModelPose& pose, const BoneMatrices& bones, std::size_t count, const Vector3& position,
               float scale, const GearAppearance& gear)
{
    if (gear.stallOpen == 0)
        return;
    // The stall stands at the creature's position with its own yaw and follows no bone, so the
    // pose does not move it.
    const Matrix4 base = Chain({ScaleMatrix4(scale / 16.0f), RotationYMatrix4(gear.stallYaw), T(position)});
    if (const VoxelModel* carpet = library.GetModel(gear.stallModels[kStallCarpet]); carpet != nullptr)
        library.Draw(device, gear.stallModels[kStallCarpet], false,
                     Chain({T(-carpet->sizeX / 2.0f, 0.0f, -carpet->sizeZ / 2.0f), base}));
    // The bits of j give column and row: 0 is at (0, 0), 1 at (-24, 0), 2 at (0, 24) and 3 at
    // (-24, 24). Pieces without a loaded model are left out.
    for (std::size_t j = 0; j < 4; ++j)
        if (library.GetModel(gear.stallModels[j]) != nullptr)
            library.Draw(device, gear.stallModels[j], false,
                         Chain({T(-24.0f * float(j & 1u), 24.0f * float(j >> 1u), -12.0f), base}));
    const VoxelModel* bag = library.GetModel(gear.stallModels[kStallBag]);
    const std::int32_t head = PosedPartIndex(species, BoneId::kHead, count);
    if (bag == nullptr || head < 0)
        return;
    // The merchant's bag floats over the head, turning and bobbing.
    const Vector3 headAt = MatrixOrigin(bones[static_cast<std::size_t>(head)]);
    const VoxelModel* headModel = library.GetModel(species.parts[static_cast<std::size_t>(head)].model);
    const float headHeight = headModel != nullptr ? float(headModel->sizeY) : kHeadHeight;
    // The bones already hold world positions with scale applied, so just the head's height is
    // converted from voxels. The bag floats 0.35 above the head but no lower than 3.25 times the
    // scale above the ground position, then bobs by 0.06 either way.
    const float y = std::max(headAt.y + headHeight * species.voxelSize * scale + 0.35f, position.y + 3.25f * scale) +
                    0.06f * std::sin(2.2f * pose.clock);
    library.Draw(device, gear.stallModels[kStallBag], false,
                 Chain({T(-bag->sizeX / 2.0f, 0.0f, -bag->sizeZ / 2.0f), ScaleMatrix4(kBagScale),
                        RotationYMatrix4(1.2f * pose.clock), T(headAt.x, y, headAt.z)}));
}

// Placed from the position, pivot height and yaw rather than from a bone, so the swing of body
// parts does not shake the glider.
void DrawGlider(IRenderDevice* device, const ModelLibrary& library, const CreatureSpecies& species,
                const ModelPose& pose, const Vector3& position, float scale, const GearAppearance& gear)
{
    if (!Set(gear.gliderModel) || gear.gliding == 0)
        return;
    const VoxelModel* glider = library.GetModel(gear.gliderModel);
    const float halfWidth = glider != nullptr ? glider->sizeX / 2.0f : kGliderHalfWidth;
    const float halfDepth = glider != nullptr ? glider->sizeZ / 2.0f - 0.5f : kGliderHalfDepth;
    const float yaw = pose.modelYaw;
    // (sin yaw, cos yaw) is the facing direction, so the glider sits slightly ahead of the
    // creature and above its pivot.
    const Vector3 at{position.x + 0.3f * scale * std::sin(yaw),
                     position.y + pose.pivotHeight * species.voxelSize * scale + 0.6f * scale,
                     position.z + 0.3f * scale * std::cos(yaw)};
    // Lean and pitch come before the yaw, so they tilt the glider about its own axes whichever way
    // the creature faces.
    library.Draw(device, gear.gliderModel, false,
                 Chain({T(-halfWidth, -0.5f, -halfDepth), MakeRotationZ(pose.glideLean), MakeRotationX(pose.gliderPitch),
                        ScaleMatrix4(0.15f), RotationYMatrix4(yaw), T(at)}));
}

// Draws one model twice, plain and mirrored, as the two halves of a pair of wings or a cape. Needs
// the backpackDepth that DrawBackpackAndPouch leaves in the frame.
void DrawWingsOrCape(IRenderDevice* device, const ModelLibrary& library, const CreatureSpecies& species,
                     const ModelPose& pose, const BoneMatrices& bones, const GearAppearance& gear,
                     const BodyFrame& frame)
{
    if (!Set(gear.wingsModel) || frame.body < 0)
        return;
    const VoxelModel* wings = library.GetModel(gear.wingsModel);
    const float width = wings != nullptr ? float(wings->sizeX) : kWingsWidth;
    const Vector3& p = frame.pivot;
    const float chestFitZ = species.armorFitScale[kFitChest].z;
    const bool chestWorn = frame.chest != nullptr;
    const float mountX = species.hasWings ? species.wingsMount[0] : 1.6f;
    float mountY = species.hasWings ? species.wingsMount[1] : 4.2f;
    float distance = 0.0f;
    float scale = 1.0f;
    Vector3 r1;
    Vector3 r2;
    const Vector3& wingR = pose.slots[kSlotWingR].rotation;
    if (gear.isCape != 0) {
        const float back = chestWorn ? std::max(p.z, 4.0f * chestFitZ) : p.z;
        distance = back + 1.6f + frame.backpackDepth;
        if (frame.bodyModel != nullptr)
            mountY = float(frame.bodyModel->sizeY) - p.y - 0.5f;
        // Both cape halves take their swing from the right wing slot, so they move together and
        // only their sideways turn is opposite. A wingR of x 0.1 and z 0.28 gives x -0.21 for both
        // and z 0.015 and -0.015.
        r1 = {-0.06f - 1.5f * wingR.x, 0.0f, 0.15f * (wingR.z - 0.18f)};
        r2 = {r1.x, 0.0f, -r1.z};
    } else {
        // Species values of 0 or less mean "not given" and fall back to the measured back or the
        // armour fit.
        float back = species.hasWings && species.wingsBack > 0.0f ? species.wingsBack : p.z;
        if (chestWorn)
            back = std::max(back, species.wingsArmorBack > 0.0f ? species.wingsArmorBack : 4.0f * chestFitZ);
        // The pack and the species' own back depth share the same room, so the larger counts, not
        // the sum. With a back of 4.4, a pack depth of 3.85 and no species depth the wings sit 8.6
        // behind the pivot.
        distance = std::max(frame.backpackDepth, species.wingsBackDepth) + back + 0.35f;
        scale = species.wingScale;
        r1 = wingR;
        r2 = pose.slots[kSlotWingL].rotation;
    }
    const Matrix4& bone = bones[static_cast<std::size_t>(frame.body)];
    library.Draw(device, gear.wingsModel, false,
                 Chain({T(-1.5f, -8.0f, -1.5f), ScaleMatrix4(scale), RotationFromEuler(r1), T(mountX, mountY, -distance),
                        bone}));
    library.Draw(device, gear.wingsModel, true,
                 Chain({T(-(width - 2.5f), -8.0f, -1.5f), ScaleMatrix4(scale), RotationFromEuler(r2),
                        T(-mountX, mountY, -distance), bone}));
}

void DrawHandItems(IRenderDevice* device, const ModelLibrary& library, const CreatureSpecies& species,
                   const BoneMatrices& bones, std::size_t count, const HeldModel& right, const HeldModel& left,
                   const GearAppearance& gear)
{
    if (const std::int32_t hand = PosedPartIndex(species, BoneId::kHandR, count); Set(right.model) && hand >= 0) {
        const bool tool = right.isTool != 0;
        // The grip point goes to the origin before scaling, so it stays in the hand at any size;
        // the species' grip position is added after scaling and is not scaled with the item.
        library.Draw(device, right.model, false,
                     Chain({T(Negated(right.grip)), ScaleMatrix4(right.scale * (tool ? species.toolScale : species.weaponScale)),
                            T(tool ? species.toolGripAt : species.weaponGripAt), bones[static_cast<std::size_t>(hand)]}));
    }
    // A held item takes precedence over the shield, which is drawn only when the left hand is
    // empty. Both use the weapon scale.
    const HeldModel* inLeft = Set(left.model) ? &left : Set(gear.shield.model) ? &gear.shield : nullptr;
    if (const std::int32_t hand = PosedPartIndex(species, BoneId::kHandL, count); inLeft != nullptr && hand >= 0)
        library.Draw(device, inLeft->model, false,
                     Chain({T(Negated(inLeft->grip)), ScaleMatrix4(inLeft->scale * species.weaponScale),
                            bones[static_cast<std::size_t>(hand)]}));
}

}  // namespace

// Draws the body first and the gear after it. Nothing is drawn without a device or parts, and that
// return comes before the glow is set, so no glow is left behind.
void DrawPosedModel(IRenderDevice* device, const ModelLibrary& library, const CreatureSpecies& species,
                    const ModelPose& pose, const Vector3& position, const HeldModel& rightHand, std::int32_t variant,
                    const HeldModel& leftHand, float scale, const GearAppearance& gear)
{
    if (device == nullptr || species.parts.empty())
        return;
    const bool glows = gear.glowFullBody != 0 && gear.glowStrength > 0.0f;
    if (glows)
        device->SetModelGlow(gear.glowStrength, gear.glowColour & 0xFFFFFFu);
    BoneMatrices bones;
    // ComputeBoneMatrices fills the first count entries; the loop and the part lookups below stay
    // within that count.
    bones.fill(IdentityMatrix4());
    const std::size_t count = ComputeBoneMatrices(species, pose, position, bones);
    // Scaling has to follow the pose and precede the drawing, as both parts and bone-mounted gear
    // read these matrices.
    ScaleBoneMatrices(bones, count, position, scale);

    for (std::size_t i = 0; i < count; ++i) {
        const ModelPart& part = species.parts[i];
        const PartChange change = ChangeOfPart(species, part, rightHand, leftHand, gear);
        if (change.skip)
            continue;
        if (DrawHandReplacement(device, library, species, part, bones[i], change.move, rightHand, gear))
            continue;
        const std::uint16_t model = ModelOfPart(species, i, part, pose, variant, gear);
        // The pivot is brought to the origin first, so folding shrinks the part towards its joint.
        // Move and drop come before the bone and thus follow its axes, not the world's.
        library.Draw(device, model, part.mirror,
                     Chain({T(Negated(part.pivot)), ScaleMatrix4(change.factor),
                            T(change.move.x, change.move.y - change.drop, change.move.z), bones[i]}));
    }

    BodyFrame frame;
    frame.body = PosedPartIndex(species, BoneId::kBody, count);
    if (frame.body >= 0) {
        // Measures the variant's body even while the cut robe is drawn in its place, so gear does
        // not shift when the robe changes.
        frame.bodyModel = library.GetModel(VariantPartModel(species, static_cast<std::size_t>(frame.body), variant));
        frame.pivot = species.parts[static_cast<std::size_t>(frame.body)].pivot;
    }
    // Stays null when the armour is not loaded; the later steps then measure the bare body.
    if (Set(gear.chestModel))
        frame.chest = library.GetModel(gear.chestModel);

    if (const std::int32_t head = PosedPartIndex(species, BoneId::kHead, count); Set(gear.helmetModel) && head >= 0) {
        const VoxelModel* helmet = library.GetModel(gear.helmetModel);
        const float sx = helmet != nullptr ? float(helmet->sizeX) : kHelmetWidth;
        const float sz = helmet != nullptr ? float(helmet->sizeZ) : kHelmetDepth;
        library.Draw(device, gear.helmetModel, false,
                     Chain({T(-sx / 2.0f, -0.5f, -sz / 2.0f), ArmorFitMatrix(species, kFitHelmet),
                            bones[static_cast<std::size_t>(head)]}));
    }
    if (frame.body >= 0) {
        const Matrix4& body = bones[static_cast<std::size_t>(frame.body)];
        if (Set(gear.chestModel))
            library.Draw(device, gear.chestModel, false,
                         Chain({T(-6.5f, 0.0f, -4.0f), ArmorFitMatrix(species, kFitChest), body}));
        if (Set(gear.legsModel))
            library.Draw(device, gear.legsModel, false,
                         Chain({T(-6.5f, -3.0f, -4.0f), ArmorFitMatrix(species, kFitLegs), body}));
    }
    // Must come before DrawWingsOrCape, which otherwise would read a pack depth of 0 and place the
    // wings inside the pack.
    DrawBackpackAndPouch(device, library, species, bones, gear, frame);
    DrawAmulet(device, library, species, bones, gear, frame);
    DrawBoots(device, library, species, bones, count, gear);
    DrawStall(device, library, species, pose, bones, count, position, scale, gear);
    DrawGlider(device, library, species, pose, position, scale, gear);
    DrawWingsOrCape(device, library, species, pose, bones, gear, frame);
    DrawHandItems(device, library, species, bones, count, rightHand, leftHand, gear);
    // The glow is device state, so it is cleared here to keep it off models drawn afterwards.
    if (glows)
        device->SetModelGlow(0.0f, 0);
}
