/*
 * Runs the hold and release cycle of a staff's secondary spell. While the use key is held with a
 * suitable staff, RunChargedStaff only feeds the charge; on a later call without those conditions
 * it ends the charge and decides whether a cast follows. CastCharged then finds the target, spawns
 * the effect, sends it over the network, and records charge and damage in the session's spells.
 * The charge itself lives in the local spell effect system between frames.
 */
#include "session/play/weapons/charged_staff.h"

#include <algorithm>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "content/item_definition.h"
#include "content/item_stats.h"
#include "scene/spells/spell_ground.h"
#include "session/play/combat/combat_context.h"
#include "session/play/combat/effect_message.h"
#include "session/play/combat/player_experience.h"
#include "session/play/spells/spell_frame.h"
#include "session/play/weapons/weapon_values.h"
#include "session/state/input/hand_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/sound/near_sound_reach.h"
#include "session/state/spells/session_spells.h"
#include "world/ray_pick.h"

namespace {

constexpr float kCastRange = 60.0f;
constexpr float kSkyTargetDistance = 25.0f;

// The secondary spell the held staff charges; none when the hand holds no such staff.
std::uint8_t ChargeableSpellInHand(const game::ItemDefinition* staff)
{
    if (staff == nullptr || staff->weaponKind != game::WeaponKind::kStaff) return 0;
    const auto spell = static_cast<std::uint8_t>(staff->secondarySpell);
    // 0 stands for no spell, so callers need only one test for an empty hand, another weapon or a
    // spell that is not a ground spell.
    return IsGroundSpell(spell) ? spell : 0;
}

void CastCharged(SessionSpells& spells, SessionHand& hand, const CombatWorld& fight, const StaffFrame& frame,
                 const game::ItemDefinition& staff, std::uint8_t spell, float charge)
{
    const Camera& camera = fight.player.camera;
    const Vector3 forward = CameraForward(camera);
    // Used when the ray meets no block within its range, as when aiming at the sky.
    Vector3 target = camera.position + forward * kSkyTargetDistance;
    const BlockRayHit hit = RayPickBlock(*fight.world.world, camera.position, forward, kCastRange, false);
    if (hit.hit) {
        // Half a block out along the face's normal, so the target lies off the surface: a hit on a
        // top face at height 64 gives 64.5.
        target = hit.point + Vector3{static_cast<float>(hit.normal.x), static_cast<float>(hit.normal.y),
                                     static_cast<float>(hit.normal.z)} *
                                 0.5f;
    }
    SpawnGroundSpellEffect(spells.local, spell, fight.world.world.get(), target, forward, charge);
    hand.struckThisFrame = true;  // the arm swings
    SendEffectMessage(fight.lan, OwnSlotOrZero(fight.lan), EffectKind::kGroundImpact, spell, camera.position, target,
                      forward, charge, 0.0f);
    spells.lastSpellCharge = charge;
    const float damage =
        WeaponDamageFor(frame.attack, frame.heldWeaponFactor, staff.secondaryDamage, WeaponDamageKind::kSpell);
    NoteSpellDamage(spells, spell, damage);
    if (static_cast<game::SpellId>(spell) == game::SpellId::kThunderstorm) {
        // Thunder sounds at the target and carries far; the other spells sound at the caster.
        audio::RequestSoundAt(fight.sounds, audio::kSoundThunder, target, 0.95f, 1.05f, 20.0f, 180.0f, Vector3{});
        audio::RequestSoundAt(fight.sounds, audio::kSoundLightningZap, target, 0.95f, 1.0f, 4.0f, 50.0f, Vector3{});
    } else {
        audio::RequestSoundAt(fight.sounds, audio::kSoundSpellCast, camera.position, 1.0f, 0.85f, 2.0f, 40.0f,
                              Vector3{});
    }
}

}  // namespace

void RunChargedStaff(SessionSpells& spells, SessionHand& hand, CombatWorld fight, const StaffFrame& frame)
{
    SpellEffectSystem& local = spells.local;
    local.SetViewer(fight.player.camera.position);
    const game::ItemDefinition* staff = frame.held;
    const std::uint8_t spell = ChargeableSpellInHand(staff);
    const bool alive = !fight.player.playerDead && fight.world.world != nullptr;
    const bool playing = frame.playing;
    if (spell != 0 && playing && alive && hand.input.useHeld) {
        UpdateSpellCharge(local, frame.simSeconds, frame.tip, spell);
        return;
    }
    // Reached when the key is up, but also when a charge is cut short by a panel, death or a
    // change of held item.
    if (!local.IsCharging()) return;
    // Released before the checks below, so an interrupted charge ends here without a cast or mana
    // cost and cannot resume later.
    const float charge = ReleaseSpellCharge(local);
    // A nonzero spell also means staff is not null, which the lines below rely on.
    if (!(charge > 0.0f) || spell == 0 || !playing || !alive) return;
    // The spell-cost stat comes off in the mana check.
    if (!SpendMana(fight, staff->secondaryManaCost)) return;
    CastCharged(spells, hand, fight, frame, *staff, spell, charge);
}
