// The dances: they loop by themselves, their beats grow without bound and e is the weight.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/vector_math.h"
#include "models/pose/emote_blocks.h"
#include "models/pose/emote_routines.h"
#include "models/pose/motion_math.h"

namespace {

// Fiesta's three figures, each at its own weight.
void FiestaHandsUp(const game::RigProportions& rig, float b, float e, ModelPose& pose)
{
    // The sway takes four beats: 1.5 to one side at b = 1, back through 0 at b = 2, and 1.5 to the
    // other side at b = 3.
    const float sway = 1.5f * std::sin(kPi * b / 2.0f);
    for (Side side : kBothSides) {
        AddMirrored(pose, HandSlot(side), side, {rig.out + 1.5f, rig.up - 1.0f, 0.5f}, e);
        // The sway is added straight to x instead of through AddMirrored. Mirroring would make the
        // raised arms open and close; this way both lean to the same side.
        Part(pose, HandSlot(side)).offset.x += sway * e;
        Part(pose, HandSlot(side)).rotation.x -= 0.4f * e;
        // The sign of the sine picks the foot, so one is always down: at b = 0.5 the right foot is
        // 0.5 up, at b = 1.5 the left.
        Part(pose, FootSlot(side)).offset.y += 0.5f * std::max(0.0f, SideSign(side) * std::sin(kPi * b)) * e;
    }
}

void FiestaSideSteps(const game::RigProportions& rig, float b, float e, ModelPose& pose)
{
    // Positive for two beats and negative for the next two, so the right foot steps during beats 0
    // to 2 and the left during 2 to 4. The body leans towards the stepping foot with the same
    // value.
    const float half = std::sin(kPi * b / 2.0f);
    const float pump = std::fabs(std::sin(kPi * b));
    for (Side side : kBothSides) {
        const float lift = std::max(0.0f, SideSign(side) * half);
        AddMirrored(pose, FootSlot(side), side, {1.4f * lift, lift, 0.0f}, e);
        // The hands pump in opposition. On a whole beat the right is at 2 and the left at 5; half
        // a beat later they have swapped.
        const float y = side == Side::kRight ? 2.0f + 3.0f * pump : 2.0f + 3.0f * (1.0f - pump);
        AddMirrored(pose, HandSlot(side), side, {-0.5f, y, rig.headFront}, e);
    }
    Part(pose, kSlotBody).offset.x += 0.8f * half * e;
}

void FiestaSpin(PoseState& state, float b, float e, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    // Two full turns per eight-beat block, eased at both ends. At full weight the block ends on a
    // whole number of turns, so the fall back to 0 when fmod wraps cannot be seen.
    state.yawOffset += 4.0f * kPi * Smoothstep(std::fmod(b, 8.0f) / 8.0f) * e;
    for (Side side : kBothSides)
        AddMirrored(pose, HandSlot(side), side, {ArmSpan(rig), 3.0f * rig.size, 1.5f}, e);
}

void FiestaFigure(int figure, PoseState& state, float b, float e, ModelPose& pose)
{
    // Outside the one-beat crossfade one of the two figures has weight 0, and this skips its work.
    if (e <= 0.0f)
        return;
    switch (figure) {
    case 0: FiestaHandsUp(state.emoteRig, b, e, pose); break;
    case 1: FiestaSideSteps(state.emoteRig, b, e, pose); break;
    default: FiestaSpin(state, b, e, pose); break;
    }
}

}  // namespace

