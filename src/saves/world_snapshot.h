// The world a host sends a joining player, in one buffer, version 2, little-endian:
//   "VOWT", version u32, the day clock's hour (float32) and day (u32), the region
//   count and per region x i32, z i32, a length u32 and a whole region file image;
//   then the furniture.json and crops.json texts, each a length u32 and its bytes;
//   the old-world key count and the keys (high half u32, then low half u32); and last
//   an FNV-1a 32 of every byte before it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "saves/crops_file.h"
#include "saves/furniture_file.h"
#include "world/edit_lists.h"
#include "world/placed_furniture.h"

namespace game {
struct ItemRegistry;
}

inline constexpr std::uint32_t kWorldSnapshotVersion = 2;

// What an unpacked snapshot hands to the guest's session, all or nothing.
struct ReceivedWorld {
    std::vector<std::uint64_t> oldWorldKeys;
    float clockHour = 12.0f;
    std::uint32_t clockDay = 0;
    EditLists editLists;
    FurnitureStore furnitureStore;
    CropRecords cropMap;
};

// A cursor over received bytes: a read past the end clears ok and gives 0.
// ApplyWorldSnapshot reads with it.
struct SnapshotReader {
    std::span<const std::uint8_t> bytes;
    std::uint64_t position = 0;
    bool ok = true;

    std::uint32_t ReadU32();
    // The next `count` bytes, or an empty span (ok cleared) when fewer are left.
    std::span<const std::uint8_t> ReadBytes(std::uint64_t count);
};

// Packs the day clock, every region holding edits, the furniture and crops texts and
// the old-world keys (none when null).
// The host builds the snapshot it uploads to a joining player with it (joining_players.cpp).
std::vector<std::uint8_t> BuildWorldSnapshot(float hour, std::uint32_t day, const EditLists& editLists,
                                             const FurnitureStore& furniture, const game::ItemRegistry& registry,
                                             const CropRecords& crops, const CropNameLookup& cropNameOf,
                                             const std::vector<std::uint64_t>* oldWorldKeys);

// Unpacks a snapshot into `out`; false with one line in `error` and `out` untouched
// when any part fails. Regions with blocks this version does not know add a line to
// `problems` and still apply.
// A joining player applies the received snapshot with it (joined_world.cpp).
bool ApplyWorldSnapshot(std::span<const std::uint8_t> bytes, const game::ItemRegistry& registry,
                        const FurnitureFootprint& footprint, const CropIndexLookup& cropIndexOf, ReceivedWorld& out,
                        std::vector<std::string>& problems, std::string& error);

// A host that keeps its players' characters ends the snapshot with the player's character:
// the JSON bytes, their length (u32) and "VPJS". Cuts that block off `received` and gives
// its JSON; false, with `received` untouched, when the last 8 bytes are no such footer or
// the length does not fit.
bool CutCharacterBlock(std::vector<std::uint8_t>& received, std::string& characterJson);

// The starting coins a keeping host grants a player new to it: a block under 200 bytes
// holding the quoted key "nuevo" that reads as a JSON object; its "wallet" cut to a whole
// number of copper within 0 to 10^12. Nothing for a real character.
std::optional<std::uint64_t> NewPlayerGrant(std::string_view characterJson);

// A grant whose "apartada" is true: the host set its copy of this hero aside as unreadable,
// and the hero the player's game keeps for that host is the one to play.
bool HostSetCopyAside(std::string_view characterJson);

// True when a host's character block reads as a JSON object; bytes that do not are never
// taken for the hero.
bool CharacterBlockReads(std::string_view characterJson);
