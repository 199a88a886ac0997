/*
 * Builds and reads the datagrams that keep players, names and creatures in step. A guest's own
 * state is stored in its LanPeerSlot by StoreOwnState; the host encodes all used slots once with
 * EncodePlayerEntries and builds from them either the whole list or a shorter update for each
 * guest. On the client the Apply functions check the lengths first, then write the host's clock,
 * the player list, the names or the receive queues. Builders and readers share the fixed offsets,
 * so a layout change must be made on both sides.
 */
#include "net/messages/state_streams.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "net/lan_session.h"
#include "net/messages/lan_routes.h"
#include "net/messages/message_types.h"
#include "net/wire_bytes.h"

using namespace lan_message;

namespace {

// Steps per radian in a signed 16-bit value, which reaches 32767 / 5000 = 6.55 radians, a little
// more than a full turn.
constexpr float kAngleScale = 5000.0f;
constexpr float kHorizontalReach = 10'000'000.0f;  // x and z, strictly within
constexpr float kVerticalReach = 10'000.0f;        // y, strictly within
constexpr float kClockScale = 100.0f;
// In hundredths: a time of day of 13.5 travels as 1350, and 24 is the most that is sent.
constexpr float kClockLimit = 2400.0f;
constexpr std::size_t kCreatureRecordBytes = 29;
constexpr std::size_t kCreatureExtraBytes = 6;
constexpr std::size_t kCreatureStatesHeaderBytes = 10;
// A full datagram takes 10 + 29 * 40 = 1170 bytes, or 1410 when every record has its 6 extra
// bytes.
constexpr std::size_t kCreatureRecordsPerDatagram = 40;
// Room for three full datagrams of one batch.
constexpr std::size_t kCreatureRecordsCollected = 120;
constexpr std::uint8_t kCreatureHasExtra = 0x20;
// How many batches behind still counts as late; a larger gap is taken as a new count.
constexpr std::int32_t kLateBatchWindow = 9999;
constexpr std::size_t kUsedSlotsAt = 17;
constexpr std::uint32_t kWholeListEverySends = 30;
constexpr std::uint32_t kInSightEverySends = 4;
constexpr float kNearPlayerBlocks = 64.0f;
constexpr float kInSightPlayerBlocks = 272.0f;
constexpr std::size_t kHordeRowBytes = 26;
// A full datagram takes 6 + 26 * 45 = 1176 bytes.
constexpr std::size_t kHordeRowsPerDatagram = 45;
constexpr std::size_t kHordeRowsKept = 8192;
constexpr std::size_t kAttackBytes = 35;
constexpr std::size_t kAttackShortest = 22;
constexpr std::size_t kAttackWithLevel = 25;

// NaN fails every one of these tests, as it must.
bool InsideReach(float x, float y, float z)
{
    return std::fabs(x) < kHorizontalReach && std::fabs(y) < kVerticalReach && std::fabs(z) < kHorizontalReach;
}

// The decoded form of one 28-byte list entry, without its slot. StateOf fills it by position, so
// the order of the fields matters.
struct PlayerState {
    Vector3 position;
    float yaw = 0.0f;
    float pitch = 0.0f;
    std::uint8_t flags = 0;
    std::int16_t stateWord = 0;
    std::int16_t heldItem = -1;
    std::array<std::uint8_t, 5> stateBytes{};
};

// Writes all 28 bytes of an entry, pitch before yaw. GetEntry reads the same offsets back.
void PutEntry(std::span<std::uint8_t> out, std::size_t at, std::uint8_t slot, const PlayerState& state)
{
    out[at] = slot;
    out[at + 1] = state.flags;
    PutU16(out, at + 2, static_cast<std::uint16_t>(EncodeLanAngle(state.pitch)));
    PutU16(out, at + 4, static_cast<std::uint16_t>(EncodeLanAngle(state.yaw)));
    PutF32(out, at + 6, state.position.x);
    PutF32(out, at + 10, state.position.y);
    PutF32(out, at + 14, state.position.z);
    PutU16(out, at + 18, static_cast<std::uint16_t>(state.stateWord));
    PutU16(out, at + 20, static_cast<std::uint16_t>(state.heldItem));
    std::copy(state.stateBytes.begin(), state.stateBytes.end(), out.begin() + static_cast<std::ptrdiff_t>(at + 22));
    out[at + 27] = 0;
}

// Checks no bounds and leaves the slot byte to the caller; TakeHostClock has already verified that
// all counted entries are present.
PlayerState GetEntry(std::span<const std::uint8_t> in, std::size_t at)
{
    PlayerState state;
    state.flags = in[at + 1];
    state.pitch = DecodeLanAngle(static_cast<std::int16_t>(GetU16(in, at + 2)));
    state.yaw = DecodeLanAngle(static_cast<std::int16_t>(GetU16(in, at + 4)));
    state.position = {GetF32(in, at + 6), GetF32(in, at + 10), GetF32(in, at + 14)};
    state.stateWord = static_cast<std::int16_t>(GetU16(in, at + 18));
    state.heldItem = static_cast<std::int16_t>(GetU16(in, at + 20));
    std::copy_n(in.begin() + static_cast<std::ptrdiff_t>(at + 22), 5, state.stateBytes.begin());
    return state;
}

PlayerState StateOf(const LanPeerSlot& slot)
{
    return {slot.position, slot.yaw, slot.pitch, slot.stateFlags, slot.stateWord, slot.heldItem, slot.stateBytes};
}

}  // namespace

