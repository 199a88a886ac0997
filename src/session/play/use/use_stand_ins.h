// What the use chain asks of rooms that are not built yet, and who rides what. Each stand-in
// answers with the least form: nothing happens, no vehicle is ridden, no wanted fine (the
// weather is weather_seams.h's).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/vector_math.h"

class LanSession;
struct PlacedFurniture;
struct SessionPet;

// Talking to villagers and guides; true when it took the press.
// Opens the guides' talk once «Villages and town life» lands.
bool TalkToVillagers();
// Setting a held vehicle down; true when it took the press.
// Sets a vehicle down once «Getting around: vehicles, carts, balloon, carriage and travel menhirs» lands.
bool SetVehicleDown();

// The name of the ridden pet; empty when none is ridden.
std::string RiddenPetName(const SessionPet& pets);
// Answers from the vehicles once «Getting around: vehicles, carts, balloon, carriage and travel menhirs» lands.
bool IsRidingVehicle();

// A placed travel menhir item becomes a travel menhir at the piece's origin.
// Registers the built menhir once «Getting around: vehicles, carts, balloon, carriage and travel menhirs» lands.
void AddPlacedTravelMenhir(const PlacedFurniture& piece);

// An offering to the unique monsters at an altar: 3 accepted, 2 one fell here lately
// (its name in `uniqueName`), 0 refused.
inline constexpr std::uint8_t kAltarAccepted = 3;
inline constexpr std::uint8_t kAltarFellLately = 2;
inline constexpr std::uint8_t kAltarRefused = 0;
std::uint8_t TryWakeUniqueAtAltar(std::uint16_t item, const Vector3& point, std::string& uniqueName);

// The fine of the settlement whose area holds the column, when the player is wanted
// there: the fine capped at the settlement's centre and the coins held, as coin texts.
struct WantedFine {
    std::string settlementName;
    std::string fineText;
    std::string coinsText;
    bool canPay = false;
};
// Finds the settlement's fine once «Villages and town life» lands.
std::optional<WantedFine> FindWantedFine(std::int32_t x, std::int32_t z);
// Opens the fine notice for a wanted player who can pay.
// Opens the fine notice once «Villages and town life» lands.
void OpenFineNotice(const WantedFine& fine);

// The connected remote players other than the local one, and how many of them lie in bed.
// Counts the guests in bed once «Multiplayer II: playing together and the dedicated server» lands.
std::uint32_t RemotePlayersInBed(const LanSession& lan);
