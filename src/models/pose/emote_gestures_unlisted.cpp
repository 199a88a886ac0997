// The gestures kept in the emote table but not offered in the dance list.
#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "models/pose/emote_blocks.h"
#include "models/pose/emote_routines.h"
#include "models/pose/motion_math.h"

void EmotePensar(float b, float w, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    const float e = EmoteEnvelope(b, 1.0f, 8.0f, 1.0f) * w;
    HandArc(pose, Side::kRight, e, 1.0f - rig.arm, rig.chin - 0.5f, rig.headFront + 0.5f, w);
    Part(pose, kSlotHandR).rotation.x -= 0.8f * e;
    // An x beyond -arm carries the left hand past where the right one stops, folding that forearm
    // across the front. The min keeps it at 1.5 or lower on rigs with a high chest.
    HandArc(pose, Side::kLeft, e, -(rig.arm + 1.5f), std::min(rig.chest, 1.5f), rig.front + 0.5f, w);
    PartTransform& head = Part(pose, kSlotHead);
    head.rotation.x -= 0.12f * e;
    head.rotation.y -= 0.25f * e;
    // The tilt never returns to 0 while e is full: it sways between 0.1 and 0.2, once every four
    // beats.
    head.rotation.z += (0.15f + 0.05f * std::sin(kPi * b / 2.0f)) * e;
    // Starts after beat 1, when the hand is at the chin, and has its full size from 1.5. The foot
    // tilts to -0.35 a quarter into each beat and lies flat for the second half.
    const float tap = -0.35f * std::max(0.0f, std::sin(2.0f * kPi * b)) * Smoothstep(2.0f * (b - 1.0f));
    FootTilt(state, pose, kSlotFootR, tap, e);
    ClampHandsAboveGround(state, pose);
}

void EmoteFacepalm(float b, float w, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    const float e = EmoteEnvelope(b, 0.6f, 6.0f, 1.0f) * w;
    HandArc(pose, Side::kRight, e, 0.5f - rig.arm, rig.face, rig.headFront + 1.5f, w);
    Part(pose, kSlotHandR).rotation.x -= 1.2f * e;
    PartTransform& head = Part(pose, kSlotHead);
    head.rotation.x += 0.25f * e;
    // The head shake begins at beat 1.5, where both its sine and its ramp are 0, so it grows out
    // of the still pose. It reaches 0.2 at beat 2, and one shake to both sides takes two beats.
    head.rotation.y += 0.2f * std::sin(kPi * (b - 1.5f)) * Smoothstep(2.0f * (b - 1.5f)) * e;
    HandOnHip(pose, Side::kLeft, e);
    PartTransform& body = Part(pose, kSlotBody);
    body.rotation.x += 0.08f * e;
    body.offset.y -= 0.3f * e;
    ClampHandsAboveGround(state, pose);
}

void EmoteMilitar(float b, float w, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    const float e = EmoteEnvelope(b, 0.5f, 5.0f, 0.8f) * w;
    for (Side side : kBothSides)
        AddMirrored(pose, FootSlot(side), side, {-0.7f, 0.0f, 0.0f}, e);
    // The limit at 0.5 keeps just the positive half of the sine; past it the value would turn
    // negative and push the body down instead of up.
    if (b < 0.5f)
        Hop(pose, 0.6f * std::sin(2.0f * kPi * b) * e);  // the heels click
    // The face + 2 height and the 0.7 * headHalf keep the hand at the side of the brow, scaled to
    // the head's width instead of in front of the eyes.
    HandArc(pose, Side::kRight, e, 0.7f * rig.headHalf - rig.arm, rig.face + 2.0f, rig.headFront + 0.5f, w);
    PartTransform& hand = Part(pose, kSlotHandR);
    hand.rotation.x -= e;
    hand.rotation.z -= 0.4f * e;
    Part(pose, kSlotHandL).offset.y -= 0.3f * e;
    Part(pose, kSlotBody).rotation.x -= 0.05f * e;
    Part(pose, kSlotHead).rotation.x -= 0.05f * e;
    ClampHandsAboveGround(state, pose);
}