std::int16_t EncodeLanAngle(float radians)
{
    const float scaled = radians * kAngleScale;
    // Only NaN differs from itself. It would pass through the clamp, and converting it to an
    // integer is undefined.
    if (!(scaled == scaled)) return 0;
    // 1.5 radians become 7500. An angle of 7.0 would be 35000, so it is held at 32767 and decodes
    // to about 6.55: angles are limited, not wrapped.
    return static_cast<std::int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
}

float DecodeLanAngle(std::int16_t value) { return static_cast<float>(value) / kAngleScale; }

std::vector<std::uint8_t> BuildOwnStateDatagram(const LanLocal& local, const Vector3& position, float yaw, float pitch,
                                                std::uint8_t flags)
{
    // The vector starts zeroed, so the unwritten last byte goes out as 0. The sequence is only
    // read here, not advanced.
    std::vector<std::uint8_t> bytes(kOwnStateBytes);
    PutLanHeader(bytes, kOwnState);
    PutU32(bytes, 5, local.clientStateSequence);
    PutF32(bytes, 9, position.x);
    PutF32(bytes, 13, position.y);
    PutF32(bytes, 17, position.z);
    PutU16(bytes, 21, static_cast<std::uint16_t>(EncodeLanAngle(pitch)));
    PutU16(bytes, 23, static_cast<std::uint16_t>(EncodeLanAngle(yaw)));
    bytes[25] = flags;
    PutU16(bytes, 26, static_cast<std::uint16_t>(local.stateWord));
    PutU16(bytes, 28, static_cast<std::uint16_t>(local.heldItem));
    std::copy(local.stateBytes.begin(), local.stateBytes.end(), bytes.begin() + 30);
    return bytes;
}

// Stores a guest's state only as a whole: a refusal leaves the slot as it was. The position kept
// here is also what EditWithinReach and PlayerDue measure from.
bool StoreOwnState(LanPeerSlot& slot, std::span<const std::uint8_t> datagram)
{
    if (datagram.size() < kOwnStateBytes) return false;
    const float x = GetF32(datagram, 9);
    const float y = GetF32(datagram, 13);
    const float z = GetF32(datagram, 17);
    // The reach is tested first, so NaN and huge coordinates never get to TakeGuestPlace.
    if (!InsideReach(x, y, z) || !TakeGuestPlace(slot.allowance, slot.position, {x, y, z})) return false;
    slot.position = {x, y, z};
    slot.pitch = DecodeLanAngle(static_cast<std::int16_t>(GetU16(datagram, 21)));
    slot.yaw = DecodeLanAngle(static_cast<std::int16_t>(GetU16(datagram, 23)));
    slot.stateFlags = datagram[25];
    slot.stateWord = static_cast<std::int16_t>(GetU16(datagram, 26));
    slot.heldItem = static_cast<std::int16_t>(GetU16(datagram, 28));
    std::copy_n(datagram.begin() + 30, 5, slot.stateBytes.begin());
    return true;
}

