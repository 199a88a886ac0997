/*
 * Draws the local player's hands, held item and shield through a camera of their own.
 * DrawHeldModel runs the sequence: LayoutFor places the hands for the hold pose, AddMotion changes
 * that layout in place, and the draws use the result. Positions stay in camera space (right, up,
 * forward) until the matrix from FirstPersonFrame, last in each chain, carries them into the
 * world. Matrices multiply from left to right, the leftmost acting first. Camera and model light
 * are changed on the device before the first draw and must be put back after the last.
 */
#include "models/draw/first_person_drawing.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "models/assets/model_assets.h"
#include "models/draw/matrix_chain.h"
#include "models/draw/sculpted_weapons.h"
#include "models/pose/biped_curves.h"
#include "models/pose/species_lookups.h"
#include "models/races/model_sets.h"
#include "render/render_device.h"
#include "world/world.h"

namespace {

using matrix_chain::Chain;
using matrix_chain::Negated;
using matrix_chain::T;
using matrix_chain::TransformPoint;

// The hands' own depth range: nearer than this or beyond the far plane is clipped.
constexpr float kProjectionDepthScale = 1.0003126f;
// With the scale above, depth is 0 at z = 0.0200063 / 1.0003126, about 0.02, and reaches 1 after
// the divide at z = 0.0200063 / 0.0003126, about 64. The two numbers belong together: changing
// either one moves both limits.
constexpr float kProjectionDepthOffset = -0.0200063f;
// Lower bound of the divisor for the swing progress, so a swingTime of 0 cannot divide by zero.
constexpr float kShortestSwingSeconds = 0.05f;
constexpr float kOldItemSeconds = 0.15f;  // the old item stays in the hand this long into a swap
constexpr float kHandScaleOfVoxel = 0.45f;
// Like the hand factor above, a fraction of the race's voxelSize, used only when the race gives no
// positive scale of its own.
constexpr float kItemScaleOfVoxel = 0.42f;
constexpr float kPlainItemScale = 0.05f;
const Vector3 kDefaultLeftHand{-0.3f, -0.3f, 0.62f};
const Vector3 kEatingHand{0.06f, -0.17f, 0.32f};

Matrix4 RotX(float a) { return MakeRotationX(a); }
Matrix4 RotY(float a) { return RotationYMatrix4(a); }
Matrix4 RotZ(float a) { return MakeRotationZ(a); }
Matrix4 Mul(const Matrix4& a, const Matrix4& b) { return MultiplyMatrix4(a, b); }

// (3 - 2x) x^2 of x held to 0..1.
float SmoothClamped(float x) { return Smooth(Clamp01(x)); }

// In these poses the left hand belongs to the item: it shares the item's swap drop and strike
// motion, and a shield is neither held nor drawn.
bool IsTwoHanded(std::uint8_t pose)
{
    return pose == std::uint8_t(HoldPose::kAimed) || pose == std::uint8_t(HoldPose::kHeavy) ||
           pose == std::uint8_t(HoldPose::kThrust) || pose == std::uint8_t(HoldPose::kBow);
}

// The hands and the item's turn for the hold pose, before any motion is added.
struct HoldLayout {
    Matrix4 base = IdentityMatrix4();   // the item's orientation in the hand
    Matrix4 swing = IdentityMatrix4();  // its turn while swinging
    Vector3 right{0.3f, -0.29f, 0.62f};
    Vector3 left = kDefaultLeftHand;
};

// Stays all zero outside a swing, so terms scaled by w or e vanish and the layout falls back to
// its resting place.
struct SwingPhase {
    bool swinging = false;
    float p = 0.0f;  // progress 0..1
    float w = 0.0f;  // sin(pi p)
    float e = 0.0f;  // smooth step of p
};

// Rest orientation and swing turn are returned apart because AddMotion multiplies further turns
// onto the swing, while the base must still act first when the item is drawn. An unknown pose code
// keeps the default layout.
HoldLayout LayoutFor(std::uint8_t pose, const SwingPhase& s, const PoseState& state, float charge)
{
    HoldLayout h;
    const float w = s.w;
    switch (static_cast<HoldPose>(pose)) {
    case HoldPose::kNone:
        // The reach peaks half way: p = 0.5 gives w = 1 and the hand at (0.16, -0.23, 0.94); at p
        // = 1 it is back at rest.
        h.right = {0.3f - 0.14f * w, -0.29f + 0.06f * w, 0.62f + 0.32f * w};
        break;
    case HoldPose::kAimed:
        h.base = Mul(RotY(-0.04f), RotX(-0.12f * state.recoil));
        h.right = {0.26f, -0.27f, 0.62f - 0.07f * state.recoil};
        // Measured from the right hand's z, so recoil pulls both hands back together: at recoil 1
        // they stand at 0.55 and 0.79.
        h.left = {0.14f, -0.25f, h.right.z + 0.24f};
        break;
    case HoldPose::kTool:
        h.base = Mul(RotX(-1.05f), RotZ(0.35f));
        h.swing = RotX(1.1f * w);
        h.right = {0.3f, -0.29f - 0.06f * w, 0.62f + 0.08f * w};
        break;
    case HoldPose::kOtherItem:
        h.base = Mul(RotX(0.35f), RotY(0.7f));
        h.right = {0.3f - 0.08f * w, -0.29f + 0.04f * w, 0.62f + 0.22f * w};
        break;
    case HoldPose::kStaff:
        h.base = Mul(RotX(-1.35f - 0.25f * charge), RotZ(0.12f));
        h.swing = RotX(0.25f * w);
        // Charge lifts the hand and moves it inward; the sine adds a tremble whose width also
        // grows with charge, so an uncharged staff is still.
        h.right = {0.3f - 0.08f * charge + 0.004f * charge * std::sin(40.0f * state.clock), -0.29f + 0.1f * charge,
                   0.62f + 0.14f * w};
        break;
    case HoldPose::kSlash:
        h.base = Mul(RotX(-1.05f), RotZ(0.35f));
        // The roll runs from -0.6 at e = 0 to 1.1 at e = 1. It is not zero at the start, so the
        // reset to identity at the end of this function is what keeps a resting weapon untilted.
        h.swing = Mul(RotZ(1.7f * s.e - 0.6f), RotX(0.7f * w));
        // With e = 0 this would put the hand at x = 0.4 instead of the resting 0.3, hence the test
        // for a running swing.
        if (s.swinging) h.right = {0.4f - 0.4f * s.e, -0.21f - 0.14f * s.e, 0.62f + 0.1f * w};
        break;
    case HoldPose::kHeavy: {
        // The first 40 % of the swing raises the weapon (a), the rest brings it down (b). At p =
        // 0.4 the turn is -0.6 and the hand's y is -0.13; at p = 1 they are 1.3 and -0.49.
        const float a = std::min(s.p / 0.4f, 1.0f);
        const float b = s.p < 0.4f ? 0.0f : (s.p - 0.4f) / 0.6f;
        h.base = Mul(RotX(-1.05f), RotZ(0.2f));
        h.swing = RotX(1.9f * b - 0.6f * a);
        if (s.swinging) h.right = {0.3f - 0.05f * a, -0.29f + 0.16f * a - 0.36f * b, 0.62f};
        h.left = {h.right.x - 0.06f, h.right.y - 0.1f, 0.6f};
        break;
    }
    case HoldPose::kThrust:
        h.base = Mul(RotX(-0.14f), RotY(-0.22f));
        h.right = {0.24f, -0.22f, 0.56f + 0.35f * w};
        h.left = {0.12f, -0.2f, h.right.z + 0.24f};
        break;
    case HoldPose::kBow: {
        // The string hand pulls back over the first 60 % of the swing and then jumps to rest: p =
        // 0.3 gives d = 0.5 and z = 0.5, while p = 0.6 gives d = 0 again.
        const float d = s.swinging && s.p < 0.6f ? s.p / 0.6f : 0.0f;
        h.base = Mul(RotX(-1.5708f), RotZ(-0.15f));
        h.right = {-0.12f, -0.21f, 0.62f - 0.24f * d};
        h.left = {-0.18f, -0.2f, 0.66f};
        break;
    }
    default:
        break;
    }
    // The swing column turns the item only during a swing.
    if (!s.swinging) h.swing = IdentityMatrix4();
    return h;
}

// The attack lunge's weight for an attack age: up over 0.06 s, held to 0.16 s, then fading.
float LungeWeight(float age)
{
    if (age < 0.06f) return age / 0.06f;
    if (age <= 0.16f) return 1.0f;
    // Begins at exp(0) = 1, so it joins the held part without a step. The caller stops at 0.4 s,
    // where about 0.06 is left.
    return std::exp(-12.0f * (age - 0.16f));
}

// Rises over 0.08 s, holds to 0.42 s and falls in a straight line to 0 at 0.55 s. Beyond that the
// result would turn negative, so the caller must test the age first.
float FlinchWeight(float age)
{
    if (age < 0.08f) return age / 0.08f;
    if (age <= 0.42f) return 1.0f;
    return (0.55f - age) / 0.13f;
}

// Adds the motion of the pose state to the laid-out hands and the item's swing turn.
void AddMotion(HoldLayout& h, const FirstPersonState& state, float handScale, const Vector3& bob, bool hasShield,
               float& shieldLunge)
{
    const PoseState& ps = state.pose;
    const bool twoHanded = IsTwoHanded(state.holdPose);
    h.right = h.right + bob;
    h.left = h.left + bob;

    float drop = 0.0f;
    float swapPitch = 0.0f;
    EquipSwapCurve(ps.swapClock, drop, swapPitch);
    // The curve's drop is scaled by the hand scale, so a race with larger hands lowers them
    // further.
    h.right.y += drop * handScale;
    if (twoHanded) h.left.y += drop * handScale;

    float carry = 0.0f;
    // A range test over the enum: it covers kTool, kOtherItem, kStaff and kSlash, so reordering
    // HoldPose changes which items bob while walking.
    const bool carried = state.holdPose >= std::uint8_t(HoldPose::kTool) && state.holdPose <= std::uint8_t(HoldPose::kSlash);
    if (ps.swinging == 0 && state.charge <= 0.0f && carried)
        carry = ToolWalkBob(ps.gaitPhase, (1.0f - ps.airBlend) * ps.moveBlend) * 0.5f;
    // Multiplied on the right, so these turns act after the item's own swing. The turns added
    // further down follow the same order.
    h.swing = Mul(h.swing, RotX(swapPitch + carry));

    if (ps.useBlend > 0.001f) {
        const float v = EatHandEnvelope(ps.useAmount) * ps.useBlend;
        const float bite = ps.useFromAge != 0 ? EatHoldEnvelope(ps.useAmount) * 2.5f : EatChewPulse(ps.useAmount);
        const float c = ps.useBlend * bite;
        // Blends the whole position, bob and swing included: at v = 1 the hand is exactly at
        // kEatingHand whatever came before.
        h.right = h.right + (kEatingHand - h.right) * v;
        if (ps.useAltFlag != 0)
            h.swing = Mul(h.swing, RotX(-0.7f * v - 0.15f * c));
        else
            h.right.z -= 0.03f * c;
    }

    if (ps.actionBlend > 0.001f) {
        const float u = UseEnvelope(ps.actionAmount) * ps.actionBlend;
        if (ps.actionStyleKept != 0) {
            const float q = UseTiltCurve(ps.actionAmount) / 7.0f;
            h.right.z += 0.08f * q * u;
            h.right.y -= 0.2f * q * u;
        } else {
            h.right.y += 0.05f * u;
            h.right.z += 0.06f * u;
            h.swing = Mul(h.swing, RotX(0.6f * UseLiftCurve(ps.actionAmount) * u));
        }
    }

    shieldLunge = 0.0f;
    if (ps.swingAgeShown < 0.4f) {
        const float a = ps.swingAgeShown;
        const float g = LungeWeight(a);
        // Handed back to the caller, which moves the shield and the left hand with it. With a
        // shield and a one-handed item the right hand takes no part in the lunge.
        shieldLunge = g;
        if (!hasShield || twoHanded) {
            // The sideways part first goes slightly inward: at a = 0.03, g is 0.5 and x moves by
            // 0.5 * (0.13 - 0.16) = -0.015; from 0.06 s it is +0.1 at full weight.
            h.right = h.right + Vector3{g * (0.26f * std::min(1.0f, a / 0.06f) - 0.16f), 0.06f * g, 0.08f * g};
            h.swing = Mul(h.swing, RotZ(-0.9f * g));
        }
    }

    if (ps.strikeAgeShown < 0.7f) {
        const float a = ps.strikeAgeShown;
        const float s2 = SmoothClamped((a - 0.25f) / 0.1f);
        // Wind-up: full at 0.25 s, then handed over to the thrust s2 until 0.35 s. The right
        // hand's z offset goes from -0.12 to +0.3 in that tenth of a second.
        const float w1 = SmoothClamped(4.0f * a) * (1.0f - s2);
        const float bump = a > 0.42f ? 0.08f * std::sin(kPi * Clamp01((a - 0.42f) / 0.16f)) : 0.0f;
        // Fades every strike term to zero by 0.7 s, the age at which the block is skipped, so the
        // hand does not jump at the end.
        const float r = 1.0f - SmoothClamped((a - 0.5f) / 0.2f);
        h.right.x -= 0.12f * s2 * r;
        h.right.y += (0.05f * w1 - 0.02f * s2) * r;
        h.right.z += (0.3f * s2 - 0.12f * w1 - bump) * r;
        if (twoHanded) {
            h.left.x -= 0.06f * s2 * r;
            h.left.y += 0.04f * w1 * r;
            h.left.z += (0.24f * s2 - 0.1f * w1 - bump) * r;
        }
        // While wind-up gives way to thrust the two weights add up to 1, so the item keeps its
        // turn from 0.25 s to 0.5 s and only then relaxes.
        const float n = (w1 + s2) * r;
        if (state.holdPose == std::uint8_t(HoldPose::kSlash))
            h.swing = Chain({h.swing, RotZ(-0.35f * n), RotX(1.05f * n)});
        else if (state.holdPose == std::uint8_t(HoldPose::kHeavy))
            h.swing = Chain({h.swing, RotZ(-0.2f * n), RotX(1.05f * n)});
        h.swing = Mul(h.swing, RotZ(0.5f * SmoothClamped((a - 0.35f) / 0.15f) * r));
    }

    if (ps.hitAgeShown < 0.55f) {
        const float f = FlinchWeight(ps.hitAgeShown);
        // The flinch lowers both hands and moves them towards each other, in one-handed and
        // two-handed poses alike.
        h.right = h.right + Vector3{-0.06f * f, -0.22f * f, -0.05f * f};
        h.left = h.left + Vector3{0.06f * f, -0.22f * f, -0.05f * f};
    }
}

// The race's part on a bone, or null.
const game::ModelPart* PartOnBone(const game::CreatureSpecies& race, game::BoneId bone, std::size_t& index)
{
    // A negative or out-of-range entry means there is no part to draw; index is then left
    // unwritten.
    const std::int32_t at = race.boneIndex[static_cast<std::size_t>(bone)];
    if (at < 0 || static_cast<std::size_t>(at) >= race.parts.size()) return nullptr;
    index = static_cast<std::size_t>(at);
    return &race.parts[index];
}

// Draws the race's first-person hand model when it has one that differs from the bone's part,
// otherwise the colour variant of that part. The bone's part is looked up first in both cases, so
// a race without it shows no hand.
void DrawHand(ModelAssets& assets, IRenderDevice* device, const game::CreatureSpecies& race, game::BoneId bone,
              std::int32_t variant, const Vector3& position, float handScale, const Matrix4& frame)
{
    std::size_t index = 0;
    const game::ModelPart* part = PartOnBone(race, bone, index);
    if (part == nullptr) return;
    std::uint16_t model = 0;
    Vector3 pivot;
    bool mirrored = false;
    const std::uint16_t ownHand = race.firstPersonHandModel;
    if (ownHand != game::kNoModelId && ownHand != part->model) {
        model = ownHand;
        if (ownHand == race.toolModel) {
            pivot = race.toolPivot;
        } else if (ownHand == race.weaponModel) {
            pivot = race.weaponPivot;
        } else if (const VoxelModel* voxels = assets.library.GetModel(ownHand)) {
            // A model with no pivot of its own turns about the middle of its voxel box.
            pivot = Vector3{float(voxels->sizeX), float(voxels->sizeY), float(voxels->sizeZ)} * 0.5f;
        }
        // The same model serves both hands and is mirrored for the left; a bone part carries its
        // own mirror flag instead.
        mirrored = bone == game::BoneId::kHandL;
    } else {
        model = VariantPartModel(race, index, variant);
        pivot = part->pivot;
        mirrored = part->mirror;
    }
    // The pivot must reach the origin before scale and tilt, or the hand would swing around the
    // model's corner.
    const Matrix4 m = Chain({T(Negated(pivot)), ScaleMatrix4(handScale), RotX(-0.2f), T(position), frame});
    assets.library.Draw(device, model, mirrored, m);
}

HeldModel HeldToDraw(ModelAssets& assets, IRenderDevice* device, const FirstPersonState& state)
{
    // During this time the old model is returned as stored, without sculpting or the resolver.
    if (state.pose.swapClock < kOldItemSeconds) return state.lastHeld;
    HeldModel entry = game::HeldItemModel(assets, state.heldItem);
    if (!assets.heldSculptCuts.empty())
        entry = SculptedModel(assets.sculptCache, assets.library, device, entry, assets.heldSculptCuts);
    // The resolver runs last and so receives the entry with any sculpt cuts already applied.
    return state.resolveHeld ? state.resolveHeld(entry, state.heldItem, state.pose) : entry;
}

}  // namespace

