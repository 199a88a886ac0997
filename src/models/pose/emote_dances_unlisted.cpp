// The dances kept in the emote table but not offered in the dance list.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/vector_math.h"
#include "models/pose/emote_blocks.h"
#include "models/pose/emote_routines.h"
#include "models/pose/motion_math.h"

namespace {

// A hand key of "manos": where the hand goes and by which path (0 straight, 1 forward
// first, 2 out first).
struct HandKey {
    Vector3 at;
    // The default lets a key that travels straight be written with its position alone, as {cf}.
    int path = 0;
};

// The clamp keeps a progress slightly outside 0 to 1 from carrying the hand past either end.
Vector3 Between(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp(t, 0.0f, 1.0f); }

// The hand on its way from one key to the next at progress p.
Vector3 FollowPath(const Vector3& from, const HandKey& to, float p, float forwardZ)
{
    const Vector3& key = to.at;
    // Three legs of about a third each: out to forwardZ, across at that depth, then back to the
    // key's own depth. At p = 0.5 the hand is halfway across and still in front of the body.
    if (to.path == 1) {
        if (p < 0.33f)
            return {from.x, from.y, from.z + (forwardZ - from.z) * (p / 0.33f)};
        if (p < 0.67f)
            return Between({from.x, from.y, forwardZ}, {key.x, key.y, forwardZ}, (p - 0.33f) / 0.34f);
        return {key.x, key.y, forwardZ + (key.z - forwardZ) * ((p - 0.67f) / 0.33f)};
    }
    if (to.path == 2) {
        // This path goes round the body's side: out to x = 3 at the middle height, then through
        // the depth change there, then in to the key. A straight line between a front and a back
        // key would pass through the torso.
        const float midY = 0.5f * (from.y + key.y);
        if (p < 0.33f)
            return Between(from, {3.0f, midY, from.z}, p / 0.33f);
        if (p < 0.67f)
            return Between({3.0f, midY, from.z}, {3.0f, midY, key.z}, (p - 0.33f) / 0.34f);
        return Between({3.0f, midY, key.z}, key, (p - 0.67f) / 0.33f);
    }
    return Between(from, key, p);
}

void LunarFoot(PoseState& state, ModelPose& pose, Side side, float b, float still, float e)
{
    const float size = state.emoteRig.size;
    // One step cycle lasts two beats, and the left foot is half a cycle ahead. One foot slides
    // back while the other returns, so a foot is always on the ground.
    const float q = std::fmod(b + (side == Side::kLeft ? 1.0f : 0.0f), 2.0f) / 2.0f;
    float z = 0.0f;
    float lift = 0.0f;
    if (q < 0.5f) {
        z = 1.6f * size - 6.4f * size * q;  // slides back flat
    } else {
        // The slide ends at -1.6 * size and the return starts there; the return ends at 1.6 *
        // size, where the next slide begins. Changing one range without the other would make the
        // foot jump.
        z = -1.6f * size + 3.2f * size * Smoothstep((q - 0.5f) / 0.5f);
        lift = std::sin(kPi * (q - 0.5f) / 0.5f);
    }
    PartTransform& foot = Part(pose, FootSlot(side));
    // Only the slide is faded by still. The lift and tilt go on, so the feet keep stepping on the
    // spot.
    foot.offset.z += z * (1.0f - still) * e;
    foot.offset.y += 0.3f * lift * e;
    FootTilt(state, pose, FootSlot(side), 0.55f * lift, e);
}

}  // namespace

