// What the network session received for the game session to apply, one queue per kind of
// message. Each record is the message body as it arrived (after the receiver's checks and
// rewrites); the game session drains every queue each frame. Caps are kept by the receivers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "net/block_event.h"

template <std::size_t N>
using LanBytes = std::array<std::uint8_t, N>;

// A menhir update and the slot that sent it.
struct MenhirUpdate {
    LanBytes<56> bytes{};
    std::int32_t senderSlot = 0;
};

// Where a guest's edit among the block events came from (index into blockEvents), with the
// datagram as the host holds it: the host's drain relays it once applied, or answers the
// sender with the real block.
struct ReceivedEditOrigin {
    std::size_t eventIndex = 0;
    std::int32_t senderSlot = 0;
    LanBytes<20> datagram{};
    std::uint8_t length = 0;
};

// A container's contents: its cell and its 16-byte entries. On a host, the guest's slot it
// came from (0: the host's own or the host's word on a client); the host applies and passes
// it on only when that guest holds the container's use lock.
struct ContainerUpdate {
    std::int32_t senderSlot = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::vector<LanBytes<16>> entries;
};

// One player's stall list: the owner's slot and its 20-byte entries.
struct StallListing {
    std::uint8_t ownerSlot = 0;
    std::vector<LanBytes<20>> entries;
};

// A boat's state (type 43) and the slot it came from: on a host the guest that sent it,
// which the game session checks before the record counts or travels on; 0 on a client.
struct BoatStateRecord {
    LanBytes<33> bytes{};
    std::int32_t senderSlot = 0;
};

// A whole model pack of one player.
struct ReceivedModelPack {
    std::uint8_t ownerSlot = 0;
    std::vector<std::uint8_t> bytes;
};

// A guest's character file, as uploaded to a host that keeps characters.
struct CharacterUpload {
    std::string playerName;
    std::vector<std::uint8_t> bytes;
};

struct LanReceiveQueues {
    std::vector<LanBytes<32>> pvpHits;
    std::vector<LanBytes<169>> commandTexts;
    std::vector<MenhirUpdate> menhirUpdates;
    std::vector<LanBytes<80>> menhirRecords;
    std::vector<LanBytes<24>> menhirTravels;
    std::vector<LanBytes<29>> creatureStates;
    std::vector<LanBytes<6>> creatureExtras;
    std::vector<LanBytes<45>> clientHits;
    std::vector<LanBytes<18>> statusEffects;
    std::vector<LanBytes<35>> creatureAttacks;
    std::vector<BlockEvent> blockEvents;
    std::vector<ReceivedEditOrigin> editOrigins;  // in index order
    std::vector<ContainerUpdate> containerUpdates;
    std::vector<StallListing> stallListings;
    std::vector<LanBytes<29>> stallPurchases;
    std::vector<LanBytes<131>> appearances;
    std::vector<LanBytes<21>> secondaryStates;
    std::vector<BoatStateRecord> boatStates;
    std::vector<LanBytes<59>> groundObjects;
    std::vector<LanBytes<32>> creatureDeaths;
    std::vector<LanBytes<53>> spellEffects;
    std::vector<LanBytes<19>> useLocks;
    std::vector<LanBytes<26>> hordeUnitTable;
    std::vector<LanBytes<25>> altarOfferings;
    std::vector<LanBytes<25>> meteorImpacts;
    std::vector<LanBytes<130>> worldEvents;
    std::vector<LanBytes<263>> sculptures;
    std::vector<LanBytes<535>> itemDetails;
    std::vector<ReceivedModelPack> receivedModelPacks;
    std::vector<LanBytes<157>> chatMessages;
    std::vector<CharacterUpload> characterUploads;
};