// Each figure lasts eight beats, so the whole dance repeats after 24. The bounce runs under all of
// them at full weight, which keeps the rhythm steady while the figures change.
void EmoteFiesta(float b, float e, PoseState& state, ModelPose& pose)
{
    BodyBounce(pose, b, e);
    const auto block = static_cast<long long>(std::floor(b / 8.0f));
    // The remainder of a negative block would be negative in C++. Adding 3 and reducing again
    // keeps the figure in 0 to 2: block -1 gives 2.
    const int figure = static_cast<int>(((block % 3) + 3) % 3);
    // The first block has no figure before it and starts at full weight. Later blocks blend in
    // over their first beat: at b = 8.5 both figures have half of e. From the second beat on, this
    // relies on Smoothstep staying at 1 for larger inputs.
    const float in = b >= 8.0f ? Smoothstep(std::fmod(b, 8.0f)) : 1.0f;
    FiestaFigure(figure, state, b, in * e, pose);
    // Adding 2 modulo 3 steps back one figure, so figure 0 fades out figure 2. The two weights add
    // up to e, which keeps the arms from sagging or overshooting during the change.
    FiestaFigure((figure + 2) % 3, state, b, (1.0f - in) * e, pose);
    // The clamp comes last in each dance because it has to see the final pose; an offset added
    // after it could put a hand back into the floor.
    ClampHandsAboveGround(state, pose);
}

void EmoteRobot(float b, float e, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    // The share of a beat spent moving. The short move followed by a long hold is what makes the
    // motion look mechanical.
    constexpr float kSpan = 0.18f;
    const Vector3 C{0.0f, rig.chest, rig.headFront + 0.5f};
    const Vector3 R{rig.out + 1.0f, rig.face, 1.0f};
    const Vector3 D{0.6f * rig.out, -0.5f, 0.0f};
    const Vector3 O{ArmSpan(rig), 2.5f * rig.size, 0.0f};
    const Vector3 Z{0.0f, 0.0f, 0.0f};
    const std::array<Vector3, 8> right{C, C, R, R, D, D, O, O};
    // The left hand repeats the right hand's poses one beat late. It holds D for one beat instead
    // of two, so both hands arrive at O together on the seventh key.
    const std::array<Vector3, 8> left{Z, C, C, R, R, D, O, O};
    // (head yaw, body yaw, head pitch).
    const std::array<Vector3, 8> turns{Z, Z, Vector3{0.7f, 0.0f, 0.0f}, Z, Vector3{-0.7f, -0.35f, 0.0f},
                                       Vector3{0.0f, 0.0f, 0.35f}, Z, Vector3{0.5f, 0.5f, 0.0f}};
    AddMirrored(pose, kSlotHandR, Side::kRight, KeyCycle8(right, b, kSpan), e);
    AddMirrored(pose, kSlotHandL, Side::kLeft, KeyCycle8(left, b, kSpan), e);
    const Vector3 turn = KeyCycle8(turns, b, kSpan);
    PartTransform& head = Part(pose, kSlotHead);
    PartTransform& body = Part(pose, kSlotBody);
    head.rotation.y += turn.x * e;
    body.rotation.y += turn.y * e;
    head.rotation.x += turn.z * e;

    // The time since the move ended, negative while the parts are still travelling. The rattle
    // therefore starts only once a pose is reached.
    const float k = Frac(b) - kSpan;
    if (k > 0.0f) {
        // The sine is 0 at k = 0, so the rattle starts without a jump. By the end of the beat k is
        // 0.82 and the decay has brought it under a thousandth of its size.
        const float shake = 0.3f * std::exp(-10.0f * k) * std::sin(70.0f * k);
        body.offset.x += shake * e;
        head.rotation.z += 0.2f * shake * e;
    }
    body.offset.y -= 0.3f * e;
    const float kb = Frac(b);
    // The foot is up by 0.18 of the beat, just as the arms arrive, stays at 0.7 until 0.4 and is
    // down again at 0.6. The 0.18 repeats kSpan, so change the two together.
    const float lift = 0.7f * Smoothstep(kb / 0.18f) * Smoothstep((0.6f - kb) / 0.2f);
    Part(pose, EvenBeat(b) ? kSlotFootR : kSlotFootL).offset.y += lift * e;
    ClampHandsAboveGround(state, pose);
}

