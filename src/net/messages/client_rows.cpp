/*
 * Routes the game datagrams a client receives through a table of type, minimum length and action.
 * HandleClientGameRow finds the row, checks the length and runs the action, which may refuse a
 * datagram that concerns another slot or echoes this client's own doings. What an action accepts
 * goes to the session's receive queues or to one of the Apply functions, and only then does the
 * host's silence start again. Actions read and write fixed offsets without checking the length
 * themselves, so they must be reached through the table.
 */
#include "net/lan_session.h"
#include "net/messages/edit_messages.h"
#include "net/messages/game_rows.h"
#include "net/messages/lan_routes.h"
#include "net/messages/message_types.h"
#include "net/messages/queue_records.h"
#include "net/messages/state_streams.h"
#include "net/wire_bytes.h"

using namespace lan_message;

namespace {

constexpr std::size_t kUseLocksKept = 256;
constexpr std::size_t kAltarAnswersKept = 64;
constexpr std::size_t kMeteorsKept = 64;
constexpr std::size_t kSculpturesKept = 32;
constexpr std::size_t kWorldEventsKept = 64;
constexpr std::size_t kChatKept = 64;
constexpr std::size_t kItemDetailsKept = 64;
constexpr std::size_t kMenhirRecordsKept = 4096;
constexpr std::size_t kMenhirTravelsKept = 64;
constexpr std::size_t kPvpHitsKept = 128;
constexpr std::size_t kHostRepliesKept = 64;
constexpr std::uint8_t kBoatCarried = 0x02;
constexpr std::uint8_t kGroundObjectTaken = 1;
constexpr std::uint8_t kAltarAnswer = 1;
constexpr std::uint8_t kGuestCommandLine = 0;

// Returns true when the row took the datagram (the host's silence then starts again).
using RowAction = bool (*)(LanSession&, std::span<std::uint8_t>);

// The slot comes straight from the wire and can be as high as 255, so it is held to the 32 slots
// before anyone uses it as an index: 31 passes, 32 fails. This client's own slot fails too, which
// keeps an echo of its own state out of the queues.
bool FromAnotherPlayer(const LanSession& session, std::uint8_t slot)
{
    return slot < kLanPlayerSlots && slot != LanMySlot(session);
}

bool PlayerStates(LanSession& s, std::span<std::uint8_t> d) { return ApplyPlayerStates(s, d); }
bool PlayerUpdates(LanSession& s, std::span<std::uint8_t> d) { return ApplyPlayerUpdates(s, d); }
bool CreatureStates(LanSession& s, std::span<std::uint8_t> d) { return ApplyCreatureStates(s, d); }
bool CreatureAttack(LanSession& s, std::span<std::uint8_t> d) { return ApplyCreatureAttack(s, d); }
bool HordeUnits(LanSession& s, std::span<std::uint8_t> d) { return ApplyHordeUnits(s, d); }

// Counts as taken whatever ApplyNames makes of the contents, so a names datagram of sufficient
// length restarts the host's silence.
bool Names(LanSession& s, std::span<std::uint8_t> d)
{
    ApplyNames(s, d);
    return true;
}

// A RowAction receives only the session and the datagram, so the type is a template argument and
// each of the four edit types gets its own function for the table. The event is queued without an
// origin, unlike in QueueGuestEdit, so GuestEditOrigin finds none for it.
template <std::uint8_t Type>
bool Edit(LanSession& session, std::span<std::uint8_t> datagram)
{
    const std::optional<BlockEvent> event = DecodeEditDatagram(Type, datagram);
    if (!event) return false;
    session.QueueReceivedBlockEvent(*event);
    ++session.voxelEventsReceived;
    return true;
}

bool Container(LanSession& session, std::span<std::uint8_t> datagram)
{
    std::size_t length = 0;
    std::optional<ContainerUpdate> update = ReadContainerUpdate(datagram, length);
    if (!update) return false;
    session.queues.containerUpdates.push_back(std::move(*update));
    return true;
}

// A client never takes its own listing back.
bool StallListing(LanSession& session, std::span<std::uint8_t> datagram)
{
    std::size_t length = 0;
    // The leading :: is needed because this function has the same name as the record type and
    // hides it here.
    std::optional<::StallListing> listing = ReadStallListing(datagram, length);
    if (!listing || !FromAnotherPlayer(session, listing->ownerSlot)) return false;
    session.queues.stallListings.push_back(std::move(*listing));
    return true;
}

bool StallPurchase(LanSession& session, std::span<std::uint8_t> datagram)
{
    // Byte 5 chooses which of two slots the record is meant for. With slot 3 in byte 6 and slot 4
    // in byte 7, a zero in byte 5 makes only the client in slot 4 queue it; any other value makes
    // it slot 3.
    const std::uint8_t party = datagram[5] == 0 ? datagram[7] : datagram[6];
    if (party != LanMySlot(session)) return false;
    return QueueLanRecord(session.queues.stallPurchases, datagram);
}

bool Appearance(LanSession& session, std::span<std::uint8_t> datagram)
{
    if (!FromAnotherPlayer(session, datagram[5])) return false;
    // Cleared in the datagram itself before queuing, so the queued record carries the zero
    // whatever the sender wrote there.
    datagram[130] = 0;
    return QueueLanRecord(session.queues.appearances, datagram);
}

bool Secondary(LanSession& session, std::span<std::uint8_t> datagram)
{
    return FromAnotherPlayer(session, datagram[5]) && QueueLanRecord(session.queues.secondaryStates, datagram);
}

bool BoatState(LanSession& session, std::span<std::uint8_t> datagram)
{
    // Refuses the state of a boat that names this client as its carrier. Byte 12 counts only while
    // the 0x02 bit of byte 11 is set; with the bit clear, a record whose byte 12 happens to equal
    // this slot is still queued.
    if ((datagram[11] & kBoatCarried) != 0 && datagram[12] == LanMySlot(session)) return false;
    BoatStateRecord record;
    std::copy_n(datagram.begin(), record.bytes.size(), record.bytes.begin());
    session.queues.boatStates.push_back(record);
    return true;
}

bool GroundObject(LanSession& session, std::span<std::uint8_t> datagram)
{
    return datagram[5] != kGroundObjectTaken && QueueLanRecord(session.queues.groundObjects, datagram);
}

bool CreatureDeath(LanSession& s, std::span<std::uint8_t> d) { return QueueLanRecord(s.queues.creatureDeaths, d); }

bool SpellEffect(LanSession& session, std::span<std::uint8_t> datagram)
{
    return FromAnotherPlayer(session, datagram[5]) && QueueLanRecord(session.queues.spellEffects, datagram);
}

bool UseLock(LanSession& session, std::span<std::uint8_t> datagram)
{
    return datagram[6] == LanMySlot(session) && QueueLanRecord(session.queues.useLocks, datagram, kUseLocksKept);
}

bool AltarAnswer(LanSession& session, std::span<std::uint8_t> datagram)
{
    return datagram[5] == kAltarAnswer && datagram[6] == LanMySlot(session) &&
           QueueLanRecord(session.queues.altarOfferings, datagram, kAltarAnswersKept);
}

bool Meteor(LanSession& s, std::span<std::uint8_t> d) { return QueueLanRecord(s.queues.meteorImpacts, d, kMeteorsKept); }

bool Sculpture(LanSession& session, std::span<std::uint8_t> datagram)
{
    // Room is tested before queuing because the result of QueueLanRecord is not looked at below:
    // back() has to be the record just added, not an older one.
    if (!FromAnotherPlayer(session, datagram[5]) || session.queues.sculptures.size() >= kSculpturesKept) return false;
    QueueLanRecord(session.queues.sculptures, datagram);
    auto& record = session.queues.sculptures.back();
    // The cell count is cut in the queued copy, so a wire value of 200 becomes kSculptureCellLimit
    // and a reader looping over byte 6 stays within that limit.
    record[6] = static_cast<std::uint8_t>(std::min<std::size_t>(record[6], kSculptureCellLimit));
    return true;
}

bool WorldEvent(LanSession& session, std::span<std::uint8_t> datagram)
{
    // Byte 129 is the last one the row's minimum of 130 guarantees, so that minimum must not
    // shrink while this write stands.
    datagram[49] = 0;
    datagram[129] = 0;
    return QueueLanRecord(session.queues.worldEvents, datagram, kWorldEventsKept);
}

bool Chat(LanSession& session, std::span<std::uint8_t> datagram)
{
    datagram[32] = 0;
    datagram[156] = 0;
    // The sender's own line coming back is dropped here, and as the row then returns false it does
    // not restart the host's silence either.
    if (datagram[6] == LanMySlot(session)) return false;
    return QueueLanRecord(session.queues.chatMessages, datagram, kChatKept);
}

bool ItemDetail(LanSession& session, std::span<std::uint8_t> datagram)
{
    // The limited value is written back into the datagram, so whoever reads the queued record
    // finds a count no larger than kItemSculptLimit.
    PutU16(datagram, 21, std::min<std::uint16_t>(GetU16(datagram, 21), kItemSculptLimit));
    return QueueLanRecord(session.queues.itemDetails, datagram, kItemDetailsKept);
}

bool MenhirRecord(LanSession& session, std::span<std::uint8_t> datagram)
{
    datagram[55] = 0;
    datagram[79] = 0;
    return QueueLanRecord(session.queues.menhirRecords, datagram, kMenhirRecordsKept);
}

bool MenhirTravel(LanSession& s, std::span<std::uint8_t> d)
{
    return QueueLanRecord(s.queues.menhirTravels, d, kMenhirTravelsKept);
}

bool PlayerHit(LanSession& s, std::span<std::uint8_t> d) { return QueueLanRecord(s.queues.pvpHits, d, kPvpHitsKept); }

bool HostText(LanSession& session, std::span<std::uint8_t> datagram)
{
    // A zero in byte 5 marks a line typed by a guest for its host; a client queues only the other
    // kinds.
    if (datagram[5] == kGuestCommandLine) return false;
    datagram[44] = 0;
    datagram[168] = 0;
    return QueueLanRecord(session.queues.commandTexts, datagram, kHostRepliesKept);
}

// The minimum must exceed the highest offset the action touches: HostText writes byte 168, so its
// row asks for 169. An action that starts using a later byte needs a larger minimum. Longer
// datagrams also pass.
struct ClientRowEntry {
    std::uint8_t type;
    std::size_t minimum;
    RowAction action;
};

constexpr ClientRowEntry kClientRows[] = {
    {kPlayerStates, 13, PlayerStates},     {kCreatureStates, 10, CreatureStates}, {kCreatureAttack, 22, CreatureAttack},
    {kBlockChange, 19, Edit<kBlockChange>}, {kPieceOrDoor, 20, Edit<kPieceOrDoor>}, {kCropPlanted, 20, Edit<kCropPlanted>},
    {kCropReset, 20, Edit<kCropReset>},    {kContainer, 18, Container},           {kStallListing, 7, StallListing},
    {kStallPurchase, 29, StallPurchase},   {kAppearance, 131, Appearance},        {kSecondaryState, 21, Secondary},
    {kBoatState, 33, BoatState},           {kGroundObject, 59, GroundObject},     {kCreatureDeath, 32, CreatureDeath},
    {kSpellEffect, 53, SpellEffect},       {kUseLock, 19, UseLock},               {kHordeUnits, 6, HordeUnits},
    {kAltarOffering, 25, AltarAnswer},     {kMeteor, 25, Meteor},                 {kSculpture, 7, Sculpture},
    {kNames, 773, Names},                  {kWorldEvent, 130, WorldEvent},        {kChat, 157, Chat},
    {kItemDetail, 535, ItemDetail},        {kMenhirRecord, 80, MenhirRecord},     {kMenhirTravel, 24, MenhirTravel},
    {kPlayerHit, 32, PlayerHit},           {kCommandText, 169, HostText},         {kPlayerUpdates, 21, PlayerUpdates},
};

}  // namespace

// The result says whether the type has a row here, not whether the datagram was used. A chat
// datagram of 100 bytes matches its row, falls short of 157 and is dropped, yet the answer is
// true; the host's silence simply keeps counting. False leaves the type to the caller.
bool HandleClientGameRow(LanSession& session, std::uint8_t type, std::span<std::uint8_t> datagram)
{
    for (const ClientRowEntry& entry : kClientRows) {
        if (entry.type != type) continue;
        if (datagram.size() >= entry.minimum && entry.action(session, datagram)) session.hostSilence = 0.0f;
        return true;
    }
    return false;
}
