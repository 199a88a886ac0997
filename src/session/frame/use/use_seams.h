#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/vector_math.h"

struct GameSession;
struct PlacedFurniture;

// What the use chain asks of rooms that are not built yet. Each answers with the least
// form: nothing happens, nobody is ridden, no wanted fine (the weather is weather_seams.h's).

// Talking to villagers and guides; true when it took the press.
// Opens the guides' talk once «Villages and town life» lands.
bool TalkToVillagers(GameSession& session);
// Browsing another player's open stall (the trade room's); true when it took the press.
bool BrowseOtherPlayersStall(GameSession& session);
// Setting a held vehicle down; true when it took the press.
// Sets a vehicle down once «Getting around: vehicles, carts, balloon, carriage and travel menhirs» lands.
bool SetVehicleDown(GameSession& session);

// The name of the ridden pet; empty when none is ridden.
std::string RiddenPetName(const GameSession& session);
// Answers from the vehicles once «Getting around: vehicles, carts, balloon, carriage and travel menhirs» lands.
bool IsRidingVehicle(const GameSession& session);

// The travel menhir's use: the rest of a Dark Velk world, discovery or the travel menu.
void UseTravelMenhir(GameSession& session, const PlacedFurniture& piece);
// A placed travel menhir item becomes a travel menhir at the piece's origin.
// Registers the built menhir once «Getting around: vehicles, carts, balloon, carriage and travel menhirs» lands.
void AddPlacedTravelMenhir(GameSession& session, const PlacedFurniture& piece);
// Takes the player's things back from a grave (what does not fit stays there).
void RecoverGrave(GameSession& session, const Vector3i& cell, std::uint8_t graveKind);

// An offering to the unique monsters at an altar: 3 accepted, 2 one fell here lately
// (its name in `uniqueName`), 0 refused.
inline constexpr std::uint8_t kAltarAccepted = 3;
inline constexpr std::uint8_t kAltarFellLately = 2;
inline constexpr std::uint8_t kAltarRefused = 0;
std::uint8_t TryWakeUniqueAtAltar(GameSession& session, std::uint16_t item, const Vector3& point,
                                  std::string& uniqueName);

// The fine of the settlement whose area holds the column, when the player is wanted
// there: the fine capped at the settlement's centre and the coins held, as coin texts.
struct WantedFine {
    std::string settlementName;
    std::string fineText;
    std::string coinsText;
    bool canPay = false;
};
// Finds the settlement's fine once «Villages and town life» lands.
std::optional<WantedFine> FindWantedFine(const GameSession& session, std::int32_t x, std::int32_t z);
// Opens the fine notice for a wanted player who can pay.
// Opens the fine notice once «Villages and town life» lands.
void OpenFineNotice(GameSession& session, const WantedFine& fine);

// The connected remote players other than the local one, and how many of them lie in bed.
// Counts the guests in bed once «Multiplayer II: playing together and the dedicated server» lands.
std::uint32_t RemotePlayersInBed(const GameSession& session);

// The player's stats recomputed from the equipment.
void RefreshEquipment(GameSession& session);
