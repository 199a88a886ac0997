// The animation memory of one posed model, kept by its owner from frame to frame and put
// into its initial state with InitMovementTuning when the model behind it changes. Clocks
// start at 10 s where an event must lie long ago.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "models/definitions/creature_species.h"

// The crawler's chain: the head end, eight segments and a tail.
inline constexpr std::size_t kCrawlLinkCount = 10;
// The frost giant's smoothed pose targets.
inline constexpr std::size_t kJotunnTargetCount = 15;
// The smoothed values and clocks of a dungeon boss's own animator (a model has one).
inline constexpr std::size_t kBossSmoothCount = 24;
// The dragon flight's fourteen smoothed values, its two wing values and its two phases.
inline constexpr std::size_t kDragonSmoothCount = 18;

struct PoseState {
    // Kept by PoseModel.
    std::uint8_t initialized = 0;  // set on the first pose
    float bodyYaw = 0.0f;          // smoothed body yaw
    float gaitPhase = 0.0f;        // 0..2pi
    float moveBlend = 0.0f;        // 0..1, how much the model walks
    float airBlend = 0.0f;         // 0..1, how much it is off the ground
    float holdBlend = 0.0f;        // 0..1, something held or swung
    float headYaw = 0.0f;          // relative to the body, +-1
    float headPitch = 0.0f;        // +-0.8
    float swingClock = 0.0f;       // seconds into the current swing
    std::uint8_t swinging = 0;
    float recoil = 0.0f;           // gun recoil, 1 at the shot
    float clock = 0.0f;            // seconds since the state was created
    float cyclePhase = 0.0f;       // wing beat of flyers, stroke of swimmers, 0..2pi
    float perchBlend = 0.0f;       // a flyer stands on the ground
    float wingFlapBlend = 0.0f;
    float wingRestBlend = 0.0f;
    float stillLegsBlend = 0.0f;
    float glideBlend = 0.0f;
    float glideLean = 0.0f;        // sideways lean of the glider in turns
    float seatBlend = 0.0f;
    float yawOffset = 0.0f;        // extra yaw of the whole model (emote turns)
    std::array<float, kBossSmoothCount> bossSmooth{};  // a dungeon boss's animator, from entry 0

    // Player-motion layer.
    std::int32_t heldItemSeen = 0;  // the held item of the last change, item id + 1
    float sneakBlend = 0.0f;
    float climbBlend = 0.0f;        // the ladder climb
    float skidClock = 10.0f;        // since the last skid began
    float airTime = 10.0f;          // since leaving the ground
    float landClock = 10.0f;        // since the last hard landing
    float swapClock = 10.0f;        // since the held item last changed
    float climbStopClock = 10.0f;   // since the climb stopped
    float climbClock = 10.0f;       // since the climb began or the step off the top
    float castClock = 10.0f;        // since the last spell cast began
    float nextFidgetAt = 4.0f;      // idleClock at which the next fidget may start
    float fidgetLength = 1.0f;
    float fidgetClock = 0.0f;       // seconds into the current fidget
    float sprintBlend = 0.0f;
    float peakSpeed = 0.0f;         // recent top sprint speed
    float skid = 0.0f;              // strength of the skid-to-stop pose
    float airPoseBlend = 0.0f;      // off the ground on its own (jump or fall)
    float fallBlend = 0.0f;         // downward speed / 5
    float fallSpeed = 0.0f;         // largest downward speed of this time off the ground
    float takeoff = 0.0f;           // the push at the start of a jump
    float landStrength = 0.0f;      // 0.3..1
    float landSquash = 0.0f;
    std::uint8_t wasAirborne = 0;
    float waterBlend = 0.0f;
    float waterSpeedBlend = 0.0f;
    float strokePhase = 0.0f;       // 0..2pi
    float idleClock = 0.0f;         // seconds stood idle
    float fidgetBlend = 0.0f;
    float lastFacingYaw = 0.0f;
    float lookTurnSpeed = 0.0f;     // smoothed turning of facingYaw, radians per second
    std::uint32_t fidgetSeed = 0;   // 0 until seeded
    std::uint8_t fidgetKind = 0;    // 0 none, 1..4
    float climbPhase = 0.0f;        // -pi..pi
    float climbDownBlend = 0.0f;
    std::uint8_t climbingUp = 0;
    float useAmount = 0.0f;
    std::uint8_t useAltFlag = 0;
    float useBlend = 0.0f;
    std::uint8_t useFromAge = 0;
    float actionAmount = 0.0f;
    std::uint8_t actionStyleKept = 0;
    float actionBlend = 0.0f;
    float castCharge = 0.0f;        // charge of the last cast
    float chargeClock = 0.0f;       // seconds the current charge has been held
    float lastCharge = 0.0f;
    std::uint8_t castTier = 0;
    std::uint8_t castElement = 0;
    float bigCastBlend = 0.0f;      // the two-handed pose of a tier-4 cast
    std::uint8_t sleepHead = 0;     // the head shows closed eyes

