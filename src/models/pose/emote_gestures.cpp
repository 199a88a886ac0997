// The gestures, which ease in and out by an envelope on the beat, and the held poses, which
// ease in once and then hold with a slow idle motion.
#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "models/pose/emote_blocks.h"
#include "models/pose/emote_routines.h"
#include "models/pose/motion_math.h"

namespace {

// From z `front` + 1 toward `headFront` + 1.5 as the chest height goes below 0: a hand laid on
// a chest that sits low must come further forward to clear it.
float ChestFront(const game::RigProportions& rig)
{
    // A chest at 0 or higher gives front + 1. At -0.75 the clamp yields 0.5, half the way, and
    // from -1.5 down it stays at headFront + 1.5, so a very low chest can't push the hand out any
    // further.
    return rig.front + 1.0f + (rig.headFront + 0.5f - rig.front) * Clamp(-rig.chest / 1.5f, 0.0f, 1.0f);
}

}  // namespace

void EmoteSaludo(float b, float w, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    // The envelope's 4.0 equals this row's lengthBeats in the emote table, and the other gestures
    // keep the same match. PlayEmoteLayer stops a gesture's beat at the table length, so a longer
    // envelope here would never finish easing out.
    const float e = EmoteEnvelope(b, 0.6f, 4.0f, 0.8f) * w;
    // Three half waves a beat: one full swing of the hand takes 2/3 of a beat, or a third of a
    // second at 120 BPM. The same d drives the sideways offset and the roll below, so the hand
    // leans with its swing.
    const float d = std::sin(3.0f * kPi * b);
    PartTransform& hand = Part(pose, kSlotHandR);
    hand.offset.y += (rig.face + 1.0f) * e;
    hand.offset.x += (rig.out + 1.5f + d) * e;
    hand.offset.z += 1.5f * e;
    hand.rotation.x -= 0.2f * e;
    hand.rotation.z -= 0.5f * d * e;
    PartTransform& head = Part(pose, kSlotHead);
    head.rotation.y += 0.1f * e;
    head.rotation.z -= 0.12f * e;
    Part(pose, kSlotBody).rotation.z += 0.05f * e;
    ClampHandsAboveGround(state, pose);
}

void EmoteReverencia(float b, float w, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    const float e = EmoteEnvelope(b, 1.5f, 6.0f, 1.5f) * w;
    // Small rigs bow less: size 0.5 gives 0.65 * 0.55, about 0.36 rad, while sizes from about 0.91
    // up get the full 0.65.
    const float bow = 0.65f * std::min(1.0f, 1.1f * rig.size);
    PartTransform& body = Part(pose, kSlotBody);
    body.rotation.x += bow * e;
    // Worked out from the full bow and scaled by e afterwards. With bow 0.65, a reach (front - 2 +
    // handZ) of 4 and bodyY 1, the inner part is 0.605 * 4 + 0.3 - 1 = 1.72 and the drop 2.02. A
    // rig whose inner part is negative still sinks 0.3.
    const float drop = std::max(0.0f, std::sin(bow) * (rig.front - 2.0f + rig.handZ) + 0.3f - rig.bodyY) + 0.3f;
    body.offset.y -= drop * e;
    Part(pose, kSlotHead).rotation.x += 0.2f * rig.size * e;
    HandArc(pose, Side::kRight, e, 1.5f - rig.arm, std::min(rig.chest, 0.5f), ChestFront(rig), w);
    HandArc(pose, Side::kLeft, e, 1.5f, 0.5f, rig.back, w);
    Part(pose, kSlotFootR).offset.z -= 2.0f * e;
    FootTilt(state, pose, kSlotFootR, 0.3f, e);
    ClampHandsAboveGround(state, pose);
}

void EmoteAplaudir(float b, float w, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    const float e = EmoteEnvelope(b, 0.5f, 6.0f, 0.8f) * w;
    // h is 1 when the palms meet, at beats 0, 0.5, 1 and so on, and 0 halfway between. The x
    // target therefore runs from 1.6 - arm when closed to 3.4 - arm when open.
    const float h = 0.5f + 0.5f * std::cos(4.0f * kPi * b);
    for (Side side : kBothSides)
        HandArc(pose, side, e, (1.0f - h) * 1.8f + 1.6f - rig.arm, rig.chest, rig.front + 0.5f, w);
    Part(pose, kSlotHead).rotation.x += 0.1f * h * e;
    // Half the clapping rate: the body dips 0.2 on the whole beat and is back up at the half beat,
    // so it marks every second clap.
    Part(pose, kSlotBody).offset.y -= 0.2f * (0.5f + 0.5f * std::cos(2.0f * kPi * b)) * e;
    ClampHandsAboveGround(state, pose);
}

