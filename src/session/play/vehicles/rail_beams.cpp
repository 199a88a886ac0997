/*
 * Turns the strike requests gathered for vehicles into a blow on the local player.
 * StrikeRidersUnderBeams consumes the whole request list on each call, then hurts the rider only
 * if the cart he rides is named there and still exists. Damage, flash, sound, dismount and the
 * warning message follow in one go.
 */
#include "session/play/vehicles/rail_beams.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "core/translation.h"
#include "rules/combat_stats.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/lists/id_lists.h"
#include "session/state/opening/session_character.h"

namespace {

constexpr float kHurtVolume = 0.9f;
constexpr float kSetDownBeside = 0.6f;  // blocks beyond the cart's side
constexpr float kSetDownLift = 0.3f;

// The rider leaves the cart and stands beside it, on its right.
void KnockOff(SessionPlayer& player, const VehicleSystem& vehicles, const VehicleInstance& cart)
{
    // Fallback half width for a cart whose definition index is outside the table.
    float halfWidth = 0.7f;
    if (cart.definition < vehicles.definitions.size()) halfWidth = vehicles.definitions[cart.definition].halfWidth;
    // The cart's right on the ground plane: yaw 0 gives (1, 0, 0), a quarter turn gives (0, 0,
    // -1).
    const Vector3 side(std::cos(cart.yaw), 0.0f, -std::sin(cart.yaw));
    player.playerBody.position = cart.position + side * (halfWidth + kSetDownBeside) + Vector3(0.0f, kSetDownLift, 0.0f);
    player.playerBody.velocity = Vector3();
    player.ride.ridingVehicleId = 0;
    player.ride.ridingAsPassenger = 0;
}

}  // namespace

std::string BeamWarning(const std::string& crouchKey)
{
    return TranslateString("¡Una viga! Agáchate (") + crouchKey + TranslateString(") al pasar por debajo");
}

void StrikeRidersUnderBeams(BeamWorld& beams)
{
    SessionPlayer& player = beams.player;
    const std::int32_t ridden = player.ride.ridingVehicleId;
    const bool struck = ridden != 0 && ListHasId(beams.vehicles.strikeRequests, ridden);
    // Emptied before the early return, so a strike on a dead player or an unridden cart cannot
    // land in a later call.
    beams.vehicles.strikeRequests.clear();
    const VehicleInstance* cart = FindVehicle(static_cast<const VehicleSystem&>(beams.vehicles), ridden);
    if (!struck || cart == nullptr || player.playerDead || beams.combatRules == nullptr) return;
    // The share is of maximum health, not what is left: a maximum of 200 loses 50 per beam.
    const game::IncomingHit hit{kBeamHealthShare * player.playerCombat.maxHealth, 1, game::DamageKind::kPure, 0.0f};
    game::TakeDamage(player.playerCombat, hit, *beams.combatRules);
    player.hurtFlash = kBeamFlashSeconds;
    audio::RequestSound(beams.sounds, audio::kSoundPlayerHurt, kHurtVolume, 1.0f);
    KnockOff(player, beams.vehicles, *cart);
    PushHudMessage(beams.messages, BeamWarning(beams.crouchKey));
}