// A sixteen-beat cycle: twelve beats of hand keys, three of hip sways, then a jump that turns the
// character by a quarter.
void EmoteManos(float b, float e, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    const Vector3 cf{-1.0f, rig.chest, rig.headFront + 1.0f};
    const Vector3 sd{-(rig.arm + 2.5f), rig.chest - 0.5f, rig.headFront};
    const Vector3 up{0.45f * rig.headHalf - rig.arm, rig.up - 0.5f, 0.0f};
    // The lower the chest offset, the further forward the low hands go. From 0 upward they stay at
    // rig.front, at -0.75 they are halfway, and at -1.5 or below they reach rig.headFront + 0.5.
    const float low = rig.front + (rig.headFront + 0.5f - rig.front) * Clamp(-rig.chest / 1.5f, 0.0f, 1.0f);
    const Vector3 lw{-(rig.arm + 1.5f), -1.5f, low};
    const Vector3 bk{-1.0f, -1.5f, rig.back};
    const Vector3 cross{-(rig.arm + 2.5f), rig.chest - 1.0f, rig.headFront + 1.5f};
    // Both low keys reach inward past each other, so the left hand is kept 1.2 further forward to
    // stop the arms from meeting.
    const Vector3 lwLeft{lw.x, lw.y, low + 1.2f};
    // The hands take turns. The right changes key on beats 0, 4, 6, 8 and 10, the left on 0, 1, 5,
    // 7, 9 and 11. On beats 2 and 3 both stay at cf while the wrists turn.
    const std::array<HandKey, 12> right{{{cf, 2}, {cf}, {cf}, {cf}, {sd}, {sd}, {up, 1}, {up}, {lw, 1}, {lw}, {bk, 2},
                                         {bk}}};
    const std::array<HandKey, 12> left{{{{2.5f, -0.5f, 0.0f}, 2}, {cf}, {cf}, {cf}, {cf}, {cross}, {cross}, {up, 1},
                                        {up}, {lwLeft, 1}, {lwLeft}, {bk, 2}}};
    const float f = std::fmod(b, 16.0f);
    // Beats 12 to 15 have no keys of their own, so the index stops at 11 and the hands stay at the
    // back.
    const auto k = static_cast<std::size_t>(std::min(std::floor(f), 11.0f));
    // Adding 11 modulo 12 gives the previous key without going below 0 in an unsigned type. For k
    // = 0 it is key 11, where the last cycle left the hands.
    const std::size_t from = (k + 11) % 12;
    // Each move takes the first 0.6 of its beat. From beat 12 on p is fixed at 1; otherwise the
    // last move would replay on every remaining beat.
    const float p = f >= 12.0f ? 1.0f : Smoothstep(Frac(f) / 0.6f);
    const float forwardZ = rig.headFront + 1.5f;
    AddMirrored(pose, kSlotHandR, Side::kRight, FollowPath(right[from].at, right[k], p, forwardZ), e);
    AddMirrored(pose, kSlotHandL, Side::kLeft, FollowPath(left[from].at, left[k], p, forwardZ), e);
    // The right wrist turns over on beat 2 and the left on beat 3. Each turns back just before
    // that hand leaves cf, on beats 4 and 5.
    Part(pose, kSlotHandR).rotation.z -= 0.9f * DanceWindow(b, 16.0f, 2.0f, 4.0f, 0.3f) * e;
    Part(pose, kSlotHandL).rotation.z += 0.9f * DanceWindow(b, 16.0f, 3.0f, 5.0f, 0.3f) * e;

    const float a = DanceWindow(b, 16.0f, 12.0f, 15.0f, 0.3f);
    const float hips = std::sin(2.0f * kPi * (f - 12.0f));
    PartTransform& body = Part(pose, kSlotBody);
    body.offset.x += 1.3f * a * hips * e;
    body.rotation.z -= 0.12f * a * hips * e;
    // One quarter turn for each finished cycle. Reducing by 4 keeps the angle small and loses
    // nothing, since four quarters bring the character back to the start.
    float turns = std::fmod(std::floor(b / 16.0f), 4.0f);
    if (f > 15.0f) {
        Hop(pose, 2.0f * rig.size * std::sin(kPi * (f - 15.0f)) * e);
        // The extra quarter is complete by beat 15.8. When the cycle wraps, the floor above counts
        // it instead, so the heading carries on without a jump.
        turns += Smoothstep((f - 15.0f) / 0.8f);
    }
    state.yawOffset += turns * kPi / 2.0f * e;
    // The bounce gives way to the hip sways, which move the same body part.
    BodyBounce(pose, b, 0.45f * (1.0f - a) * e);
    ClampHandsAboveGround(state, pose);
}

