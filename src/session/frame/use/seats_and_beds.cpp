/*
 * Puts the player's body on a seat or bed, holds it there and takes it off again. SitDown and
 * UseBed write the piece's origin, a rest point and a height into the use record; HoldSeatedBody
 * pins the body from the point and height, while RunGettingUp finds the piece again by its origin
 * and passes it to StandBesidePiece once there is a reason to rise. A bed uses the same seat state
 * with inBed set on top, so whatever ends the seat clears both flags.
 */
#include "session/play/progression/session_goals.h"
#include "session/frame/use/seats_and_beds.h"

#include "content/day_length.h"
#include "content/furniture_catalog.h"
#include "net/lan_session.h"
#include "session/frame/opening/stand_spots.h"
#include "session/play/rules/sleep_window.h"
#include "session/play/use/look_target.h"
#include "session/play/use/use_messages.h"
#include "session/play/use/use_stand_ins.h"
#include "session/play/use/use_world.h"
#include "session/state/input/hand_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/use/session_use.h"
#include "session/play/use/weather_seams.h"
#include "world/body_movement.h"
#include "world/world.h"

namespace {

// In bed, a hurt flash above this wakes the player.
constexpr float kBedHurtFlash = 0.3f;

Vector3i OriginOf(const PlacedFurniture& piece) { return {piece.x, piece.y, piece.z}; }

// Onto the used cell's centre at the piece's height, at rest.
void RestOn(UseWorld& world, const LookTarget& target, float height)
{
    SessionUse& use = world.use;
    use.seatedOnFurniture = true;
    use.seatPiece = OriginOf(*target.piece);
    // The point follows the cell that was hit, not the piece's origin, so a wide piece seats the
    // player where they aimed: cell x 5, z -3 gives 5.5 and -2.5. The height stays apart and is
    // added in HoldSeatedBody.
    use.seatPoint = {static_cast<float>(target.hit.cell.x) + 0.5f, static_cast<float>(target.piece->y),
                     static_cast<float>(target.hit.cell.z) + 0.5f};
    use.seatHeight = height;
    world.player.playerBody.velocity = {};
}

// A ridden pet or vehicle refuses the seat or bed; true when it did.
bool RefusedWhileRiding(UseWorld& world, const char* petText, const char* vehicleText)
{
    const std::string pet = RiddenPetName(world.pet);
    if (!pet.empty()) {
        // petText follows the pet's name directly, so it has to begin with a space; vehicleText is
        // a whole sentence.
        PushUseHint(world.messages, world.hand, "Bájate de " + pet + petText);
        return true;
    }
    if (IsRidingVehicle(world.player.ride)) {
        PushUseHint(world.messages, world.hand, vehicleText);
        return true;
    }
    return false;
}

}  // namespace

void SitDown(UseWorld& world, const LookTarget& target)
{
    if (RefusedWhileRiding(world, " para sentarte", "Bájate primero para sentarte")) return;
    RestOn(world, target, target.definition != nullptr ? target.definition->seatHeight : 0.0f);
}

void UseBed(UseWorld& world, const LookTarget& target)
{
    SessionUse& use = world.use;
    // Set before the checks below, so a rider, or a player who comes at the wrong hour, still gets
    // this bed as respawn point.
    use.hasRespawnPoint = true;
    use.respawnPoint = OriginOf(*target.piece);
    CountSessionGoal(world.character, "use", "bed");
    if (RefusedWhileRiding(world, " para acostarte", "Bájate primero para acostarte")) return;
    if (!CanSleepNow(world.rules.sleep, world.world.clock.Hour(), CurrentSleepWeather(world.world.sky))) {
        PushUseHint(world.messages, world.hand,
                    "Sólo se duerme al oscurecer (o con un temporal); reaparecerás en esta cama");
        return;
    }
    CountSessionGoal(world.character, "sleep", "bed");
    RestOn(world, target, kBedRestHeight);
    use.inBed = true;
    // Lying down starts a new night: RunSleepThroughNight moves the clock only while this is
    // false, and counts its wait from zero.
    use.sleptThisNight = false;
    use.sleepTimer = 0.0f;
    PushUseNotice(world.messages, world.lan.Role() == LanRole::kNone
                               ? "Te acuestas. Reaparecerás en esta cama"
                               : "Te acuestas: se hará de día cuando estéis todos en la cama");
}

void StandBesidePiece(UseWorld& world, const PlacedFurniture& piece)
{
    SessionUse& use = world.use;
    use.seatedOnFurniture = false;
    use.inBed = false;
    PhysicsBody& body = world.player.playerBody;
    body.position = FindStandSpotBesideFurniture(*world.world.world, piece,
                                                 PieceFootprint{piece.width, piece.depth, piece.height});
    body.velocity = {};
    // The previous step's position moves along with the body, so the jump from the seat does not
    // look like movement made during a step.
    world.player.previousStepPosition = body.position;
}

bool RunGettingUp(UseWorld& world, const GetUpInput& input)
{
    SessionUse& use = world.use;
    if (!use.seatedOnFurniture || !world.world.world) return false;
    const PlacedFurniture* piece =
        FindPieceAt(world.world.world->marks.pieceStore, use.seatPiece.x, use.seatPiece.y, use.seatPiece.z);
    if (piece == nullptr) {
        // The piece went (broken, or changed by a peer): the body stays where it is.
        use.seatedOnFurniture = false;
        use.inBed = false;
        return false;
    }
    const bool byUseKey = world.hand.input.placePressed && !world.hand.input.useTaken;
    // Death and riding a pet end the seat without any key; the hurt flash counts only in bed, so a
    // hit leaves a player on a chair seated.
    const bool getUp = byUseKey || input.moveHeld || world.player.playerDead || !RiddenPetName(world.pet).empty() ||
                       (use.inBed && world.player.hurtFlash > kBedHurtFlash);
    if (!getUp) return false;
    StandBesidePiece(world, *piece);
    // Spends the press, or the later links of the use chain could use the same piece and seat the
    // player again in this frame.
    if (byUseKey) world.hand.input.useTaken = true;
    return byUseKey;
}

void HoldSeatedBody(PhysicsBody& body, const SessionUse& use)
{
    // Rewritten whole on each call, so no drift builds up: a seat point at y 64 with height 0.5
    // holds the body at 64.5.
    body.position = {use.seatPoint.x, use.seatPoint.y + use.seatHeight, use.seatPoint.z};
    body.velocity = {};
    body.onGround = 1;
}