void EmoteCarcajada(float b, float w, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    const float e = EmoteEnvelope(b, 0.5f, 6.0f, 1.0f) * w;
    const float g = std::sin(6.0f * kPi * b);
    // Stays 0 up to beat 2.5 and reaches 1 at 3.5. Meanwhile the body pitch goes from -0.1,
    // leaning back, to 0.3, leaning forward, and the head follows from -0.35 to 0.1 under the
    // shaking of g.
    const float s = Smoothstep(b - 2.5f);  // doubling over
    PartTransform& body = Part(pose, kSlotBody);
    body.offset.y += (0.25f * g - 0.3f * s) * e;
    body.rotation.x += (0.4f * s - 0.1f) * e;
    Part(pose, kSlotHead).rotation.x += (0.1f * s - 0.35f * (1.0f - s) + 0.08f * g) * e;
    HandArc(pose, Side::kRight, e, 1.0f - rig.arm, -1.0f, rig.front + 0.5f, w);
    // The max drops the negative half of the sine, so the left hand rests at -2 and lifts to -1
    // once in each 2/3 of a beat, like slaps with a pause between them.
    AddMirrored(pose, kSlotHandL, Side::kLeft, {0.5f, std::max(0.0f, std::sin(3.0f * kPi * b)) - 2.0f, 1.0f}, e);
    ClampHandsAboveGround(state, pose);
}

void EmoteEncoger(float b, float w, PoseState& state, ModelPose& pose)
{
    const float e = EmoteEnvelope(b, 0.8f, 4.0f, 1.0f) * w;
    for (Side side : kBothSides) {
        AddMirrored(pose, HandSlot(side), side, {2.5f, 2.5f, 2.0f}, e);
        PartTransform& hand = Part(pose, HandSlot(side));
        hand.rotation.x -= 0.3f * e;
        // AddMirrored takes the side into account, but this writes to the slot directly, so
        // SideSign has to flip the roll or both hands would turn the same way.
        hand.rotation.z -= SideSign(side) * 0.6f * e;
    }
    Part(pose, kSlotBody).offset.y += 0.3f * e;
    PartTransform& head = Part(pose, kSlotHead);
    head.rotation.z += 0.25f * e;
    // The head sinks 0.5 while the body rises 0.3, which closes the gap between them by 0.8 and
    // reads as raised shoulders.
    head.offset.y -= 0.5f * e;
    ClampHandsAboveGround(state, pose);
}

void EmoteSentarse(float b, float w, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    // No envelope here: f reaches 1 at beat 3 and stays, so the character gets up only as the
    // caller lowers w. The beat of a held pose is not capped, which keeps the slow sines below
    // moving.
    const float f = Smoothstep(b / 3.0f);
    PartTransform& body = Part(pose, kSlotBody);
    body.offset.y += (f * rig.sit + 0.1f * f * std::sin(0.8f * b)) * w;
    body.rotation.x -= 0.12f * f * w;
    for (Side side : kBothSides) {
        AddMirrored(pose, FootSlot(side), side, {0.5f * f, 0.0f, 0.75f * rig.front * f}, w);
        FootTilt(state, pose, FootSlot(side), -0.4f * f, w);
        AddMirrored(pose, HandSlot(side), side, {f, -0.6f * f, -1.5f * f}, w);
    }
    // The look around waits until the character sits: its factor is 0 up to beat 3 and 1 from beat
    // 5.
    Part(pose, kSlotHead).rotation.y += 0.4f * std::sin(0.35f * b) * Smoothstep((b - 3.0f) / 2.0f) * w;
    ClampHandsAboveGround(state, pose);
}

void EmoteSenalar(float b, float w, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    const float e = EmoteEnvelope(b, 0.8f, 5.0f, 1.0f) * w;
    // Held at 0 until beat 0.8, when the arm is up, and at full strength from 1.3. The hand then
    // pushes forward during the first half of each beat, by 0.8 at beat 2.25, and rests in the
    // second half.
    const float jab = 0.8f * Smoothstep(2.0f * (b - 0.8f)) * std::max(0.0f, std::sin(2.0f * kPi * b));
    HandArc(pose, Side::kRight, e, -0.5f, 0.75f * rig.face, 3.0f * rig.size + rig.headFront + jab, w);
    Part(pose, kSlotHandR).rotation.x -= 0.6f * e;
    HandArc(pose, Side::kLeft, e, -(rig.arm - 0.4f * rig.headHalf), rig.face + 1.5f, rig.headFront + 0.5f, w);
    Part(pose, kSlotHandL).rotation.x -= 1.2f * e;
    PartTransform& head = Part(pose, kSlotHead);
    head.rotation.x -= 0.15f * e;
    head.rotation.y += 0.1f * e;
    Part(pose, kSlotBody).rotation.x -= 0.05f * e;
    ClampHandsAboveGround(state, pose);
}

