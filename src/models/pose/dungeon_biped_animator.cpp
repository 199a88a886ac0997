/*
 * Poses two-legged bosses by layering an attack's motion over a pose that already holds the base
 * movement. A section picked by the species' animation set writes targets into a BipedBossFrame, a
 * stun can override some of them, and the smoothed copies in bossSmooth follow. LayOn then adds
 * those to the parts, Collapse blends toward a heap, and an optional layer has the last word. The
 * helpers in dungeon_biped are shared with the sections. The order of these stages decides which
 * one wins when several touch the same part.
 */
#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "models/definitions/boss_queries.h"
#include "models/pose/boss_animator_steps.h"
#include "models/pose/boss_animators.h"
#include "models/pose/boss_pose_parts.h"
#include "models/pose/dungeon_biped_frame.h"
#include "models/pose/motion_math.h"

namespace dungeon_biped {

// The right hand is blended toward this pose by weight, not shifted by it: at 0 it keeps its base
// motion, at 1 it takes exactly these values.
void RightHand(BipedBossFrame& f, float weight, const Vector3& offset, const Vector3& rotation)
{
    f.t[kHandRWeight] = weight;
    f.t[kHandRX] = offset.x;
    f.t[kHandRY] = offset.y;
    f.t[kHandRZ] = offset.z;
    f.t[kHandRRotX] = rotation.x;
    f.t[kHandRRotY] = rotation.y;
    f.t[kHandRRotZ] = rotation.z;
}

// Unlike the right hand, these are added to the base motion at full strength, so zeros leave the
// hand alone.
void LeftHand(BipedBossFrame& f, const Vector3& offset, float pitch)
{
    f.t[kHandLX] = offset.x;
    f.t[kHandLY] = offset.y;
    f.t[kHandLZ] = offset.z;
    f.t[kHandLPitch] = pitch;
}

void BothHands(BipedBossFrame& f, float weight, const Vector3& rightOffset, const Vector3& rightRotation,
               const Vector3& leftOffset, float leftPitch)
{
    RightHand(f, weight, rightOffset, rightRotation);
    LeftHand(f, leftOffset, leftPitch);
}

// Eases over the first given seconds of the step; seconds must not be zero.
float EaseIn(const BipedBossFrame& f, float seconds) { return Smoothstep(f.T / seconds); }

// The result can be null when the species has no such attack, so test it before use.
const game::BossAttack* SpeciesAttack(const BipedBossFrame& f, std::uint8_t kind)
{
    return game::FindBossAttack(f.species.boss, kind);
}

}  // namespace dungeon_biped