void EmoteLunar(float b, float e, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    // The last beat of every eight is a pose: the feet stop sliding, the body rises by up to 1 and
    // the right hand goes up.
    const float d = DanceWindow(b, 8.0f, 7.0f, 8.0f, 0.25f);
    for (Side side : kBothSides) {
        LunarFoot(state, pose, side, b, d, e);
        // SideSign sits in the depth here, so the arms swing in opposition, 1.2 either side of 1.
        AddMirrored(pose, HandSlot(side), side, {0.0f, 0.5f, 1.0f + SideSign(side) * 1.2f * std::sin(kPi * b)}, e);
    }
    PartTransform& body = Part(pose, kSlotBody);
    body.rotation.x += 0.1f * e;
    body.offset.y += (0.25f * std::fabs(std::sin(kPi * b)) - 0.3f + d) * e;
    Part(pose, kSlotHead).rotation.x += 0.12f * std::sin(2.0f * kPi * b) * e;
    AddMirrored(pose, kSlotHandR, Side::kRight, {(rig.out + 1.5f) * d, (rig.up - 1.5f) * d, 0.0f}, e);
    ClampHandsAboveGround(state, pose);
}

void EmoteDisco(float b, float e, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    BodyBounce(pose, b, 0.6f * e);
    // 0 on even beats, with the arm high and outside, and 1 on odd beats, with it low across the
    // body.
    const float p = 0.5f - 0.5f * std::cos(kPi * b);
    for (Side side : kBothSides) {
        const float from = side == Side::kRight ? 0.0f : 8.0f;
        // Each arm leads for eight beats while the other hand rests on the hip. In the half beat
        // before a change both passes run with crossing weights.
        const float a = DanceWindow(b, 16.0f, from, from + 8.0f, 0.5f) * e;
        if (a <= 0.0f)
            continue;
        // Written as start plus difference times p. At p = 0 x is 3 * rig.size + rig.out and y is
        // rig.up - 0.5; at p = 1 they are -(rig.arm + 1) and -1.5.
        const float x = 3.0f * rig.size + rig.out + (-(rig.arm + 1.0f) - 3.0f * rig.size - rig.out) * p;
        const float y = rig.up - 0.5f + (-1.5f - rig.up + 0.5f) * p;
        AddMirrored(pose, HandSlot(side), side, {x, y, rig.headFront + 0.5f}, a);
        HandOnHip(pose, OtherSide(side), a);
        AddMirrored(pose, FootSlot(side), side, {1.2f * (1.0f - p), 0.0f, 0.0f}, a);
        FootTilt(state, pose, FootSlot(side), 0.3f * (1.0f - p), a);
        const float sign = SideSign(side);
        PartTransform& body = Part(pose, kSlotBody);
        // 1 - 2p runs from 1 to -1, so the body shifts towards the leading arm while it is high
        // and away when it comes down.
        body.offset.x += sign * (1.0f - 2.0f * p) * a;
        body.rotation.z -= sign * 0.1f * (1.0f - 2.0f * p) * a;
        body.rotation.y += sign * 0.15f * a;
        PartTransform& head = Part(pose, kSlotHead);
        // The gaze follows the hand: the pitch is -0.3 with the arm up and 0.15 with it down.
        head.rotation.x += (0.15f * p - 0.3f * (1.0f - p)) * a;
        head.rotation.y += sign * 0.3f * (1.0f - 2.0f * p) * a;
    }
    ClampHandsAboveGround(state, pose);
}

