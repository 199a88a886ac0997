#include "session/frame/step/player_vitals.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_engine.h"
#include "audio/sound_types.h"
#include "rules/combat_rules.h"
#include "rules/difficulty.h"
#include "rules/race_traits.h"
#include "rules/vitals.h"
#include "session/play/combat/player_damage.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_character.h"
#include "session/frame/step/breath_probe.h"
#include "session/frame/step/player_stats_refresh.h"
#include "session/state/step/step_length.h"
#include "session/frame/step/vitals_probes.h"
#include "world/body_movement.h"

namespace {

constexpr float kEnvironmentFlash = 0.45f;
constexpr float kPhysicalHitFlash = 0.3f;
constexpr float kFallHurtVolume = 0.95f;
constexpr float kDrowningHurtVolume = 0.8f;
constexpr float kLavaHurtVolume = 0.85f;

constexpr float kLavaBitePeriod = 0.5f;
constexpr float kLavaMessagePeriod = 30.0f;
constexpr float kLavaResistanceCap = 0.75f;
constexpr float kBurnShareOfHealth = 0.015f;  // per second
constexpr float kBurnSeconds = 3.0f;
constexpr float kQuenchingWaterDepth = 0.35f;
constexpr float kHeavyRain = 0.7f;
constexpr float kOpenSkyLight = 14.0f;
constexpr float kFallImmuneSpeedDivisor = 1.5f;
constexpr float kFallImmuneDamageFactor = 0.5f;
constexpr float kDifficultyProbePeriod = 30.0f;
constexpr float kTimerSlack = 1e-4f;  // rounding of summed step lengths

bool InLiquid(const PhysicsBody& body)
{
    return body.waterFraction > 0.0f || body.magmaFraction > 0.0f;
}

void CountDown(float& timer)
{
    timer = std::max(0.0f, timer - kStepSecondsFloat);
}

// A hurt from the world flashes and is heard at the loudness of its kind.
float HitFromTheWorld(SessionPlayer& player, float amount, const game::CombatRules& rules, float hurtVolume)
{
    const float dealt = ApplyEnvironmentDamage(player, amount, game::DamageKind::kPure, rules);
    if (dealt > 0.0f) {
        player.hurtFlash = kEnvironmentFlash;
        audio::GetAudioEngine().Play(audio::kSoundPlayerHurt, hurtVolume, 1.0f);
    }
    return dealt;
}

void TakeFallDamage(SessionPlayer& player, const VitalsContext& context)
{
    const PhysicsBody& body = player.playerBody;
    if (!(body.landingSpeed > 0.0f) || InLiquid(body))
        return;
    const bool fallImmune = context.race != nullptr && context.race->traits[game::kTraitFallImmune] > 0.0f;
    const float speed = fallImmune ? body.landingSpeed / kFallImmuneSpeedDivisor : body.landingSpeed;
    const float traitFactor = fallImmune ? kFallImmuneDamageFactor : 1.0f;
    const float base = game::FallDamage(player.playerCombat, speed, context.combatRules);
    const float dealt = HitFromTheWorld(player, base * traitFactor * context.difficulty.fallDamage, context.combatRules,
                                        kFallHurtVolume);
    if (dealt > 0.0f)  // a hard landing throws the character forward
        StartHitReaction(player.reactions, body.position, body.position, player.camera.yaw);
    if (base > 0.0f)
        LogFallProbe(body.landingSpeed, dealt, context.difficulty.fallDamage, player.playerCombat.health,
                     player.playerCombat.maxHealth);
}

// Whole seconds the drowning clock crossed in this step.
int DrowningSecondsCrossed(float before, float after)
{
    return static_cast<int>(std::floor(after + kTimerSlack)) -
           static_cast<int>(std::floor(before + kTimerSlack));
}

void Breathe(SessionPlayer& player, const VitalsContext& context)
{
    PlayerStepState& state = player.step;
    BreathState& breath = state.breath;
    const PhysicsBody& body = player.playerBody;
    const float baseAir = context.breathRules.air;
    // The race lengthens the base time by its factor less one.
    const float racialAir = context.race != nullptr ? (game::BreathHoldFactor(*context.race) - 1.0f) * baseAir : 0.0f;
    breath.maxAir = std::max(1.0f, baseAir + std::max(0.0f, racialAir + state.extraAirSeconds));
    breath.headUnderwater = IsHeadUnderwater(context.world, EyePosition(body));
    const bool bubbleAir = breath.headUnderwater && HasBubbleAirBelow(context.world, body);
    const bool waterBreathing = state.waterBreathingTimer > 0.0f || context.ridingWaterMount;
    breath.bubbleBreathing = bubbleAir;
    float drowning = 0.0f;
    if (bubbleAir || waterBreathing) {
        breath.air = breath.maxAir;
        breath.drownTimer = 0.0f;
    } else if (!breath.headUnderwater) {
        breath.air = std::min(breath.air + context.breathRules.airRefill * kStepSecondsFloat, breath.maxAir);
        breath.drownTimer = 0.0f;
    } else {
        breath.air = std::max(0.0f, std::min(breath.air, breath.maxAir) - kStepSecondsFloat);
        if (breath.air > 0.0f) {
            breath.drownTimer = 0.0f;
        } else {
            const float before = breath.drownTimer;
            breath.drownTimer += kStepSecondsFloat;
            drowning = static_cast<float>(DrowningSecondsCrossed(before, breath.drownTimer)) *
                       context.breathRules.drownFraction * player.playerCombat.maxHealth;
        }
    }
    if (drowning > 0.0f)
        HitFromTheWorld(player, drowning, context.combatRules, kDrowningHurtVolume);
}

float LavaBiteShare(float depth)
{
    if (depth >= 0.85f)
        return 0.08f;
    if (depth >= 0.4f)
        return 0.05f;
    return 0.03f;
}

void BurnInLava(SessionPlayer& player, const VitalsContext& context)
{
    PlayerStepState& state = player.step;
    const PhysicsBody& body = player.playerBody;
    CountDown(state.lavaMessageTimer);
    if (body.magmaFraction <= 0.0f || body.flying || context.lavaSpared) {
        state.lavaTickTimer = 0.0f;
        return;
    }
    state.lavaTickTimer -= kStepSecondsFloat;
    // The slack keeps the bites 30 steps apart despite the rounding of the step length.
    if (state.lavaTickTimer > kTimerSlack)
        return;
    state.lavaTickTimer = kLavaBitePeriod;
    game::CombatStats& combat = player.playerCombat;
    const float resistance = std::isfinite(combat.resistFire) ? std::clamp(combat.resistFire, 0.0f, kLavaResistanceCap)
                                                              : 0.0f;
    const float bite = LavaBiteShare(body.magmaFraction) * combat.maxHealth * (1.0f - resistance);
    HitFromTheWorld(player, bite, context.combatRules, kLavaHurtVolume);
    LogLavaProbe(body.magmaFraction, bite, combat.maxHealth, resistance, combat.health);
    game::ApplyDamageOverTime(combat, kBurnShareOfHealth * combat.maxHealth, kBurnSeconds, combat.level,
                              game::DamageKind::kFire);
    if (state.lavaMessageTimer <= 0.0f) {
        PushHudMessage(context.messages, kLavaBurnsText);
        state.lavaMessageTimer = kLavaMessagePeriod;
    }
}

void QuenchBurn(SessionPlayer& player, const VitalsContext& context)
{
    game::CombatStats& combat = player.playerCombat;
    const PhysicsBody& body = player.playerBody;
    if (combat.dotKind != game::DamageKind::kFire || combat.dotSeconds <= 0.0f || body.magmaFraction > 0.0f)
        return;
    const bool inWater = body.waterFraction >= kQuenchingWaterDepth;
    const bool heavyRain = context.rain > kHeavyRain && context.skyLightAtEye >= kOpenSkyLight;
    if (!inWater && !heavyRain)
        return;
    combat.dotDps = 0.0f;
    combat.dotSeconds = 0.0f;
    PushHudMessage(context.messages, kWaterQuenchesText);
    LogQuenchProbe(inWater);
}

void ReportToTheDifficultyProbe(SessionPlayer& player, const VitalsContext& context)
{
    float& timer = player.step.difficultyProbeTimer;
    timer += kStepSecondsFloat;
    if (timer + kTimerSlack < kDifficultyProbePeriod)
        return;
    timer = 0.0f;
    const game::CombatStats& combat = player.playerCombat;
    LogPlayerDifficultyProbe(combat.health, combat.maxHealth, combat.regen, context.difficulty.regen, combat.sinceHit);
}

void TickStatuses(SessionPlayer& player, const VitalsContext& context)
{
    if (context.difficulty.regenDelay >= 0.0f) {
        game::CombatRules rules = context.combatRules;
        rules.regenDelay = context.difficulty.regenDelay;
        game::TickStatusTimers(player.playerCombat, kStepSecondsFloat, rules);
    } else {
        game::TickStatusTimers(player.playerCombat, kStepSecondsFloat, context.combatRules);
    }
}

void TakeDamageOverTime(SessionPlayer& player, const VitalsContext& context)
{
    game::CombatStats& combat = player.playerCombat;
    const game::DamageKind kind = combat.dotKind;
    const std::int32_t level = combat.dotLevel;
    const float amount = game::StepDamageOverTime(combat, kStepSecondsFloat);
    if (std::isfinite(amount) && amount > 0.0f)
        game::TakeDamage(combat, {amount, level, kind, 1.0f}, context.combatRules);
}

void TakePendingHit(SessionPlayer& player, const VitalsContext& context)
{
    float& hit = player.step.pendingHit;
    if (std::isfinite(hit) && hit > 0.0f) {
        game::CombatStats& combat = player.playerCombat;
        const game::DamageResult result =
            game::TakeDamage(combat, {hit, combat.level, game::DamageKind::kPhysical, 0.0f}, context.combatRules);
        if (result.dealt > 0.0f)
            player.hurtFlash = kPhysicalHitFlash;
    }
    hit = 0.0f;
}

}  // namespace