// Yaw 0 and pitch 0 look along +z. Yaw of a quarter turn gives forward (1, 0, 0) and right (0, 0,
// -1); a positive pitch looks down, as forward.y is -sin(pitch).
Matrix4 FirstPersonFrame(const Vector3& eye, float yaw, float pitch)
{
    const float cy = std::cos(yaw);
    const float sy = std::sin(yaw);
    const float cp = std::cos(pitch);
    const float sp = std::sin(pitch);
    Matrix4 f;
    const float rows[16] = {cy, 0.0f, -sy, 0.0f, sy * sp, cp, cy * sp, 0.0f, cp * sy, -sp, cp * cy, 0.0f,
                            eye.x, eye.y, eye.z, 1.0f};
    std::copy(rows, rows + 16, f.m);
    return f;
}

void DrawHeldModel(ModelAssets& assets, IRenderDevice* device, const FirstPersonState& state,
                   const FirstPersonView& view, HandPoint& handPoint)
{
    if (device == nullptr || assets.raceDefinitions.empty()) return;
    const std::size_t raceRow =
        state.race >= 0 && static_cast<std::size_t>(state.race) < assets.raceDefinitions.size() ? std::size_t(state.race) : 0;
    const game::CreatureSpecies& race = assets.raceDefinitions[raceRow];
    const PoseState& ps = state.pose;

    // Block light 0..15 at the eye becomes 0..1; sky light is held at 1, so the hands do not
    // darken under a roof.
    const float blockLight = assets.world != nullptr ? float(assets.world->BlockLightAt(view.eye)) / 15.0f : 0.0f;
    device->SetModelLight(blockLight, 1.0f);

    // A camera of its own over a cleared depth buffer, so nothing of the world covers the hands.
    device->ClearDepth();
    const Vector3 origin = device->DrawingOrigin();
    const Matrix4 frame = FirstPersonFrame(view.eye, view.yaw, view.pitch);
    const Vector3 forward{frame.m[8], frame.m[9], frame.m[10]};
    // The look matrix works relative to the drawing origin, while the frame and the hand matrices
    // keep absolute positions. The origin goes to the device along with the camera.
    const Vector3 e = view.eye - origin;
    const Matrix4 look = LookAtMatrix(e, e + forward, {0.0f, 1.0f, 0.0f});
    const float t = std::tan(view.fovY * 0.5f);
    Matrix4 projection;
    // Only x is divided by the aspect: with t = 0.7 and an aspect of 2, x is scaled by 0.71 and y
    // by 1.43.
    projection.m[0] = 1.0f / (t * view.aspect);
    projection.m[5] = 1.0f / t;
    projection.m[10] = kProjectionDepthScale;
    projection.m[11] = 1.0f;
    projection.m[14] = kProjectionDepthOffset;
    device->SetCameraWithOrigin(Mul(look, projection), view.eye, origin);

    SwingPhase swing;
    swing.swinging = ps.swinging != 0;
    if (swing.swinging) {
        swing.p = Clamp01(ps.swingClock / std::max(state.swingTime, kShortestSwingSeconds));
        swing.w = std::sin(kPi * swing.p);
        swing.e = Smooth(swing.p);
    }
    // One sideways sway per gait cycle but two dips, because of the absolute cosine: phase 0 gives
    // (0, -0.02), a quarter cycle gives (0.012, 0). The slow sine on y goes on while standing.
    const Vector3 bob{0.012f * ps.moveBlend * std::sin(ps.gaitPhase),
                      0.004f * std::sin(1.8f * ps.clock) - 0.02f * ps.moveBlend * std::fabs(std::cos(ps.gaitPhase)),
                      0.0f};

    HoldLayout hold = LayoutFor(state.holdPose, swing, ps, state.charge);
    const float handScale = race.firstPersonHandScale > 0.0f ? race.firstPersonHandScale : race.voxelSize * kHandScaleOfVoxel;
    const bool twoHanded = IsTwoHanded(state.holdPose);
    const bool hasShield = state.shield.model != kNoModel;
    float shieldLunge = 0.0f;
    AddMotion(hold, state, handScale, bob, hasShield, shieldLunge);
    // Must follow AddMotion, which fills shieldLunge.
    const Vector3 shieldOffset{-0.08f * shieldLunge, 0.03f * shieldLunge, 0.1f * shieldLunge};
    // Built from bob alone, so the flinch that moves hold.left does not move a raised shield.
    const Vector3 raisedShield{bob.x - 0.16f, bob.y - 0.09f, 0.44f};

    // A variant belongs to the race it was chosen for; for another row, such as the fallback row
    // 0, variant 0 is used.
    const std::int32_t variant = state.modelSetRace == std::int32_t(raceRow) ? state.modelSet : 0;
    DrawHand(assets, device, race, game::BoneId::kHandR, variant, hold.right, handScale, frame);
    // With a shield and a one-handed item the left hand holds the shield.
    Vector3 leftHand = hold.left;
    if (hasShield && !twoHanded) leftHand = (state.offHandUp != 0 ? raisedShield : hold.left) + shieldOffset;
    DrawHand(assets, device, race, game::BoneId::kHandL, variant, leftHand, handScale, frame);

    const float itemScaleOfRace =
        race.firstPersonItemScale > 0.0f ? race.firstPersonItemScale : race.voxelSize * kItemScaleOfVoxel;
    const HeldModel held = HeldToDraw(assets, device, state);
    if (held.model != kNoModel) {
        const bool plainItem = state.holdPose == std::uint8_t(HoldPose::kOtherItem);
        const float scale = held.scale * (plainItem ? kPlainItemScale : itemScaleOfRace);
        const Vector3 offset = plainItem ? Vector3{-0.07f, 0.09f, 0.08f} : Vector3{0.0f, 0.0f, 0.02f};
        // A bow sits in the left hand while the right one draws.
        const Vector3 hand = state.holdPose == std::uint8_t(HoldPose::kBow) ? hold.left : hold.right;
        // With the grip at the origin first, the base and swing turns pivot about the point where
        // the hand holds the item.
        const Matrix4 m = Chain({T(Negated(held.grip)), ScaleMatrix4(scale), hold.base, hold.swing, T(hand + offset), frame});
        assets.library.Draw(device, held.model, false, m);
        // A model without a tip clears the flag; with nothing to draw, handPoint keeps what the
        // caller passed in.
        handPoint.valid = held.hasTip != 0;
        if (handPoint.valid) handPoint.point = TransformPoint(held.tip, m);
    }

    if (hasShield && !twoHanded) {
        Vector3 position = raisedShield;
        Matrix4 turn = Chain({RotX(-0.15f), RotY(0.22f), RotZ(0.08f)});
        if (state.offHandUp == 0) {
            // Starts from hold.left and not leftHand: the lunge offset is added below for both
            // shield positions and would otherwise count twice.
            position = hold.left + Vector3{0.0f, -0.06f, -0.04f};
            turn = Mul(RotX(-0.5f), RotY(0.35f));
        }
        position = position + shieldOffset;
        turn = Mul(turn, RotY(-0.7f * shieldLunge));
        const Matrix4 m = Chain({T(Negated(state.shield.grip)), ScaleMatrix4(itemScaleOfRace), turn, T(position), frame});
        assets.library.Draw(device, state.shield.model, false, m);
    }

    // Without these two calls later draws would go on using the hands' projection and light.
    device->SetCameraWithOrigin(view.worldViewProjection, view.eye, origin);
    device->SetModelLight(0.0f, 1.0f);
}
