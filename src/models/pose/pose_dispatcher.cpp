/*
 * PoseModel builds a model's whole pose for one frame from its species, the current parameters and
 * the state kept between frames. It first advances the shared clocks, gait and blends, then the
 * player layer, the swing and the body and head turning, because the animators read those results.
 * PoseBodyFamily then picks the animator by body style, and reaction overlays, the ridden-head
 * limit and emotes are laid on top in that order. The state carries over from frame to frame,
 * while the pose is reset at the start of each call.
 */
#include "models/pose/pose_dispatcher.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "models/pose/biped_animator.h"
#include "models/pose/boss_animators.h"
#include "models/pose/centipede_animator.h"
#include "models/pose/emote_playback.h"
#include "models/pose/jotunn_animator.h"
#include "models/pose/motion_math.h"
#include "models/pose/plain_poses.h"
#include "models/pose/player_motion.h"
#include "models/pose/quadruped_animator.h"
#include "models/pose/reaction_overlays.h"
#include "models/pose/roc_animator.h"

namespace {

using game::BodyStyle;

// Caps the step after a long frame, so clocks and phases do not leap ahead.
constexpr float kMaxPoseDtSeconds = 0.1f;
constexpr float kMinSwingSeconds = 0.05f;
// Below this horizontal speed a model does not turn toward where it travels.
constexpr float kTurnSpeed = 0.6f;
constexpr float kCastFaceLockSeconds = 0.8f;
constexpr std::uint8_t kFlightRoc = 1;
constexpr std::uint8_t kCrawlCentipede = 1;
constexpr std::uint8_t kGiantJotunn = 1;

float Flag(bool set) { return set ? 1.0f : 0.0f; }

void StartSwing(const PoseParams& params, PoseState& state)
{
    state.swinging = 1;
    state.swingClock = 0.0f;
    // Full recoil is set at once and eased away by AdvanceSwing, so it kicks sharply and settles
    // smoothly.
    if (params.holdPose == kHoldGun)
        state.recoil = 1.0f;
}

void AdvanceSwing(const PoseParams& params, float dt, PoseState& state)
{
    const float swingTime = std::max(params.swingTime, kMinSwingSeconds);
    // A fresh attack restarts the swing even in the middle of a running one, whereas a held attack
    // waits for the current swing to finish.
    if (params.attackStart != 0) {
        StartSwing(params, state);
    } else if (state.swinging != 0) {
        state.swingClock += dt;
        if (state.swingClock >= swingTime) {
            // A still-held attack rolls straight into the next swing, with recoil again for a gun;
            // otherwise the swing ends here.
            state.swinging = params.attacking;
            state.swingClock = 0.0f;
            if (state.swinging != 0 && params.holdPose == kHoldGun)
                state.recoil = 1.0f;
        }
    } else if (params.attacking != 0) {
        StartSwing(params, state);
    }
    // Runs every frame, including the one that sets the recoil. About a quarter of it is left
    // after 0.1 s.
    state.recoil = ExpApproach(state.recoil, 0.0f, 14.0f, dt);
}

// The body's yaw target and rate, first matching case; false keeps the yaw.
bool BodyYawTarget(const PoseParams& params, const PoseState& state, float speed, bool faceLock, float& target,
                   float& rate)
{
    // With x as the first argument, a yaw of 0 points along +z and a quarter turn along +x.
    const float travelYaw = std::atan2(params.velocity.x, params.velocity.z);
    const bool riding = params.stillLegs != 0 || params.ridden != 0;
    if (params.seated != 0) {
        target = params.seatYaw;
        // A seat fixes the direction, but the rate still depends on what else is going on, with
        // gliding ahead of riding and riding ahead of face lock.
        rate = params.gliding != 0 ? 5.0f : riding ? 7.0f : faceLock ? 16.0f : 9.0f;
        return true;
    }
    if (params.gliding != 0) {
        // At low speed the travel direction is unsteady, so a slow glider turns toward where it
        // looks instead.
        target = speed > kTurnSpeed ? travelYaw : params.facingYaw;
        rate = 5.0f;
        return true;
    }
    if (riding) {
        target = travelYaw;
        rate = 7.0f;
        // The target is filled in even when this returns false; the caller must then ignore it and
        // leave the yaw alone.
        return speed > kTurnSpeed;
    }
    // A climber faces the ladder, but swinging or charging drops through to the face lock below so
    // that the attack points where the player looks.
    if (params.isPlayer != 0 && state.climbBlend > 0.5f && state.swinging == 0 && params.charge <= 0.0f) {
        target = params.climbYaw;
        rate = faceLock ? 16.0f : 9.0f;
        return true;
    }
    if (faceLock) {
        target = params.facingYaw;
        rate = 16.0f;
        return true;
    }
    target = travelYaw;
    rate = 9.0f;
    return speed > kTurnSpeed;
}

// The animation sets that have an animator of their own, by body family.
constexpr game::BossAnimation kBossEscila = 4;
constexpr game::BossAnimation kBossExcavadora = 6;
constexpr game::BossAnimation kBossGorgona = 7;
constexpr game::BossAnimation kBossReyTriton = 10;
constexpr game::BossAnimation kBossKukulcan = 11;
constexpr game::BossAnimation kBossHrimfaxi = 12;
constexpr game::BossAnimation kBossVorgrath = 15;
constexpr game::BossAnimation kBossLeviatan = 16;
constexpr game::BossAnimation kBossZephyros = 21;
constexpr game::BossAnimation kBossOuroboros = 22;
constexpr game::BossAnimation kBossKarybdis = 23;
constexpr game::BossAnimation kBossAnkhor = 25;
constexpr game::BossAnimation kBossBehemoth = 26;
constexpr game::BossAnimation kBossAethelgard = 27;
constexpr game::BossAnimation kBossKraken = 28;
constexpr std::uint8_t kFlightDragon = 2;

using BossAnimator = void (*)(const game::CreatureSpecies&, const PoseParams&, float, PoseState&, ModelPose&);

// Dungeon bosses that walk on four legs keep the gait and lay their own motion on top; the
// excavator's animator replaces both.
void PoseQuadrupedFamily(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                         ModelPose& pose)
{
    BossAnimator overlay = nullptr;
    switch (species.dungeon) {
    // Returns at once, so neither the gait nor the plain trot runs for this boss.
    case kBossExcavadora: AnimateExcavadora(species, params, dt, state, pose); return;
    case kBossHrimfaxi: overlay = AnimateHrimfaxi; break;
    case kBossVorgrath: overlay = AnimateVorgrath; break;
    case kBossBehemoth: overlay = AnimateBehemoth; break;
    default: break;
    }
    if (overlay != nullptr) {
        // The gait goes first because the overlay works on the pose it leaves.
        AnimateQuadrupedBody(species, params, state, pose);
        overlay(species, params, dt, state, pose);
        return;
    }
    // The plain trot is only for species with gait 0, no boss data and no idle set; having any one
    // of these selects the full quadruped animator.
    if (species.gait == 0 && !species.boss.present && !species.idle) {
        PosePlainTrot(state, pose);
        return;
    }
    AnimateQuadrupedBody(species, params, state, pose);
    AnimateQuadruped(species, params, dt, state, pose);
}

void PoseHopperFamily(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                      ModelPose& pose)
{
    switch (species.dungeon) {
    case kBossOuroboros: AnimateOuroboros(species, params, dt, state, pose); break;
    case kBossAnkhor: AnimateAnkhor(species, params, dt, state, pose); break;
    default: PosePlainHop(state, pose); break;
    }
}

void PoseFlyerFamily(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                     ModelPose& pose)
{
    // Flight type is tested before the dungeon set, so a species with one of these two flight
    // values never reaches the boss cases.
    if (species.flight == kFlightRoc) {
        AnimateRoc(species, params, dt, state, pose);
        return;
    }
    if (species.flight == kFlightDragon) {
        AnimateDragonFlight(species, params, dt, state, pose);
        return;
    }
    switch (species.dungeon) {
    case kBossKukulcan: AnimateKukulcan(species, params, dt, state, pose); break;
    case kBossZephyros: AnimateZephyros(species, params, dt, state, pose); break;
    case kBossAethelgard: AnimateAethelgard(species, params, dt, state, pose); break;
    default: PosePlainFlap(species, params, state, pose); break;
    }
}

void PoseSwimFamily(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                    ModelPose& pose)
{
    switch (species.dungeon) {
    case kBossEscila: AnimateEscila(species, params, dt, state, pose); break;
    case kBossGorgona: AnimateGorgona(species, params, dt, state, pose); break;
    case kBossReyTriton: AnimateReyTriton(species, params, dt, state, pose); break;
    case kBossLeviatan: AnimateLeviatan(species, params, dt, state, pose); break;
    case kBossKarybdis: AnimateKarybdis(species, params, dt, state, pose); break;
    case kBossKraken: AnimateKraken(species, params, dt, state, pose); break;
    default: PosePlainSwim(params, state, pose); break;
    }
}

// One branch per body family: the bipeds (with the giant's or a dungeon boss's moves over
// them), the gaits, the flyers, the centipede and the swimmers; a dungeon boss with an
// animation set of its own moves with it.
void PoseBodyFamily(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                    ModelPose& pose)
{
    switch (species.style) {
    case BodyStyle::kBiped:
        AnimateBiped(species, params, state, pose);
        // The giant's moves take precedence: a species with both a giant and a dungeon value gets
        // only the giant's. Either way AnimateBiped has already posed the body.
        if (species.giant == kGiantJotunn)
            AnimateBipedJotunn(species, params, dt, state, pose);
        else if (species.dungeon != 0)
            AnimateDungeonBiped(species, params, dt, state, pose);
        break;
    case BodyStyle::kQuadruped:
        PoseQuadrupedFamily(species, params, dt, state, pose);
        break;
    case BodyStyle::kHopper:
        PoseHopperFamily(species, params, dt, state, pose);
        break;
    case BodyStyle::kFlyer:
        PoseFlyerFamily(species, params, dt, state, pose);
        break;
    case BodyStyle::kInsect:
        if (species.crawl == kCrawlCentipede)
            AnimateCentipede(species, params, dt, state, pose);
        else
            PosePlainTripodWalk(state, pose);
        break;
    case BodyStyle::kSwim:
        PoseSwimFamily(species, params, dt, state, pose);
        break;
    default:
        break;  // no body motion
    }
}

float PartOffsetY(const game::CreatureSpecies& species, game::BoneId bone)
{
    const game::ModelPart* part = species.FindPart(bone);
    // A part the species lacks counts as height 0, so the glide pivot can be summed without
    // checks.
    return part != nullptr ? part->offset.y : 0.0f;
}

}  // namespace