namespace {

// The states' datagram with the host's clock and room for every player; the entries start
// at `entriesAt`.
std::vector<std::uint8_t> PlayerStatesHeader(const LanHost& host, std::uint8_t type, std::size_t entriesAt)
{
    // Sized for every slot and zeroed, so the count at offset 16 starts at 0. The callers cut the
    // buffer to the entries really added.
    std::vector<std::uint8_t> bytes(entriesAt + kPlayerStateEntryBytes * kLanPlayerSlots);
    PutLanHeader(bytes, type);
    PutU32(bytes, 5, host.stateSequence);
    const float clock = std::clamp(host.timeOfDay * kClockScale, 0.0f, kClockLimit);
    // The comparison catches a NaN clock, which the clamp lets through, and sends 0 in its place.
    PutU16(bytes, 9, static_cast<std::uint16_t>(clock == clock ? clock : 0.0f));
    PutU32(bytes, 11, host.dayValue);
    bytes[15] = host.weather;
    return bytes;
}

// A dedicated host has no player of its own in slot 0, so its lists start at 1.
std::size_t FirstListedSlot(const LanHost& host) { return host.dedicated ? 1 : 0; }

void AddPlayerEntry(std::vector<std::uint8_t>& bytes, std::size_t entriesAt, const PlayerEntries& entries,
                    std::size_t slot)
{
    // The count byte is also the write position. With 2 entries behind a 21-byte header, the next
    // one lands at 21 + 28 * 2 = 77.
    const std::size_t count = bytes[16];
    std::copy(entries[slot].begin(), entries[slot].end(),
              bytes.begin() + static_cast<std::ptrdiff_t>(entriesAt + kPlayerStateEntryBytes * count));
    bytes[16] = static_cast<std::uint8_t>(count + 1);
}

// Whether the player in `slot` goes in this update to the guest standing at `guest`.
bool PlayerDue(const LanPeerSlot& player, std::size_t slot, const Vector3& guest, std::uint32_t sequence)
{
    const float dx = player.position.x - guest.x;
    const float dz = player.position.z - guest.z;
    // Height is left out, and the comparison of squares spares a root.
    const float squared = dx * dx + dz * dz;
    // Players within 64 blocks go in every update, those up to 272 blocks in every fourth. At 100
    // blocks the player in slot 6 is due at sequences 2, 6 and 10; farther ones wait for the whole
    // list.
    if (squared <= kNearPlayerBlocks * kNearPlayerBlocks) return true;
    // A player's turn comes in his own sends, so that the guests' datagrams stay even.
    return squared <= kInSightPlayerBlocks * kInSightPlayerBlocks && (sequence + slot) % kInSightEverySends == 0;
}

// The datagram's checks, then the host's clock; the entries' offset, or none when refused.
std::optional<std::size_t> TakeHostClock(LanSession& session, std::span<const std::uint8_t> datagram,
                                         std::size_t entriesAt)
{
    // Both length checks come before the first write to the session, so a refused datagram leaves
    // the old clock standing. The value returned is the entry count from byte 16.
    if (datagram.size() < entriesAt) return std::nullopt;
    const std::size_t count = datagram[16];
    if (count > kLanPlayerSlots || datagram.size() < entriesAt + kPlayerStateEntryBytes * count)
        return std::nullopt;
    session.hostTimeOfDay = static_cast<float>(GetU16(datagram, 9)) / kClockScale;
    session.hostDayValue = GetU32(datagram, 11);
    session.hostWeather = datagram[15];
    session.clockReceived = true;
    return count;
}

// The listed states into the player list; a slot outside `usedSlots` is skipped.
void TakePlayerEntries(LanSession& session, std::span<const std::uint8_t> datagram, std::size_t entriesAt,
                       std::size_t count, std::uint32_t usedSlots)
{
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = entriesAt + kPlayerStateEntryBytes * i;
        const std::uint8_t slot = datagram[at];
        // The range test must stay first: it guards the shift, which is undefined from 32 on, and
        // the index into the player list. The client's own slot is skipped, as it knows its own
        // state best.
        if (slot >= kLanPlayerSlots || slot == session.mySlot || ((usedSlots >> slot) & 1u) == 0) continue;
        const PlayerState state = GetEntry(datagram, at);
        // An entry with an unusable position is passed over alone; the others in the datagram
        // still count.
        if (!InsideReach(state.position.x, state.position.y, state.position.z)) continue;
        LanPlayerListEntry& entry = session.playerList[slot];
        entry = {true,           slot,        state.position, state.yaw,      state.pitch,
                 state.flags,    state.stateWord, state.heldItem, state.stateBytes};
    }
}