void EmoteMetal(float b, float e, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    // 1 on the beat and 0 halfway to the next. The head pitch swings between 0.5 and -0.2 with it,
    // and the torso and the dip follow more gently.
    const float h = 0.5f + 0.5f * std::cos(2.0f * kPi * Frac(b));
    Part(pose, kSlotHead).rotation.x += (0.7f * h - 0.2f) * e;
    PartTransform& body = Part(pose, kSlotBody);
    body.rotation.x += (0.15f * h + 0.1f) * e;
    body.offset.y -= 0.5f * h * e;
    for (Side side : kBothSides)
        AddMirrored(pose, FootSlot(side), side, {1.2f * rig.size, 0.0f, 0.0f}, e);
    Part(pose, kSlotFootR).offset.y += 0.6f * std::exp(-8.0f * Frac(b)) * e;

    const float raised = DanceWindow(b, 16.0f, 0.0f, 8.0f, 0.6f) * e;
    AddMirrored(pose, kSlotHandR, Side::kRight, {rig.out + 1.5f, rig.up - 1.5f + 1.2f * (1.0f - h), 0.0f}, raised);
    Part(pose, kSlotHandR).rotation.x -= 0.5f * raised;
    HandOnHip(pose, Side::kLeft, raised);

    // The second half of the cycle, the complement of raised. Both share the 0.6 edge, so the
    // right hand passes from one pose to the other with a total weight of e.
    const float front = DanceWindow(b, 16.0f, 8.0f, 16.0f, 0.6f) * e;
    // The sine strums twice a beat. The min keeps the middle of the stroke at 0.5 or lower on
    // characters with a high chest offset.
    AddMirrored(pose, kSlotHandR, Side::kRight,
                {1.5f - rig.arm, std::min(rig.chest, 0.5f) + std::sin(4.0f * kPi * b), rig.headFront}, front);
    AddMirrored(pose, kSlotHandL, Side::kLeft, {1.5f, rig.chest, rig.headFront}, front);
    Part(pose, kSlotHandL).rotation.x -= 0.4f * front;
    Part(pose, kSlotHandL).rotation.z += 0.3f * front;
    ClampHandsAboveGround(state, pose);
}

void EmoteLimpia(float b, float e, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    const float s = std::sin(kPi * b);
    const float c = std::cos(kPi * b);
    // The power flattens the curve: at |c| = 0.5 the depth is still about 0.76 of its full value.
    // The hands stay well clear in front or behind and change over quickly. The fabs is needed
    // because a negative base with a fractional exponent gives NaN.
    const float z = std::pow(std::fabs(c), 0.4f) * (c > 0.0f ? rig.headFront : rig.back);
    // The sweep is widest when c is 0, so the hands are out at the side just as they switch
    // between front and back and do not cut through the body.
    const float sweep = (rig.arm + 3.5f) * s;
    PartTransform& right = Part(pose, kSlotHandR);
    PartTransform& left = Part(pose, kSlotHandL);
    // Both hands swing to the same side, so the offsets are added without mirroring. The opposite
    // 0.6 * rig.arm terms bring the hands closer together.
    right.offset = right.offset + Vector3{sweep - 0.6f * rig.arm, -1.5f, z} * e;
    left.offset = left.offset + Vector3{sweep + 0.6f * rig.arm, -1.5f, z} * e;
    right.rotation.z += 0.3f * s * e;
    left.rotation.z += 0.3f * s * e;
    PartTransform& body = Part(pose, kSlotBody);
    // The hips go against the hands, 1.5 at the widest point.
    body.offset.x -= 1.5f * s * e;
    body.rotation.z += 0.1f * s * e;
    for (Side side : kBothSides)
        Part(pose, FootSlot(side)).offset.y += 0.5f * std::max(0.0f, SideSign(side) * s) * e;
    ClampHandsAboveGround(state, pose);
}

void EmoteVals(float b, float e, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    // A bar has three beats here, and phase runs from 0 to 1 across it. The body rises from -0.6
    // to 0.6 at mid-bar and sinks again.
    const float phase = std::fmod(b, 3.0f) / 3.0f;
    const float f = std::sin(kPi * phase);
    Part(pose, kSlotBody).offset.y += (1.2f * f - 0.6f) * e;
    for (Side side : kBothSides) {
        Part(pose, FootSlot(side)).offset.y += 0.3f * f * e;
        FootTilt(state, pose, FootSlot(side), 0.25f * f, e);
    }
    const float step = std::sin(2.0f * kPi * phase);
    Part(pose, kSlotFootR).offset.z += 1.2f * step * e;
    // The foot is lifted only in the forward half of its step; in the second half of the bar it
    // goes back along the ground.
    Part(pose, kSlotFootR).offset.y += 0.6f * std::max(0.0f, step) * e;
    AddMirrored(pose, kSlotHandR, Side::kRight, {-2.5f, rig.chest, rig.headFront + 1.0f}, e);
    AddMirrored(pose, kSlotHandL, Side::kLeft, {2.5f, 0.75f * rig.face, 2.5f}, e);
    Part(pose, kSlotHandL).rotation.x -= 0.3f * e;
    PartTransform& head = Part(pose, kSlotHead);
    head.rotation.y -= 0.3f * e;
    head.rotation.z += 0.12f * e;
    // One full turn takes twelve beats, a quarter for each three-beat bar. The angle grows with b
    // and is not wrapped, so it has no seam.
    state.yawOffset += b / 12.0f * 2.0f * kPi * e;
    ClampHandsAboveGround(state, pose);
}

