/*
 * Serves guests on the host in two directions: the world goes out as snapshot bytes, and hero
 * copies come in. Both steps drain their queue in the LAN session within one call, and both depend
 * on the item registry. An empty players folder means no characters are kept, so none is appended
 * to a snapshot and no upload is stored.
 */
#include "session/frame/server/joining_players.h"

#include <string>
#include <string_view>

#include "net/lan_bulk.h"
#include "net/lan_session.h"
#include "net/server_config.h"
#include "content/farming.h"
#include "saves/world_snapshot.h"
#include "session/play/server/guest_characters.h"
#include "session/state/opening/session_world.h"
#include "session/state/session_hosting.h"
#include "world/world.h"


std::vector<std::uint8_t> BuildSessionWorldSnapshot(SessionWorld& world, const game::ItemRegistry& items,
                                                    const game::CropBook* farming)
{
    World* blocks = world.world.get();
    const EditLists noEdits;
    const CropRecords noCrops;
    // The World holds the placed pieces; the session keeps their contents.
    FurnitureStore furniture = world.sideFiles.furniture;
    // Replaces the pieces in the local copy only; the session's own store is left as it was.
    if (blocks != nullptr) furniture.pieces = blocks->marks.pieceStore;
    // An index past the crop list gives an empty name: with 5 crops, 4 is the last one named and 5
    // yields nothing.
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
    // Returns before a slot is taken, so no guest is struck off the waiting list without getting a
    // world.
    if (records.items == nullptr) return;
    for (int slot = records.lan.TakeSlotAwaitingWorld(); slot >= 0; slot = records.lan.TakeSlotAwaitingWorld()) {
        // Built anew for each slot, because the guest's own character is appended to these bytes
        // below.
        std::vector<std::uint8_t> snapshot = BuildSessionWorldSnapshot(records.world, *records.items, records.farming);
        if (!records.hosting.playersFolder.empty()) {
            const std::uint64_t startCoins = records.config != nullptr ? records.config->startCoins : 0;
            AppendJoiningCharacter(records.hosting.playersFolder, records.lan.SlotName(slot), startCoins,
                                   snapshot);
        }
        LanSendWorldSnapshot(records.lan, slot, snapshot);
    }
}

void KeepGuestCharacterCopies(const JoiningPlayersWorld& records)
{
    CharacterUpload upload;
    while (LanTakeCharacterUpload(records.lan, upload.playerName, upload.bytes)) {
        // Skips the copy but goes on taking, so uploads that can't be kept don't pile up.
        if (records.hosting.playersFolder.empty() || records.items == nullptr) continue;
        AcceptGuestCharacterCopy(records.hosting.playersFolder, upload, *records.items);
    }
}
