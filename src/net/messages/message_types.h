// The game message types of the session protocol and the lengths their receivers need.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lan_message {

// The transport's own: the host's announcement, joining, and the reliable envelope with its
// acknowledgement. 48 is the leave either way: a guest leaving, or the host closing.
inline constexpr std::uint8_t kAnnouncement = 1;
inline constexpr std::uint8_t kJoinRequest = 2;
inline constexpr std::uint8_t kJoinAnswer = 3;
inline constexpr std::uint8_t kRefusal = 4;
inline constexpr std::uint8_t kProbe = 5;
inline constexpr std::uint8_t kChallenge = 6;
// Types share one number space with the game's messages below, so a new type must not reuse a
// number from either group.
inline constexpr std::uint8_t kEnvelope = 47;
inline constexpr std::uint8_t kLeave = 48;
inline constexpr std::uint8_t kAck = 50;
// The world snapshot, uploads and model packs, sent in chunks.
inline constexpr std::uint8_t kSnapshotChunk = 35;
inline constexpr std::uint8_t kSnapshotConfirmation = 36;
inline constexpr std::uint8_t kUploadChunk = 71;
inline constexpr std::uint8_t kPackChunk = 72;

// The game's messages.
inline constexpr std::uint8_t kOwnState = 16;
// Carries the whole player list; a slot it leaves out becomes unused on the client. Type 22
// carries only some players plus a mask of the used slots.
inline constexpr std::uint8_t kPlayerStates = 17;
inline constexpr std::uint8_t kCreatureStates = 18;
inline constexpr std::uint8_t kHitReport = 19;
inline constexpr std::uint8_t kCreatureAttack = 20;
inline constexpr std::uint8_t kStatusEffect = 21;
inline constexpr std::uint8_t kPlayerUpdates = 22;
inline constexpr std::uint8_t kBlockChange = 32;
inline constexpr std::uint8_t kPieceOrDoor = 33;
inline constexpr std::uint8_t kCropPlanted = 34;
inline constexpr std::uint8_t kContainer = 37;
inline constexpr std::uint8_t kCropReset = 38;
inline constexpr std::uint8_t kStallListing = 39;
inline constexpr std::uint8_t kStallPurchase = 40;
inline constexpr std::uint8_t kAppearance = 41;
inline constexpr std::uint8_t kSecondaryState = 42;
inline constexpr std::uint8_t kBoatState = 43;
inline constexpr std::uint8_t kGroundObject = 44;
inline constexpr std::uint8_t kCreatureDeath = 45;
inline constexpr std::uint8_t kSpellEffect = 46;
inline constexpr std::uint8_t kUseLock = 51;
inline constexpr std::uint8_t kHordeUnits = 52;
inline constexpr std::uint8_t kAltarOffering = 53;
inline constexpr std::uint8_t kMeteor = 54;
inline constexpr std::uint8_t kSculpture = 55;
inline constexpr std::uint8_t kNames = 59;
inline constexpr std::uint8_t kWorldEvent = 63;
inline constexpr std::uint8_t kChat = 66;
inline constexpr std::uint8_t kCommandText = 68;
inline constexpr std::uint8_t kItemDetail = 70;
inline constexpr std::uint8_t kMenhirUpdate = 80;
inline constexpr std::uint8_t kMenhirRecord = 81;
inline constexpr std::uint8_t kMenhirTravel = 82;
inline constexpr std::uint8_t kPlayerHit = 83;

// The fields end at offset 34, and byte 35 stays zero.
inline constexpr std::size_t kOwnStateBytes = 36;
// The 5-byte header, sequence (4), clock (2), day (4), weather (1) and the entry count at offset
// 16.
inline constexpr std::size_t kPlayerStatesHeaderBytes = 17;
// Slot and flags (2), two angles (4), position (12), two 16-bit words (4), five state bytes and a
// closing zero: 28.
inline constexpr std::size_t kPlayerStateEntryBytes = 28;
// The 17 bytes of the whole list's header and a 4-byte mask of used slots.
inline constexpr std::size_t kPlayerUpdatesHeaderBytes = 21;
// 5 + 24 * 32: a name field for each slot, empty ones included.
inline constexpr std::size_t kNamesBytes = 773;
inline constexpr std::size_t kNameFieldBytes = 24;
// The 5-byte header, three 4-byte coordinates, the block and the blast.
inline constexpr std::size_t kBlockChangeBytes = 19;
inline constexpr std::size_t kPieceEventBytes = 20;
// The 5-byte header, three 4-byte coordinates and the entry count at offset 17.
inline constexpr std::size_t kContainerHeaderBytes = 18;
inline constexpr std::size_t kContainerEntryBytes = 16;
// The largest update is therefore 18 + 16 * 64 = 1042 bytes.
inline constexpr std::size_t kContainerEntryLimit = 64;
inline constexpr std::size_t kStallHeaderBytes = 7;
inline constexpr std::size_t kStallEntryBytes = 20;
// The largest listing is 7 + 20 * 8 = 167 bytes.
inline constexpr std::size_t kStallEntryLimit = 8;
inline constexpr std::size_t kSculptureHeaderBytes = 7;
inline constexpr std::size_t kSculptureCellLimit = 64;
// The header and 64 cells of 4 bytes: 7 + 4 * 64. Change it together with kSculptureCellLimit.
inline constexpr std::size_t kSculptureBytes = 263;
inline constexpr std::size_t kItemSculptLimit = 512;

}  // namespace lan_message