void EmoteBeso(float b, float w, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    const float e = EmoteEnvelope(b, 0.5f, 5.0f, 0.8f) * w;
    // 0 until beat 1.5 and 1 from 2.1, so the hand has a full beat at the mouth after the ease-in.
    const float d = Smoothstep((b - 1.5f) / 0.6f);  // the kiss thrown out
    const Vector3 mouth{0.5f - rig.arm, rig.chin, rig.headFront + 0.5f};
    const Vector3 out{2.0f, rig.face + 2.0f, rig.headFront + 3.0f};
    // The mouth target fades by its last argument while the outward one grows with d * e, so one
    // replaces the other. At beat 1.8 d is 0.5: the arc gets half of w and the throw half of e.
    // Leaving out the 1 - d would add both targets together.
    HandArc(pose, Side::kRight, e, mouth.x, mouth.y, mouth.z, w * (1.0f - d));
    AddMirrored(pose, kSlotHandR, Side::kRight, out, d * e);
    // The pitch opens from -1.2 at the mouth to -0.4 once thrown.
    Part(pose, kSlotHandR).rotation.x += (0.8f * d - 1.2f) * e;
    PartTransform& head = Part(pose, kSlotHead);
    head.rotation.x += (0.1f - 0.2f * d) * e;
    head.rotation.z -= 0.15f * e;
    Part(pose, kSlotBody).rotation.x -= 0.06f * d * e;
    HandOnHip(pose, Side::kLeft, e);
    ClampHandsAboveGround(state, pose);
}

void EmoteFlex(float b, float w, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    const float e = EmoteEnvelope(b, 0.6f, 6.0f, 0.8f) * w;
    // Pulls both fists down by up to 0.8 in the first half of each beat, then lets them rest at
    // the raised height.
    const float pump = 0.8f * std::max(0.0f, std::sin(2.0f * kPi * b));
    for (Side side : kBothSides) {
        AddMirrored(pose, HandSlot(side), side, {rig.out + 2.5f, rig.face - 0.5f - pump, 0.5f}, e);
        Part(pose, HandSlot(side)).rotation.x -= 0.5f * e;
        AddMirrored(pose, FootSlot(side), side, {1.0f, 0.0f, 0.0f}, e);
    }
    // A turn to one side and then the other over four beats. The head goes half as far the
    // opposite way, so it keeps looking closer to the front.
    const float show = std::sin(kPi * b / 2.0f);
    PartTransform& body = Part(pose, kSlotBody);
    body.rotation.x -= 0.08f * e;
    body.rotation.y += 0.3f * show * e;
    PartTransform& head = Part(pose, kSlotHead);
    head.rotation.x -= 0.1f * e;
    head.rotation.y -= 0.15f * show * e;
    ClampHandsAboveGround(state, pose);
}

void EmoteVen(float b, float w, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    const float e = EmoteEnvelope(b, 0.5f, 5.0f, 0.8f) * w;
    // One f drives the lift of 0.5, the pull back of 1 and the curl of 0.9, so the beckoning stays
    // a single motion. It repeats every 2/3 of a beat, half of that at rest.
    const float f = std::max(0.0f, std::sin(3.0f * kPi * b));
    HandArc(pose, Side::kRight, e, -1.0f, std::min(rig.chest, 2.0f) + 0.5f * f, rig.headFront + 1.5f - f, w);
    PartTransform& hand = Part(pose, kSlotHandR);
    hand.rotation.x -= 0.9f * f * e;
    hand.rotation.z -= 0.6f * e;
    Part(pose, kSlotHead).rotation.z += 0.15f * e;
    Part(pose, kSlotBody).rotation.x -= 0.06f * e;
    ClampHandsAboveGround(state, pose);
}

void EmoteNono(float b, float w, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    const float e = EmoteEnvelope(b, 0.5f, 4.0f, 0.8f) * w;
    // Two wags a beat, with the roll following the same value so that the hand tips toward the
    // side it moves to.
    const float wag = std::sin(4.0f * kPi * b);
    AddMirrored(pose, kSlotHandR, Side::kRight, {rig.out + 0.5f + wag, rig.face, 2.5f}, e);
    PartTransform& hand = Part(pose, kSlotHandR);
    hand.rotation.x -= 0.3f * e;
    hand.rotation.z -= 0.35f * wag * e;
    HandOnHip(pose, Side::kLeft, e);
    // A different rate and a phase of 1 keep the head out of step with the hand. The sine starts
    // at 0.84 instead of 0, which doesn't show because e is still easing in.
    Part(pose, kSlotHead).rotation.y += 0.3f * std::sin(3.0f * kPi * b + 1.0f) * e;
    ClampHandsAboveGround(state, pose);
}