// An eight-beat cycle: hands tucked for beats 0 to 2, wings for 2 to 6, arms sweeping for 6 to 8.
// Neighbouring windows share the same edge, so one section fades in exactly while the previous one
// fades out.
void EmoteGallina(float b, float e, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    constexpr float kEdge = 0.35f;
    const float tuck = DanceWindow(b, 8.0f, 0.0f, 2.0f, kEdge) * e;
    const float wings = DanceWindow(b, 8.0f, 2.0f, 6.0f, kEdge) * e;
    // This and crouch split the wing section into a flapping half and a crouching half. They stay
    // free of e because they are multiplied later by factors that already carry it.
    const float d = DanceWindow(b, 8.0f, 2.0f, 4.0f, kEdge);
    const float crouch = DanceWindow(b, 8.0f, 4.0f, 6.0f, kEdge);
    const float sweep = DanceWindow(b, 8.0f, 6.0f, 8.0f, kEdge) * e;
    // Two flaps a beat. Cutting off the negative half leaves a rest after each flap: at b = 0.125
    // the wings are fully out, from 0.25 to 0.5 they stay in.
    const float flap = std::max(0.0f, std::sin(4.0f * kPi * b));

    for (Side side : kBothSides) {
        const std::size_t hand = HandSlot(side);
        // Hands tucked at the chest, the elbows flapping.
        AddMirrored(pose, hand, side, {-1.0f, rig.chest, rig.front}, tuck);
        Part(pose, hand).rotation.x += -SideSign(side) * 0.6f * flap * tuck;
        // Wings at chest height.
        AddMirrored(pose, hand, side, {2.0f * flap * d + 0.3f, rig.chest, 0.0f}, wings);
        Part(pose, hand).rotation.z -= SideSign(side) * 0.7f * flap * d * wings;
        // Arms sweep out and up.
        const float reach = 1.6f + 2.0f * Smoothstep((std::fmod(b, 8.0f) - 6.0f) / 2.0f);
        // The reach grows from 1.6 at beat 6 to 3.6 at beat 8. It drops back when the cycle wraps,
        // but by then sweep has faded to 0.
        HandArc(pose, side, sweep, reach - rig.arm, rig.chest, 0.0f, e);
    }

    const float c = crouch * e;
    PartTransform& body = Part(pose, kSlotBody);
    body.offset.y += 0.45f * rig.sit * c;
    body.rotation.x += 0.22f * c;
    body.offset.x += 0.9f * std::sin(4.0f * kPi * b) * c;
    body.rotation.z += 0.15f * std::sin(4.0f * kPi * b) * c;
    for (Side side : kBothSides)
        AddMirrored(pose, FootSlot(side), side, {1.0f, 0.0f, 0.0f}, c);

    // The complement of the crouch: marching feet, head thrust and bounce fade out as the crouch
    // fades in, so the two sets of foot and body moves do not pile up.
    const float outside = (1.0f - crouch) * e;
    // One peck a beat. The phase of 1 puts its peak about 0.09 of a beat after the whole beat.
    const float peck = 0.25f * std::max(0.0f, std::sin(2.0f * kPi * b + 1.0f));
    PartTransform& head = Part(pose, kSlotHead);
    head.rotation.x += peck * e;
    head.offset.z += peck * outside;
    for (Side side : kBothSides) {
        const float lift = 0.7f * std::max(0.0f, SideSign(side) * std::sin(kPi * b));
        Part(pose, FootSlot(side)).offset.y += lift * outside;
        // The turn is scaled by the lift, so a foot on the ground stays straight and a raised one
        // turns by at most 0.28.
        Part(pose, FootSlot(side)).rotation.y -= SideSign(side) * 0.4f * lift * outside;
    }
    body.offset.y -= 0.4f * std::fabs(std::sin(kPi * b)) * outside;
    ClampHandsAboveGround(state, pose);
}

