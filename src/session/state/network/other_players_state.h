// The other players as this one sees them: their looks, their skins and the shared boats.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "models/draw/character_state.h"
#include "session/state/network/shared_vehicle.h"

struct OtherPlayersState {
    std::map<std::int32_t, SharedVehicle> sharedVehicles;  // by local vehicle id
    std::map<std::uint32_t, float> removedVehicles;        // network id -> seconds, counting down
    std::uint16_t vehicleIdCounter = 0;  // the low 16 bits of the last network id given out
    float boatSendTimer = 0.0f;
    float boatShareTimer = 0.0f;
    float looksSendTimer = 0.0f;
    float petSendTimer = 0.0f;
    AppearanceMessage lastLooksSent{};
    std::vector<std::uint8_t> lastSkinSent;  // the skin package last handed to the network
    bool skinSent = false;
    std::array<bool, 32> present{};  // the slots listed last frame
    std::int32_t skinRow = -1;  // the race row and the form option it was made for
    bool skinOnForm = true;
};

// What outlives a session: the sculpture count last logged per slot, the held weapon's
// sculpture last sent with its cells, and the clock of its next repeat.
struct LooksRunMemory {
    std::array<std::uint32_t, 32> loggedSculptCuts{};
    std::string sentSculptText;
    std::vector<std::array<std::uint8_t, 4>> sentSculptCells;
    float sculptureTimer = 0.0f;
};
