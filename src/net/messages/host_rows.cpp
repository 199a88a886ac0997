/*
 * Handles the game messages a guest sends to its host. HandleHostGameRow finds the type in
 * kHostRows, drops a datagram below the row's minimum length and hands the rest to the row's
 * action as a HostRow. An action checks the bytes, writes the sender's real slot over the claimed
 * one where the record carries it, and then queues the record for the game session, passes it to
 * other guests, or both. The rewrites happen in the received buffer itself, so they must come
 * before the queueing and relaying that copy from it. An action's result decides whether the
 * peer's silence starts again.
 */
#include <cstring>

#include "net/lan_session.h"
#include "net/messages/edit_messages.h"
#include "net/messages/game_rows.h"
#include "net/messages/lan_routes.h"
#include "net/messages/message_types.h"
#include "net/messages/peer_text.h"
#include "net/messages/queue_records.h"
#include "net/messages/state_streams.h"
#include "net/pvp_hits.h"
#include "net/wire_bytes.h"

using namespace lan_message;

namespace {

// The caps count records waiting in a queue until something empties it. A record beyond the cap is
// dropped from the host's queue only: rows that also relay, such as Chat, still send it to the
// other guests.
constexpr std::size_t kStatusEffectsKept = 512;
constexpr std::size_t kUseLocksKept = 256;
constexpr std::size_t kAltarOfferingsKept = 64;
constexpr std::size_t kSculpturesKept = 32;
constexpr std::size_t kChatKept = 64;
constexpr std::size_t kGuestCommandsKept = 32;
constexpr std::size_t kItemDetailsKept = 64;
constexpr std::size_t kMenhirUpdatesKept = 256;
constexpr std::size_t kMenhirTravelsKept = 64;
constexpr std::size_t kPvpHitsKept = 128;
constexpr std::size_t kBoatStatesKept = 256;

// The kinds below are compared with byte 5 of their datagrams, while kBoatCarried is a bit tested
// in byte 11 of a boat state.
constexpr std::uint8_t kUseLockAsk = 0;
constexpr std::uint8_t kUseLockLetGo = 3;
constexpr std::uint8_t kGroundObjectShared = 0;
constexpr std::uint8_t kGroundObjectTaken = 1;
constexpr std::uint8_t kBoatCarried = 0x02;
constexpr std::uint8_t kGuestCommandLine = 0;

// One row: the shortest datagram the host takes, then what it does with it.
struct HostRow {
    // HandleHostGameRow has checked it to be at least 1 and below kLanPlayerSlots, so it indexes
    // the slots and fits the byte that self() returns.
    int slot;
    LanPeerSlot& peer;
    // A writable view of the received bytes, not a copy: what a row changes here is what it later
    // queues or relays.
    std::span<std::uint8_t> datagram;
    std::uint8_t self() const { return static_cast<std::uint8_t>(slot); }
};

// Returns true when the row took the datagram (the sender's silence then starts again).
bool OwnState(LanSession&, HostRow& row) { return StoreOwnState(row.peer, row.datagram); }

// The row's minimum of 45 bytes covers the write at offset 40. The queue is given no cap here, so
// the result is true.
bool HitReport(LanSession& session, HostRow& row)
{
    row.datagram[40] = row.self();
    return QueueLanRecord(session.queues.clientHits, row.datagram);
}

bool StatusEffect(LanSession& session, HostRow& row)
{
    // The type byte, which the queue already tells, carries the sender's slot instead: a
    // lure or a tame acts for him.
    row.datagram[4] = row.self();
    // A full queue returns false, so a dropped effect does not restart the sender's silence
    // either.
    return QueueLanRecord(session.queues.statusEffects, row.datagram, kStatusEffectsKept);
}

// Shared by the four edit types. The reach is measured from the position StoreOwnState last
// accepted for this peer, and nothing is relayed at this point.
bool Edit(LanSession& session, HostRow& row, std::uint8_t type)
{
    const std::optional<BlockEvent> event = DecodeEditDatagram(type, row.datagram);
    // The allowance is asked last: an edit that fails to decode or lies out of reach stops before
    // TakeGuestEdit is called.
    if (!event || !EditWithinReach(*event, type, row.peer.position) || !TakeGuestEdit(row.peer.allowance)) return false;
    QueueGuestEdit(session, row.slot, *event, row.datagram);
    return true;
}

bool Container(LanSession& session, HostRow& row)
{
    // The reader fills in the length, but this row needs it for nothing, as it relays no bytes
    // itself.
    std::size_t length = 0;
    std::optional<ContainerUpdate> update = ReadContainerUpdate(row.datagram, length);
    if (!update) return false;
    // Passed on by the game session once it has checked the sender's use lock.
    update->senderSlot = row.slot;
    session.queues.containerUpdates.push_back(std::move(*update));
    return true;
}

bool StallListing(LanSession& session, HostRow& row)
{
    // The slot has to be in place before the parse, because ReadStallListing copies byte 5 into
    // the listing.
    row.datagram[5] = row.self();
    std::size_t length = 0;
    std::optional<::StallListing> listing = ReadStallListing(row.datagram, length);
    if (!listing) return false;
    session.queues.stallListings.push_back(std::move(*listing));
    // Only the counted entries travel on: a listing with 2 entries relays 7 + 20 * 2 = 47 bytes,
    // and anything behind them is cut.
    LanRelayToOthers(session, row.datagram.first(length), row.slot, false);
    return true;
}

bool StallPurchase(LanSession& session, HostRow& row)
{
    LanHandleStallPurchase(session, row.datagram, row.slot);
    // True even when the purchase was routed nowhere, so it still counts as a sign of life.
    return true;
}

// Rewrites the sender's slot at `at`, queues the record and relays it plainly.
template <std::size_t N>
bool SlotRecord(LanSession& session, HostRow& row, std::vector<LanBytes<N>>& queue, std::size_t at)
{
    // N follows from the queue's record type, and first(N) needs that many bytes. A row using this
    // template must therefore have a minimum in kHostRows of at least N, and one that also covers
    // `at`.
    row.datagram[at] = row.self();
    QueueLanRecord(queue, row.datagram);
    LanRelayToOthers(session, row.datagram.first(N), row.slot, false);
    return true;
}

bool Appearance(LanSession& session, HostRow& row)
{
    // Offset 130 is the last byte the minimum of 131 guarantees. It is cleared first, so neither
    // the queue nor the other guests get the sender's value.
    row.datagram[130] = 0;
    return SlotRecord(session, row, session.queues.appearances, 5);
}

// A boat's state travels on only once the game session has checked it against the boats it
// knows (their owners, the sender's place), so the row keeps it with its sender.
bool BoatState(LanSession& session, HostRow& row)
{
    // Byte 12 is overwritten only while the carried bit is set; otherwise the sender's value stays
    // for the game session to judge.
    if ((row.datagram[11] & kBoatCarried) != 0) row.datagram[12] = row.self();
    // A full queue drops the state but still reports true, so the sender's silence starts again.
    if (session.queues.boatStates.size() >= kBoatStatesKept) return true;
    BoatStateRecord record;
    std::copy_n(row.datagram.begin(), record.bytes.size(), record.bytes.begin());
    record.senderSlot = row.slot;
    session.queues.boatStates.push_back(record);
    return true;
}

bool GroundObject(LanSession& session, HostRow& row)
{
    row.datagram[6] = row.self();
    const std::uint8_t kind = row.datagram[5];
    // A taken object goes only to the host's queue; the other guests hear nothing of it from this
    // row.
    if (kind == kGroundObjectTaken) return QueueLanRecord(session.queues.groundObjects, row.datagram);
    // A guest shares only the objects its own id names it the owner of.
    if (kind != kGroundObjectShared || row.datagram[10] != row.slot + 1) return false;
    // Byte 10 counts from one, so the guest in slot 3 gets this far only with a 4 there.
    QueueLanRecord(session.queues.groundObjects, row.datagram);
    LanRelayToOthers(session, row.datagram.first(59), row.slot, false);
    return true;
}

// A guest may only ask for a lock or let one go. Every other kind is refused before the buffer is
// touched, and the request stays with the host, unrelayed.
bool UseLock(LanSession& session, HostRow& row)
{
    const std::uint8_t kind = row.datagram[5];
    if (kind != kUseLockAsk && kind != kUseLockLetGo) return false;
    row.datagram[6] = row.self();
    QueueLanRecord(session.queues.useLocks, row.datagram, kUseLocksKept);
    return true;
}

bool AltarOffering(LanSession& session, HostRow& row)
{
    // Only kind 0 is taken from a guest; any other value is ignored and leaves the silence
    // running.
    if (row.datagram[5] != 0) return false;
    row.datagram[6] = row.self();
    QueueLanRecord(session.queues.altarOfferings, row.datagram, kAltarOfferingsKept);
    return true;
}

bool Sculpture(LanSession& session, HostRow& row)
{
    // The work is done on a zeroed full-size copy, because the cell count is not checked against
    // the datagram's length. A 7-byte datagram claiming 64 cells relays 7 + 4 * 64 = 263 bytes,
    // the missing ones zero, without reading past the input.
    LanBytes<kSculptureBytes> record{};
    std::copy_n(row.datagram.begin(), std::min(row.datagram.size(), kSculptureBytes), record.begin());
    record[5] = row.self();
    // The limit keeps the relayed length below within the record: 64 cells fill exactly
    // kSculptureBytes.
    record[6] = static_cast<std::uint8_t>(std::min<std::size_t>(record[6], kSculptureCellLimit));
    if (session.queues.sculptures.size() < kSculpturesKept) session.queues.sculptures.push_back(record);
    LanRelayToOthers(session, std::span<const std::uint8_t>(record.data(), kSculptureHeaderBytes + 4u * record[6]),
                     row.slot, false);
    return true;
}

bool Chat(LanSession& session, HostRow& row)
{
    // A guest speaks only under its registered name, and its text carries no control bytes.
    row.datagram[6] = row.self();
    // The name field covers offsets 9 to 32 and the text 33 to 156, which together end at the
    // row's minimum of 157. strnlen bounds the registered name, which need not end in a NUL.
    PutText(row.datagram, 9, 24, std::string_view(row.peer.name.data(), strnlen(row.peer.name.data(), row.peer.name.size())));
    CleanPeerTextField(row.datagram, 9, 24);
    CleanPeerTextField(row.datagram, 33, 124);
    QueueLanRecord(session.queues.chatMessages, row.datagram, kChatKept);
    LanRelayToOthers(session, row.datagram.first(157), row.slot, true);
    return true;
}

bool CommandText(LanSession& session, HostRow& row)
{
    if (row.datagram[5] != kGuestCommandLine) return false;
    row.datagram[6] = row.self();
    // The byte just before the text is cleared; the text itself spans offsets 45 to 168, the end
    // of the 169-byte minimum.
    row.datagram[44] = 0;
    CleanPeerTextField(row.datagram, 45, 124);
    QueueLanRecord(session.queues.commandTexts, row.datagram, kGuestCommandsKept);
    return true;
}

bool ItemDetail(LanSession& session, HostRow& row)
{
    // A value of 600 becomes 512, the number of bytes left between offset 23 and the relayed
    // length of 535. The clamp runs before both the queue and the relay copy the record.
    PutU16(row.datagram, 21, std::min<std::uint16_t>(GetU16(row.datagram, 21), kItemSculptLimit));
    QueueLanRecord(session.queues.itemDetails, row.datagram, kItemDetailsKept);
    LanRelayToOthers(session, row.datagram.first(535), row.slot, true);
    return false;  // a detail alone keeps no client alive
}

bool MenhirUpdate(LanSession& session, HostRow& row)
{
    if (session.queues.menhirUpdates.size() >= kMenhirUpdatesKept) return true;
    ::MenhirUpdate update;
    std::copy_n(row.datagram.begin(), update.bytes.size(), update.bytes.begin());
    // Clears the last of the 56 bytes the row guarantees. The sender's slot is kept beside the
    // bytes instead of being written into them.
    update.bytes[55] = 0;
    update.senderSlot = row.slot;
    session.queues.menhirUpdates.push_back(update);
    return true;
}

bool MenhirTravel(LanSession& session, HostRow& row)
{
    row.datagram[6] = row.self();
    QueueLanRecord(session.queues.menhirTravels, row.datagram, kMenhirTravelsKept);
    LanRelayToOthers(session, row.datagram.first(24), row.slot, true);
    return true;
}

bool PlayerHit(LanSession& session, HostRow& row)
{
    // Set before the check, so that even a refused hit counts as a sign of life although the row
    // then returns false.
    row.peer.silence = 0.0f;
    row.datagram[6] = row.self();
    if (!HostTakesPvpRecord(session, row.slot, row.datagram)) return false;
    // Target 0 is the host's own player, whose hits are queued here. Any other target goes through
    // LanSendToSlot, which sends nothing when that slot is unused.
    const int target = row.datagram[5];
    if (target == 0)
        QueueLanRecord(session.queues.pvpHits, row.datagram, kPvpHitsKept);
    else
        LanSendToSlot(session, target, row.datagram.first(32), true);
    return true;
}

using RowAction = bool (*)(LanSession&, HostRow&);

// The minimum is the only length check most actions get, so it must cover every fixed offset they
// read or write.
struct HostRowEntry {
    std::uint8_t type;
    std::size_t minimum;
    RowAction action;
};

// RowAction carries no type, so each edit type needs its own small function to pass it to Edit.
bool BlockChange(LanSession& s, HostRow& r) { return Edit(s, r, kBlockChange); }
bool PieceOrDoor(LanSession& s, HostRow& r) { return Edit(s, r, kPieceOrDoor); }
bool CropPlanted(LanSession& s, HostRow& r) { return Edit(s, r, kCropPlanted); }
bool CropReset(LanSession& s, HostRow& r) { return Edit(s, r, kCropReset); }
bool Secondary(LanSession& s, HostRow& r) { return SlotRecord(s, r, s.queues.secondaryStates, 5); }
bool SpellEffect(LanSession& s, HostRow& r) { return SlotRecord(s, r, s.queues.spellEffects, 5); }

// The first entry with a matching type wins. An action that starts using a later offset needs its
// minimum raised here as well.
constexpr HostRowEntry kHostRows[] = {
    {kOwnState, 36, OwnState},         {kHitReport, 45, HitReport},       {kStatusEffect, 18, StatusEffect},
    {kBlockChange, 19, BlockChange},   {kPieceOrDoor, 20, PieceOrDoor},   {kCropPlanted, 20, CropPlanted},
    {kCropReset, 20, CropReset},       {kContainer, 18, Container},       {kStallListing, 7, StallListing},
    {kStallPurchase, 29, StallPurchase}, {kAppearance, 131, Appearance},  {kSecondaryState, 21, Secondary},
    {kBoatState, 33, BoatState},       {kGroundObject, 59, GroundObject}, {kSpellEffect, 53, SpellEffect},
    {kUseLock, 19, UseLock},           {kAltarOffering, 25, AltarOffering}, {kSculpture, 7, Sculpture},
    {kChat, 157, Chat},                {kCommandText, 169, CommandText},  {kItemDetail, 535, ItemDetail},
    {kMenhirUpdate, 56, MenhirUpdate}, {kMenhirTravel, 24, MenhirTravel}, {kPlayerHit, 32, PlayerHit},
};

}  // namespace

// The result tells whether the type belongs to this table, not whether the message was accepted:
// short and refused datagrams return true too.
bool HandleHostGameRow(LanSession& session, int slot, std::uint8_t type, std::span<std::uint8_t> datagram)
{
    if (slot < 1 || slot >= static_cast<int>(kLanPlayerSlots)) return false;
    for (const HostRowEntry& entry : kHostRows) {
        if (entry.type != type) continue;
        // A recognised but short datagram is dropped without restarting the silence.
        if (datagram.size() < entry.minimum) return true;
        HostRow row{slot, session.slots[static_cast<std::size_t>(slot)], datagram};
        if (entry.action(session, row)) row.peer.silence = 0.0f;
        return true;
    }
    return false;
}