void EmoteMuerto(float b, float w, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    const float t = Clamp(b / 1.1f, 0.0f, 1.0f);
    // Quick at first and slowing toward the ground: at beat 0.55 t is 0.5 and fall already 0.75.
    float fall = 1.0f - (1.0f - t) * (1.0f - t);
    // The half sine is 0 at both ends of the range, so the bounce joins without a jump; its peak
    // is 1.06 at beat 1.45.
    if (b > 1.1f && b < 1.8f)
        fall += 0.06f * std::sin(kPi * (b - 1.1f) / 0.7f);  // a bounce on landing
    const float e = fall * w;
    pose.bodyPitch -= 1.52f * e;
    // Complete once fall passes 1/3, so the bounce can't shift it. It already contains w, hence no
    // e in the loop, and all six parts take the same amount to stay together.
    const float lie = Smoothstep(3.0f * fall) * std::max(-rig.back - 2.1f, rig.footBack + 1.5f) * w;
    for (std::size_t slot : {kSlotBody, kSlotHead, kSlotHandR, kSlotHandL, kSlotFootR, kSlotFootL})
        Part(pose, slot).offset.z += lie;
    Part(pose, kSlotHead).rotation.z += 0.55f * e;
    PartTransform& right = Part(pose, kSlotHandR);
    PartTransform& left = Part(pose, kSlotHandL);
    right.offset.x += 2.4f * e;
    left.offset.x -= 2.4f * e;
    right.offset.y -= e;
    left.offset.y -= 1.6f * e;
    right.rotation.x -= 0.5f * e;
    left.rotation.x -= 0.3f * e;
    Part(pose, kSlotFootR).offset.x += e;
    Part(pose, kSlotFootL).offset.x -= 1.4f * e;
    // The twitch scales with w rather than e, since the fall is long over by beat 3. The sine
    // shakes the foot four times a beat while the window is open.
    if (b > 3.0f)
        Part(pose, kSlotFootR).rotation.x +=
            0.4f * EmoteWindow(b - 3.0f, 6.0f, 4.0f, 4.6f, 0.1f) * std::sin(8.0f * kPi * b) * w;
    ClampHandsAboveGround(state, pose);
}

void EmoteVictoria(float b, float w, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    const float e = EmoteEnvelope(b, 0.4f, 6.0f, 1.0f) * w;
    // The crouch before the jump: it deepens to 1 at beat 0.6, where the second branch also starts
    // at 1, and is gone by 0.9, shortly after take-off.
    const float d = b < 0.6f ? std::sin(kPi * b / 1.2f) : Smoothstep((0.9f - b) / 0.3f);
    PartTransform& body = Part(pose, kSlotBody);
    body.offset.y += 0.5f * rig.sit * d * e;
    // One beat in the air, highest at 1.1 with 3 * size. The feet need the same jump as the body,
    // or they would stay on the ground.
    if (b > 0.6f && b < 1.6f) {
        const float jump = 3.0f * rig.size * std::sin(kPi * (b - 0.6f)) * e;
        body.offset.y += jump;
        Part(pose, kSlotFootR).offset.y += jump;
        Part(pose, kSlotFootL).offset.y += jump;
    }
    const float a = Smoothstep((b - 0.4f) / 0.4f);
    // From beat 2 the raised hands dip by 2 in the first half of each beat. The sine starts at 0
    // there, so the pumping sets in smoothly.
    const float r = b > 2.0f ? std::max(0.0f, std::sin(2.0f * kPi * (b - 2.0f))) : 0.0f;
    for (Side side : kBothSides) {
        AddMirrored(pose, HandSlot(side), side, {(rig.out + 1.5f) * a, (rig.up - 2.0f * r) * a, a}, e);
        Part(pose, HandSlot(side)).rotation.x -= 0.5f * a * e;
    }
    Part(pose, kSlotHead).rotation.x -= 0.2f * a * e;
    ClampHandsAboveGround(state, pose);
}
