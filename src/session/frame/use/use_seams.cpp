#include "session/frame/use/use_seams.h"

#include "session/frame/darkvelk/darkvelk_keys.h"
#include "session/play/darkvelk/menhir_rest.h"
#include "session/frame/death/graves.h"
#include "session/frame/game_session.h"
#include "session/frame/pet/pet_step.h"
#include "session/play/progression/equipment_recompute.h"
#include "session/view/trade/session_trade.h"
#include "session/frame/input/held_item.h"
#include "session/frame/step/room_worlds.h"
#include "world/placed_furniture.h"

bool TalkToVillagers(GameSession& /*session*/) { return false; }
bool BrowseOtherPlayersStall(GameSession& session)
{
    const HandAim aim = AimOf(session);
    return BrowseNearbyStall(TradeOf(session), aim.eye, aim.direction);
}
bool SetVehicleDown(GameSession& /*session*/) { return false; }

std::string RiddenPetName(const GameSession& session)
{
    return IsRidingPet(session.pet) ? session.pet.pet.name : std::string();
}
bool IsRidingVehicle(const GameSession& /*session*/) { return false; }

// The rest of a Dark Velk world; the discovery and the travel menu come with the menhir list.
void UseTravelMenhir(GameSession& session, const PlacedFurniture& piece)
{
    RestAtMenhir(DarkVelkRecordsOf(session), session.use, session.world.creatureWorld.get(),
                 Vector3i{piece.x, piece.y, piece.z});
}
void AddPlacedTravelMenhir(GameSession& /*session*/, const PlacedFurniture& /*piece*/) {}
void RecoverGrave(GameSession& session, const Vector3i& cell, std::uint8_t graveKind)
{
    RecoverGraveContents(session, cell, graveKind);
}

std::uint8_t TryWakeUniqueAtAltar(GameSession& /*session*/, std::uint16_t /*item*/, const Vector3& /*point*/,
                                  std::string& /*uniqueName*/)
{
    return kAltarRefused;
}

std::optional<WantedFine> FindWantedFine(const GameSession& /*session*/, std::int32_t /*x*/, std::int32_t /*z*/)
{
    return std::nullopt;
}
void OpenFineNotice(GameSession& /*session*/, const WantedFine& /*fine*/) {}

std::uint32_t RemotePlayersInBed(const GameSession& /*session*/) { return 0; }

void RefreshEquipment(GameSession& session) { RecomputeEquipment(ProgressionOf(session)); }
