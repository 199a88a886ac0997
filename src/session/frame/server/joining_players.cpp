#include "session/frame/server/joining_players.h"

#include <cstring>
#include <string>
#include <string_view>

#include "net/lan_session.h"
#include "net/server_config.h"
#include "content/farming.h"
#include "saves/world_snapshot.h"
#include "session/play/server/guest_characters.h"
#include "session/state/opening/session_world.h"
#include "session/state/session_hosting.h"
#include "world/world.h"

namespace {

constexpr int kFirstGuestSlot = 1;

// The next accepted guest that waits for the world, taken; -1 when none.
int TakeSlotAwaitingWorld(LanSession& lan)
{
    for (int slot = kFirstGuestSlot; slot < static_cast<int>(kLanPlayerSlots); ++slot) {
        LanPeerSlot& peer = lan.slots[static_cast<std::size_t>(slot)];
        if (peer.used && peer.needsWorld) {
            peer.needsWorld = false;
            return slot;
        }
    }
    return -1;
}

std::string SlotPlayerName(const LanSession& lan, int slot)
{
    const auto& name = lan.slots[static_cast<std::size_t>(slot)].name;
    return std::string(name.data(), strnlen(name.data(), name.size()));
}

// Hands the buffer to the slot's snapshot stream from its start.
void SendWorldSnapshot(LanSession& lan, int slot, std::vector<std::uint8_t>& bytes)
{
    LanPeerSlot& peer = lan.slots[static_cast<std::size_t>(slot)];
    peer.snapshot = std::move(bytes);
    bytes = {};
    peer.snapshotAcked = 0;
    peer.snapshotCursor = 0;
    peer.snapshotTimer = 0.0f;
    peer.snapshotRepeats = 0;
    peer.snapshotRewound = false;
}

bool TakeGuestUpload(LanSession& lan, CharacterUpload& upload)
{
    std::vector<CharacterUpload>& uploads = lan.queues.characterUploads;
    if (uploads.empty()) return false;
    upload = std::move(uploads.front());
    uploads.erase(uploads.begin());
    return true;
}

}  // namespace

std::vector<std::uint8_t> BuildSessionWorldSnapshot(SessionWorld& world, const game::ItemRegistry& items,
                                                    const game::CropBook* farming)
{
    World* blocks = world.world.get();
    const EditLists noEdits;
    const CropRecords noCrops;
    // The World holds the placed pieces; the session keeps their contents.
    FurnitureStore furniture = world.sideFiles.furniture;
    if (blocks != nullptr) furniture.pieces = blocks->marks.pieceStore;
    const CropNameLookup cropNameOf = [farming](std::uint16_t index) {
        return farming != nullptr && index < farming->crops.size() ? std::string_view(farming->crops[index].id)
                                                                   : std::string_view();
    };
    return BuildWorldSnapshot(world.clock.Hour(), world.clock.Day(), blocks != nullptr ? blocks->SavedEdits() : noEdits,
                              furniture, items, blocks != nullptr ? blocks->marks.cropRecords : noCrops, cropNameOf,
                              &world.oldCellKeys);
}

void UploadWorldToJoiners(const JoiningPlayersWorld& records)
{
    if (records.items == nullptr) return;
    for (int slot = TakeSlotAwaitingWorld(records.lan); slot >= 0; slot = TakeSlotAwaitingWorld(records.lan)) {
        std::vector<std::uint8_t> snapshot = BuildSessionWorldSnapshot(records.world, *records.items, records.farming);
        if (!records.hosting.playersFolder.empty()) {
            const std::uint64_t startCoins = records.config != nullptr ? records.config->startCoins : 0;
            AppendJoiningCharacter(records.hosting.playersFolder, SlotPlayerName(records.lan, slot), startCoins,
                                   snapshot);
        }
        SendWorldSnapshot(records.lan, slot, snapshot);
    }
}

void KeepGuestCharacterCopies(const JoiningPlayersWorld& records)
{
    CharacterUpload upload;
    while (TakeGuestUpload(records.lan, upload)) {
        if (records.hosting.playersFolder.empty() || records.items == nullptr) continue;
        AcceptGuestCharacterCopy(records.hosting.playersFolder, upload, *records.items);
    }
}