    // Emote layer.
    float emoteWeight = 0.0f;      // 0..1, how strongly the emote is applied
    float emoteClock = 0.0f;       // seconds into the current emote
    std::int32_t emoteRow = -1;    // dance-list index of the current emote
    std::int32_t previousRow = -1;  // the emote fading out, -1 none
    float previousClock = 0.0f;
    float crossFade = 1.0f;        // 0..1 progress of the cross-fade
    game::RigProportions emoteRig;  // the model's rig, read by the emote routines

    // Reaction overlays.
    float hitAgeSeen = 1e9f;        // the hit age of the previous frame
    float hitAgeShown = 10.0f;
    std::uint8_t hitSide = 0;       // 0 front, 1 back, 2 and 3 the two sides
    float swingAgeShown = 10.0f;
    float strikeAgeShown = 10.0f;
    float staggerBlend = 0.0f;
    float staggerClock = 10.0f;     // seconds into the stagger
    float windupBlend = 0.0f;
    float windupLevel = 0.0f;       // 0..1 progress of the wind-up
    float jumpBlend = 0.0f;         // 0..1 tuck of a mount's jump
    float mountFallBlend = 0.0f;
    float mountAirTime = 0.0f;
    float mountFallSpeed = 0.0f;    // largest downward speed of this flight
    std::uint8_t jumping = 0;
    std::uint8_t mountWasAirborne = 0;
    float runTime = 0.0f;           // seconds above the gallop speed
    float gallopPeak = 0.0f;
    float steerPeak = 0.0f;
    float stopTimer = -1.0f;        // countdown to a pull-up, -1 none
    float rearClock = 10.0f;        // seconds since the last rear
    std::uint8_t rearKind = 0;      // 0 pull-up, 1 big rear after a gallop
    std::uint8_t mountEvents = 0;   // this frame's kMountJumped | kMountLanded | kMountReared

    // Quadruped idle fidgets, water shake and fury piece.
    float idleWait = 6.0f;         // seconds until the next fidget
    float idleTime = 0.0f;         // seconds into the current fidget
    float idleBlend = 0.0f;        // smoothed weight of the fidget
    std::uint8_t idleKind = 0;     // fidget 1..3, 0 none
    std::uint32_t idleSeed = 0;    // fidget generator; 0 is replaced on first use
    std::uint8_t wasInWater = 0;   // in water since it last stood on the ground
    float shakeTime = 10.0f;       // seconds into the water shake, which plays below 1.3
    float furyPieceBlend = 0.0f;   // smoothed visibility of the fury piece

    // Crawler: one entry per link, the head end first.
    std::array<float, kCrawlLinkCount> chainYaw{};
    std::array<float, kCrawlLinkCount> chainPitch{};
    std::array<float, kCrawlLinkCount> chainBend{};
    float crawlPhase = 0.0f;  // sway wave, 0..2pi
    float crawlSway = 0.0f;   // sway amplitude
    float crawlLift = 0.0f;   // body height offset
    float crawlFollow = 1.0f;  // how much heading differences bend the body
    float crawlStride = 1.0f;  // leg paddle amplitude
    float crawlHeadPitch = 0.0f;
    float crawlHeadYaw = 0.0f;
    float crawlSpread = 0.0f;  // antenna spread
    std::uint8_t chainReady = 0;  // chainYaw has been filled

    // Frost giant: the smoothed values of its fifteen pose targets.
    std::array<float, kJotunnTargetCount> jotunnSmooth{};

    // Roc flyer.
    float rocGlide = 0.0f;  // 0..1, gliding with wings level
    float rocPerch = 0.0f;  // 0..1, sitting on its perch

    // Dragon flight: a whole body plan of its own, apart from the dungeon bosses' values.
    std::array<float, kDragonSmoothCount> dragonSmooth{};
};

// Writes the whole initial state and returns the same record.
PoseState& InitMovementTuning(PoseState& state);
