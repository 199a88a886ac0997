// The network session of one game: its role and its wire, host, client and local records.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/vector_math.h"
#include "net/block_event.h"
#include "net/guest_allowance.h"
#include "net/lan_identity.h"
#include "net/lan_join_guard.h"
#include "net/lan_queues.h"
#include "net/lan_reliable.h"
#include "net/lan_role.h"
#include "net/peer_address.h"

inline constexpr std::size_t kLanPlayerSlots = 32;

// LanSendRecord's slot for every peer.
inline constexpr std::int32_t kLanEveryPeer = -1;

inline constexpr std::uint16_t kLanDefaultGamePort = 27015;
inline constexpr std::uint16_t kLanDiscoveryPort = 27016;
inline constexpr std::size_t kLanSnapshotLimit = 64u * 1024u * 1024u;

// An open UDP socket and the local port it is bound to (see net/udp_transport.h).
struct UdpSocket {
    int handle = -1;  // -1: closed
    std::uint16_t port = 0;

    bool IsOpen() const { return handle >= 0; }
    void Close();
};

// One peer of a host: slot 0 is the host's own player, 1-31 the clients.
struct LanPeerSlot {
    bool used = false;
    PeerAddress address;
    float silence = 0.0f;  // seconds since this peer's last datagram
    Vector3 position;
    float yaw = 0.0f;
    float pitch = 0.0f;
    std::uint8_t stateFlags = 0;
    std::int16_t stateWord = 0;
    std::int16_t heldItem = -1;
    std::array<std::uint8_t, 5> stateBytes{};
    std::array<char, 32> name{};
    bool needsWorld = false;
    std::vector<std::uint8_t> uploadAssembly;
    std::vector<std::uint8_t> packAssembly;
    std::vector<std::uint8_t> snapshot;
    std::uint32_t snapshotAcked = 0;
    std::uint32_t snapshotCursor = 0;
    float snapshotTimer = 0.0f;
    std::uint32_t snapshotRepeats = 0;
    bool snapshotRewound = false;
    float snapshotStall = 0.0f;  // seconds of streaming since the client last confirmed progress
    ReliableChannel channel;
    GuestAllowance allowance;  // what the host lets this guest move, change and log
};

// One entry of the player list, index = slot, as the wire carries it (the drawing decodes
// its state bytes into its own RemotePlayerState).
struct LanPlayerListEntry {
    bool used = false;
    std::uint8_t slot = 0;
    Vector3 position;
    float yaw = 0.0f;
    float pitch = 0.0f;
    std::uint8_t stateFlags = 0;
    std::int16_t stateWord = 0;
    std::int16_t heldItem = -1;
    std::array<std::uint8_t, 5> stateBytes{};
};

// The name check a dedicated server that keeps characters sets: the player name, the verifier
// whose signature the join carried and, for a name whose file holds an old value, that value as
// the join just proved it (the file then holds the verifier); false refuses the name.
using NameReservationCheck =
    std::function<bool(const std::string&, const NameVerifier&, const OldNameValue* provenOldValue)>;

// What travels between the instances, whatever the role: the two sockets, a client's
// reliable channel to its host, the receive queues the game session drains and the block
// change counters of the status line.
struct LanWire {
    UdpSocket gameSocket;       // host: the game port; client: an ephemeral port
    UdpSocket discoverySocket;  // client: the discovery port, shared with other instances
    ReliableChannel hostChannel;
    LanReceiveQueues queues;
    std::uint32_t voxelEventsSent = 0;
    std::uint32_t voxelEventsReceived = 0;
};

// What only a host keeps: its guests' slots with their channels, snapshots and allowances,
// its limits, its clock and the timers of its periodic datagrams.
struct LanHost {
    std::array<LanPeerSlot, kLanPlayerSlots> slots{};
    std::uint32_t maxRemotePlayers = 7;
    bool dedicated = false;  // no player of its own
    NameReservationCheck nameReservationCheck;
    std::uint8_t worldOptions = 0;
    float timeOfDay = 12.0f;
    std::uint32_t dayValue = 0;
    std::uint8_t weather = 0;
    std::int32_t creatureClock = 0;
    float announceTimer = 0.0f;
    float namesTimer = 0.0f;
    float stateTimer = 0.0f;
    std::uint32_t stateSequence = 0;
    std::array<std::vector<std::uint8_t>, kLanPlayerSlots> slotModelPacks{};  // the last valid pack of each slot
};

// What only a client keeps: how far it came towards its host and where that host is, what
// the host answered, the host's clock and names, and the snapshot and packs it assembles.
struct LanClient {
    LanClientState clientState = LanClientState::kIdle;
    PeerAddress hostAddress;
    bool hostKnown = false;
    bool hostFixed = false;  // take announcements only from the host address already set
    std::uint8_t mySlot = 0;
    float joinTimer = 0.0f;
    float clientStateTimer = 0.0f;
    float hostSilence = 0.0f;
    std::uint32_t hostWorldSeed = 0;  // the seed of the world the host answered with
    bool seedDiffers = false;
    std::uint8_t hostWorldOptions = 0;
    bool assetsDiffer = false;
    bool joinRefused = false;
    bool passwordRefused = false;
    std::array<char, kLanPasswordBytes> joinPassword{};
    // A joining client's installation key, and the old value it proves to a server whose name
    // file still holds one; neither ever travels.
    std::array<std::uint8_t, 32> installationKey{};
    OldNameValue oldNameValue{};
    bool charactersKept = false;
    std::uint64_t lastUploadFingerprint = 0;
    bool sendPackOnAccept = false;
    std::uint32_t hostDayValue = 0;
    bool clockReceived = false;
    float hostTimeOfDay = 12.0f;
    std::uint8_t hostWeather = 0;
    bool creaturesUpdated = false;
    std::uint32_t creatureBatch = 0;
    std::array<std::array<char, 24>, kLanPlayerSlots> peerNames{};
    std::array<std::vector<std::uint8_t>, kLanPlayerSlots> packAssemblies{};  // by owner slot
    std::uint32_t snapshotTotal = 0;
    std::vector<std::uint8_t> snapshotBytes;
    bool snapshotComplete = false;
};

