/*
 * Carries the large transfers of a session in chunks: the world snapshot from host to client,
 * character files from client to host, and model packs both ways, with the host passing each
 * client's pack on to the others. The two handlers sort datagrams by type into assemblies kept per
 * peer or per owner. Finished uploads and packs wait in session.queues until the LanTake functions
 * remove them, oldest first. Snapshots run on their own confirmations, stepped by
 * LanHostStreamSnapshots, while uploads and packs go through LanSendReliable. Slot 0 belongs to
 * the host, so client slots start at 1.
 */
#include "net/lan_bulk.h"

#include <cstring>
#include <utility>

#include "core/hash.h"
#include "core/log.h"
#include "net/bulk_chunks.h"
#include "net/bulk_model_pack.h"
#include "net/bulk_snapshot.h"
#include "net/lan_reliable.h"
#include "net/lan_session.h"
#include "net/udp_transport.h"

namespace {

constexpr int kFirstClientSlot = 1;
constexpr AssemblyLimits kUploadLimits{1, kCharacterUploadMaxBytes};
// Packs start at 0 because an empty pack is a real message: it takes the owner's custom models
// away. An empty character file has no such meaning.
constexpr AssemblyLimits kPackLimits{0, kModelPackMaxBytes};

bool IsClientSlot(int slot) { return slot >= kFirstClientSlot && slot < static_cast<int>(kLanPlayerSlots); }

void SendStraight(LanSession& session, const PeerAddress& to, std::span<const std::uint8_t> datagram)
{
    SendDatagram(session.gameSocket, datagram, to);
}

bool HostHandleConfirmation(LanPeerSlot& peer, std::span<const std::uint8_t> datagram)
{
    if (const auto confirmed = ReadSnapshotConfirmation(datagram)) ConfirmSlotSnapshot(peer, *confirmed);
    return true;
}

bool HostHandleUploadChunk(LanSession& session, LanPeerSlot& peer, std::span<const std::uint8_t> datagram)
{
    // Without a nameReservationCheck the host takes no character files; the chunk is dropped but
    // still counts as handled.
    if (!session.nameReservationCheck) return true;
    const auto chunk = ReadUploadChunk(datagram);
    if (!chunk) return true;
    peer.silence = 0.0f;
    if (AssembleChunk(peer.uploadAssembly, *chunk, kUploadLimits) != AssemblyStep::Complete) return true;
    std::vector<CharacterUpload>& uploads = session.queues.characterUploads;
    // When the queue is full, this upload is dropped. The assembly is cleared either way, so the
    // client's next file starts from nothing.
    if (uploads.size() < kLanBulkQueueLimit)
        uploads.push_back({std::string(peer.name.data(), strnlen(peer.name.data(), peer.name.size())),
                           std::move(peer.uploadAssembly)});
    peer.uploadAssembly.clear();
    return true;
}

void QueueReceivedPack(LanSession& session, std::uint8_t owner, const std::vector<std::uint8_t>& bytes)
{
    std::vector<ReceivedModelPack>& packs = session.queues.receivedModelPacks;
    if (packs.size() < kLanBulkQueueLimit) packs.push_back({owner, bytes});
}

// A whole pack from a client: a pack that does not read travels on empty, which takes the
// sender's custom models away everywhere.
bool HostHandlePackChunk(LanSession& session, int slot, std::span<const std::uint8_t> datagram)
{
    LanPeerSlot& peer = session.slots[static_cast<std::size_t>(slot)];
    const auto chunk = ReadPackChunk(datagram);
    if (!chunk) return true;
    peer.silence = 0.0f;
    if (AssembleChunk(peer.packAssembly, chunk->chunk, kPackLimits) != AssemblyStep::Complete) return true;
    ModelPack parsed;
    if (!ParseModelPack(peer.packAssembly, parsed)) peer.packAssembly.clear();
    std::vector<std::uint8_t>& stored = session.slotModelPacks[static_cast<std::size_t>(slot)];
    // Kept per slot as well as queued, because LanSendPacksToNewSlot hands this copy to clients
    // that join later.
    stored = std::move(peer.packAssembly);
    peer.packAssembly.clear();
    QueueReceivedPack(session, static_cast<std::uint8_t>(slot), stored);
    for (int other = kFirstClientSlot; other < static_cast<int>(kLanPlayerSlots); ++other)
        if (other != slot && session.slots[static_cast<std::size_t>(other)].used)
            LanSendModelPack(session, stored, static_cast<std::uint8_t>(slot), other);
    return true;
}

bool ClientHandleSnapshotChunk(LanSession& session, std::span<const std::uint8_t> datagram)
{
    if (session.clientState != LanClientState::kConnected) return true;
    const auto chunk = ReadSnapshotChunk(datagram);
    if (!chunk) return true;
    const auto confirm =
        ReceiveSnapshotChunk({session.snapshotTotal, session.snapshotBytes, session.snapshotComplete}, *chunk);
    if (!confirm) return true;
    session.hostSilence = 0.0f;
    // Sent directly and not through the reliable channel. The host needs these confirmations: a
    // slot that stops giving them is closed in LanHostStreamSnapshots.
    SendStraight(session, session.hostAddress, EncodeSnapshotConfirmation(*confirm));
    return true;
}

bool ClientHandlePackChunk(LanSession& session, std::span<const std::uint8_t> datagram)
{
    const auto chunk = ReadPackChunk(datagram);
    // The owner byte comes from the datagram and indexes packAssemblies, so it is checked first.
    if (!chunk || chunk->owner >= kLanPlayerSlots) return true;
    std::vector<std::uint8_t>& assembly = session.packAssemblies[chunk->owner];
    if (AssembleChunk(assembly, chunk->chunk, kPackLimits) != AssemblyStep::Complete) return true;
    // A pack marked with this client's own slot is assembled but not queued, since the client
    // already has it.
    if (chunk->owner != session.mySlot) QueueReceivedPack(session, chunk->owner, assembly);
    assembly.clear();
    return true;
}

}  // namespace

