// Ground objects shared by every player of a networked game: a drop gets a network id,
// is announced to the peers, and only the host decides who takes it. Without a network
// role nothing here sends anything and every drop stays local.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/vector_math.h"
#include "net/lan_session.h"
#include "session/state/world_objects/compact_stack.h"
#include "session/state/world_objects/ground_drops.h"

namespace game {
struct Inventory;
struct ItemRegistry;
struct RarityRules;
}  // namespace game
struct World;

inline constexpr std::uint8_t kGameplayGroundObject = 44;
inline constexpr std::uint8_t kGameplaySculptText = 70;
inline constexpr std::size_t kGroundObjectRecordBytes = 59;
inline constexpr std::size_t kSculptTextRecordBytes = 535;
inline constexpr std::uint8_t kGroundObjectLies = 0;
inline constexpr std::uint8_t kGroundObjectAsk = 1;
inline constexpr std::uint8_t kGroundObjectTaken = 2;
inline constexpr std::uint8_t kNobodySlot = 255;

struct GroundObjectRecord {
    std::uint8_t action = kGroundObjectLies;
    std::uint8_t slot = 0;
    std::uint32_t id = 0;
    Vector3 position;
    Vector3 velocity;
    float secondsLeft = 0.0f;
    float delayLeft = 0.0f;
    CompactStack stack{};
};

std::array<std::uint8_t, kGroundObjectRecordBytes> EncodeGroundObjectRecord(const GroundObjectRecord& record);
// None when the bytes are not a ground-object record.
std::optional<GroundObjectRecord> DecodeGroundObjectRecord(const std::uint8_t* bytes, std::size_t size);
// The type-70 record of a sculpt text of 1..512 bytes.
std::array<std::uint8_t, kSculptTextRecordBytes> EncodeSculptTextRecord(const CompactStack& key,
                                                                        const std::string& text);

// How this instance takes part: its role and slot, and the network session its records go
// through (none: nothing is sent).
struct SharedObjectLink {
    LanRole role = LanRole::kNone;
    bool connected = false;  // a client that reached the host
    std::uint8_t ownSlot = 0;  // the host is slot 0
    bool dedicatedServer = false;
    LanSession* lan = nullptr;
};

struct TakenObject {
    std::uint8_t takerSlot = kNobodySlot;
    CompactStack stack{};
    float age = 0.0f;
};

struct FarObject {
    CompactStack stack{};
    float age = 0.0f;
    float lifetime = 0.0f;
    Vector3 position;
};

struct SharedObjectState {
    std::uint8_t epoch = 1;
    std::uint16_t counter = 0;
    std::map<std::uint32_t, TakenObject> taken;  // forgotten after 900 s
    std::map<std::uint32_t, FarObject> far;      // host only: announced far from the host's player
    bool idsInUse = false;
    float itemSaveTimer = -1.0f;  // client only; below 0: no handover save asked for
    float announceTimer = 3.0f;
    std::size_t announceCursor = 0;
    SculptTextTable sculptTexts;
};

// What the operations touch of the local player and the world.
struct SharedObjectPlayer {
    GroundDrops& drops;
    game::Inventory& inventory;
    const game::ItemRegistry& items;
    const game::RarityRules& rarity;
    std::vector<PickupNotice>& notices;
    Vector3 position;
    const World* world = nullptr;
};

// A new epoch for each session of this run, 1..255, never the previous session's.
std::uint8_t NextSessionEpoch();
// Creator slot + 1, the epoch and the counter (incremented first, wrapping after 65535).
std::uint32_t NextNetworkId(SharedObjectState& state, std::uint8_t ownSlot);

// Packs a stack; a sculpt text goes into the table and, when new or changed, to the peers.
CompactStack PackCompactStack(SharedObjectState& state, const SharedObjectLink& link, const game::ItemStack& stack);
GroundObjectRecord BuildGroundObjectRecord(SharedObjectState& state, const SharedObjectLink& link,
                                           std::uint8_t action, const GroundDrop& drop);

// With a network role: the drop made in this step gets an id and is announced.
void ShareNewestDrop(SharedObjectState& state, const SharedObjectLink& link, GroundDrops& drops);
void HandlePickupRequest(SharedObjectState& state, const SharedObjectLink& link, SharedObjectPlayer& player,
                         std::uint32_t id, std::uint8_t takerSlot);
void GiveTakenStack(SharedObjectState& state, const SharedObjectLink& link, SharedObjectPlayer& player,
                    const game::ItemStack& stack);
void ScheduleItemSave(SharedObjectState& state, const SharedObjectLink& link);
// True once when a client's items changed hands and the handover save should run.
bool TakeItemSaveRequest(SharedObjectState& state);

// Once per frame after the network pump, in this order: each received record (the host keeps
// at most 4096 far objects, 256 of one owner), the pickups, then the announcements and ageing.
void OnGroundObjectRecord(SharedObjectState& state, const SharedObjectLink& link, SharedObjectPlayer& player,
                          std::uint8_t senderSlot, const GroundObjectRecord& record);
void FlushPickupRequests(SharedObjectState& state, const SharedObjectLink& link, SharedObjectPlayer& player);
void TickSharedObjects(SharedObjectState& state, const SharedObjectLink& link, SharedObjectPlayer& player, float dt);