void EmoteCosaco(float b, float e, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    // The kick starts and ends at 0 within each beat, so the kicking leg is back in place when the
    // other takes over.
    const float u = std::sin(kPi * Frac(b));
    const Side kicker = EvenBeat(b) ? Side::kRight : Side::kLeft;
    Part(pose, kSlotBody).offset.y += 0.75f * rig.sit * e;
    for (Side side : kBothSides)
        AddMirrored(pose, HandSlot(side), side, {-2.0f, rig.chest, rig.front + 1.0f}, e);
    AddMirrored(pose, FootSlot(kicker), kicker, {0.0f, 1.2f * u, 3.5f * rig.size * u}, e);
    FootTilt(state, pose, FootSlot(kicker), -0.6f * u, e);
    Part(pose, FootSlot(OtherSide(kicker))).offset.z -= 0.5f * e;
    // The hop comes on top of the kick and also lifts the supporting foot, so that leg springs a
    // little with every kick.
    Hop(pose, 0.4f * u * e);
    PartTransform& head = Part(pose, kSlotHead);
    head.rotation.x -= 0.12f * e;
    head.rotation.z += SideSign(kicker) * 0.08f * u * e;
    ClampHandsAboveGround(state, pose);
}

void EmoteGalope(float b, float e, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    Hop(pose, 0.9f * rig.size * std::fabs(std::sin(kPi * b)) * e);
    // The hop lands on whole beats, where c is 1 or -1 and the feet are furthest apart. They pass
    // each other at half beats, at the top of the hop.
    const float c = std::cos(kPi * b);
    for (Side side : kBothSides) {
        PartTransform& foot = Part(pose, FootSlot(side));
        foot.offset.z += SideSign(side) * 1.5f * c * e;
        foot.offset.y += 0.4f * std::max(0.0f, SideSign(side) * c) * e;
    }
    Part(pose, kSlotBody).rotation.x += 0.1f * e;
    Part(pose, kSlotHead).rotation.x += 0.15f * std::sin(2.0f * kPi * b) * e;
    const Vector3 reins{-1.0f, 0.5f, rig.front + 1.0f};
    const float lasso = DanceWindow(b, 16.0f, 8.0f, 16.0f, 0.8f);
    AddMirrored(pose, kSlotHandL, Side::kLeft, reins, e);
    // The right hand's weight is split between the reins and the lasso. The parts add up to e, so
    // it moves from one to the other without overshooting.
    AddMirrored(pose, kSlotHandR, Side::kRight, reins, (1.0f - lasso) * e);
    const float turn = 2.0f * kPi * b;
    // A flat circle of radius 2 above the head, one turn a beat: at b = 0.25 the hand is at x =
    // rig.out and z = 2.
    AddMirrored(pose, kSlotHandR, Side::kRight,
                {rig.out + 2.0f * std::cos(turn), rig.up + 1.0f, 2.0f * std::sin(turn)}, lasso * e);
    ClampHandsAboveGround(state, pose);
}

