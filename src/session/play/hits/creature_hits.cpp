/*
 * Settles the step's list of creature hits against the local player, one at a time. A hit goes
 * through a chain of early exits: handed to a guest, out of reach or already dead, parried,
 * dodged. What passes them reaches the damage call, and the answers to it (attacker's effects,
 * thorns, feedback, side effect, death) follow from its result. The order counts, because the
 * shield spends stamina and the dodge draws from the session's random state. The timers set here
 * live in the session's hit state and are counted down after the hits, so a new one loses its
 * first step at once.
 */
#include "session/play/hits/creature_hits.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "content/effect_list.h"
#include "content/item_registry.h"
#include "core/log.h"
#include "core/random.h"
#include "models/assets/model_assets.h"
#include "rules/difficulty.h"
#include "rules/equipment_stats.h"
#include "rules/equipment_upgrades.h"
#include "rules/hit_resolution.h"
#include "net/combat_sends.h"
#include "net/lan_session.h"
#include "session/state/app_context.h"
#include "session/state/hits/hit_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "session/play/combat/body_push.h"
#include "session/play/hits/attack_effects.h"
#include "session/play/hits/boss_effects_on_player.h"
#include "session/play/hits/strike_sounds.h"
#include "session/play/hits/thieves.h"
#include "session/play/network/creature_network.h"
#include "session/state/posing/player_reactions.h"
#include "session/state/sound/near_sound_reach.h"
#include "session/state/step/camera_shake.h"