std::vector<std::uint8_t> WholePlayerList(const LanHost& host, const PlayerEntries& entries)
{
    std::vector<std::uint8_t> bytes = PlayerStatesHeader(host, kPlayerStates, kPlayerStatesHeaderBytes);
    for (std::size_t slot = FirstListedSlot(host); slot < kLanPlayerSlots; ++slot)
        if (host.slots[slot].used) AddPlayerEntry(bytes, kPlayerStatesHeaderBytes, entries, slot);
    // Drops the room reserved for slots that added no entry.
    bytes.resize(kPlayerStatesHeaderBytes + kPlayerStateEntryBytes * bytes[16]);
    return bytes;
}

}  // namespace

// The result is meant to be shared by all guests' datagrams of one send, so each state is encoded
// once. Unused slots stay zeroed, and the builders skip them.
PlayerEntries EncodePlayerEntries(const LanHost& host)
{
    PlayerEntries entries{};
    for (std::size_t slot = 0; slot < kLanPlayerSlots; ++slot)
        if (host.slots[slot].used)
            PutEntry(entries[slot], 0, static_cast<std::uint8_t>(slot), StateOf(host.slots[slot]));
    return entries;
}

std::vector<std::uint8_t> BuildPlayerStatesDatagram(const LanHost& host)
{
    return WholePlayerList(host, EncodePlayerEntries(host));
}

bool ApplyPlayerStates(LanSession& session, std::span<const std::uint8_t> datagram)
{
    const std::optional<std::size_t> count = TakeHostClock(session, datagram, kPlayerStatesHeaderBytes);
    if (!count) return false;
    // Cleared only after the checks, so a malformed list does not empty the player list. Whoever
    // is not listed again below counts as gone.
    for (LanPlayerListEntry& entry : session.playerList) entry.used = false;
    // The full mask lets every slot through, since this datagram carries none.
    TakePlayerEntries(session, datagram, kPlayerStatesHeaderBytes, *count, ~0u);
    return true;
}

// Chooses what one guest gets for this sequence: the whole list, an update with the players due,
// or an empty vector when there is nothing to send.
std::vector<std::uint8_t> BuildPlayerStatesForGuest(const LanHost& host, const PlayerEntries& entries,
                                                    std::size_t guestSlot, std::uint32_t sequence)
{
    // Adding the slot spreads the whole lists over the sends: guest 3 gets his at sequences 27 and
    // 57, guest 4 one send earlier.
    if ((sequence + guestSlot) % kWholeListEverySends == 0) return WholePlayerList(host, entries);
    std::vector<std::uint8_t> bytes = PlayerStatesHeader(host, kPlayerUpdates, kPlayerUpdatesHeaderBytes);
    const Vector3& guest = host.slots[guestSlot].position;
    std::uint32_t usedSlots = 0;
    for (std::size_t slot = FirstListedSlot(host); slot < kLanPlayerSlots; ++slot) {
        const LanPeerSlot& player = host.slots[slot];
        if (!player.used) continue;
        // The mask names every listed player, the guest himself and those not due included.
        // Without their bits the client would take them as gone.
        usedSlots |= 1u << slot;
        if (slot != guestSlot && PlayerDue(player, slot, guest, sequence))
            AddPlayerEntry(bytes, kPlayerUpdatesHeaderBytes, entries, slot);
    }
    // An update with nobody in it still goes every fourth send: it tells who left.
    if (bytes[16] == 0 && sequence % kInSightEverySends != 0) return {};
    // Written after the loop, when the mask is complete.
    PutU32(bytes, kUsedSlotsAt, usedSlots);
    bytes.resize(kPlayerUpdatesHeaderBytes + kPlayerStateEntryBytes * bytes[16]);
    return bytes;
}