// What this instance says of itself on either side: its player and the game it offers or
// looks for, the fingerprints and packs of its installation, the local player's state, the
// guard of the door, the players it draws and its status line.
struct LanLocal {
    bool pvpAllowed = false;  // host: its choice; client: as the join answer said
    std::uint32_t worldSeed = 0;  // host: the open world's; client: the one it expects, 0 any
    std::string statusText = "Sin conexion";
    std::uint64_t contentFingerprint = 0;
    std::uint64_t assetsFingerprint = 0;
    std::uint8_t modCount = 0;
    std::array<LanPackEntry, kLanMaxPacks> modList{};
    std::array<char, kLanNameBytes> playerName{'J', 'u', 'g', 'a', 'd', 'o', 'r'};
    std::uint16_t gamePort = kLanDefaultGamePort;
    std::string localAddressText;
    std::uint8_t terrainVariant = 0;
    std::array<char, kLanNameBytes> gameName{};  // host: its game; client: the chosen host's
    std::array<LanPlayerListEntry, kLanPlayerSlots> playerList{};
    // The local player's state extras, and the number of the last own state a client sent.
    std::int16_t stateWord = 0;
    std::int16_t heldItem = -1;
    std::array<std::uint8_t, 5> stateBytes{};
    std::uint32_t clientStateSequence = 0;
    std::vector<std::uint8_t> ownModelPack;
    bool hasModelPack = false;
    // The door's guard: a host's request rates, refusals and challenge secret, and a client's
    // answer to the last challenge its host gave.
    LanJoinGuard joinGuard;

    // The status line, cut to 159 bytes.
    void SetStatus(std::string_view text);
    std::uint32_t RemotePlayerCount() const;
};

// The network session of one game: its role and the four records above. The host's pump
// reads the host and the wire, the client's the client and the wire, each with the local
// record; the dispatchers and the senders reach the whole session, as a message may touch
// any of it. Everything runs on the main thread, inside Pump and the senders.
class LanSession : public LanWire, public LanHost, public LanClient, public LanLocal {
public:
    LanSession() = default;
    ~LanSession();
    LanSession(const LanSession&) = delete;
    LanSession& operator=(const LanSession&) = delete;

    LanRole Role() const { return role; }
    LanClientState ClientState() const { return clientState; }
    // The short text of the window title's "RED:" field.
    const std::string& StatusText() const { return statusText; }
    const std::string& LocalAddressText() const { return localAddressText; }
    // The other players to draw, index = slot.
    const std::array<LanPlayerListEntry, kLanPlayerSlots>& PlayerList() const { return playerList; }
    // This instance's own slot: 0 on a host and alone, the admitted slot on a client.
    std::uint8_t MySlot() const { return mySlot; }
    std::uint8_t HostWorldOptions() const { return hostWorldOptions; }
    // The name of a used slot 0-31 of a host; empty otherwise.
    std::string SlotName(int slot) const;
    void RemotePlayerPositions(std::vector<Vector3>& out) const;
    // Something sent reliably is not yet acknowledged.
    bool HasUnackedReliable() const;
    // One network step: what arrived, then the host or the client pump, with the local
    // player's state.
    void Pump(double seconds, const Vector3& position, float yaw, float pitch, std::uint8_t stateFlags);
    // Back to no role: tells the peers, closes the sockets, forgets every slot and queue.
    void Close();
    // Host: the first admitted slot still waiting for its world, its mark cleared; -1 if none.
    int TakeSlotAwaitingWorld();

    // The block events received since the last drain, in arrival order.
    const std::vector<BlockEvent>& BlockEvents() const { return queues.blockEvents; }
    void QueueReceivedBlockEvent(const BlockEvent& event) { queues.blockEvents.push_back(event); }
    void ClearBlockEvents() { queues.blockEvents.clear(); }

    LanRole role = LanRole::kNone;
};

// The name of a used slot 0-31 of this host; empty otherwise.
std::string HostSlotName(const LanHost& host, int slot);
// The first used slot 1-31 whose address and port are the sender's; -1 when none.
int FindSlotByAddress(const LanHost& host, const PeerAddress& sender);
// A player's name by slot: the host's own (unless dedicated) and its guests', or the names a
// client heard; empty for slots above 31.
std::string LanPlayerName(const LanSession& session, int slot);
// Host: true when the guest in `slot` may cause one more log line this second (its lines
// past that are counted and told in one line); true for any other slot and on a client.
bool LanGuestMayLog(LanSession& session, int slot);

// Sends one block change reliably (type 32); nothing without a network role.
void LanSendBlockEvent(LanSession& lan, std::int32_t x, std::int32_t y, std::int32_t z, std::uint8_t block,
                       std::uint8_t blast);
// Sends one encoded gameplay record: a host to one guest's slot or to every guest
// (kLanEveryPeer), a client to its host whatever the slot; nothing without a network role.
void LanSendRecord(LanSession& lan, std::span<const std::uint8_t> bytes, std::int32_t toSlot, bool reliable);
// Host: the datagram once, without reliability, to every used slot 1-31 but the excluded one.
void LanBroadcastUnreliable(const LanHost& host, const LanWire& wire, std::span<const std::uint8_t> bytes,
                            int excludedSlot);
