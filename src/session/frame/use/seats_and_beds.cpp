#include "session/play/progression/session_goals.h"
#include "session/frame/use/seats_and_beds.h"

#include "content/day_length.h"
#include "content/furniture_catalog.h"
#include "session/frame/game_session.h"
#include "session/frame/opening/stand_spots.h"
#include "session/play/rules/sleep_window.h"
#include "session/play/use/look_target.h"
#include "session/play/use/use_messages.h"
#include "session/frame/use/use_seams.h"
#include "session/play/use/weather_seams.h"
#include "world/body_movement.h"
#include "world/world.h"

namespace {

// In bed, a hurt flash above this wakes the player.
constexpr float kBedHurtFlash = 0.3f;

Vector3i OriginOf(const PlacedFurniture& piece) { return {piece.x, piece.y, piece.z}; }

// Onto the used cell's centre at the piece's height, at rest.
void RestOn(GameSession& session, const LookTarget& target, float height)
{
    SessionUse& use = session.use;
    use.seatedOnFurniture = true;
    use.seatPiece = OriginOf(*target.piece);
    use.seatPoint = {static_cast<float>(target.hit.cell.x) + 0.5f, static_cast<float>(target.piece->y),
                     static_cast<float>(target.hit.cell.z) + 0.5f};
    use.seatHeight = height;
    session.player.playerBody.velocity = {};
}

// A ridden pet or vehicle refuses the seat or bed; true when it did.
bool RefusedWhileRiding(GameSession& session, const char* petText, const char* vehicleText)
{
    const std::string pet = RiddenPetName(session);
    if (!pet.empty()) {
        PushUseHint(session.panels.hudMessages, session.hand, "Bájate de " + pet + petText);
        return true;
    }
    if (IsRidingVehicle(session)) {
        PushUseHint(session.panels.hudMessages, session.hand, vehicleText);
        return true;
    }
    return false;
}

}  // namespace

void SitDown(GameSession& session, const LookTarget& target)
{
    if (RefusedWhileRiding(session, " para sentarte", "Bájate primero para sentarte")) return;
    RestOn(session, target, target.definition != nullptr ? target.definition->seatHeight : 0.0f);
}

void UseBed(GameSession& session, const LookTarget& target)
{
    SessionUse& use = session.use;
    use.hasRespawnPoint = true;
    use.respawnPoint = OriginOf(*target.piece);
    CountSessionGoal(session.character, "use", "bed");
    if (RefusedWhileRiding(session, " para acostarte", "Bájate primero para acostarte")) return;
    if (!CanSleepNow(session.rules.sleep, session.world.clock.Hour(), CurrentSleepWeather(session.world.sky))) {
        PushUseHint(session.panels.hudMessages, session.hand,
                    "Sólo se duerme al oscurecer (o con un temporal); reaparecerás en esta cama");
        return;
    }
    CountSessionGoal(session.character, "sleep", "bed");
    RestOn(session, target, kBedRestHeight);
    use.inBed = true;
    use.sleptThisNight = false;
    use.sleepTimer = 0.0f;
    PushUseNotice(session.panels.hudMessages, session.lanSession.Role() == kLanRoleNone
                               ? "Te acuestas. Reaparecerás en esta cama"
                               : "Te acuestas: se hará de día cuando estéis todos en la cama");
}

void StandBesidePiece(GameSession& session, const PlacedFurniture& piece)
{
    SessionUse& use = session.use;
    use.seatedOnFurniture = false;
    use.inBed = false;
    PhysicsBody& body = session.player.playerBody;
    body.position = FindStandSpotBesideFurniture(*session.world.world, piece,
                                                 PieceFootprint{piece.width, piece.depth, piece.height});
    body.velocity = {};
    session.player.previousStepPosition = body.position;
}

bool RunGettingUp(GameSession& session, const GetUpInput& input)
{
    SessionUse& use = session.use;
    if (!use.seatedOnFurniture || !session.world.world) return false;
    const PlacedFurniture* piece =
        FindPieceAt(session.world.world->marks.pieceStore, use.seatPiece.x, use.seatPiece.y, use.seatPiece.z);
    if (piece == nullptr) {
        // The piece went (broken, or changed by a peer): the body stays where it is.
        use.seatedOnFurniture = false;
        use.inBed = false;
        return false;
    }
    const bool byUseKey = session.hand.input.placePressed && !session.hand.input.useTaken;
    const bool getUp = byUseKey || input.moveHeld || session.player.playerDead || !RiddenPetName(session).empty() ||
                       (use.inBed && session.player.hurtFlash > kBedHurtFlash);
    if (!getUp) return false;
    StandBesidePiece(session, *piece);
    if (byUseKey) session.hand.input.useTaken = true;
    return byUseKey;
}

void HoldSeatedBody(PhysicsBody& body, const SessionUse& use)
{
    body.position = {use.seatPoint.x, use.seatPoint.y + use.seatHeight, use.seatPoint.z};
    body.velocity = {};
    body.onGround = 1;
}