// The result tells whether the type belongs here, not whether the datagram was used: malformed
// chunks and slots outside the client range also give true.
bool LanHostHandleBulk(LanSession& session, int slot, std::uint8_t type, std::span<const std::uint8_t> datagram)
{
    if (type != kLanSnapshotConfirmation && type != kLanUploadChunk && type != kLanPackChunk) return false;
    if (!IsClientSlot(slot)) return true;
    LanPeerSlot& peer = session.slots[static_cast<std::size_t>(slot)];
    if (type == kLanSnapshotConfirmation) return HostHandleConfirmation(peer, datagram);
    if (type == kLanUploadChunk) return HostHandleUploadChunk(session, peer, datagram);
    return HostHandlePackChunk(session, slot, datagram);
}

bool LanClientHandleBulk(LanSession& session, std::uint8_t type, std::span<const std::uint8_t> datagram)
{
    if (type == kLanSnapshotChunk) return ClientHandleSnapshotChunk(session, datagram);
    if (type == kLanPackChunk) return ClientHandlePackChunk(session, datagram);
    return false;
}

void LanHostStreamSnapshots(LanHost& host, const LanWire& wire, float seconds)
{
    for (int slot = kFirstClientSlot; slot < static_cast<int>(kLanPlayerSlots); ++slot) {
        LanPeerSlot& peer = host.slots[static_cast<std::size_t>(slot)];
        // An empty snapshot means that nothing is being sent to this slot.
        if (!peer.used || peer.snapshot.empty()) continue;
        for (const std::vector<std::uint8_t>& chunk : StepSlotSnapshot(peer, seconds))
            SendDatagram(wire.gameSocket, chunk, peer.address);
        if (SlotSnapshotStalled(peer)) {
            // A guest that holds its slot without taking the world only costs the host bandwidth.
            LogPrintf("Servidor: %s (%s) no confirma el mundo en %.0f s; se cierra su plaza",
                      HostSlotName(host, slot).c_str(), FormatPeerAddress(peer.address).c_str(),
                      kSnapshotStallSeconds);
            // Resets everything the slot held, including its address and assemblies. It has to
            // follow the log line, which still reads the name and the address.
            peer = LanPeerSlot{};
        }
    }
}

bool LanSendWorldSnapshot(LanSession& session, int slot, std::vector<std::uint8_t>& bytes)
{
    if (session.role != LanRole::kHost || !IsClientSlot(slot) || !session.slots[static_cast<std::size_t>(slot)].used) {
        // The caller's bytes are emptied on refusal too. Swapping with a temporary also frees the
        // memory, which clear() would keep.
        std::vector<std::uint8_t>().swap(bytes);
        return false;
    }
    return StartSlotSnapshot(session.slots[static_cast<std::size_t>(slot)], bytes);
}

// True only between the arrival of the last byte and LanTakeSnapshot, which sets snapshotComplete.
// A total of 0 means that no chunk has told the size yet.
bool LanSnapshotReady(const LanClient& client)
{
    return !client.snapshotComplete && client.snapshotTotal != 0 &&
           client.snapshotBytes.size() == client.snapshotTotal;
}

float LanSnapshotProgress(const LanClient& client)
{
    // Avoids dividing by zero before the size is known. With 1000 of 4000 bytes the result is
    // 0.25.
    if (client.snapshotTotal == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(client.snapshotBytes.size()) / client.snapshotTotal);
}

std::uint32_t LanSnapshotTotal(const LanClient& client) { return client.snapshotTotal; }

std::vector<std::uint8_t> LanTakeSnapshot(LanClient& client)
{
    std::vector<std::uint8_t> bytes = std::move(client.snapshotBytes);
    client.snapshotBytes.clear();
    // Keeps LanSnapshotReady false from here on, so the same world is not taken twice.
    // ClientTakeJoinAnswer clears the flag on a new connection.
    client.snapshotComplete = true;
    return bytes;
}

