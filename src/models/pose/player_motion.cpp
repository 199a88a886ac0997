/*
 * Derives a player's motion state from this frame's parameters and what earlier frames left
 * behind. Ground and air motion come first, then water and ladder, then the idle test that needs
 * the climbing and turning results, and after it fidgets, item use and spells. Events such as a
 * landing or the start of a charge are found by comparing with stored values, which are
 * overwritten only after the comparison. The amounts of a finished use or action are kept while
 * its blend fades, so there is still a pose to fade out from.
 */
#include "models/pose/player_motion.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/vector_math.h"
#include "models/pose/biped_curves.h"
#include "models/pose/motion_math.h"
#include "models/pose/species_lookups.h"

namespace {

constexpr float kSwapRestartSeconds = 0.15f;
constexpr float kSkidRepeatSeconds = 0.6f;
constexpr float kHardLandingSpeed = 5.0f;
// One full turn of strokePhase takes 1.2 seconds.
constexpr float kStrokeRadiansPerSecond = 5.2359877f;
constexpr float kLadderTopSeconds = 0.35f;
constexpr float kLongIdleSeconds = 30.0f;
constexpr float kFrogmanCastLeadSeconds = 0.14f;
constexpr std::uint8_t kLightning = 2;
// Base lengths in seconds of fidget kinds 1 to 4.
constexpr std::array<float, 5> kFidgetLengths{0.0f, 3.0f, 2.2f, 2.6f, 2.4f};
// Fractions of useAmount, about 0.23 and 0.92, between which the alternative use sets sleepHead.
constexpr float kEatFirstBite = 3.0f / 13.0f;
constexpr float kEatLastBiteEnd = 12.0f / 13.0f;

float Flag(bool set) { return set ? 1.0f : 0.0f; }

float StepFidgetRandom(PoseState& state)
{
    // Unsigned overflow wraps, which this linear congruential step relies on. The low 8 bits are
    // dropped because they repeat with short periods; the result runs from 0 to 1 inclusive.
    state.fidgetSeed = state.fidgetSeed * 1664525u + 1013904223u;
    return static_cast<float>((state.fidgetSeed >> 8) & 0xFFFFu) / 65535.0f;
}

float SkidEnvelope(float t)
{
    // Rises for 0.15 s, holds until 0.3 s and is back at 0 by 0.6 s, the same time as
    // kSkidRepeatSeconds, so a new skid cannot cut off a running one. Later times stay at 0
    // because Smoothstep clamps.
    if (t < 0.15f)
        return Smoothstep(t / 0.15f);
    if (t <= 0.3f)
        return 1.0f;
    return 1.0f - Smoothstep((t - 0.3f) / 0.3f);
}

bool FidgetClosesEyes(const PoseState& state, float jerk)
{
    // Only kinds 3 and 4 can close the eyes, and only once the fidget is more than half blended
    // in.
    if (state.fidgetBlend <= 0.5f || (state.fidgetKind != 3 && state.fidgetKind != 4))
        return false;
    const float f = FidgetClock(state, jerk);
    if (state.fidgetKind == 3) {
        const float e = f < 8.0f ? EaseHalfCosine(f / 4.0f) : EaseHalfCosine((11.0f - f) / 3.0f);
        return e > 0.6f;
    }
    const float e = f < 9.0f ? EaseHalfCosine(f / 3.0f) : EaseHalfCosine((11.0f - f) / 2.0f);
    return e > 0.4f;
}

void UpdateSpellCast(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state)
{
    const float extra = RaceKindOf(species) == RaceKind::kFrogman ? kFrogmanCastLeadSeconds : 0.0f;
    state.castClock += dt;
    // Tier and element are kept when the tier drops to 0, so the tail of a cast still uses the
    // values it was made with.
    if (params.spellTier != 0) {
        state.castTier = params.spellTier;
        state.castElement = params.spellElement;
    }
    if (params.spellCast != 0 && params.spellTier != 0) {
        state.castClock = 0.0f;
        // lastCharge still holds the previous frame's charge here, so a cast is not weakened if
        // spellCharge arrives lower than what was built up. It must be read before the update
        // below.
        state.castCharge =
            params.spellCharge > 0.0f ? Clamp(std::max(params.spellCharge, state.lastCharge), 0.0f, 1.0f) : 0.0f;
    }
    float kept = 0.0f;
    if (params.spellTier != 0 && params.charge > 0.0f) {
        if (state.lastCharge <= 0.0f)
            state.chargeClock = 0.0f;
        state.chargeClock += dt;
        kept = params.charge;
    } else if (state.castClock >= extra + (state.castTier < 3 ? 0.5f : 0.8f)) {
        state.chargeClock = 0.0f;
    }
    state.lastCharge = kept;

    float bigTarget = 0.0f;
    if (params.spellTier >= 4) {
        const float holdThreshold = state.castElement == kLightning ? 0.15f : 0.42f;
        bigTarget = Flag(params.charge >= holdThreshold || state.castClock < extra + 0.51f);
    }
    state.bigCastBlend = ExpApproach(state.bigCastBlend, bigTarget, 6.0f, dt);
}

}  // namespace