namespace {

// This is a million blocks squared, so a guest closer than that is nearer than the server, and
// without one the blow fails the reach test.
constexpr float kServerDistanceSquared = 1e12f;  // the dedicated server's own body is never hit
constexpr std::size_t kFirstGuestSlot = 1;
constexpr float kParryCosine = 0.5f;  // a 60° half-cone in front of the view
// Shorter horizontal vectors have no usable direction, and dividing by their length could divide
// by zero.
constexpr float kLeastAxis = 0.001f;
constexpr float kParryStaggerSeconds = 1.5f;
constexpr std::uint8_t kGuestParryAction = 8;  // the status kind that asks the host to freeze a parried attacker
constexpr float kShieldStaminaCost = 8.0f;
// A shield factor from here up counts as no block, which leaves room for rounding just below 1.
constexpr float kUnshieldedFactor = 0.999f;
constexpr float kChestHeightShare = 0.5f;
constexpr float kDodgeFlashSeconds = 0.8f;
constexpr float kMostArmourPierce = 1.0f;
constexpr float kHurtFlashSeconds = 0.45f;
constexpr float kShakeHealthShare = 0.25f;
constexpr float kParrySoundVolume = 1.0f;
constexpr float kParrySoundPitch = 1.4f;
constexpr float kShieldSoundVolume = 0.9f;
constexpr float kDodgeSoundVolume = 0.6f;
constexpr float kHurtSoundVolume = 0.95f;
constexpr float kHurtCombatMusicSeconds = 6.0f;

const game::CombatRules kDefaultCombatRules{};

// Falls back to default-constructed rules when the context has none, so callers need no null
// check.
const game::CombatRules& RulesOf(const AppContext& app)
{
    return app.combatRules != nullptr ? *app.combatRules : kDefaultCombatRules;
}

Vector3 Horizontal(const Vector3& v) { return {v.x, 0.0f, v.z}; }

// Stays squared to spare the root; compare it with squared limits such as kHitReachSquared.
float DistanceSquared(const Vector3& a, const Vector3& b)
{
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// Null when the models are not loaded or the attacker has no valid species index. The hit still
// lands then, without armour pierce, on-hit effects or a strike sound.
const game::CreatureSpecies* AttackerSpecies(const AppContext& app, const creatures::CreatureWorld& world,
                                             std::int32_t attacker)
{
    if (app.models == nullptr)
        return nullptr;
    const std::vector<game::CreatureSpecies>& species = Species(*app.models);
    const std::int32_t index = world.GetSpeciesIndex(attacker);
    if (index < 0 || static_cast<std::size_t>(index) >= species.size())
        return nullptr;
    return &species[static_cast<std::size_t>(index)];
}

// On a host: the nearest guest nearer to the blow than the local player takes it, when
// it lands within reach of him; the host's own player takes nothing either way.
bool HandedToGuest(LanSession& lan, const creatures::PlayerHitEvent& hit, float localDistanceSquared)
{
    if (lan.Role() != LanRole::kHost)
        return false;
    const auto& players = lan.PlayerList();
    // Slot 0 is never searched, so 0 can stand for "no guest is nearer".
    std::size_t nearest = 0;
    // Starting from the local distance means a guest must be strictly nearer. With the host 5
    // blocks away (25) and a guest 4 (16), the guest takes the hit; at equal distance it stays
    // with the host.
    float best = localDistanceSquared;
    for (std::size_t slot = kFirstGuestSlot; slot < players.size(); ++slot) {
        if (!players[slot].used)
            continue;
        const float d2 = DistanceSquared(players[slot].position, hit.point);
        if (d2 < best) {
            best = d2;
            nearest = slot;
        }
    }
    if (nearest == 0)
        return false;
    // An out-of-reach hit is still used up: the host is farther from it than this guest, so it
    // could not reach him either.
    if (best < kHitReachSquared)
        RelayCreatureHitToGuest(lan, static_cast<std::uint8_t>(nearest), hit);
    return true;
}

// Works just on the hard challenge, while the parry window is open and against blows that are not
// projectiles. The test compares horizontal directions, so looking up or down does not spoil a
// parry unless the view is almost vertical.
bool Parried(PlayerHitWorld& hitWorld, creatures::CreatureWorld& world, const creatures::PlayerHitEvent& hit)
{
    SessionHits& hits = hitWorld.hits;
    const bool darkVelk = hitWorld.fight.rules.challenge.challenge == game::kHardChallenge;
    if (!darkVelk || hits.parryWindow <= 0.0f || hit.projectile != 0)
        return false;
    const Vector3 toward = Horizontal(hit.point - hitWorld.fight.player.playerBody.position);
    const Vector3 forward = Horizontal(CameraForward(hitWorld.fight.player.camera));
    const float towardLength = toward.Length();
    const float forwardLength = forward.Length();
    if (towardLength <= kLeastAxis || forwardLength <= kLeastAxis)
        return false;
    // With the view along (0, 0, 1), a blow from (1, 0, 1) gives 0.71 and is parried, while one
    // from (2, 0, 1) gives 0.45 and is not. The negated test below also refuses a NaN.
    const float cosine = (toward.x * forward.x + toward.z * forward.z) / (towardLength * forwardLength);
    if (!(cosine > kParryCosine))
        return false;
    // The attacker may be gone by now, and the parry counts all the same. Taking the maximum keeps
    // a longer freeze or stun that is already running.
    if (game::CombatStats* attacker = world.GetCombatStats(hit.attacker)) {
        attacker->frozenTimer = std::max(attacker->frozenTimer, kParryStaggerSeconds);
        attacker->stunTimer = std::max(attacker->stunTimer, kParryStaggerSeconds);
        attacker->parriedTimer = kParryStaggerSeconds;
    }
    // Closing the window makes one parry stop one blow; the next hit of the same step goes
    // through.
    hits.parryWindow = 0.0f;
    hits.parryClock = 0.0f;
    audio::RequestSoundAt(hitWorld.fight.sounds, audio::kSoundHitArmor, hit.point, kParrySoundVolume, kParrySoundPitch,
                          kNearSoundReference, kNearSoundMaximum, Vector3{});
    const game::CreatureSpecies* species = AttackerSpecies(hitWorld.fight.app, world, hit.attacker);
    const char* name = species != nullptr ? species->id.c_str() : "?";
    // A guest's creatures are the host's: the host freezes the real attacker.
    if (hitWorld.fight.lan.Role() == LanRole::kClient) {
        LanSendStatusEffect(hitWorld.fight.lan, static_cast<std::uint32_t>(hit.attacker), kGuestParryAction,
                            kParryStaggerSeconds, 0.0f);
        LogPrintf("Dark Velk: parada a %s (de invitado)", name);
    } else {
        LogPrintf("Dark Velk: parada a %s", name);
    }
    return true;
}

// Returns the share of the damage that gets past the shield, 1 meaning all of it. Any stamina
// above zero is enough to block: with 3 left the shield works in full and the cost of 8 takes
// stamina to 0, after which the next hit is not blocked.
float ShieldFactor(PlayerHitWorld& hitWorld, const game::EquipmentTotals& worn, const creatures::PlayerHitEvent& hit)
{
    game::Vitals& stamina = hitWorld.fight.player.step.stamina;
    if (worn.shield == nullptr || !(stamina.stamina > 0.0f))
        return 1.0f;
    const PhysicsBody& body = hitWorld.fight.player.playerBody;
    // The body's position is its base, so a body 1.8 high is guarded from a point 0.9 above it.
    const Vector3 chest = body.position + Vector3(0.0f, body.height * kChestHeightShare, 0.0f);
    const float factor = game::ShieldDamageFactor(worn.shield->equipStats, hitWorld.hits.shieldRaised, chest,
                                                  CameraForward(hitWorld.fight.player.camera), hit.point);
    if (factor < 1.0f) {
        stamina.stamina = std::max(0.0f, stamina.stamina - kShieldStaminaCost);
        audio::RequestSoundAt(hitWorld.fight.sounds, audio::kSoundHitArmor, hit.point, kShieldSoundVolume, 1.0f,
                              kNearSoundReference, kNearSoundMaximum, Vector3{});
    }
    return factor;
}

// Adds up the on-hit pierce effects and caps the sum at 1, so 0.7 and 0.5 give 1.0 and not 1.2.
float ArmourPierce(const game::CreatureSpecies* species)
{
    if (species == nullptr)
        return 0.0f;
    float pierce = 0.0f;
    for (const game::EffectSpec& effect : species->effects) {
        if (effect.type == game::EffectType::kArmorPierce && effect.on == game::EffectTrigger::kHit)
            pierce += effect.value;
    }
    return std::min(pierce, kMostArmourPierce);
}

// A thorn's strike on the attacker is an own hit through the combat context.
void StrikeBack(PlayerHitWorld& hitWorld, std::int32_t attacker, float amount)
{
    HitCreatureFromSession(hitWorld.fight, attacker, amount, hitWorld.fight.character.hero.level,
                           hitWorld.fight.player.playerBody.position);
}

void FireThorns(PlayerHitWorld& hitWorld, const game::EffectList& worn, std::int32_t attacker)
{
    for (const game::EffectSpec& effect : worn) {
        if (effect.on != game::EffectTrigger::kHurt || effect.type != game::EffectType::kThorns)
            continue;
        // A certain thorn strikes without a draw and leaves the random sequence where it was. Each
        // thorns effect rolls and strikes on its own, so two worn ones can hit twice.
        if (effect.chance >= 1.0f || DrawSessionRandom(hitWorld.random) < effect.chance)
            StrikeBack(hitWorld, attacker, effect.value);
    }
}

// The effects act on the player's combat stats, and the outcome reports what is left to do here:
// healing goes to the attacker and knockback to the player's body.
void ApplyAttackerEffects(PlayerHitWorld& hitWorld, creatures::CreatureWorld& world,
                          const game::CreatureSpecies& species, const creatures::PlayerHitEvent& hit,
                          const game::DamageResult& result)
{
    if (species.effects.empty())
        return;
    std::uint32_t& random = hitWorld.random;
    const game::HitEffectOutcome outcome =
        game::ApplyHitEffects(hitWorld.fight.player.playerCombat, species.effects, result.dealt, result.killed, false,
                              [&random] { return DrawSessionRandom(random); });
    if (outcome.heal > 0.0f) {
        // The attacker can be gone before its hit is settled, and then the healing is dropped.
        if (game::CombatStats* attacker = world.GetCombatStats(hit.attacker))
            game::Heal(*attacker, outcome.heal);
    }
    if (outcome.knockback > 0.0f)
        PushBodyAway(hitWorld.fight.player.playerBody, hit.point, outcome.knockback);
}

// The hurt is heard, with the attacker's own blow, and keeps the combat music up.
void HearTheHurt(audio::SoundRequests* sounds, const game::CreatureSpecies* species,
                 const creatures::PlayerHitEvent& hit)
{
    audio::RequestSound(sounds, audio::kSoundPlayerHurt, kHurtSoundVolume, 1.0f);
    audio::RequestCombatMusic(sounds, kHurtCombatMusicSeconds);
    if (species == nullptr)
        return;
    const StrikeSound blow = AttackerStrikeSound(*species);
    audio::RequestSoundAt(sounds, blow.id, hit.point, blow.volume, blow.pitch, kNearSoundReference, kNearSoundMaximum,
                          Vector3{});
}

void Feedback(PlayerHitWorld& hitWorld, const game::CreatureSpecies* species, const creatures::PlayerHitEvent& hit,
              float dealt)
{
    HearTheHurt(hitWorld.fight.sounds, species, hit);
    SessionPlayer& player = hitWorld.fight.player;
    player.hurtFlash = kHurtFlashSeconds;
    StartHitReaction(player.reactions, player.playerBody.position, hit.point, player.camera.yaw);
    // A hit of a quarter of maximum health or more gives the full share. With 100 health, 5 damage
    // gives 0.2 and a shake of 1.2 times shakeHurt, and 25 or more gives twice shakeHurt. The
    // floor of 1 prevents a division by zero.
    const float share = dealt / std::max(1.0f, kShakeHealthShare * player.playerCombat.maxHealth);
    const game::CombatJuice& juice = hitWorld.fight.rules.tuning.juice;
    StartCameraShake(player.shake, juice, (1.0f + std::min(1.0f, share)) * juice.shakeHurt,
                     player.playerBody.position - hit.point);
}

// Each return means the hit is finished with, since the caller clears the list whatever happened
// to it.
void ResolveHit(PlayerHitWorld& hitWorld, creatures::CreatureWorld& world, const creatures::PlayerHitEvent& hit)
{
    SessionPlayer& player = hitWorld.fight.player;
    const bool server = hitWorld.dedicatedServer;
    const float d2 = server ? kServerDistanceSquared : DistanceSquared(player.playerBody.position, hit.point);
    if (HandedToGuest(hitWorld.fight.lan, hit, d2))
        return;
    // This comes after the guests, so a dead host or a dedicated server still passes hits on to
    // them.
    if (d2 >= kHitReachSquared || player.playerDead)
        return;
    if (Parried(hitWorld, world, hit))
        return;

    static const game::ItemRegistry kNoItems;
    const game::ItemRegistry& items = hitWorld.fight.items != nullptr ? *hitWorld.fight.items : kNoItems;
    // Worked out anew for each hit, because the shield and the worn effects below are read from
    // it.
    const game::EquipmentTotals worn = game::ApplyEquipmentStats(hitWorld.fight.character.hero.inventory, items,
                                                                 &hitWorld.fight.rules.files.equipmentSets, nullptr);
    // The shield comes before the dodge roll, so a blocked blow costs stamina even if it is then
    // dodged.
    const float shield = ShieldFactor(hitWorld, worn, hit);
    player.step.stamina.staminaIdle = 0.0f;

    const game::CombatRules& rules = RulesOf(hitWorld.fight.app);
    game::CombatStats& combat = player.playerCombat;
    // While the grace timer runs there is no dodge roll and no random draw; the hit goes straight
    // on to TakeDamage.
    if (combat.graceTimer <= 0.0f) {
        const float roll = DrawSessionRandom(hitWorld.random);
        if (game::RollDodge(combat, roll, rules)) {
            hitWorld.hits.dodgeFlash = kDodgeFlashSeconds;
            audio::RequestSound(hitWorld.fight.sounds, audio::kSoundMeleeSwing, kDodgeSoundVolume, 1.0f);
            return;
        }
    }

    const game::CreatureSpecies* species = AttackerSpecies(hitWorld.fight.app, world, hit.attacker);
    const float guard = hit.projectile != 0 ? RangedGuardFraction(worn.effects) : 0.0f;
    game::IncomingHit incoming;
    // The reductions multiply: 20 damage with a shield factor of 0.5 and a ranged guard of 0.2
    // comes in as 20 * 0.5 * 0.8 = 8, before armour.
    incoming.amount = hit.damage * shield * (1.0f - guard);
    incoming.attackerLevel = hit.attackerLevel;
    incoming.kind = hit.kind;
    incoming.armorPierce = ArmourPierce(species);
    const game::DamageResult result = game::TakeDamage(combat, incoming, rules);

    // A hit that dealt nothing gives no thorns, no attacker effects and no hurt feedback.
    if (result.dealt > 0.0f) {
        if (species != nullptr)
            ApplyAttackerEffects(hitWorld, world, *species, hit, result);
        FireThorns(hitWorld, worn.effects, hit.attacker);
        Feedback(hitWorld, species, hit, result.dealt);
    }
    // Does not ask for damage dealt, so a hit that dealt nothing can still carry its side effect.
    // A shield that takes off even one percent (0.99) stops it.
    if (hit.sideEffect != 0 && !result.killed && shield >= kUnshieldedFactor)
        ApplyCreatureAttacksToPlayer(hitWorld, hit.sideEffect, hit.sideEffectSeconds, {}, hit.point, hit.attacker);
    // Once this is set, later hits in the list stop at the reach and death test, so the first
    // killer is kept.
    if (result.killed) {
        player.playerDead = true;
        player.killer = hit.attacker;
        player.step.secondsSinceDeath = 0.0f;
    }
}

// Stops at exactly zero: 0.01 left with a step of 0.02 gives 0, not -0.01. A timer at or below
// zero is left alone.
void CountDown(float& timer, float step)
{
    if (timer > 0.0f)
        timer = std::max(0.0f, timer - step);
}

}  // namespace

void ApplyCreatureHitsToPlayer(PlayerHitWorld hitWorld)
{
    creatures::CreatureWorld* world = hitWorld.fight.world.creatureWorld.get();
    if (world == nullptr)
        return;
    // By index: a thorn's strike may add to the list while it is read.
    for (std::size_t index = 0; index < world->playerHits.size(); ++index) {
        // Copied because an addition can move the list's storage and leave a reference dangling.
        // The size is read again each turn, so added hits are settled in this same pass.
        const creatures::PlayerHitEvent hit = world->playerHits[index];
        ResolveHit(hitWorld, *world, hit);
    }
    // Without this the same hits would land again on the next step.
    world->playerHits.clear();
}

void RunCreatureHitsStep(PlayerHitWorld hitWorld)
{
    ApplyCreatureHitsToPlayer(hitWorld);
    FeelBossAttacks(hitWorld);
    StepThieves(hitWorld);
    SessionHits& hits = hitWorld.hits;
    const float step = hitWorld.stepSeconds;
    CountDown(hits.dodgeFlash, step);
    CountDown(hits.blindTimer, step);
    CountDown(hits.stoneTimer, step);
    AdvanceReactionClocks(hitWorld.fight.player.reactions, step);
}