bool ApplyPlayerUpdates(LanSession& session, std::span<const std::uint8_t> datagram)
{
    const std::optional<std::size_t> count = TakeHostClock(session, datagram, kPlayerUpdatesHeaderBytes);
    if (!count) return false;
    const std::uint32_t usedSlots = GetU32(datagram, kUsedSlotsAt);
    // A cleared bit removes the player. One whose bit is set but who has no entry keeps the state
    // received last.
    for (std::size_t slot = 0; slot < kLanPlayerSlots; ++slot)
        if (((usedSlots >> slot) & 1u) == 0) session.playerList[slot].used = false;
    TakePlayerEntries(session, datagram, kPlayerUpdatesHeaderBytes, *count, usedSlots);
    return true;
}

std::vector<std::uint8_t> BuildNamesDatagram(const LanHost& host, const LanLocal& local)
{
    std::vector<std::uint8_t> bytes(kNamesBytes);
    PutLanHeader(bytes, kNames);
    for (std::size_t slot = 0; slot < kLanPlayerSlots; ++slot) {
        // Slot 3 starts at 5 + 24 * 3 = 77. Skipped slots keep their zeros, which read as empty
        // names.
        const std::size_t at = 5 + kNameFieldBytes * slot;
        if (slot == 0) {
            if (host.dedicated) continue;
            PutText(bytes, at, kNameFieldBytes,
                    std::string_view(local.playerName.data(), strnlen(local.playerName.data(), kLanNameBytes)));
        } else if (host.slots[slot].used) {
            const auto& name = host.slots[slot].name;
            PutText(bytes, at, kNameFieldBytes, std::string_view(name.data(), strnlen(name.data(), name.size())));
        }
    }
    return bytes;
}

void ApplyNames(LanSession& session, std::span<const std::uint8_t> datagram)
{
    // All the fields are required, so the names change together or not at all.
    if (datagram.size() < kNamesBytes) return;
    for (std::size_t slot = 0; slot < kLanPlayerSlots; ++slot) {
        std::array<std::uint8_t, kNameFieldBytes> field{};
        std::copy_n(datagram.begin() + static_cast<std::ptrdiff_t>(5 + kNameFieldBytes * slot), kNameFieldBytes,
                    field.begin());
        // Ends the name within its field whatever was sent. An empty field clears the name kept
        // for that slot.
        field.back() = 0;
        std::array<char, 24>& name = session.peerNames[slot];
        std::memcpy(name.data(), field.data(), name.size());
    }
}