void UpdatePlayerMotion(const game::CreatureSpecies& species, const PoseParams& params,
                        const PlayerMotionInput& input, PoseState& state)
{
    const float dt = input.dt;
    const float speed = input.speed;
    const float size = input.sizeRatio;
    const bool airborne = input.airborne;
    const bool free = params.stillLegs == 0 && params.gliding == 0 && params.seated == 0;
    const bool inWater = params.inWater != 0;

    // Item swap; a change within the running swap's lowering keeps it.
    state.swapClock += dt;
    if (params.heldItem != state.heldItemSeen) {
        // Stored even when the swap clock is not restarted, so each change is noticed once.
        // PoseModel fills it on the first frame, which keeps the starting item from counting as a
        // swap.
        state.heldItemSeen = params.heldItem;
        if (state.swapClock >= kSwapRestartSeconds)
            state.swapClock = 0.0f;
    }

    // Sprint and skid.
    const bool sprint =
        params.sprinting != 0 && !airborne && free && !inWater && params.sneaking == 0 && speed > 3.0f * size;
    state.sprintBlend = ExpApproach(state.sprintBlend, Flag(sprint), 6.0f, dt);
    // Remembers sprint speed for a moment after slowing. At size 1, a sprint at 7 that stops dead
    // stays above the skid threshold of 6 for about an eighth of a second.
    state.peakSpeed = std::max(state.peakSpeed - 8.0f * dt, state.sprintBlend > 0.5f ? speed : 0.0f);
    state.skidClock += dt;
    const bool braking = params.noMoveInput != 0 || speed < 1.5f * size;
    if (!airborne && free && !inWater && braking && state.peakSpeed > 6.0f * size &&
        state.skidClock > kSkidRepeatSeconds) {
        // Cleared so that one sprint yields one skid; another needs the speed to be built up
        // again.
        state.peakSpeed = 0.0f;
        state.skidClock = 0.0f;
    }
    // With no move input the skid shows in full; with input it weakens as speed nears 3 times the
    // size.
    const float damping = params.noMoveInput != 0 ? 0.0f : Clamp(speed / (3.0f * size), 0.0f, 1.0f);

    // Off the ground on its own: not held up by flight, wings, water or a ladder.
    const bool onOwn = airborne && free && params.flying == 0 && params.wingsFlap == 0 && params.wingsRest == 0 &&
                       params.wingsOut == 0 && !inWater && params.climbing == 0;
    if (!airborne)
        state.skid = (1.0f - damping) * SkidEnvelope(state.skidClock);
    else
        state.skid = 0.0f;
    state.airPoseBlend = ExpApproach(state.airPoseBlend, Flag(onOwn), 10.0f, dt);

    state.fallBlend = ExpApproach(state.fallBlend, Clamp(-params.velocity.y / 5.0f, 0.0f, 1.0f), 6.0f, dt);
    state.airTime += dt;
    state.landClock += dt;
    if (onOwn) {
        if (state.wasAirborne == 0)
            state.airTime = 0.0f;
        // The largest downward speed of the fall is kept, so the landing test does not depend on
        // the velocity in the landing frame.
        state.fallSpeed = std::max(state.fallSpeed, -params.velocity.y);
    }
    if (!airborne) {
        if (state.wasAirborne != 0 && state.fallSpeed > kHardLandingSpeed) {
            state.landClock = 0.0f;
            // A fall speed of 10.5 gives strength 0.5; the floor of 0.3 covers speeds up to 8.3,
            // and 16 or more gives 1.
            state.landStrength = Clamp((state.fallSpeed - kHardLandingSpeed) / 11.0f, 0.3f, 1.0f);
        }
        state.fallSpeed = 0.0f;
    } else if (inWater) {
        // Water breaks the fall, so sinking to the bottom does not count as a hard landing.
        state.fallSpeed = 0.0f;
    }
    // Both the takeoff and the landing test above need last frame's value, so this comes after
    // them.
    state.wasAirborne = airborne ? 1 : 0;

    state.takeoff = onOwn && state.airTime < 0.15f ? Clamp(params.velocity.y / 3.0f, 0.0f, 1.0f) *
                                                         (1.0f - Smoothstep(state.airTime / 0.15f))
                                                   : 0.0f;
    if (free && !inWater) {
        const float t = state.landClock;
        // The squash builds in 0.06 s and is gone 0.45 s after landing.
        const float e = t < 0.06f ? t / 0.06f : 1.0f - Smoothstep((t - 0.06f) / 0.39f);
        state.landSquash = (1.0f - 0.5f * state.moveBlend) * e * state.landStrength;
    } else {
        state.landSquash = 0.0f;
    }

    // Water.
    state.waterBlend = ExpApproach(state.waterBlend, Flag(inWater && free && params.flying == 0), 4.0f, dt);
    state.waterSpeedBlend = ExpApproach(state.waterSpeedBlend, Clamp(speed / (2.0f * size), 0.0f, 1.0f), 3.0f, dt);
    if (state.waterBlend > 0.001f)
        state.strokePhase = std::fmod(state.strokePhase + kStrokeRadiansPerSecond * dt, kTwoPi);

    // Ladder.
    const bool climbingNow = params.climbing != 0 && free && !inWater && params.flying == 0 &&
                             (airborne || std::fabs(params.velocity.y) > 0.3f);
    state.climbBlend = ExpApproach(state.climbBlend, Flag(climbingNow), 8.0f, dt);
    state.climbClock += dt;
    if (climbingNow) {
        const float v = Clamp(params.velocity.y, -6.0f, 6.0f);
        // One full turn per size unit climbed; going down runs the phase backward, and WrapAngle
        // handles both directions.
        state.climbPhase = WrapAngle(state.climbPhase + dt * v * kTwoPi / size);
        state.climbDownBlend = ExpApproach(state.climbDownBlend, Clamp(-v, 0.0f, 1.0f), 8.0f, dt);
        state.climbStopClock = 0.0f;
        state.climbingUp = v > 0.5f ? 1 : 0;
    } else {
        state.climbStopClock += dt;
        const bool recent = state.climbStopClock <= kLadderTopSeconds;
        // Reaching ground within 0.35 s of climbing up restarts climbClock. The flag survives only
        // while airborne within that time, so the restart happens once per climb.
        if (state.climbingUp != 0 && !airborne && recent)
            state.climbClock = 0.0f;
        state.climbingUp = state.climbingUp != 0 && airborne && recent ? 1 : 0;
    }

    // Look turning.
    const float turn = dt > 0.0f ? std::fabs(WrapAngle(params.facingYaw - state.lastFacingYaw)) / dt : 0.0f;
    state.lastFacingYaw = params.facingYaw;
    state.lookTurnSpeed = ExpApproach(state.lookTurnSpeed, std::min(turn, 20.0f), 6.0f, dt);

    // swinging here is the previous frame's value, since PoseModel advances the swing after this
    // call.
    const bool idle = !airborne && free && !inWater && params.sneaking == 0 && !climbingNow && params.flying == 0 &&
                      speed < 0.25f * size && params.attacking == 0 && state.swinging == 0 && params.charge <= 0.0f &&
                      params.offHandUp == 0 && params.useProgress < 0.0f && params.emoteTime < 0.0f &&
                      state.lookTurnSpeed < 1.2f;

    // Idle fidgets, paced by the race: heavy races wait longer, lively ones less.
    const MotionTraits traits = RaceMotionTraits(species);
    // Multiplies the fidget waits: a spring of 1 cuts them to 0.55, while a bulk of 1.9 or more
    // doubles them.
    const float pace = (1.0f - 0.45f * traits.spring) * (1.0f + Clamp((traits.bulk - 1.2f) / 0.7f, 0.0f, 1.0f));
    // A seed of 0 means not seeded yet; the clock supplies one, so characters first updated at
    // different clock values tend to differ.
    if (state.fidgetSeed == 0) {
        const auto seed = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(state.clock, 1000.0f) * 7919.0f));
        state.fidgetSeed = seed ^ 0x9E3779B9u;
    }
    if (idle) {
        state.idleClock += dt;
    } else {
        state.idleClock = 0.0f;
        state.nextFidgetAt = 4.0f * pace;
    }
    if (state.fidgetKind == 0 && idle && state.idleClock >= state.nextFidgetAt) {
        const float r = StepFidgetRandom(state);
        const bool longIdle = state.idleClock >= kLongIdleSeconds;
        // With spring 0, the first 30 s give kind 1 below 0.6 and kind 2 otherwise. After that
        // kind 1 lies below 0.25, kind 2 below 0.4, kind 3 below 0.7 and kind 4 above.
        const float a = (longIdle ? 0.25f : 0.6f) + 0.3f * traits.spring;
        std::uint8_t kind = 3;
        if (r < a)
            kind = 1;
        else if (!longIdle || r < a + 0.15f)
            kind = 2;
        else if (r >= (1.0f - a - 0.15f) * 0.5f + a + 0.15f)
            kind = 4;
        state.fidgetKind = kind;
        state.fidgetClock = 0.0f;
        state.fidgetLength = (1.0f + 0.5f * state.lookTurnSpeed) * kFidgetLengths[kind] * (1.0f - 0.3f * traits.spring);
    }
    if (state.fidgetKind != 0) {
        state.fidgetClock += dt;
        // An interrupted fidget keeps its kind until its blend is nearly gone, so it fades out
        // instead of snapping away.
        if (state.fidgetClock >= state.fidgetLength || (!idle && state.fidgetBlend < 0.01f)) {
            state.fidgetKind = 0;
            const float r = StepFidgetRandom(state);
            state.nextFidgetAt = state.idleClock + (6.0f + 6.0f * r) * pace;
        }
    }
    state.fidgetBlend = ExpApproach(state.fidgetBlend, Flag(state.fidgetKind != 0 && idle), 8.0f, dt);
    bool sleep = FidgetClosesEyes(state, traits.jerk);

    // Item use; a use age under a second drives it in its alternative form.
    const float age = params.useAge;
    const bool fromAge = age >= 0.0f && age < 1.0f;
    float useTarget = 0.0f;
    // A swing suppresses item use. Amount and flags are written only during use, so the fading
    // blend still has the last values.
    if (!((params.useProgress < 0.0f && !fromAge) || state.swinging != 0)) {
        state.useAmount = Clamp(fromAge ? age : params.useProgress, 0.0f, 1.0f);
        state.useAltFlag = params.useAlt != 0 || fromAge ? 1 : 0;
        state.useFromAge = fromAge ? 1 : 0;
        useTarget = 1.0f;
    }
    state.useBlend = ExpApproach(state.useBlend, useTarget, 10.0f, dt);

    if (params.actionProgress >= 0.0f) {
        state.actionAmount = Clamp(params.actionProgress, 0.0f, 1.0f);
        state.actionStyleKept = params.actionStyle;
    }
    state.actionBlend = ExpApproach(state.actionBlend, Flag(params.actionProgress >= 0.0f), 10.0f, dt);

    UpdateSpellCast(species, params, dt, state);

    if (state.useAltFlag != 0 && state.useBlend > 0.5f && state.useAmount >= kEatFirstBite &&
        state.useAmount < kEatLastBiteEnd)
        sleep = true;
    state.sleepHead = sleep ? 1 : 0;
}
