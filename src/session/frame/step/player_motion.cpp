#include "session/frame/step/player_motion.h"

#include <algorithm>

#include "rules/combat_stats.h"
#include "rules/vitals.h"
#include "session/state/step/step_length.h"
#include "session/state/step/step_state.h"
#include "world/body_movement.h"

namespace {

constexpr float kRollSeconds = 0.55f;
constexpr float kRollInputScale = 0.85f;
constexpr float kRollShieldStart = 0.08f;
constexpr float kRollShieldEnd = 0.38f;
constexpr float kRollClockCap = 1e8f;
constexpr float kFlaskSeconds = 1.0f;
constexpr float kFlaskInputScale = 0.4f;
constexpr float kSlowFactorLeast = 0.05f;

struct ShapedInput {
    float sideways = 0.0f;
    float forward = 0.0f;
    bool jump = false;
    bool sneak = false;
    bool sprint = false;
};

ShapedInput ShapeInput(const PhysicsBody& body, PlayerStepState& state, game::CombatStats& combat, bool dead,
                       bool mounted)
{
    ShapedInput shaped;
    const bool rooted = combat.frozenTimer > 0.0f && !body.flying;
    const bool zeroed = rooted || dead;
    if (!zeroed) {
        shaped.sideways = state.input.sideways;
        shaped.forward = state.input.forward;
    }
    const bool rolling = state.rollElapsed < kRollSeconds;
    if (rolling) {
        shaped.sideways = state.rollDirectionX * kRollInputScale;
        shaped.forward = state.rollDirectionZ * kRollInputScale;
        if (state.rollElapsed >= kRollShieldStart && state.rollElapsed < kRollShieldEnd)
            combat.graceTimer = std::max(combat.graceTimer, kRollShieldEnd - state.rollElapsed);
    }
    if (state.rollElapsed < kRollClockCap)
        state.rollElapsed = std::min(state.rollElapsed + kStepSecondsFloat, kRollClockCap);
    if (state.flaskElapsed < kFlaskSeconds) {
        shaped.sideways *= kFlaskInputScale;
        shaped.forward *= kFlaskInputScale;
    }
    shaped.jump = state.input.jumpHeld && !zeroed && !rolling;
    shaped.sneak = state.input.sneakHeld && !body.flying && !dead && !mounted;
    const bool moving = shaped.sideways != 0.0f || shaped.forward != 0.0f;
    shaped.sprint =
        state.input.sprintHeld && game::CanUseStamina(state.stamina) && !shaped.sneak && !mounted && moving &&
        !body.flying &&
        !rolling && state.flaskElapsed >= kFlaskSeconds;  // no sprint during a roll or a drink
    return shaped;
}

}  // namespace

bool MovePlayerOnFoot(PhysicsBody& body, PlayerStepState& state, game::CombatStats& combat, bool dead,
                      const Camera& camera, const World& world, const PlayerMotionRules& rules)
{
    const PhysicsBody kept = body;
    if (combat.chillTimer > 0.0f)
        body.walkSpeed *= std::clamp(combat.speedFactor, kSlowFactorLeast, 1.0f);
    const MountMotion& mount = rules.mount;
    const ShapedInput input = ShapeInput(body, state, combat, dead, mount.mounted);
    if (input.sneak)
        body.walkSpeed *= rules.sneakSpeed;
    body.mounted = mount.mounted ? 1 : 0;
    body.mountHeight = mount.mounted ? mount.heightBonus : 0.0f;
    if (mount.mounted) {
        body.walkSpeed *= mount.speedFactor;
        body.swimSpeed *= mount.speedFactor;
        body.jumpSpeed *= mount.jumpFactor;
        body.height += mount.heightBonus;
        body.width = std::max(body.width, mount.leastWidth);
        if (mount.flying) {
            body.canHover = 1;
            body.hoverAllowed = 1;
            body.hoverSpeed = mount.flyRise;
            body.maxFallSpeed = mount.flyFall;
        }
    }
    body.sneak = input.sneak ? 1 : 0;
    body.edgeGuard = input.sneak ? 1 : 0;
    MoveBody(body, kStepSecondsFloat, input.forward, input.sideways, input.jump, input.sprint, camera, world);
    // The step's own shaping goes; what the rider's race and equipment set stays.
    body.walkSpeed = kept.walkSpeed;
    body.swimSpeed = kept.swimSpeed;
    body.jumpSpeed = kept.jumpSpeed;
    body.height = kept.height;
    body.width = kept.width;
    body.canHover = kept.canHover;
    body.hoverAllowed = kept.hoverAllowed;
    body.hoverSpeed = kept.hoverSpeed;
    body.maxFallSpeed = kept.maxFallSpeed;
    return input.sprint;
}

void StepStamina(PlayerStepState& state, const PhysicsBody& body, bool sprinted, const game::VitalsRules& rules)
{
    if (!state.staminaSized) {
        game::UpdateVitalsMaxima(state.stamina, rules, 0.0f, 0.0f, 0.0f, true);
        state.staminaSized = true;
    }
    const bool gliding = body.gliding != 0;
    game::TickVitals(state.stamina, kStepSecondsFloat, sprinted && !gliding, rules, gliding);
}

void ParkServerBody(PhysicsBody& body)
{
    body.velocity = {};
    body.onGround = 1;
    body.landingSpeed = 0.0f;
}