void PoseModel(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
               ModelPose& pose)
{
    // Slots that no animator writes this frame stay in the reset pose instead of keeping last
    // frame's values.
    ResetModelPose(pose);
    dt = std::min(dt, kMaxPoseDtSeconds);
    const BodyStyle style = species.style;
    const bool biped = style == BodyStyle::kBiped;
    const bool hopper = style == BodyStyle::kHopper;

    // On the first frame the yaw snaps to the facing direction, so a new model does not visibly
    // turn into place.
    if (state.initialized == 0) {
        state.bodyYaw = params.facingYaw;
        state.heldItemSeen = params.heldItem;
        state.initialized = 1;
    }
    state.clock += dt;

    state.wingFlapBlend = ExpApproach(state.wingFlapBlend, Flag(params.wingsFlap != 0), 6.0f, dt);
    state.wingRestBlend = ExpApproach(state.wingRestBlend, Flag(params.wingsRest != 0), 5.0f, dt);
    state.stillLegsBlend = ExpApproach(state.stillLegsBlend, Flag(params.stillLegs != 0), 8.0f, dt);
    state.glideBlend = ExpApproach(state.glideBlend, Flag(params.gliding != 0), 6.0f, dt);
    state.seatBlend = ExpApproach(state.seatBlend, Flag(params.seated != 0), 5.0f, dt);

    // Size and gait references.
    const float speed = std::hypot(params.velocity.x, params.velocity.z);
    const float sizeRatio = species.voxelSize / 0.1f;
    const bool ownPace = style == BodyStyle::kFlyer || style == BodyStyle::kInsect || style == BodyStyle::kSwim;
    // Speed at which moveBlend aims for 1. Flyers, insects and swimmers use 0.8 of their own
    // speed, so a species speed of 2 gives 1.6; the floor of 0.3 also prevents division by zero
    // for species that do not move.
    const float referenceSpeed = ownPace ? std::max(0.8f * species.speed, 0.3f) : 5.0f;
    float stride = 1.25f * sizeRatio;
    if (hopper)
        stride = 2.2f * sizeRatio;
    else if (biped)
        stride = 1.25f * sizeRatio * (1.0f + 0.3f * std::max(0.0f, speed / sizeRatio - 2.0f));

    state.sneakBlend =
        ExpApproach(state.sneakBlend, Flag(params.isPlayer != 0 && params.sneaking != 0 && biped), 8.0f, dt);
    if (biped)
        stride /= 1.0f - 0.45f * state.sneakBlend;

    // Flying counts as airborne even when the ground flag is set. Flyers and swimmers never count,
    // since their own cycles drive them.
    const bool airborne = (params.onGround == 0 || params.flying != 0) && style != BodyStyle::kFlyer &&
                          style != BodyStyle::kSwim;
    // The gait freezes in the air and resumes from the same phase on landing. Hoppers keep it
    // running because the phase is the hop itself.
    if (!airborne || hopper)
        state.gaitPhase = std::fmod(state.gaitPhase + dt * speed * kTwoPi / stride, kTwoPi);
    state.moveBlend = ExpApproach(state.moveBlend, Clamp(speed / referenceSpeed, 0.0f, 1.0f), 10.0f, dt);

    if (style == BodyStyle::kSwim)
        state.cyclePhase = std::fmod(state.cyclePhase + (1.8f * state.moveBlend + 0.7f) * kTwoPi * dt, kTwoPi);
    if (style == BodyStyle::kFlyer) {
        // On the ground the wings keep a slow beat, which the plain flap turns into the perched
        // motion.
        const float beatRate = params.onGround != 0 ? 0.35f : species.flapRate;
        state.cyclePhase = std::fmod(state.cyclePhase + beatRate * kTwoPi * dt, kTwoPi);
        state.perchBlend = ExpApproach(state.perchBlend, Flag(params.onGround != 0), 6.0f, dt);
    }
    // Hoppers are left out because leaving the ground is part of their normal gait.
    state.airBlend = ExpApproach(state.airBlend, Flag(airborne && !hopper), 8.0f, dt);

    // Comes after the clock and moveBlend, which this layer reads, and before the face lock, which
    // needs this frame's castClock.
    if (biped && params.isPlayer != 0) {
        PlayerMotionInput motion;
        motion.dt = dt;
        motion.speed = speed;
        motion.sizeRatio = sizeRatio;
        motion.airborne = airborne;
        UpdatePlayerMotion(species, params, motion, state);
    }

    AdvanceSwing(params, dt, state);

    // Aiming, swinging or charging turns the body toward the look direction; for players so do
    // item use and the first 0.8 s after a cast.
    const bool faceLock =
        params.holdPose == kHoldGun || state.swinging != 0 || params.charge > 0.0f ||
        (params.isPlayer != 0 &&
         (params.useProgress >= 0.0f || (params.spellTier > 0 && state.castClock < kCastFaceLockSeconds)));

    const float oldYaw = state.bodyYaw;
    float target = 0.0f;
    float rate = 0.0f;
    if (BodyYawTarget(params, state, speed, faceLock, target, rate))
        state.bodyYaw = ExpApproachAngle(state.bodyYaw, target, rate, dt);
    // Measured from the eased yaw, so the lean follows the turn actually made. The limit of 0.6 is
    // reached at about 1.33 radians a second.
    const float turnSpeed = dt > 0.0f ? WrapAngle(state.bodyYaw - oldYaw) / dt : 0.0f;
    const float leanTarget = params.gliding != 0 ? Clamp(-0.45f * turnSpeed, -0.6f, 0.6f) : 0.0f;
    state.glideLean = ExpApproach(state.glideLean, leanTarget, 4.0f, dt);

    state.holdBlend = ExpApproach(state.holdBlend, Flag(params.holdPose != kHoldNone || state.swinging != 0), 12.0f, dt);
    const bool ridden = params.ridden != 0;
    // The head covers what the body has not yet turned, up to 1 radian each way, so the body yaw
    // must be updated first. bodyYaw is never wrapped, which is why the difference is.
    const float headYawTarget = ridden ? 0.0f : Clamp(WrapAngle(params.facingYaw - state.bodyYaw), -1.0f, 1.0f);
    const float headPitchTarget = ridden ? 0.0f : Clamp(params.lookPitch, -0.8f, 0.8f);
    state.headYaw = ExpApproach(state.headYaw, headYawTarget, 10.0f, dt);
    state.headPitch = ExpApproach(state.headPitch, headPitchTarget, 10.0f, dt);

    PoseBodyFamily(species, params, dt, state, pose);

    // Applied after the body family, on top of the motion it has written.
    ApplyReactionOverlays(species, params, dt, speed, state, pose);

    // Zero look targets alone are not enough, since animators and overlays may turn the head
    // themselves; this removes the yaw and keeps 30 percent of the pitch.
    if (ridden) {
        PartTransform& head = pose.slots[kSlotHead];
        head.rotation.y = 0.0f;
        head.rotation.x *= 0.3f;
    }

    // Comes last among the slot changes, so an emote works on the finished body pose.
    if (biped)
        PlayEmote(species, params.emoteTime, params.emoteIndex, dt, state, pose);

    pose.modelYaw = state.yawOffset + state.bodyYaw;
    pose.clock = state.clock;
    if (biped && state.glideBlend > 0.001f) {
        // The clamp keeps the value inside asin's domain. Level gliding pitches the body 1.3
        // radians, and the limits of -0.9 and 0.6 give about 1.7 and 1.03.
        const float g = Clamp(params.glidePitch, -0.9f, 0.6f);
        pose.bodyPitch = (1.3f - 0.45f * g) * state.glideBlend;
        pose.pivotHeight = PartOffsetY(species, game::BoneId::kBody) + PartOffsetY(species, game::BoneId::kHandR);
        pose.glideLean = state.glideLean;
        pose.gliderPitch = -0.8f * std::asin(g);
    }
}
