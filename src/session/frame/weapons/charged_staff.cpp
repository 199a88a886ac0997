/*
 * Turns holding and letting go of the use key into a charge and a cast. While the key is held with
 * a fitting staff, the charge kept in the session's local spell effects grows; the first call in
 * which that no longer holds takes the charge out. It becomes a cast only if staff, input and life
 * are still there and the mana can be paid. The cast then finds its target, spawns the effect,
 * sends it to the session and notes the damage.
 */
#include "session/frame/weapons/charged_staff.h"

#include <algorithm>

#include "audio/audio_engine.h"
#include "content/item_definition.h"
#include "content/item_stats.h"
#include "scene/spells/spell_ground.h"
#include "session/frame/combat/combat_context.h"
#include "session/play/combat/effect_message.h"
#include "session/frame/combat/player_experience.h"
#include "session/frame/drawing/character_frame.h"
#include "session/frame/game_session.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/frame/input/held_item.h"
#include "session/frame/input/play_input.h"
#include "session/state/sound/near_sound_reach.h"
#include "session/frame/spells/spell_frame.h"
#include "session/frame/weapons/weapon_values.h"
#include "world/ray_pick.h"

namespace {

constexpr float kCastRange = 60.0f;
constexpr float kSkyTargetDistance = 25.0f;
constexpr float kHandAhead = 0.8f;

// The secondary spell the held staff charges; none when the hand holds no such staff.
std::uint8_t ChargeableSpellInHand(const GameSession& session, const game::ItemDefinition*& staff)
{
    staff = SessionUsableHeldItem(session);
    if (staff == nullptr || staff->weaponKind != game::WeaponKind::kStaff) return 0;
    const auto spell = static_cast<std::uint8_t>(staff->secondarySpell);
    return IsGroundSpell(spell) ? spell : 0;
}

void CastCharged(GameSession& session, const game::ItemDefinition& staff, std::uint8_t spell, float charge)
{
    const Camera& camera = session.player.camera;
    const Vector3 forward = CameraForward(camera);
    // The target when the ray meets no block within range, as when aiming at the sky.
    Vector3 target = camera.position + forward * kSkyTargetDistance;
    const BlockRayHit hit = RayPickBlock(*session.world.world, camera.position, forward, kCastRange, false);
    if (hit.hit) {
        // Half a block along the normal lifts the target off the struck face: a floor hit at y 64
        // gives 64.5.
        target = hit.point + Vector3{static_cast<float>(hit.normal.x), static_cast<float>(hit.normal.y),
                                     static_cast<float>(hit.normal.z)} *
                                 0.5f;
    }
    SpawnGroundSpellEffect(session.spells.local, spell, session.world.world.get(), target, forward, charge);
    session.hand.struckThisFrame = true;  // the arm swings
    SendEffectMessage(session.lanSession, OwnPlayerSlot(session.lanSession), EffectKind::kGroundImpact, spell,
                      camera.position, target, forward, charge, 0.0f);
    session.spells.lastSpellCharge = charge;
    // Worked out from the staff that cast, at the moment of the cast.
    NoteSpellDamage(session.spells, spell,
                    SessionWeaponDamage(session, staff.secondaryDamage, WeaponDamageKind::kSpell));
    if (static_cast<game::SpellId>(spell) == game::SpellId::kThunderstorm) {
        audio::GetAudioEngine().PlayAt(audio::kSoundThunder, target, 0.95f, 1.05f, 20.0f, 180.0f, Vector3{});
        audio::GetAudioEngine().PlayAt(audio::kSoundLightningZap, target, 0.95f, 1.0f, 4.0f, 50.0f, Vector3{});
    } else {
        audio::GetAudioEngine().PlayAt(audio::kSoundSpellCast, camera.position, 1.0f, 0.85f, 2.0f, 40.0f, Vector3{});
    }
}

}  // namespace

void RunChargedStaff(GameSession& session)
{
    SpellEffectSystem& local = session.spells.local;
    // Set before any return, so the effects know the viewer even when nothing is charged.
    local.SetViewer(session.player.camera.position);
    const game::ItemDefinition* staff = nullptr;
    const std::uint8_t spell = ChargeableSpellInHand(session, staff);
    const bool alive = !session.player.playerDead && session.world.world != nullptr;
    const bool playing = PlayInputActive(session);
    if (spell != 0 && playing && alive && session.hand.input.useHeld) {
        // The charge glows at the staff's tip as last drawn, else ahead of the eye.
        const Vector3 point = LocalHeldItemTip(session, kHandAhead);
        UpdateSpellCharge(local, static_cast<float>(session.timing.simDt), point, spell);
        return;
    }
    // Reached once any holding condition fails: key up, staff put away, input lost or player dead.
    if (!local.IsCharging()) return;
    // Taken out before the checks below, so a charge broken off is dropped and costs no mana.
    const float charge = ReleaseSpellCharge(local);
    // The negated test also turns away a NaN charge, and a nonzero spell is what makes `staff`
    // usable below.
    if (!(charge > 0.0f) || spell == 0 || !playing || !alive) return;
    // The spell-cost stat comes off in the mana check.
    if (!SpendMana(CombatWorldOf(session), staff->secondaryManaCost)) return;
    CastCharged(session, *staff, spell, charge);
}