void LanUploadGuestData(LanSession& session, std::span<const std::uint8_t> characterFile)
{
    if (session.role != LanRole::kClient || session.clientState != LanClientState::kConnected || !session.charactersKept)
        return;
    if (characterFile.empty() || characterFile.size() > kCharacterUploadMaxBytes) return;
    const std::uint64_t fingerprint = Fnv1a64(characterFile.data(), characterFile.size());
    // Unchanged bytes are not sent again, so calling this repeatedly with the same file costs only
    // the hash.
    if (fingerprint == session.lastUploadFingerprint) return;
    session.lastUploadFingerprint = fingerprint;
    for (const std::vector<std::uint8_t>& chunk : SplitIntoChunks(characterFile, kUploadChunkBytes, EncodeUploadChunk))
        LanSendReliable(session, session.hostChannel, session.hostAddress, chunk);
}

bool LanTakeCharacterUpload(LanSession& session, std::string& playerName, std::vector<std::uint8_t>& bytes)
{
    std::vector<CharacterUpload>& uploads = session.queues.characterUploads;
    if (uploads.empty()) return false;
    playerName = std::move(uploads.front().playerName);
    bytes = std::move(uploads.front().bytes);
    uploads.erase(uploads.begin());
    return true;
}

void LanSendModelPack(LanSession& session, std::span<const std::uint8_t> pack, std::uint8_t owner, int destination)
{
    if (pack.size() > kModelPackMaxBytes) return;
    // kLanToHost is let through before the range check and is never used as an index; any other
    // destination must be a client slot.
    if (destination != kLanToHost && !IsClientSlot(destination)) return;
    const auto encode = [owner](std::uint32_t total, std::uint32_t offset, std::span<const std::uint8_t> piece) {
        return EncodePackChunk(owner, total, offset, piece);
    };
    ReliableChannel& channel = destination == kLanToHost ? session.hostChannel
                                                         : session.slots[static_cast<std::size_t>(destination)].channel;
    const PeerAddress to =
        destination == kLanToHost ? session.hostAddress : session.slots[static_cast<std::size_t>(destination)].address;
    for (const std::vector<std::uint8_t>& chunk : SplitIntoChunks(pack, kPackChunkBytes, encode))
        LanSendReliable(session, channel, to, chunk);
}

void LanSetOwnModelPack(LanSession& session, std::vector<std::uint8_t> pack)
{
    session.ownModelPack = std::move(pack);
    // Set even for an empty pack, so that removing the custom models is also sent to the others.
    session.hasModelPack = true;
    // A dedicated host stores the pack but sends it to nobody.
    if (session.role == LanRole::kHost && !session.dedicated) {
        for (int slot = kFirstClientSlot; slot < static_cast<int>(kLanPlayerSlots); ++slot)
            if (session.slots[static_cast<std::size_t>(slot)].used)
                LanSendModelPack(session, session.ownModelPack, 0, slot);
    } else if (session.role == LanRole::kClient && session.clientState == LanClientState::kConnected) {
        LanSendModelPack(session, session.ownModelPack, session.mySlot, kLanToHost);
        // The pack has just gone out, so LanSendPackOnAccept must not send it a second time. A
        // pack set before connecting waits for that function instead.
        session.sendPackOnAccept = false;
    }
}

void LanSendPacksToNewSlot(LanSession& session, int slot)
{
    if (!IsClientSlot(slot)) return;
    // Forgets the pack of whoever held the slot before; otherwise later arrivals would get it as
    // the new player's.
    session.slotModelPacks[static_cast<std::size_t>(slot)].clear();
    if (!session.dedicated && session.hasModelPack) LanSendModelPack(session, session.ownModelPack, 0, slot);
    for (int other = kFirstClientSlot; other < static_cast<int>(kLanPlayerSlots); ++other) {
        const std::vector<std::uint8_t>& stored = session.slotModelPacks[static_cast<std::size_t>(other)];
        // Brings the newcomer up to date with the packs that the other clients sent before it
        // joined.
        if (other != slot && session.slots[static_cast<std::size_t>(other)].used && !stored.empty())
            LanSendModelPack(session, stored, static_cast<std::uint8_t>(other), slot);
    }
}

void LanSendPackOnAccept(LanSession& session)
{
    // Without a pack the flag stays set. If one is set later while connected, LanSetOwnModelPack
    // sends it and clears the flag.
    if (!session.sendPackOnAccept || !session.hasModelPack) return;
    session.sendPackOnAccept = false;
    LanSendModelPack(session, session.ownModelPack, session.mySlot, kLanToHost);
}

bool LanTakeReceivedModelPack(LanSession& session, std::uint8_t& ownerSlot, std::vector<std::uint8_t>& bytes)
{
    std::vector<ReceivedModelPack>& packs = session.queues.receivedModelPacks;
    if (packs.empty()) return false;
    ownerSlot = packs.front().ownerSlot;
    bytes = std::move(packs.front().bytes);
    packs.erase(packs.begin());
    return true;
}

