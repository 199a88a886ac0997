/*
 * Supplies the timing curves and pose edits from which emotes are assembled. The curves turn a
 * time or beat into a weight or position, and the pose functions add to the slots scaled by such a
 * weight, so several can be layered. ClampHandsAboveGround reads the resulting body and hand slots
 * and therefore belongs after them.
 */
#include "models/pose/emote_blocks.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "models/pose/motion_math.h"

namespace {

constexpr float kHandClearance = 0.6f;  // above the hand's half height
// Corresponds to a lean of roughly 78 degrees.
constexpr float kFlatBodyCos = 0.2f;

}  // namespace

float Frac(float x) { return x - std::floor(x); }
// Flooring before the cast keeps negative beats right: -0.5 belongs to beat -1, which is odd.
bool EvenBeat(float beat) { return (static_cast<long long>(std::floor(beat)) & 1) == 0; }
float ArmSpan(const game::RigProportions& rig) { return std::max(3.5f * rig.size, rig.out + 2.0f); }

// The feet are lifted separately, whereas the hands already ride on the body's offset, as the
// height sum in ClampHandsAboveGround shows.
void Hop(ModelPose& pose, float height)
{
    pose.slots[kSlotBody].offset.y += height;
    pose.slots[kSlotFootR].offset.y += height;
    pose.slots[kSlotFootL].offset.y += height;
}

float EmoteEnvelope(float t, float attack, float end, float release)
{
    return Smoothstep(t / attack) * Smoothstep((end - t) / release);
}

// The rise ends at from, but the fall ends at to. With from 1, to 3 and edge 0.5, it opens over
// 0.5..1 and closes over 2.5..3. Period and edge must not be zero.
float EmoteWindow(float t, float period, float from, float to, float edge)
{
    const float f = std::fmod(t, period);
    return Smoothstep((f - from) / edge + 1.0f) * Smoothstep((to - f) / edge);
}

// The second window, one period later, lets a rise begin before the wrap: with period 4, from 0
// and edge 0.25, t = 3.875 already gives 0.5.
float DanceWindow(float t, float period, float from, float to, float edge)
{
    const float sum =
        EmoteWindow(t, period, from, to, edge) + EmoteWindow(t, period, from + period, to + period, edge);
    return Clamp(sum, 0.0f, 1.0f);
}

// Moves from the previous key to the current one within the first span of the beat, then holds.
// Beat 0 comes from key 7, and the double modulo maps beat -1 to key 7 as well.
Vector3 KeyCycle8(const std::array<Vector3, 8>& keys, float beat, float span)
{
    const float n = std::floor(beat);
    const auto i = static_cast<std::size_t>(((static_cast<long long>(n) % 8) + 8) % 8);
    const std::size_t j = (i + 7) % 8;
    return keys[j] + (keys[i] - keys[j]) * Smoothstep((beat - n) / span);
}

float StringPull(float x)
{
    if (x < 0.0f || x > 2.0f)
        return 0.0f;
    if (x < 0.15f)
        return Smoothstep(x / 0.15f);
    // A damped swing that starts at 1, where the pull ended, and is faded to 0 over the last 0.3
    // before x = 2.
    return std::exp(-2.2f * (x - 0.15f)) * std::cos(6.0f * (x - 0.15f)) * Smoothstep((2.0f - x) / 0.3f);
}

std::size_t HandSlot(Side side) { return side == Side::kRight ? kSlotHandR : kSlotHandL; }
std::size_t FootSlot(Side side) { return side == Side::kRight ? kSlotFootR : kSlotFootL; }

void AddMirrored(ModelPose& pose, std::size_t slot, Side side, const Vector3& right, float w)
{
    PartTransform& part = pose.slots[slot];
    part.offset = part.offset + Vector3{right.x * SideSign(side), right.y, right.z} * w;
}

void HandArc(ModelPose& pose, Side side, float progress, float dx, float dy, float dz, float w)
{
    // Forward is complete at progress 0.4 while across starts only at 0.25, so the hand reaches
    // out before it travels sideways.
    const float across = Smoothstep((progress - 0.25f) / 0.75f);
    const float forward = Smoothstep(2.5f * progress);
    AddMirrored(pose, HandSlot(side), side, {across * dx, across * dy, forward * dz}, w);
}

void FootTilt(const PoseState& state, ModelPose& pose, std::size_t footSlot, float angle, float w)
{
    const game::RigProportions& rig = state.emoteRig;
    PartTransform& foot = pose.slots[footSlot];
    foot.rotation.x += angle * w;
    // The lift equals how far the lowered toe or heel would sink below the sole's level, and is
    // never negative.
    const float reach = angle > 0.0f ? rig.footFront : -rig.footBack;
    foot.offset.y += std::max(0.0f, reach * std::sin(angle) - (1.0f - std::cos(angle)) * rig.footUp) * w;
}

void BodyBounce(ModelPose& pose, float beat, float amount)
{
    PartTransform& body = pose.slots[kSlotBody];
    PartTransform& head = pose.slots[kSlotHead];
    // One full sway takes four beats, while the body dips by 0.6 on each beat.
    const float sway = std::sin(kPi * beat / 2.0f);
    body.offset.y += (0.6f * std::fabs(std::sin(kPi * beat)) - 0.6f) * amount;
    body.offset.x += 0.7f * sway * amount;
    body.rotation.z += 0.12f * sway * amount;
    head.rotation.x += 0.18f * std::sin(2.0f * kPi * beat) * amount;
    head.offset.x += 0.5f * sway * amount;
}

void HandOnHip(ModelPose& pose, Side side, float w)
{
    AddMirrored(pose, HandSlot(side), side, {0.6f, -1.2f, 0.0f}, w);
    pose.slots[HandSlot(side)].rotation.z += (side == Side::kLeft ? 0.45f : -0.45f) * w;
}

void ClampHandsAboveGround(const PoseState& state, ModelPose& pose)
{
    const game::RigProportions& rig = state.emoteRig;
    const PartTransform& body = pose.slots[kSlotBody];
    const float roll = body.rotation.z;
    const float pitch = body.rotation.x;
    const float c = std::cos(pitch) * std::cos(roll);
    if (c < kFlatBodyCos)
        return;
    const float floor = rig.handHalf + kHandClearance;
    for (Side side : {Side::kRight, Side::kLeft}) {
        PartTransform& hand = pose.slots[HandSlot(side)];
        const float x = side == Side::kRight ? rig.handX + hand.offset.x : hand.offset.x - rig.handX;
        // Hand height after the body's roll and pitch.
        const float h = ((rig.handY + hand.offset.y) * std::cos(roll) + x * std::sin(roll)) * std::cos(pitch) +
                        (body.offset.y + rig.bodyY) - (rig.handZ + hand.offset.z) * std::sin(pitch);
        // Raising the hand by 1 in body space gains only c in height, hence the division: 1 too
        // low at c = 0.5 needs 2. The early return keeps c from getting near zero here.
        if (h < floor)
            hand.offset.y += (floor - h) / c;
    }
}