void EmoteOla(float b, float e, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    for (Side side : kBothSides) {
        // The left arm trails the right by 1.6 radians, about one beat of this four-beat wave, so
        // the wave seems to run through the body from right to left.
        const float phase = kPi * b / 2.0f - (side == Side::kLeft ? 1.6f : 0.0f);
        AddMirrored(pose, HandSlot(side), side, {ArmSpan(rig), 2.5f * std::sin(phase) + 2.5f * rig.size, 0.0f}, e);
        // The cosine is the slope of the height curve, so a hand tilts most while passing the
        // middle and is level at the top and bottom.
        Part(pose, HandSlot(side)).rotation.z += 0.5f * std::cos(phase) * e;
    }
    // The lag of 0.8 is half the left arm's, which places the body midway between the arms in the
    // wave.
    const float s = std::sin(kPi * b / 2.0f - 0.8f);
    PartTransform& body = Part(pose, kSlotBody);
    body.offset.x -= 0.8f * s * e;
    body.offset.y -= 0.2f * std::fabs(s) * e;
    body.rotation.z += 0.08f * s * e;
    Part(pose, kSlotHead).rotation.z += 0.18f * s * e;
    for (Side side : kBothSides)
        Part(pose, FootSlot(side)).offset.y += 0.5f * std::max(0.0f, -SideSign(side) * s) * e;
    ClampHandsAboveGround(state, pose);
}

void EmoteSacacorchos(float b, float e, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    const float twist = std::sin(kPi * b);
    // A slow crouch over sixteen beats: upright at 0, deepest at 8 and upright again at 16, while
    // the twist keeps its own two-beat rhythm.
    const float d = 0.5f - 0.5f * std::cos(2.0f * kPi * b / 16.0f);
    PartTransform& body = Part(pose, kSlotBody);
    body.rotation.y += 0.45f * twist * e;
    body.offset.y += 0.7f * rig.sit * d * e;
    body.rotation.x += 0.15f * d * e;
    for (Side side : kBothSides) {
        // The feet turn against the body, which gives the twist at the waist. The hands below
        // likewise shift together against it, so they are not mirrored.
        Part(pose, FootSlot(side)).rotation.y -= 0.6f * twist * e;
        AddMirrored(pose, FootSlot(side), side, {d, 0.0f, 0.0f}, e);
        PartTransform& hand = Part(pose, HandSlot(side));
        hand.offset = hand.offset + Vector3{-1.5f * twist, rig.chest - 1.0f, rig.front + 0.5f} * e;
    }
    PartTransform& head = Part(pose, kSlotHead);
    head.rotation.x -= 0.1f * d * e;
    head.rotation.y -= 0.3f * twist * e;
    ClampHandsAboveGround(state, pose);
}

void EmoteMarioneta(float b, float e, PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    // One string is pulled every two beats: right hand at 0, left hand at 2, right foot at 4, left
    // foot at 6, head at 8. A pull is over after two beats, so they do not overlap.
    const float c = std::fmod(b, 10.0f);
    for (Side side : kBothSides) {
        const float p = StringPull(c - (side == Side::kRight ? 0.0f : 2.0f));
        // The rebound of a pull goes below 0. The height keeps it, so the hand bobs, but the
        // outward part drops it so that the hand does not swing into the body.
        const float q = std::max(p, 0.0f);
        AddMirrored(pose, HandSlot(side), side, {q * (rig.out + 1.0f) + 1.0f, 0.9f * rig.face * p, 1.0f}, e);
        PartTransform& hand = Part(pose, HandSlot(side));
        hand.rotation.x += 0.4f * e;
        hand.rotation.z -= SideSign(side) * 0.3f * p * e;
        // The negative rebound is cut off here because it would push the foot into the ground.
        const float foot = std::max(StringPull(c - (side == Side::kRight ? 4.0f : 6.0f)), 0.0f);
        Part(pose, FootSlot(side)).offset.y += 2.5f * rig.size * foot * e;
        Part(pose, FootSlot(side)).offset.z += 1.5f * foot * e;
        Part(pose, FootSlot(side)).rotation.x += 0.4f * foot * e;
    }
    const float sway = std::sin(kPi * b / 2.0f);
    PartTransform& head = Part(pose, kSlotHead);
    // The head hangs forward by 0.3, and the pull at beat 8 jerks it up against that.
    head.rotation.x += (0.3f - 0.55f * StringPull(c - 8.0f)) * e;
    head.rotation.z += 0.15f * sway * e;
    PartTransform& body = Part(pose, kSlotBody);
    body.rotation.x += 0.12f * e;
    body.rotation.z += 0.06f * sway * e;
    body.offset.y -= 0.4f * e;
    ClampHandsAboveGround(state, pose);
}