void EmotePumpum(float b, float e, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    BodyBounce(pose, b, 1.1f * e);
    const float sway = 1.6f * rig.size * std::sin(kPi * b / 2.0f);
    PartTransform& body = Part(pose, kSlotBody);
    body.offset.x += 0.8f * sway * e;
    const bool even = EvenBeat(b);
    for (Side side : kBothSides) {
        // Both feet get the same unmirrored sway and the body only 0.8 of it, so the hips trail
        // slightly behind the steps.
        Part(pose, FootSlot(side)).offset.x += sway * e;
        // SideSign inside the height makes the fists alternate: at b = 0.25 the right is 1.5 above
        // the middle height and the left 1.5 below it.
        AddMirrored(pose, HandSlot(side), side,
                    {-1.5f, rig.chest - 1.5f + SideSign(side) * 1.5f * std::sin(2.0f * kPi * b), rig.front}, e);
        Part(pose, HandSlot(side)).rotation.x -= 0.4f * e;
    }
    // The lift is 0 on every whole beat, which is when the foot changes, so the change causes no
    // jump. The body roll below flips its sign at the same moment for the same reason.
    Part(pose, even ? kSlotFootR : kSlotFootL).offset.y += std::fabs(std::sin(kPi * b)) * e;
    body.rotation.y += 0.12f * std::sin(2.0f * kPi * b) * e;
    body.rotation.z += (even ? 0.08f : -0.08f) * std::fabs(std::sin(kPi * b)) * e;
    ClampHandsAboveGround(state, pose);
}

void EmoteCangrejo(float b, float e, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    PartTransform& body = Part(pose, kSlotBody);
    body.offset.y += 0.45f * rig.sit * e;
    body.rotation.x += 0.08f * e;
    body.offset.x += 2.5f * rig.size * std::sin(kPi * b / 4.0f) * e;
    for (Side side : kBothSides) {
        // The right foot runs half a beat ahead of the left, which moves in step with the body. At
        // b = 0 the right has already travelled about 0.96 rig.size while the left is at 0, so the
        // stance widens and narrows along the way.
        const float lead = side == Side::kRight ? 0.5f : 0.0f;
        PartTransform& foot = Part(pose, FootSlot(side));
        foot.offset.x += (SideSign(side) * 1.5f * rig.size + 2.5f * rig.size * std::sin(kPi * (b + lead) / 4.0f)) * e;
        // The feet scuttle once each per beat, the right in the first half and the left in the
        // second.
        foot.offset.y += 0.8f * std::max(0.0f, SideSign(side) * std::sin(2.0f * kPi * b)) * e;
        AddMirrored(pose, HandSlot(side), side, {rig.out + 2.0f, 0.85f * rig.face, 1.0f}, e);
        PartTransform& claw = Part(pose, HandSlot(side));
        claw.rotation.x -= 0.3f * e;
        claw.rotation.z -= SideSign(side) * 0.6f * std::max(0.0f, std::sin(4.0f * kPi * b)) * e;
    }
    Part(pose, kSlotHead).rotation.z -= 0.15f * std::sin(kPi * b / 4.0f) * e;
    ClampHandsAboveGround(state, pose);
}

void EmoteDab(float b, float e, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    for (Side side : kBothSides) {
        const float from = side == Side::kRight ? 0.0f : 2.0f;
        // Right for two beats, then left for two. Within the 0.2 beat edges both passes run, and
        // their weights cross as one side hands over to the other.
        const float d = DanceWindow(b, 4.0f, from, from + 2.0f, 0.2f) * e;
        if (d <= 0.0f)
            continue;
        const Side other = OtherSide(side);
        AddMirrored(pose, HandSlot(side), side, {4.0f * rig.size + rig.out, rig.face + 1.0f, 1.0f}, d);
        // A negative dx is inward, so this arm folds across in front of the face while the other
        // stretches out.
        HandArc(pose, other, d, -(rig.arm + 1.0f), rig.face - 0.5f, rig.headFront + 1.5f, e);
        Part(pose, HandSlot(other)).rotation.z += (other == Side::kLeft ? 0.5f : -0.5f) * d;
        PartTransform& head = Part(pose, kSlotHead);
        head.rotation.x += 0.35f * d;
        head.rotation.y += SideSign(side) * 0.3f * d;
        PartTransform& body = Part(pose, kSlotBody);
        body.rotation.z -= SideSign(side) * 0.12f * d;
        body.offset.x += SideSign(side) * 0.5f * d;
    }
    // The dip is deepest right on the beat and has decayed to almost nothing before the next,
    // which gives each beat a hard accent.
    Part(pose, kSlotBody).offset.y -= 0.5f * std::exp(-6.0f * Frac(b)) * e;
    ClampHandsAboveGround(state, pose);
}