// Gathers the datagrams of one creature batch into two queues that run in parallel:
// creatureExtras[i] belongs to creatureStates[i]. Datagrams of a newer batch replace what was
// collected, and those of a late one are refused.
bool ApplyCreatureStates(LanSession& session, std::span<const std::uint8_t> datagram)
{
    if (datagram.size() < kCreatureStatesHeaderBytes) return false;
    const std::size_t count = std::min<std::size_t>(datagram[9], kCreatureRecordsPerDatagram);
    if (datagram.size() < kCreatureStatesHeaderBytes + kCreatureRecordBytes * count) return false;
    const std::uint32_t batch = GetU32(datagram, 5);
    // The difference is taken unsigned and then read as signed, so it survives a wrap of the
    // counter. With batch 5 held, an arriving 3 is 2 behind and refused, while 6 gives -1 and is
    // taken.
    const auto behind = static_cast<std::int32_t>(session.creatureBatch - batch);
    // A held batch of 0 means none yet. After 20000, a 1 lies 19999 behind, outside the window,
    // and starts afresh.
    if (session.creatureBatch != 0 && behind >= 1 && behind <= kLateBatchWindow) return false;
    auto& states = session.queues.creatureStates;
    auto& extras = session.queues.creatureExtras;
    // The same batch goes on collecting until the cap would be passed; then the lists start over
    // with this datagram.
    if (batch != session.creatureBatch || states.size() + count > kCreatureRecordsCollected) {
        states.clear();
        extras.clear();
        session.creatureBatch = batch;
    }
    // Brings both queues to the same length before appending, so that the indexes match.
    extras.resize(states.size());
    // The extras follow all the records, packed in record order and only for records with the
    // flag. If the first and third of three have it, the third's extra is the second one stored.
    std::size_t extraAt = kCreatureStatesHeaderBytes + kCreatureRecordBytes * count;
    for (std::size_t i = 0; i < count; ++i) {
        LanBytes<kCreatureRecordBytes> record{};
        std::copy_n(datagram.begin() + static_cast<std::ptrdiff_t>(kCreatureStatesHeaderBytes + kCreatureRecordBytes * i),
                    kCreatureRecordBytes, record.begin());
        LanBytes<kCreatureExtraBytes> extra{};
        if ((record[8] & kCreatureHasExtra) != 0) {
            if (extraAt + kCreatureExtraBytes <= datagram.size()) {
                std::copy_n(datagram.begin() + static_cast<std::ptrdiff_t>(extraAt), kCreatureExtraBytes, extra.begin());
                extraAt += kCreatureExtraBytes;
            } else {
                // The extra is missing from the datagram, so the flag goes too; otherwise the
                // record would announce bytes that are only zeros.
                record[8] = static_cast<std::uint8_t>(record[8] & ~kCreatureHasExtra);
            }
        }
        // Both pushes happen for every record, with a zeroed extra where there is none, to keep
        // the queues in step.
        states.push_back(record);
        extras.push_back(extra);
    }
    session.creaturesUpdated = true;
    return true;
}

bool ApplyHordeUnits(LanSession& session, std::span<const std::uint8_t> datagram)
{
    if (datagram.size() < 6) return false;
    const std::size_t count = datagram[5];
    if (count > kHordeRowsPerDatagram || datagram.size() < 6 + kHordeRowBytes * count) return false;
    auto& table = session.queues.hordeUnitTable;
    // A datagram that would pass the cap is refused whole, and no part of its rows is added. The
    // table only grows here.
    if (table.size() + count > kHordeRowsKept) return false;
    for (std::size_t i = 0; i < count; ++i) {
        LanBytes<kHordeRowBytes> row{};
        std::copy_n(datagram.begin() + static_cast<std::ptrdiff_t>(6 + kHordeRowBytes * i), kHordeRowBytes, row.begin());
        table.push_back(row);
    }
    return true;
}

bool ApplyCreatureAttack(LanSession& session, std::span<const std::uint8_t> datagram)
{
    // Byte 5 names the player attacked; an attack on anybody else is not taken.
    if (datagram.size() < kAttackShortest || datagram[5] != LanMySlot(session)) return false;
    LanBytes<kAttackBytes> attack{};
    std::copy_n(datagram.begin(), std::min(datagram.size(), kAttackBytes), attack.begin());
    // A datagram below 25 bytes gets 1 at offsets 22 and 23, replacing the zeros or a
    // half-received value. The remaining bytes of the record stay zero.
    if (datagram.size() < kAttackWithLevel) PutU16(attack, 22, 1);
    session.queues.creatureAttacks.push_back(attack);
    return true;
}