namespace {

using namespace dungeon_biped;
using game::BoneId;

constexpr std::uint8_t kStunned = 6;
constexpr std::uint8_t kDisarm = 45;
constexpr float kBoredSeconds = 3.0f;
// This limit and the next overlap: at a move blend between 0.05 and 0.3 the boss counts as walking
// while its idle clock still runs.
constexpr float kStillWalk = 0.3f;
constexpr float kWalkingBlend = 0.05f;
constexpr float kTurnRate = 8.0f;

// One animation set and the functions that pose it. The section is required; the layer runs last
// and may be null.
struct BossRows {
    game::BossAnimation animation;
    BossSection section;
    BossSection layer;  // null: none
};

// Griknash and every animation set not listed take the general section.
constexpr BossRows kBosses[] = {
    {1, TorvaldSection, nullptr},         {3, VanDerMeerSection, nullptr},   {5, GolemSupervisorSection, nullptr},
    {8, MorkathSection, nullptr},         {9, AkhenSunSection, AkhenSunLayer}, {13, VulcanusSection, nullptr},
    {14, MorriganSection, nullptr},       {17, CarillonSection, nullptr},    {18, KharraSection, nullptr},
    {19, PoseidonSection, nullptr},       {20, ReyEnanoSection, ReyEnanoLayer}, {24, ThorkaelSection, ThorkaelLayer},
    {29, GolemOrigenSection, GolemOrigenLayer}, {30, DemiurgoSection, DemiurgoLayer},
};

// Null is a normal result and means the general section.
const BossRows* RowsFor(game::BossAnimation animation)
{
    for (const BossRows& rows : kBosses)
        if (rows.animation == animation)
            return &rows;
    return nullptr;
}

// Fills the frame's timing and flags, so it has to run before a section reads them.
void Measure(BipedBossFrame& f)
{
    f.attack = f.params.attackId;
    f.step = f.params.attackStep;
    f.T = f.params.attackTime;
    f.D = f.params.attackLength;
    f.R = BossStepProgress(f.params);
    f.c = f.state.clock;
    f.w = f.state.moveBlend;
    f.gait = f.state.gaitPhase;
    // A reference into the persistent state, because the count has to survive from one frame to
    // the next.
    float& idle = f.state.bossSmooth[kIdleClock];
    if (f.attack == 0 && f.w <= kStillWalk && f.state.swinging == 0)
        idle += f.dt;
    else
        idle = 0.0f;
    // Being alert hides boredom without resetting the clock, so a boss that has idled long enough
    // is bored again as soon as the alert ends.
    f.bored = idle > kBoredSeconds && f.params.alert == 0;
    f.walking = f.attack == 0 && f.w > kWalkingBlend;
}

// Stunned, every boss crouches and wobbles whatever its section chose.
void Stun(BipedBossFrame& f)
{
    // Called after the section and before the smoothing: it replaces the section's choice, yet the
    // boss still eases into the crouch.
    if (f.attack != kStunned)
        return;
    f.t[kCrouch] = 1.0f;
    f.t[kHeadPitch] = 0.3f;
    f.t[kBodyRoll] = 0.12f * std::sin(5.0f * f.T);
    f.rate = 6.0f;
}

void LerpSlot(PartTransform& slot, const Vector3& offset, const Vector3& rotation, float q)
{
    // At q = 0 the slot stays as it is and at 1 it is replaced. Angles are blended as plain
    // numbers, without taking the shorter way round.
    slot.offset = slot.offset + (offset - slot.offset) * q;
    slot.rotation = slot.rotation + (rotation - slot.rotation) * q;
}

// Adds the smoothed values to the pose. Fields read straight from the frame, such as bodySpin,
// headNod and bob, skip the smoothing and act at once.
void LayOn(BipedBossFrame& f)
{
    const auto& s = f.state.bossSmooth;
    const float n = f.tremble * (0.6f * std::sin(19.0f * f.c) + std::sin(31.0f * f.c));
    if (PartTransform* body = BonePartSlot(f.species, BoneId::kBody, f.pose)) {
        body->rotation.x += s[kBodyPitch];
        body->rotation.y += s[kBodyYaw] + f.bodySpin;
        body->rotation.z += s[kBodyRoll] + 0.04f * n;
        body->offset.y -= s[kCrouch];
        body->offset.x += 0.4f * n;
    }
    if (PartTransform* head = BonePartSlot(f.species, BoneId::kHead, f.pose)) {
        // Takes back 60 percent of the body's pitch so the head stays more level: a body pitch of
        // 0.5 turns it by -0.3.
        head->rotation.x += s[kHeadPitch] - 0.6f * s[kBodyPitch];
        head->rotation.y += s[kHeadYaw];
        if (f.attack == kStunned)
            head->rotation.z += 0.3f * std::sin(5.0f * f.T + 1.0f);
        head->rotation.x += f.headNod;
    }
    if (PartTransform* hand = BonePartSlot(f.species, BoneId::kHandR, f.pose)) {
        // The weight is limited because LerpSlot would overshoot the target pose outside 0 to 1.
        const float h = Clamp(s[kHandRWeight], 0.0f, 1.0f);
        LerpSlot(*hand, {s[kHandRX], s[kHandRY], s[kHandRZ]}, {s[kHandRRotX], s[kHandRRotY], s[kHandRRotZ]}, h);
    }
    PartTransform* left = BonePartSlot(f.species, BoneId::kHandL, f.pose);
    if (left != nullptr) {
        left->offset = left->offset + Vector3{s[kHandLX], s[kHandLY], s[kHandLZ]};
        left->rotation.x += s[kHandLPitch];
    }
    if (PartTransform* body = BonePartSlot(f.species, BoneId::kBody, f.pose))
        body->offset.y += f.bob;
    // Comes after the blend above, which at full weight would wipe the spin out.
    if (PartTransform* hand = BonePartSlot(f.species, BoneId::kHandR, f.pose))
        hand->rotation.x += f.handSpin;
    // A negative circle switches this off; otherwise it is the angle of the hand on a circle of
    // radius 2.5.
    if (left != nullptr && f.circle >= 0.0f) {
        left->offset.x += 2.5f * std::cos(f.circle);
        left->offset.z += 2.5f * std::sin(f.circle);
    }
    if (PartTransform* foot = BonePartSlot(f.species, BoneId::kFootR, f.pose))
        foot->offset.z += s[kFootRReach];
    if (PartTransform* foot = BonePartSlot(f.species, BoneId::kFootL, f.pose))
        foot->offset.z += s[kFootLReach];
    if (PartTransform* tail = BonePartSlot(f.species, BoneId::kTail, f.pose))
        tail->rotation.y += s[kTailYaw];
}

// Where one bone lies once the collapse is complete.
struct CollapseRow {
    BoneId bone;
    Vector3 offset;
    Vector3 rotation;
};

// The boss falls apart into a heap: its head rolls off as e grows.
void Collapse(BipedBossFrame& f)
{
    const float q = Clamp(f.state.bossSmooth[kCollapse], 0.0f, 1.0f);
    // Skips the work while the boss is standing, including the faint remainder that easing leaves
    // behind.
    if (q <= 0.001f)
        return;
    // While the disarm is in step 0 the head rests at x = 2.0; in step 1 it rolls out to 5.5
    // within 0.8 s. In all other cases it lies there already.
    float e = 1.0f;
    if (f.attack == kDisarm && f.step == 0)
        e = 0.0f;
    else if (f.attack == kDisarm && f.step == 1)
        e = EaseIn(f, 0.8f);
    const CollapseRow rows[] = {
        {BoneId::kBody, {0.0f, -1.5f, 0.5f}, {0.25f, 0.2f, 0.1f}},
        {BoneId::kHead, {2.0f + 3.5f * e, -8.5f, 4.0f}, {-0.6f, 0.4f, -1.2f - 2.4f * e}},
        {BoneId::kHandR, {2.5f, -4.5f, 2.0f}, {0.0f, 0.3f, 1.4f}},
        {BoneId::kHandL, {-2.5f, -4.5f, 1.0f}, {0.0f, -0.3f, -0.8f}},
        {BoneId::kFootR, {0.5f, 0.0f, 0.5f}, {0.0f, 0.7f, 0.3f}},
        {BoneId::kFootL, {-0.5f, 0.0f, -0.5f}, {0.0f, -0.5f, -0.3f}},
    };
    // Runs over the result of LayOn, so at q = 1 the heap fully replaces whatever the attack was
    // doing with these bones.
    for (const CollapseRow& row : rows)
        if (PartTransform* slot = BonePartSlot(f.species, row.bone, f.pose))
            LerpSlot(*slot, row.offset, row.rotation, q);
    // The heap heaves once: the body lifts by up to 1.5 halfway through the step and is back down
    // at its end.
    if (f.attack == kDisarm && f.step == 2)
        if (PartTransform* body = BonePartSlot(f.species, BoneId::kBody, f.pose))
            body->offset.y += 1.5f * std::sin(kPi * f.R) * q;
}

}  // namespace

void AnimateDungeonBiped(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                         ModelPose& pose)
{
    BipedBossFrame f{species, params, state, pose, dt};
    Measure(f);
    const BossRows* rows = RowsFor(species.dungeon);
    if (rows != nullptr)
        rows->section(f);
    else
        GeneralSection(f);
    Stun(f);
    // Everything that should glide must be in f.t by now; later changes to it have no effect on
    // this frame.
    ApproachBossSmooth(state, f.t.data(), kTargetCount, f.rate, dt);
    LayOn(f);
    Collapse(f);
    // Runs after the collapse, so a layer works on the finished pose.
    if (rows != nullptr && rows->layer != nullptr)
        rows->layer(f);
    TurnTowardWorldYaw(params, kTurnRate, dt, state);
}