void EmoteConga(float b, float e, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    const float c = std::fmod(b, 4.0f);
    const bool firstHalf = std::fmod(b, 8.0f) < 4.0f;
    PartTransform& body = Part(pose, kSlotBody);
    if (c < 3.0f) {
        const float step = std::sin(kPi * Frac(b));
        // c restarts every four beats, so the steps run right, left, right in each bar. Only the
        // kick on the fourth beat changes side from bar to bar.
        PartTransform& foot = Part(pose, EvenBeat(c) ? kSlotFootR : kSlotFootL);
        foot.offset.y += 0.9f * step * e;
        foot.offset.z += 0.5f * step * e;
    } else {
        // The kick is 0 at both ends of its beat, as each step is, so switching between the two
        // branches leaves no jump.
        const float h = std::sin(kPi * (c - 3.0f));
        const Side side = firstHalf ? Side::kRight : Side::kLeft;
        AddMirrored(pose, FootSlot(side), side, {2.5f * rig.size * h, 1.8f * h, h}, e);
        Part(pose, FootSlot(side)).rotation.z -= SideSign(side) * 0.4f * h * e;
        body.rotation.z -= SideSign(side) * 0.12f * h * e;
        Part(pose, kSlotHead).rotation.x += 0.15f * h * e;
    }
    for (Side side : kBothSides)
        AddMirrored(pose, HandSlot(side), side, {-1.5f, 3.5f, 4.0f * rig.size + rig.front}, e);
    body.rotation.x += 0.08f * e;
    body.offset.x += 0.8f * std::sin(kPi * b) * e;
    body.rotation.z += 0.1f * std::sin(kPi * b) * e;
    body.offset.y -= 0.3f * std::sin(kPi * Frac(b)) * e;
    ClampHandsAboveGround(state, pose);
}

void EmotePalmas(float b, float e, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    BodyBounce(pose, b, 0.7f * e);
    const float open = rig.out + 2.5f;
    // The blend factor is 1 on the beat, giving x = 1.6 - rig.arm with the hands together, and 0
    // half a beat later, giving x = open. The clap thus lands on every beat.
    const float x = open + (0.5f + 0.5f * std::cos(2.0f * kPi * Frac(b))) * (1.6f - rig.arm - open);
    for (Side side : kBothSides) {
        AddMirrored(pose, HandSlot(side), side, {x, rig.up, 0.5f}, e);
        const float step = std::max(0.0f, SideSign(side) * std::sin(kPi * b / 2.0f));
        // The foot is lifted only on the way out and back. At b = 0.5 it is about 0.57 up; at b =
        // 1 it is a full step out and flat on the ground.
        AddMirrored(pose, FootSlot(side), side, {step, 0.8f * step * std::fabs(std::sin(kPi * b)), 0.0f}, e);
    }
    Part(pose, kSlotHead).rotation.x -= 0.15f * e;
    ClampHandsAboveGround(state, pose);
}