float ApplyEnvironmentDamage(SessionPlayer& player, float amount, game::DamageKind kind,
                             const game::CombatRules& rules)
{
    if (!std::isfinite(amount) || amount <= 0.0f)
        return 0.0f;
    game::CombatStats& combat = player.playerCombat;
    return ApplyHazardDamageToPlayer(combat, {amount, combat.level, kind, 0.0f}, player.step.rollElapsed, rules).dealt;
}

void StepPlayerVitals(SessionPlayer& player, const VitalsContext& context)
{
    if (player.playerDead)
        return;
    TakeFallDamage(player, context);
    if (context.computedStats != nullptr)
        RefreshPlayerStats(player.playerCombat, *context.computedStats, context.race, IsNightHour(context.hour),
                           context.inFloraBiome, context.difficulty.regen);
    Breathe(player, context);
    BurnInLava(player, context);
    QuenchBurn(player, context);
    if (player.step.pendingHeal > 0.0f)
        game::Heal(player.playerCombat, player.step.pendingHeal);
    player.step.pendingHeal = 0.0f;
    TickStatuses(player, context);
    ReportToTheDifficultyProbe(player, context);
    TakeDamageOverTime(player, context);
    TakePendingHit(player, context);
    if (player.playerCombat.health <= 0.0f) {
        player.playerDead = true;
        player.step.secondsSinceDeath = 0.0f;
    }
}
