// The other players' looks as they arrive (their weapons' sculptures, skins, appearance and
// pet poses), the forgetting of the players who left, and what this player sends about its
// own looks. It touches the model assets' network slots, the network session's queues and
// senders, and the run's memory of sculptures.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/vector_math.h"
#include "net/lan_queues.h"
#include "session/state/network/other_players_state.h"

class IRenderDevice;
class LanSession;
struct ModelAssets;
namespace game {
struct Inventory;
struct ItemRegistry;
}  // namespace game

// The received sculptures replace the slots' sculpt cuts; a changed count is logged once.
void ApplyReceivedSculptures(std::span<const LanBytes<263>> records, ModelAssets& assets, LooksRunMemory& memory);
// Every whole skin package received becomes its slot's skin.
void ApplyReceivedSkins(LanSession& lan, ModelAssets& assets, IRenderDevice* device);
// Every appearance record is stored for its slot; one that changes what the player wears,
// its title, its pet or its colours is logged. The title loses its control bytes first.
void ApplyReceivedAppearances(std::span<LanBytes<131>> records, ModelAssets& assets, const game::ItemRegistry& items);
// Every pet pose is stored for its slot.
void ApplyReceivedPetPoses(std::span<const LanBytes<21>> records, ModelAssets& assets);
// The slots the network session lists as empty lose what their players sent; a player who
// just left takes its skin along.
void ClearLeftPlayers(const LanSession& lan, ModelAssets& assets, OtherPlayersState& state, IRenderDevice* device);

// The local player's pet as the others see it.
struct OwnPetLooks {
    bool out = false;
    bool ridden = false;
    bool standsStill = false;
    std::int32_t species = -1;
    std::int32_t variant = 0;
    float scale = 1.0f;
    float riderLift = 0.0f;  // the body's mount height while riding
    float yaw = 0.0f;
    Vector3 position;
};

// What the own looks are built from.
struct OwnLooks {
    std::span<const std::uint8_t> colours;
    const game::Inventory& inventory;
    std::uint8_t hiddenArmour = 0;  // bits 0-3: helmet, chest, greaves, boots sent as none
    std::string_view title;
    OwnPetLooks pet;
};

// The title as it travels: at most 47 bytes, cut back to the start of a character.
std::string_view TravellingTitle(std::string_view title);
// The appearance record of the own looks, under the own slot.
AppearanceMessage BuildOwnAppearance(std::uint8_t slot, const OwnLooks& looks);

// The appearance when it changed or every 3 s, the held weapon's sculpture when its text
// changed or every 3 s, and the pet's pose every 0.1 s while it is out and not ridden.
void SendOwnLooks(LanSession& lan, OtherPlayersState& state, LooksRunMemory& memory, const OwnLooks& looks,
                  float frameSeconds);
// The skin package of the race row drawn now, handed to the network when it changed.
void ShareOwnSkin(LanSession& lan, OtherPlayersState& state, const ModelAssets& assets, std::int32_t raceRow);
