/*
 * Strikes and their answers share one record type, told apart by the kPvpReport flag. The striker
 * only sends the raw damage; the struck player's side runs it through the shield and the damage
 * rules, changes his health and sends back what was really dealt. The striker's side then turns
 * that report into a floating number, and since a report is never answered, the exchange ends
 * there.
 */
#include "session/play/network/player_hits.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "content/combat_juice.h"
#include "content/item_definition.h"
#include "core/log.h"
#include "net/lan_session.h"
#include "rules/combat_stats.h"
#include "rules/equipment_upgrades.h"
#include "rules/hit_resolution.h"
#include "session/play/combat/combat_context.h"
#include "session/state/combat/session_combat.h"
#include "session/state/opening/session_character.h"
#include "session/state/sound/near_sound_reach.h"
#include "session/state/step/camera_shake.h"
#include "world/particle_system.h"

namespace {

constexpr float kStrikeSoundVolume = 0.9f;
constexpr float kShieldSoundVolume = 0.9f;
constexpr float kHurtSoundVolume = 0.95f;
constexpr float kShieldStaminaCost = 8.0f;
constexpr float kChestHeightShare = 0.5f;
// Ceiling for the damage of a single received hit, applied after the shield.
constexpr float kMostDamage = 1e6f;
constexpr float kHurtFlashSeconds = 0.45f;
constexpr float kHurtCombatMusicSeconds = 6.0f;
constexpr float kNumberLift = 2.1f;
constexpr BlockId kShieldSparkBlock = 18;
constexpr int kShieldSparkCount = 40;
constexpr float kSparksAhead = 0.55f;
constexpr float kLeastSparkDistance = 0.001f;

// A report: the floating number over the struck player, marked when he died of it.
void ShowReport(SessionCombat& combat, const PvpHitRecord& report)
{
    // Zero, negative and non-finite amounts show no number.
    if (!std::isfinite(report.damage) || !(report.damage > 0.0f)) return;
    game::HitEvent number;
    number.position = report.position + Vector3{0.0f, kNumberLift, 0.0f};
    number.amount = report.damage;
    number.life = game::kHitEventLifeSeconds;
    number.kind = static_cast<game::DamageKind>(report.kind);
    number.killed = (report.flags & kPvpVictimDied) != 0;
    combat.damageNumbers.push_back(number);
}

// The raised shield takes part of a physical hit, costs stamina and throws sparks towards the
// attacker. The factor of the damage that gets through.
float ShieldFactor(PlayerHitsWorld& world, const PvpHitRecord& hit, const std::string& attacker)
{
    SessionPlayer& player = world.player;
    game::Vitals& stamina = player.step.stamina;
    // Without a physical hit, a worn shield and some stamina left, all the damage gets through,
    // which is the factor 1.
    if (hit.kind != static_cast<std::uint8_t>(game::DamageKind::kPhysical) || world.shield == nullptr ||
        !(stamina.stamina > 0.0f))
        return 1.0f;
    const PhysicsBody& body = player.playerBody;
    const Vector3 view = CameraForward(player.camera);
    const Vector3 chest = body.position + Vector3{0.0f, body.height * kChestHeightShare, 0.0f};
    const float factor = game::ShieldDamageFactor(world.shield->equipStats, world.shieldRaised, chest, view,
                                                  hit.position);
    // Unless the factor is below 1 the shield did nothing, so no stamina is spent and nothing
    // sounds.
    if (!(factor < 1.0f)) return 1.0f;
    // The cost is flat and stops at zero: with 5 stamina left this hit is still softened, but the
    // next one finds 0 and passes in full unless stamina has recovered.
    stamina.stamina = std::max(0.0f, stamina.stamina - kShieldStaminaCost);
    audio::RequestSoundAt(world.sounds, audio::kSoundHitArmor, hit.position, kShieldSoundVolume, 1.0f,
                          kNearSoundReference, kNearSoundMaximum, Vector3{});
    if (world.particles != nullptr) {
        const Vector3 towards = hit.position - body.position;
        // Two players on nearly the same spot give no usable direction to normalise, so the sparks
        // fly against the view instead.
        const Vector3 direction = towards.Length() < kLeastSparkDistance ? view * -1.0f : towards.Normalized();
        world.particles->EmitDirected(body.position + view * kSparksAhead, direction, kShieldSparkBlock,
                                      kShieldSparkCount);
    }
    LogPrintf("PvP: el escudo para el golpe de %s (queda el %.0f %%)", attacker.c_str(),
              static_cast<double>(factor * 100.0f));
    return factor;
}

void FeelTheHurt(PlayerHitsWorld& world, const PvpHitRecord& hit)
{
    SessionPlayer& player = world.player;
    player.hurtFlash = kHurtFlashSeconds;
    // The vector runs from the attacker's position to the player, the way the hit pushes.
    StartCameraShake(player.shake, world.juice, world.juice.shakeHurt, player.playerBody.position - hit.position);
    audio::RequestSound(world.sounds, audio::kSoundPlayerHurt, kHurtSoundVolume, 1.0f);
    audio::RequestCombatMusic(world.sounds, kHurtCombatMusicSeconds);
}

void SendReport(PlayerHitsWorld& world, const PvpHitRecord& hit, float dealt, bool died)
{
    PvpHitRecord report;
    // The slots are swapped: the report goes back to whoever sent the hit.
    report.targetSlot = hit.senderSlot;
    report.senderSlot = OwnSlotOrZero(world.lan);
    report.kind = hit.kind;
    report.flags = static_cast<std::uint8_t>(kPvpReport | (died ? kPvpVictimDied : 0));
    // The damage after shield and rules, not the amount the attacker announced.
    report.damage = dealt;
    report.level = world.level;
    // The victim's own position, because the attacker's side places the number there.
    report.position = world.player.playerBody.position;
    LanSendPvpHit(world.lan, report);
}

}  // namespace

