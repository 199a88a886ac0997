/*
 * Finds what the bare hand would hit along the aim ray and applies one blow. The creature is
 * looked for first so that its distance can limit the search for a player. The hand's cooldown is
 * checked only after a target is known, because the return value tells the caller that something
 * was in reach, not that a blow landed. A player is struck through the LAN session, a creature
 * through a hit context that is built, used and then passed to AfterHit, in that order.
 */
#include "session/frame/input/bare_hand_strike.h"

#include <algorithm>

#include "audio/audio_engine.h"
#include "rules/hit_resolution.h"
#include "session/play/combat/combat_context.h"
#include "session/play/combat/player_damage.h"
#include "session/play/network/player_hits.h"
#include "session/play/weapons/player_targets.h"
#include "session/frame/game_session.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/state/sound/near_sound_reach.h"
#include "session/state/step/camera_shake.h"
#include "world/ray_pick.h"

namespace {

constexpr float kCreatureReach = 3.0f;
constexpr float kStrikeRecovery = 0.45f;
constexpr float kStrikeSoundVolume = 0.85f;

struct AimedCreature {
    bool found = false;
    std::int32_t id = 0;
    float distance = kNoCreatureAimed;  // along the ray
    Vector3 point;
};

// The creature the ray meets first, unless a block that is not a small plant stands nearer.
AimedCreature FindAimedCreature(const GameSession& session, const HandAim& aim)
{
    AimedCreature aimed;
    const creatures::CreatureWorld* creatureWorld = session.world.creatureWorld.get();
    if (creatureWorld == nullptr || session.world.world == nullptr)
        return aimed;
    std::int32_t id = 0;
    float distance = 0.0f;
    if (!creatureWorld->RayPickEntity(aim.origin, aim.direction, aim.rayLength, id, distance))
        return aimed;
    const Vector3 point = aim.origin + aim.direction * distance;
    // Reach is measured from the eye, while distance runs from the ray's origin, so the two can
    // differ when the origin is not at the eye.
    if ((point - aim.eye).Length() > kCreatureReach)
        return aimed;
    const BlockRayHit block = RayPickBlock(*session.world.world, aim.origin, aim.direction, aim.rayLength, false);
    // At equal distance the block wins, so a creature at 2.0 behind a face at 2.0 is not struck.
    if (block.hit && block.distance <= distance && !IsSmallPlantBlock(block.block))
        return aimed;
    aimed.found = true;
    aimed.id = id;
    aimed.distance = distance;
    aimed.point = point;
    return aimed;
}

float StrikeDamage(const GameSession& session)
{
    // The player's damage already holds the race's factor and the skills; the hand adds
    // only what health and hour make of it.
    return ConditionalDamageFactor(SessionAttackFactors(session)) * session.player.playerCombat.damage;
}

}  // namespace

bool StrikeAimedTarget(GameSession& session, const HandAim& aim)
{
    const AimedCreature aimed = FindAimedCreature(session, aim);
    const StruckPlayer player =
        session.world.world != nullptr
            ? AimedPlayerTarget(*session.world.world, aim, OtherPlayersOf(session.lanSession), aimed.distance)
            : StruckPlayer{};
    if (!aimed.found && player.slot < 0)
        return false;
    SessionHand& hand = session.hand;
    // Still true while recovering, so that holding the button on a target does not mine the block
    // behind it.
    if (hand.attackCooldown > 0.0f)
        return true;
    hand.struckThisFrame = true;
    // Set before the target is chosen, so both kinds of blow cost the same 0.45 recovery, for
    // mining too.
    hand.mineCooldown = kStrikeRecovery;
    hand.attackCooldown = std::max(hand.attackCooldown, kStrikeRecovery);
    const game::CombatJuice& juice = session.rules.tuning.juice;

    // A player in reach takes the blow before a creature.
    if (player.slot >= 0) {
        StrikePlayer(session.lanSession, session.character.hero.level, session.player.playerBody.position,
                     static_cast<std::uint8_t>(player.slot), StrikeDamage(session), player.point,
                     &session.upkeep.sounds);
        StartCameraShake(session.player.shake, juice, juice.shakeHit, aim.direction);
        // Returns before the hit context is built, so one blow does not land on both.
        return true;
    }
    game::HitContext context;
    CombatWorld fight = CombatWorldOf(session);
    BuildHitContext(fight, context, true);
    game::HitCreature(context, static_cast<std::uint32_t>(aimed.id), StrikeDamage(session), session.character.hero.level,
                      game::DamageKind::kPhysical, session.player.playerBody.position);
    audio::GetAudioEngine().PlayAt(audio::kSoundHitFlesh, aimed.point, kStrikeSoundVolume, 1.0f, kNearSoundReference,
                                   kNearSoundMaximum, Vector3{});
    AfterHit(fight, context);
    // The shake is chosen after the hit because critCount is known only then.
    const float shake = context.critCount > 0 ? juice.shakeHeavy : juice.shakeHit;
    StartCameraShake(session.player.shake, juice, shake, aim.direction);
    return true;
}
