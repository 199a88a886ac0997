/*
 * Turns the step's answers and the structures' own queries into changes of the player's body:
 * push, velocity, position, current, lift and slipperiness. A step runs the preparation first,
 * then the clocks and the answers before the body moves, and the hold after it. ForceWorld is
 * passed by value but holds references, so writes reach the session. The message timers and the
 * wound gap count down only in the preparation, and the later functions rely on that.
 */
#include "session/play/forces/environment_forces.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "colossal/colossal_runtime.h"
#include "colossal/sky_eye_wind.h"
#include "core/log.h"
#include "core/translation.h"
#include "rules/combat_rules.h"
#include "rules/thermals.h"
#include "session/play/forces/metal_items.h"
#include "session/play/combat/player_damage.h"
#include "session/state/forces/force_state.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_character.h"
#include "world/world.h"

namespace {

constexpr float kMessageGapSeconds = 30.0f;
constexpr float kLeastPush = 0.01f;
constexpr float kMetalShare = 0.25f;  // of a magnet's pull per metal item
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
constexpr float kHazardHurtVolume = 0.8f;
constexpr std::uint32_t kWhisperEvery = 3;
constexpr std::uint32_t kWhisperAt = 2;
constexpr float kSlowFallCap = -6.0f;
constexpr float kDangerZoneSlide = 1.0f;

const game::CombatRules kDefaultCombatRules{};

// Stops at exactly 0, the value at which a gated message or a hazard wound may happen again.
void CountDown(float& timer, float step)
{
    if (timer > 0.0f)
        timer = std::max(0.0f, timer - step);
}

void Show(HudMessageList& messages, const char* text) { PushHudMessage(messages, TranslateString(text)); }

// A message gated by its own timer: shown only at 0, which then waits 30 s.
void ShowGated(HudMessageList& messages, float& timer, const char* text)
{
    if (timer > 0.0f)
        return;
    Show(messages, text);
    timer = kMessageGapSeconds;
}

float HorizontalLength(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

struct MetalOnPlayer {
    std::uint32_t armour = 0;
    bool held = false;
};

// Without an item registry the result stays at no armour and nothing held, so metal pulls find
// nothing to act on.
MetalOnPlayer CountMetal(const ForceWorld& world)
{
    MetalOnPlayer metal;
    if (world.items == nullptr)
        return metal;
    metal.armour = ArmourMetalCount(world.inventory, *world.items);
    metal.held = HeldItemIsMetal(world.inventory, *world.items);
    return metal;
}

// The body may glide with wings or a flying mount (the hang glider is another thing).
bool MayGlide(const PhysicsBody& body) { return body.canHover != 0 || body.glideFallSpeed > 0.0f; }
// Leaves `gliding` alone: the sky wind still allows an open glider, while the nest's storm clears
// that flag itself.
void ForbidGliding(PhysicsBody& body)
{
    body.canHover = 0;
    body.glideFallSpeed = 0.0f;
}

// The session's copy is compared at the next scan and the body's copy acts on the move, so both
// are written together.
void SetThermalLift(SessionForces& forces, PhysicsBody& body, float lift)
{
    forces.thermalLift = lift;
    body.glideLift = lift;
}

// The metal part scales with what the player carries; the general part acts in full even with no
// metal.
void ApplyPullZone(ForceWorld& world, const PullZoneAnswer& zone)
{
    PhysicsBody& body = world.player.playerBody;
    const Vector3& metalPull = zone.metalPull;
    const Vector3& generalPull = zone.generalPull;
    const MetalOnPlayer metal = CountMetal(world);
    // Two armour pieces and a held metal item count 3, a factor of 0.75; four or more items give
    // the full pull of 1.
    const std::uint32_t count = std::min(metal.armour + (metal.held ? 1u : 0u), kMostMetalItems);
    const float factor = static_cast<float>(count) * kMetalShare;
    TopUpBodyPush(body, metalPull * factor + generalPull);
    if (HorizontalLength(metalPull) > kLeastPush)
        ShowGated(world.messages, world.run.magnetMessageTimer, factor > 0.0f ? kMagnetPullsText : kMagnetNoMetalText);
}

}  // namespace

void ApplyLodestone(ForceWorld world, const PullVector& pull)
{
    PhysicsBody& body = world.player.playerBody;
    const MetalOnPlayer metal = CountMetal(world);
    float& timer = world.run.lodestoneMessageTimer;
    if (metal.armour >= kLodestoneArmourPieces || metal.held) {
        // Added on each step in range, not topped up as a pull zone is, so repeated steps add to
        // whatever push the body still has.
        body.push = body.push + Vector3(pull.x, pull.y, pull.z) * kStormPushShare;
        // Limits only the fall: -8 becomes -1, while a rise of 3 stays 3.
        body.velocity.y = std::max(body.velocity.y, kLodestoneFallCap);
        ShowGated(world.messages, timer, kLodestonePullsText);
    } else {
        ShowGated(world.messages, timer, kLodestoneNoMetalText);
    }
}

void ApplyForgeHazards(ForceWorld world, const ForgeHazardState& hazard)
{
    ForcesRunState& run = world.run;
    PhysicsBody& body = world.player.playerBody;
    // The belt's push lies outside the wound gap and acts on every step.
    if (hazard.push != 0)
        body.push = body.push + hazard.pushVector * kStormPushShare;
    if (hazard.damage > 0.0f && run.colossalHazardTimer <= 0.0f) {
        run.colossalHazardTimer = kHazardWoundGapSeconds;
        const game::CombatRules& rules =
            world.combatRules != nullptr ? *world.combatRules : kDefaultCombatRules;
        SessionPlayer& player = world.player;
        game::CombatStats& combat = player.playerCombat;
        // The hazard's damage is a share of maximum health: 0.2 with 150 health makes a hit of 30.
        const game::IncomingHit hit{hazard.damage * combat.maxHealth, combat.level, game::DamageKind::kPure,
                                    0.0f};
        // A world hit: a dodge roll's short shield does not stop it; nothing that is not a wound.
        const bool wounds = std::isfinite(hit.amount) && hit.amount > 0.0f;
        const float dealt =
            wounds ? ApplyHazardDamageToPlayer(combat, hit, player.step.rollElapsed, rules).dealt : 0.0f;
        if (dealt > 0.0f) {
            player.hurtFlash = kHazardHurtFlashSeconds;
            audio::RequestSound(world.sounds, audio::kSoundPlayerHurt, kHazardHurtVolume, 1.0f);
        }
        // Inside the wound gap but not tied to the damage dealt, so a hit that deals 0 still
        // shoves the body.
        body.push = body.push + hazard.knockback;
    }
}

void ApplyLoopRoom(ForceWorld world, const LoopRoomAnswer& loop)
{
    PhysicsBody& body = world.player.playerBody;
    body.position = loop.position;
    if (loop.kind == 1) {
        const std::uint32_t count = ++world.run.loopRoomCount;
        // The count is raised before the test, so repeats 2, 5 and 8 whisper.
        if (count % kWhisperEvery == kWhisperAt)
            Show(world.messages, kLoopWhisperText);
    }
    LogPrintf("Santuario Anegado: %s",
              loop.kind == 1 ? "el Pasillo se repite" : "la Escalera que Vuelve te deja arriba");
}

void TopUpPush(Vector3& push, const Vector3& p)
{
    const float length = HorizontalLength(p);
    // Written as a negated comparison so that a NaN length also returns, before the division
    // below.
    if (!(length > kLeastPush))
        return;
    const Vector3 direction(p.x / length, 0.0f, p.z / length);
    const float along = push.x * direction.x + push.z * direction.z;
    // With p of length 5, a push of 3 along it gains 2 and a push of 7 stays; a push of 2 against
    // it gains 7. The sideways part is never touched.
    if (along < length)
        push = push + direction * (length - along);
}

// Tops up walking and push together, then gives the push only the difference. Walking at 4 along a
// pull of 6 with no push adds 2; walking at 7 adds nothing.
void TopUpBodyPush(PhysicsBody& body, const Vector3& p)
{
    const Vector3 walking(body.previousWishX, 0.0f, body.previousWishZ);
    const Vector3 before = walking + body.push;
    Vector3 moving = before;
    TopUpPush(moving, p);
    body.push = body.push + (moving - before);
}

void PrepareEnvironmentForces(ForceWorld world)
{
    ForcesRunState& run = world.run;
    SessionForces& forces = world.forces;
    for (float* timer : {&forces.thermalMessageTimer, &run.magnetMessageTimer, &run.skyWindMessageTimer,
                         &run.nestMessageTimer, &run.lodestoneMessageTimer, &run.colossalHazardTimer})
        CountDown(*timer, world.stepSeconds);
    PhysicsBody& body = world.player.playerBody;
    if (body.gliding == 0 || world.world == nullptr) {
        // A zero timer makes the first step with an open glider measure at once instead of waiting
        // out an old interval.
        forces.thermalScanTimer = 0.0f;
        SetThermalLift(forces, body, 0.0f);
        return;
    }
    forces.thermalScanTimer -= world.stepSeconds;
    if (forces.thermalScanTimer > 0.0f)
        return;
    const game::ThermalRules& rules = world.thermals;
    forces.thermalScanTimer = rules.scanInterval;
    const World& blocks = *world.world;
    const auto block = [&blocks](std::int32_t x, std::int32_t y, std::int32_t z) { return blocks.GetBlock(x, y, z); };
    // Read before the lift is overwritten, so the message marks the change from no lift to lift
    // and not each scan inside a thermal.
    const float before = forces.thermalLift;
    SetThermalLift(forces, body, game::ThermalLiftAt(block, body.position.x, body.position.y, body.position.z, rules));
    if (before <= 0.0f && forces.thermalLift > 0.0f && forces.thermalMessageTimer <= 0.0f) {
        Show(world.messages, kThermalText);
        forces.thermalMessageTimer = kMessageGapSeconds;
    }
}

void RunForceClocks(ForcesRunState& run, float stepSeconds)
{
    // The clocks run on whatever the player's state.
    run.nestWindClock += stepSeconds;
    run.colossalClock += stepSeconds;
}

// Most forces need a living player, but slipperiness and the whirlpool's current are written for a
// dead one too, so no old value stays on the body.
void ApplyEnvironmentAnswers(ForceWorld world, const EnvironmentAnswers& answers)
{
    const bool alive = !world.player.playerDead;
    PhysicsBody& body = world.player.playerBody;
    // Runs before the pull zone, whose top-up then counts the push this one has already given.
    if (alive && answers.currentPush)
        TopUpBodyPush(body, *answers.currentPush);
    if (alive && answers.pullZone)
        ApplyPullZone(world, *answers.pullZone);
    // Frozen ground: the walk only eases toward what the player asks of it.
    world.forces.inDangerZone = !world.ridingPet && answers.dangerZone;
    body.slipperiness = world.forces.inDangerZone ? kDangerZoneSlide : 0.0f;
    SkyWindState wind;
    if (alive && world.world != nullptr && SkyEyeWindAt(*world.world, body.position, wind))
        ApplySkyWind(world, wind);
    // The whirlpool's current holds only while the body is in it: outside it the body drifts no more.
    CurrentVector current;
    const bool inCurrent = world.world != nullptr && MaelstromCurrentAt(*world.world, body.position, current);
    // Assigned on each step, not added, so leaving the whirlpool clears it.
    body.current = inCurrent ? Vector3(current.x, current.y, current.z) : Vector3();
    if (!alive)
        return;
    if (world.world != nullptr) {
        NestStormState storm;
        // The storm is asked at the nest's clock and the hazards at the structures' clock, so
        // RunForceClocks has to run first in the step.
        if (NestStormAt(*world.world, body.position, world.run.nestWindClock, storm))
            ApplyNestStorm(world, storm);
        PullVector pull;
        if (MagnetPullAt(*world.world, body.position, pull))
            ApplyLodestone(world, pull);
        ForgeHazardState hazard;
        if (ForgeHazardsAt(*world.world, body.position, world.run.colossalClock, hazard))
            ApplyForgeHazards(world, hazard);
        // The body's own motion, not where the camera looks: backing through the corridor never wraps.
        LoopRoomAnswer loop;
        if (SanctuaryLoopAt(*world.world, body.position, body.velocity, loop.position, loop.kind))
            ApplyLoopRoom(world, loop);
    }
    // Comes last so it also limits the fall the other forces leave: -9 becomes -6, and a rising
    // body is unchanged.
    if (answers.slowFall)
        body.velocity.y = std::max(body.velocity.y, kSlowFallCap);
}

void ApplySkyWind(ForceWorld world, const SkyWindState& wind)
{
    PhysicsBody& body = world.player.playerBody;
    // Tested before the flags are cleared, so the message comes only when something was actually
    // stopped.
    if (body.flying != 0 || MayGlide(body)) {
        body.flying = 0;
        ForbidGliding(body);
        ShowGated(world.messages, world.run.skyWindMessageTimer, kSkyWindText);
    }
    if (wind.lift != 0) {
        // The speed shrinks as the body nears 1.5 above the lift's top. With the top at 40, a body
        // at 39 rises at 7.5 and one at 41.5 at 0; far below it is held to 12, and above it sinks
        // at 2 at most.
        body.velocity.y =
            std::clamp((wind.liftTopY + kUpdraftRise - body.position.y) * kUpdraftGain, kUpdraftLeast, kUpdraftMost);
    } else {
        body.velocity.y = std::max(body.velocity.y, kSkyWindFallCap);
    }
    // Keeps the stronger of the two lifts, and must follow the preparation, whose scan would
    // overwrite it.
    if (wind.nearEye != 0 && body.gliding != 0)
        SetThermalLift(world.forces, body, std::max(world.forces.thermalLift, kSkyThermalLift));
}

void ApplyNestStorm(ForceWorld world, const NestStormState& storm)
{
    if (storm.storm == 0)
        return;
    ForcesRunState& run = world.run;
    PhysicsBody& body = world.player.playerBody;
    if (body.flying != 0 || MayGlide(body) || body.gliding != 0) {
        body.flying = 0;
        ForbidGliding(body);
        // Closing the glider here makes the next preparation step set the thermal lift back to 0.
        body.gliding = 0;
        ShowGated(world.messages, run.nestMessageTimer, kNestStormText);
    }
    // A crouching body skips the push but can still get the warning. The warning shares its timer
    // with the no-flying message, so either one silences both for 30 s.
    if (storm.push != 0 && !world.player.step.input.sneakHeld)
        body.push = body.push + storm.pushVector * kStormPushShare;
    else if (storm.windWarning != 0)
        ShowGated(world.messages, run.nestMessageTimer, kNestWarningText);
}

void HoldPlayerAt(ForceWorld world, const std::optional<Vector3>& anchor)
{
    SessionForces& forces = world.forces;
    if (forces.holdTimer <= 0.0f)
        return;
    forces.holdTimer -= world.stepSeconds;
    PhysicsBody& body = world.player.playerBody;
    // The time is taken off first, so the step that uses up the hold already releases the body.
    if (forces.holdTimer > 0.0f && !world.player.playerDead && anchor) {
        body.position = *anchor;
        // Cleared on each held step, so no speed, push or landing speed gathers while the body is
        // pinned.
        body.velocity = {};
        body.push = {};
        body.landingSpeed = 0.0f;
        body.onGround = 0;
        return;
    }
    // All three endings arrive here. Zeroing the timer drops any time left when the anchor went or
    // the player died, so the release is told once.
    forces.holdTimer = 0.0f;
    Show(world.messages, forces.holdOnGround ? kHoldEndsLowText : kHoldEndsHighText);
    LogPrintf("Jefe: te suelta");
}