void StrikePlayer(LanSession& lan, std::int32_t level, const Vector3& position, std::uint8_t slot, float damage,
                  const Vector3& hitPoint, audio::SoundRequests* sounds)
{
    PvpHitRecord hit;
    hit.targetSlot = slot;
    hit.senderSlot = OwnSlotOrZero(lan);
    hit.damage = damage;
    hit.level = level;
    // This is the striker's position, from which the other side works out shield, sparks and
    // shake; hitPoint serves only the local sound.
    hit.position = position;
    LanSendPvpHit(lan, hit);
    audio::RequestSoundAt(sounds, audio::kSoundHitFlesh, hitPoint, kStrikeSoundVolume, 1.0f, kNearSoundReference,
                          kNearSoundMaximum, Vector3{});
    LogPrintf("PvP: golpe a %s (%.0f)", LanPlayerName(lan, slot).c_str(), static_cast<double>(damage));
}

bool ApplyPvpHit(PlayerHitsWorld& world, const PvpHitRecord& record)
{
    // Reports are handled before the checks below, so a dead player still sees the numbers of
    // strikes he made earlier.
    if ((record.flags & kPvpReport) != 0) {
        ShowReport(world.combat, record);
        return false;
    }
    SessionPlayer& player = world.player;
    // The check on playerDead also keeps a second hit from killing him again.
    if (player.playerDead || !world.lan.pvpAllowed || !std::isfinite(record.damage)) return false;
    const std::string attacker = LanPlayerName(world.lan, record.senderSlot);
    // This already spends stamina and plays the block, so it must run once per hit and only after
    // the checks above.
    const float shield = ShieldFactor(world, record, attacker);

    game::IncomingHit incoming;
    // Damage 40 with a shield factor of 0.5 enters as 20. A negative amount becomes 0, so a hit
    // cannot heal.
    incoming.amount = std::clamp(record.damage * shield, 0.0f, kMostDamage);
    incoming.attackerLevel = record.level;
    incoming.kind = static_cast<game::DamageKind>(record.kind);
    const game::DamageResult result = game::TakeDamage(player.playerCombat, incoming, world.rules);
    LogPrintf("PvP: %s me da %.0f (vida %.0f/%.0f)", attacker.c_str(), static_cast<double>(result.dealt),
              static_cast<double>(player.playerCombat.health), static_cast<double>(player.playerCombat.maxHealth));

    // A hit that dealt nothing gives no feedback and sends no report.
    if (result.dealt > 0.0f) FeelTheHurt(world, record);
    // The death's sound and its hand-off follow in the frame's death step, once per death.
    if (result.killed) {
        // Set at once, so further hits in the same queue are ignored.
        player.playerDead = true;
        player.step.secondsSinceDeath = 0.0f;
    }
    if (result.dealt > 0.0f) SendReport(world, record, result.dealt, result.killed);
    return result.killed;
}

// The world is passed by value, but its members are references and pointers, so changes reach the
// real player and session.
bool ApplyReceivedPvpHits(PlayerHitsWorld world, std::vector<LanBytes<kPvpHitBytes>>& queue)
{
    bool killed = false;
    for (const LanBytes<kPvpHitBytes>& bytes : queue) {
        // A record that cannot be read is skipped. The call stands left of the || so that it still
        // runs after an earlier record has killed; the other way round, later reports would be
        // lost.
        if (const std::optional<PvpHitRecord> record = PvpHitFromBytes(bytes))
            killed = ApplyPvpHit(world, *record) || killed;
    }
    queue.clear();
    return killed;
}
