/*
 * Turns the answers about zones, winds, storms and structures into changes to the player's body:
 * push, velocity, lift, current or position. PrepareEnvironmentForces counts down the timers that
 * gate the messages and wounds, and scans for thermals; ApplyForcesBeforeMove advances the clocks,
 * collects the answers and applies them in a fixed order. The boss hold is separate and pins the
 * body to an anchor while its timer lasts. Time here is counted in fixed steps, and most message
 * timers live in the app's state, not the session's.
 */
#include "session/frame/forces/environment_forces.h"

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "core/translation.h"
#include "rules/combat_rules.h"
#include "rules/thermals.h"
#include "session/play/forces/metal_items.h"
#include "session/frame/game_session.h"
#include "session/frame/pet/pet_step.h"
#include "session/state/hud/hud_messages.h"
#include "session/frame/step/player_vitals.h"
#include "world/world.h"

namespace {

// Every duration inside the fixed step uses its length.
float StepSeconds(const GameSession& session) { return static_cast<float>(session.timing.stepLength); }

constexpr float kMessageGapSeconds = 30.0f;
constexpr float kLeastPush = 0.01f;
constexpr float kMetalShare = 0.25f;  // of a magnet's pull per metal item
// Four items at a quarter each give the magnet's whole pull; more add nothing.
constexpr std::uint32_t kMostMetalItems = 4;
constexpr float kUpdraftRise = 1.5f;  // above the wind's base height
constexpr float kUpdraftGain = 3.0f;
constexpr float kUpdraftLeast = -2.0f;
constexpr float kUpdraftMost = 12.0f;
constexpr float kSkyWindFallCap = -9.0f;
constexpr float kSkyThermalLift = 12.0f;
constexpr float kStormPushShare = 0.1f;  // of a gust, a lodestone's pull and a hazard's push, per step
constexpr std::uint32_t kLodestoneArmourPieces = 3;
constexpr float kLodestoneFallCap = -1.0f;
constexpr float kHazardWoundGapSeconds = 1.0f;
constexpr float kHazardHurtFlashSeconds = 0.45f;
constexpr std::uint32_t kWhisperEvery = 3;
constexpr std::uint32_t kWhisperAt = 2;
constexpr float kSlowFallCap = -6.0f;

const game::CombatRules kDefaultCombatRules{};

// Stops at exactly 0, the value at which the gates open again.
void CountDown(float& timer, float step)
{
    if (timer > 0.0f)
        timer = std::max(0.0f, timer - step);
}

void Show(GameSession& session, const char* text) { PushHudMessage(session.panels.hudMessages, TranslateString(text)); }

// A message gated by its own timer: shown only at 0, which then waits 30 s.
void ShowGated(GameSession& session, float& timer, const char* text)
{
    if (timer > 0.0f)
        return;
    Show(session, text);
    timer = kMessageGapSeconds;
}

float HorizontalLength(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

struct MetalOnPlayer {
    std::uint32_t armour = 0;
    bool held = false;
};

MetalOnPlayer CountMetal(const GameSession& session)
{
    MetalOnPlayer metal;
    // Without an item registry nothing can be recognised as metal, so the player counts as
    // carrying none.
    if (session.items == nullptr)
        return metal;
    const game::Inventory& inventory = session.character.hero.inventory;
    metal.armour = ArmourMetalCount(inventory, *session.items);
    metal.held = HeldItemIsMetal(inventory, *session.items);
    return metal;
}

// The body may glide with wings or a flying mount (the hang glider is another thing).
bool MayGlide(const PhysicsBody& body) { return body.canHover != 0 || body.glideFallSpeed > 0.0f; }
// Takes away the means to glide but leaves body.gliding alone; a caller that wants the current
// glide to end clears it too.
void ForbidGliding(PhysicsBody& body)
{
    body.canHover = 0;
    body.glideFallSpeed = 0.0f;
}

// Keeps the two copies equal: the session's is compared at the next scan, the body's is the one
// set on the physics body.
void SetThermalLift(SessionForces& forces, PhysicsBody& body, float lift)
{
    forces.thermalLift = lift;
    body.glideLift = lift;
}

void ApplyPullZone(GameSession& session, const PullZoneAnswer& zone)
{
    PhysicsBody& body = session.player.playerBody;
    const Vector3& metalPull = zone.metalPull;
    const Vector3& generalPull = zone.generalPull;
    const MetalOnPlayer metal = CountMetal(session);
    // Two metal armour pieces and a metal item in hand make 3, a factor of 0.75; five pieces and
    // the hand are capped at 4, the full pull.
    const std::uint32_t count = std::min(metal.armour + (metal.held ? 1u : 0u), kMostMetalItems);
    const float factor = static_cast<float>(count) * kMetalShare;
    // The general pull is added whole, so it moves a player with no metal too.
    TopUpPush(body.push, metalPull * factor + generalPull);
    if (HorizontalLength(metalPull) > kLeastPush)
        ShowGated(session, session.app.forces.magnetMessageTimer, factor > 0.0f ? kMagnetPullsText : kMagnetNoMetalText);
}

void ApplySkyWind(GameSession& session, const SkyWindAnswer& wind)
{
    PhysicsBody& body = session.player.playerBody;
    if (MayGlide(body)) {
        ForbidGliding(body);
        ShowGated(session, session.app.forces.skyWindMessageTimer, kSkyWindText);
    }
    if (wind.updraft) {
        // Steers towards 1.5 above the base height by replacing the vertical speed. With a base of
        // 100, a body at 99 gets 7.5, one at 90 is held to 12, and one at 103 sinks at 2.
        body.velocity.y =
            std::clamp((wind.baseHeight + kUpdraftRise - body.position.y) * kUpdraftGain, kUpdraftLeast, kUpdraftMost);
    } else {
        // Limits the fall to 9 and leaves a rising body alone.
        body.velocity.y = std::max(body.velocity.y, kSkyWindFallCap);
    }
    // Gliding can still be set here, since ForbidGliding does not clear it. The maximum keeps a
    // stronger lift found by the scan.
    if (wind.thermal && body.gliding != 0)
        SetThermalLift(session.forces, body, std::max(session.forces.thermalLift, kSkyThermalLift));
}

void ApplyNestStorm(GameSession& session, const NestStormAnswer& storm)
{
    ForcesRunState& run = session.app.forces;
    PhysicsBody& body = session.player.playerBody;
    if (MayGlide(body) || body.gliding != 0) {
        ForbidGliding(body);
        body.gliding = 0;
        ShowGated(session, run.nestMessageTimer, kNestStormText);
    }
    // Sneaking holds the body against the gust. The warning shares its timer with the message
    // above, so when both apply in one step only the first is shown.
    if (storm.gust && !session.player.step.input.sneakHeld)
        body.push = body.push + storm.push * kStormPushShare;
    else if (storm.warning)
        ShowGated(session, run.nestMessageTimer, kNestWarningText);
}

void ApplyLodestone(GameSession& session, const Vector3& pull)
{
    PhysicsBody& body = session.player.playerBody;
    const MetalOnPlayer metal = CountMetal(session);
    float& timer = session.app.forces.lodestoneMessageTimer;
    if (metal.armour >= kLodestoneArmourPieces || metal.held) {
        // Added again in each step without a top-up limit, hence the small share.
        body.push = body.push + pull * kStormPushShare;
        body.velocity.y = std::max(body.velocity.y, kLodestoneFallCap);
        ShowGated(session, timer, kLodestonePullsText);
    } else {
        ShowGated(session, timer, kLodestoneNoMetalText);
    }
}

void ApplyColossalHazard(GameSession& session, const ColossalHazardAnswer& hazard)
{
    ForcesRunState& run = session.app.forces;
    PhysicsBody& body = session.player.playerBody;
    if (hazard.pushes)
        body.push = body.push + hazard.push * kStormPushShare;
    // The push above acts in every step, the wound and its knock-back at most once a second.
    if (hazard.damageFraction > 0.0f && run.colossalHazardTimer <= 0.0f) {
        run.colossalHazardTimer = kHazardWoundGapSeconds;
        const game::CombatRules& rules =
            session.app.combatRules != nullptr ? *session.app.combatRules : kDefaultCombatRules;
        SessionPlayer& player = session.player;
        // The fraction is of maximum health: 0.05 of 200 asks for 10 before the rules are applied.
        const float dealt = ApplyEnvironmentDamage(player, hazard.damageFraction * player.playerCombat.maxHealth,
                                                   game::DamageKind::kPure, rules);
        // Damage reduced to nothing gives no flash, though the wait and the knock-back still
        // apply.
        if (dealt > 0.0f)
            player.hurtFlash = kHazardHurtFlashSeconds;
        body.push = body.push + hazard.knockBack;
    }
}

void ApplyLoopRoom(GameSession& session, const LoopRoomAnswer& loop)
{
    PhysicsBody& body = session.player.playerBody;
    body.position = loop.position;
    if (loop.kind == 1) {
        const std::uint32_t count = ++session.app.forces.loopRoomCount;
        // Whispers on the 2nd, 5th, 8th repeat and so on. The count is in the app's state, so a
        // new session does not restart it.
        if (count % kWhisperEvery == kWhisperAt)
            Show(session, kLoopWhisperText);
    }
    LogPrintf("Santuario Anegado: %s",
              loop.kind == 1 ? "el Pasillo se repite" : "la Escalera que Vuelve te deja arriba");
}

}  // namespace

// Raises the push along p to p's horizontal length and no further, so calling it every step does
// not build up speed. A push of 2 against a p of 5 gains 3; the next call adds nothing. Sideways
// push is kept and p's height ignored.
void TopUpPush(Vector3& push, const Vector3& p)
{
    const float length = HorizontalLength(p);
    // Also keeps the division below away from zero, and the negated form turns back a length that
    // is not a number.
    if (!(length > kLeastPush))
        return;
    const Vector3 direction(p.x / length, 0.0f, p.z / length);
    const float along = push.x * direction.x + push.z * direction.z;
    if (along < length)
        push = push + direction * (length - along);
}

void PrepareEnvironmentForces(GameSession& session)
{
    ForcesRunState& run = session.app.forces;
    SessionForces& forces = session.forces;
    for (float* timer : {&forces.thermalMessageTimer, &run.magnetMessageTimer, &run.skyWindMessageTimer,
                         &run.nestMessageTimer, &run.lodestoneMessageTimer, &run.colossalHazardTimer})
        CountDown(*timer, StepSeconds(session));
    PhysicsBody& body = session.player.playerBody;
    if (body.gliding == 0 || session.world.world == nullptr) {
        // At zero, the next glide scans on its first step instead of waiting out an old interval.
        forces.thermalScanTimer = 0.0f;
        SetThermalLift(forces, body, 0.0f);
        return;
    }
    forces.thermalScanTimer -= StepSeconds(session);
    // Between scans the lift found last stays in force.
    if (forces.thermalScanTimer > 0.0f)
        return;
    const game::ThermalRules& rules = session.rules.files.player.thermals;
    forces.thermalScanTimer = rules.scanInterval;
    const World& world = *session.world.world;
    const auto block = [&world](std::int32_t x, std::int32_t y, std::int32_t z) { return world.GetBlock(x, y, z); };
    const float before = forces.thermalLift;
    SetThermalLift(forces, body, game::ThermalLiftAt(block, body.position.x, body.position.y, body.position.z, rules));
    // Announced when lift appears after none, not while it goes on.
    if (before <= 0.0f && forces.thermalLift > 0.0f && forces.thermalMessageTimer <= 0.0f) {
        Show(session, kThermalText);
        forces.thermalMessageTimer = kMessageGapSeconds;
    }
}

void ApplyForcesBeforeMove(GameSession& session)
{
    // The clocks run on whatever the player's state.
    ForcesRunState& run = session.app.forces;
    // Advanced before the questions below, which are asked with this step's clock values.
    run.nestWindClock += StepSeconds(session);
    run.colossalClock += StepSeconds(session);
    const PhysicsBody& body = session.player.playerBody;
    EnvironmentAnswers answers;
    AskBossZones(session, body, answers);
    AskColossalStructures(session, body, CameraForward(session.player.camera), run.nestWindClock, run.colossalClock,
                          answers);
    ApplyEnvironmentAnswers(session, answers);
}

// Applies each answer that is present. A dead player still gets the current's push, the danger
// flag and the liquid's flow; the rest needs him alive.
void ApplyEnvironmentAnswers(GameSession& session, const EnvironmentAnswers& answers)
{
    const bool alive = !session.player.playerDead;
    PhysicsBody& body = session.player.playerBody;
    if (answers.currentPush)
        TopUpPush(body.push, *answers.currentPush);
    if (alive && answers.pullZone)
        ApplyPullZone(session, *answers.pullZone);
    session.forces.inDangerZone = !IsRidingPet(session.pet) && answers.dangerZone;
    if (alive && answers.skyWind)
        ApplySkyWind(session, *answers.skyWind);
    if (answers.liquidFlow)
        body.current = *answers.liquidFlow;
    if (!alive)
        return;
    if (answers.nestStorm)
        ApplyNestStorm(session, *answers.nestStorm);
    if (answers.lodestonePull)
        ApplyLodestone(session, *answers.lodestonePull);
    if (answers.hazard)
        ApplyColossalHazard(session, *answers.hazard);
    if (answers.loopRoom)
        ApplyLoopRoom(session, *answers.loopRoom);
    // Last of the vertical limits, so it acts on what the others left: a fall of 9 let through by
    // the sky wind becomes 6, while the lodestone's 1 stays.
    if (answers.slowFall)
        body.velocity.y = std::max(body.velocity.y, kSlowFallCap);
}

void ApplyBossHold(GameSession& session)
{
    const SessionForces& forces = session.forces;
    // Spares the search for the holder when nobody is held.
    if (forces.holdTimer <= 0.0f)
        return;
    HoldPlayerAt(session, HolderAnchor(session, forces.holderId));
}

void HoldPlayerAt(GameSession& session, const std::optional<Vector3>& anchor)
{
    SessionForces& forces = session.forces;
    if (forces.holdTimer <= 0.0f)
        return;
    forces.holdTimer -= StepSeconds(session);
    PhysicsBody& body = session.player.playerBody;
    // The hold lasts while time remains, the player lives and the holder has an anchor; losing any
    // one of them releases him in this step.
    if (forces.holdTimer > 0.0f && !session.player.playerDead && anchor) {
        body.position = *anchor;
        body.velocity = {};
        body.push = {};
        // Speed, push and landing speed are cleared with the position, so none gathered before or
        // during the hold is left at release.
        body.landingSpeed = 0.0f;
        body.onGround = 0;
        return;
    }
    // Zero makes the check at the top return from now on, so the release message comes once.
    forces.holdTimer = 0.0f;
    Show(session, forces.holdOnGround ? kHoldEndsLowText : kHoldEndsHighText);
    LogPrintf("Jefe: te suelta");
}
