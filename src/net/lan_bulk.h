// The bulk transfers: the world snapshot a host streams to a new client, the character a
// guest uploads, and the model packs players exchange.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class LanSession;
struct LanClient;
struct LanHost;
struct LanWire;

inline constexpr std::size_t kLanBulkQueueLimit = 64;
inline constexpr int kLanToHost = -1;

// Host: snapshot confirmation 36, character upload chunk 71, model pack chunk 72 from the
// client in `slot`; false when the type is none of them.
bool LanHostHandleBulk(LanSession& session, int slot, std::uint8_t type, std::span<const std::uint8_t> datagram);
// Client: snapshot bytes 35, model pack chunk 72; false when the type is none of them.
bool LanClientHandleBulk(LanSession& session, std::uint8_t type, std::span<const std::uint8_t> datagram);
// Host pump: streams the world snapshots of every slot that has one.
void LanHostStreamSnapshots(LanHost& host, const LanWire& wire, float seconds);

// Host: the world snapshot built for a used client slot 1-31; `bytes` is consumed (emptied
// and freed) in every case, and nothing is sent for an empty one or one above 64 MiB.
bool LanSendWorldSnapshot(LanSession& session, int slot, std::vector<std::uint8_t>& bytes);
// Client: the whole snapshot is here and not yet taken.
bool LanSnapshotReady(const LanClient& client);
// Client: the bytes here over the announced total, 0 while the total is unknown.
float LanSnapshotProgress(const LanClient& client);
std::uint32_t LanSnapshotTotal(const LanClient& client);
// Client: moves the received bytes out and marks the transfer taken.
std::vector<std::uint8_t> LanTakeSnapshot(LanClient& client);

// Client of a host that keeps characters: uploads the saved character file (1 byte to
// 1 MiB) unless it is the same as the last one uploaded in this join.
void LanUploadGuestData(LanSession& session, std::span<const std::uint8_t> characterFile);
// Host: the oldest whole character upload with the name of the slot that sent it.
bool LanTakeCharacterUpload(LanSession& session, std::string& playerName, std::vector<std::uint8_t>& bytes);

// Sends a model pack of `owner` to one client slot, or to the host with kLanToHost; a pack
// above 96 KiB is never sent, an empty one goes out as one empty chunk.
void LanSendModelPack(LanSession& session, std::span<const std::uint8_t> pack, std::uint8_t owner, int destination);
// The local player's pack changed: kept, and sent where this instance's role sends it.
void LanSetOwnModelPack(LanSession& session, std::vector<std::uint8_t> pack);
// Host, for a newly taken slot: forgets its stored pack and sends it the host's own pack
// (unless dedicated) and every other used slot's stored pack.
void LanSendPacksToNewSlot(LanSession& session, int slot);
// Client, when the join answer arrived: sends the own pack once if one waits.
void LanSendPackOnAccept(LanSession& session);
// The oldest whole model pack received, with its owner's slot.
bool LanTakeReceivedModelPack(LanSession& session, std::uint8_t& ownerSlot, std::vector<std::uint8_t>& bytes);