void EmoteEspantapajaros(float b, float e, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    for (Side side : kBothSides) {
        AddMirrored(pose, HandSlot(side), side, {ArmSpan(rig), 2.5f * rig.size, 0.0f}, e);
        Part(pose, HandSlot(side)).rotation.x += 0.7f * e;
    }
    PartTransform& head = Part(pose, kSlotHead);
    head.rotation.x += 0.15f * e;
    head.rotation.z += 0.35f * std::sin(kPi * b / 2.0f) * e;
    // The hop already carries e, so it goes to Hop without a further weight. It touches down on
    // each whole beat.
    const float hop = 0.7f * std::fabs(std::sin(kPi * b)) * e;
    Hop(pose, hop);
    for (Side side : kBothSides) {
        const float from = side == Side::kRight ? 0.0f : 2.0f;
        const float raised = DanceWindow(b, 4.0f, from, from + 2.0f, 0.4f) * e;
        AddMirrored(pose, FootSlot(side), side, {-0.5f, 1.5f, 0.5f}, raised);
        FootTilt(state, pose, FootSlot(side), 0.5f, raised);
        Part(pose, kSlotBody).rotation.z += SideSign(side) * 0.12f * raised;
    }
    ClampHandsAboveGround(state, pose);
}

void EmoteEstrella(float b, float e, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    // 0 on even beats with the limbs closed, 1 on odd beats with them open.
    const float d = 0.5f - 0.5f * std::cos(kPi * b);
    Hop(pose, 1.8f * rig.size * std::sin(kPi * Frac(b)) * e);
    for (Side side : kBothSides) {
        AddMirrored(pose, FootSlot(side), side, {2.2f * rig.size * d, 0.0f, 0.0f}, e);
        // The sine term swings the hands round the side instead of straight up. At d = 0 x is 0,
        // at d = 0.5 it adds the full arm span, and at d = 1 only rig.out + 1.5 remains, with y at
        // rig.up.
        const float x = std::sin(kPi * d) * ArmSpan(rig) + (rig.out + 1.5f) * d;
        AddMirrored(pose, HandSlot(side), side, {x, (rig.up + 0.5f) * d - 0.5f, 0.5f}, e);
        Part(pose, HandSlot(side)).rotation.z -= SideSign(side) * 0.4f * d * e;
    }
    Part(pose, kSlotHead).rotation.x -= 0.1f * d * e;
    ClampHandsAboveGround(state, pose);
}

void EmoteZapateado(float b, float e, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    for (Side side : kBothSides)
        AddMirrored(pose, HandSlot(side), side, {-1.5f, 0.0f, rig.back}, e);
    PartTransform& body = Part(pose, kSlotBody);
    body.rotation.x -= 0.08f * e;
    // The fourth beat of each bar, when the right foot goes forward. It also fades out the stomps,
    // so both moves do not pull on the same foot.
    const float v = DanceWindow(b, 4.0f, 3.0f, 4.0f, 0.2f);
    const float stomp = std::sin(kPi * Frac(2.0f * b)) * (1.0f - v);
    // Doubling the beat alternates the feet every half beat: right in the first half, left in the
    // second.
    const std::size_t foot = EvenBeat(2.0f * b) ? kSlotFootR : kSlotFootL;
    Part(pose, foot).offset.y += 1.1f * stomp * e;
    FootTilt(state, pose, foot, -0.3f * stomp, e);
    Part(pose, kSlotFootR).offset.z += 2.0f * v * e;
    FootTilt(state, pose, kSlotFootR, -0.5f * v, e);
    body.offset.y -= 0.25f * std::exp(-10.0f * Frac(2.0f * b)) * e;
    PartTransform& head = Part(pose, kSlotHead);
    head.rotation.x -= 0.1f * e;
    // The head looks one way for two bars and the other way for the next two. The 0.8 keeps the
    // sine near plus or minus 0.7, well away from 0, where rounding could flip the sign.
    const float side = std::sin(kPi / 2.0f * std::floor(b / 4.0f) + 0.8f) >= 0.0f ? 1.0f : -1.0f;
    head.rotation.y += side * 0.5f * Smoothstep(4.0f * Frac(b / 4.0f)) * e;
    ClampHandsAboveGround(state, pose);
}
