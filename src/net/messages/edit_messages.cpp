/*
 * Encodes and decodes block edits, checks them against the sender's position and remembers which
 * guest sent each one. QueueGuestEdit stores the decoded event together with its origin, which
 * holds the sender's slot and the bytes as received. GuestEditOrigin later finds that origin by
 * the event's index, and the edit is then relayed to the others or answered with the real block.
 * The origins refer to positions in the current event queue, so both lists have to be cleared
 * together.
 */
#include "net/messages/edit_messages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "net/lan_session.h"
#include "net/messages/lan_routes.h"
#include "net/messages/message_types.h"
#include "net/wire_bytes.h"
#include "world/world_coords.h"

using namespace lan_message;

namespace {

constexpr std::uint8_t kLargestBlast = 120;
constexpr float kBlockChangeReach = 192.0f;
constexpr float kPieceReach = 16.0f;
constexpr std::uint8_t kDoorBit = 0x80;
constexpr std::uint8_t kDoorOpenBit = 0x40;
constexpr std::uint8_t kFacingBits = 0x03;

// NaN in the sender's position fails, as it must.
bool Near(std::int32_t cell, float position, float reach)
{
    // The cell becomes a float before the subtraction, so extreme coordinates from the wire cannot
    // overflow an integer. The limit itself still counts as near.
    return std::fabs(static_cast<float>(cell) - position) <= reach;
}

// Fills bytes 5 to 16. Negative coordinates keep their bit pattern: -1 travels as 0xFFFFFFFF and
// the cast in DecodeEditDatagram turns it back into -1.
void PutCell(std::span<std::uint8_t> out, std::int32_t x, std::int32_t y, std::int32_t z)
{
    PutU32(out, 5, static_cast<std::uint32_t>(x));
    PutU32(out, 9, static_cast<std::uint32_t>(y));
    PutU32(out, 13, static_cast<std::uint32_t>(z));
}

}  // namespace

std::vector<std::uint8_t> BuildBlockChangeDatagram(std::int32_t x, std::int32_t y, std::int32_t z, std::uint8_t block,
                                                   std::uint8_t blast)
{
    std::vector<std::uint8_t> bytes(kBlockChangeBytes);
    PutLanHeader(bytes, kBlockChange);
    PutCell(bytes, x, y, z);
    bytes[17] = block;
    bytes[18] = blast;
    return bytes;
}

std::vector<std::uint8_t> BuildPieceEventDatagram(std::uint8_t type, std::int32_t x, std::int32_t y, std::int32_t z,
                                                  std::int32_t value, std::uint8_t state)
{
    std::vector<std::uint8_t> bytes(kPieceEventBytes);
    PutLanHeader(bytes, type);
    PutCell(bytes, x, y, z);
    // Only the low 16 bits travel, so the value must lie within 0 to 65535 to arrive unchanged.
    PutU16(bytes, 17, static_cast<std::uint16_t>(value));
    bytes[19] = state;
    return bytes;
}

std::optional<BlockEvent> DecodeEditDatagram(std::uint8_t type, std::span<const std::uint8_t> datagram)
{
    const bool blockChange = type == kBlockChange;
    const bool pieceEvent = type == kPieceOrDoor || type == kCropPlanted || type == kCropReset;
    if ((!blockChange && !pieceEvent) || datagram.size() < (blockChange ? kBlockChangeBytes : kPieceEventBytes))
        return std::nullopt;
    BlockEvent event;
    event.x = static_cast<std::int32_t>(GetU32(datagram, 5));
    event.y = static_cast<std::int32_t>(GetU32(datagram, 9));
    event.z = static_cast<std::int32_t>(GetU32(datagram, 13));
    if (blockChange) {
        event.block = datagram[17];
        event.blast = datagram[18];
        return event;
    }
    const std::uint16_t value = GetU16(datagram, 17);
    const std::uint8_t state = datagram[19];
    // For a door the 16-bit value is ignored and only the state counts: 0xC0 is an open door, 0x80
    // a closed one. Without the door bit the low two bits are the facing, so 0x06 gives 2.
    if (type == kPieceOrDoor && (state & kDoorBit) != 0) {
        event.door = 1;
        event.doorOpen = (state & kDoorOpenBit) != 0 ? 1 : 0;
    } else if (type == kPieceOrDoor) {
        event.pieceItem = value;
        event.phase = static_cast<std::uint8_t>(state & kFacingBits);
    } else {
        event.crop = value;
        event.phase = state;
        event.cropGrowth = type == kCropReset ? 1 : 0;
    }
    return event;
}

// A block change is not measured against the sender's height, only along x and z; pieces and crops
// are measured on all three axes. For a sender at x 100, block changes reach from -92 to 292 and
// pieces from 84 to 116.
bool EditWithinReach(const BlockEvent& event, std::uint8_t type, const Vector3& sender)
{
    if (event.y < kMinBlockY || event.y > kMaxBlockY) return false;
    if (type == kBlockChange)
        return event.blast <= kLargestBlast && Near(event.x, sender.x, kBlockChangeReach) &&
               Near(event.z, sender.z, kBlockChangeReach);
    return Near(event.x, sender.x, kPieceReach) && Near(event.y, sender.y, kPieceReach) &&
           Near(event.z, sender.z, kPieceReach);
}

void QueueGuestEdit(LanSession& session, int senderSlot, const BlockEvent& event, std::span<const std::uint8_t> datagram)
{
    ReceivedEditOrigin origin;
    // Must be read before the event is pushed: with three events waiting, the new one lands at
    // index 3. This also keeps the origins in ascending order, which the search in GuestEditOrigin
    // depends on.
    origin.eventIndex = session.queues.blockEvents.size();
    origin.senderSlot = senderSlot;
    origin.length = static_cast<std::uint8_t>(std::min(datagram.size(), origin.datagram.size()));
    std::copy_n(datagram.begin(), origin.length, origin.datagram.begin());
    session.queues.editOrigins.push_back(origin);
    session.QueueReceivedBlockEvent(event);
}

const ReceivedEditOrigin* GuestEditOrigin(const LanSession& session, std::size_t eventIndex)
{
    const auto& origins = session.queues.editOrigins;
    // Events queued without an origin leave gaps. With origins for 2 and 5, asking for 4 lands on
    // 5, and the equality test below turns that into null. The pointer returned goes stale once
    // the origins grow or are cleared.
    const auto found = std::lower_bound(origins.begin(), origins.end(), eventIndex,
                                        [](const ReceivedEditOrigin& origin, std::size_t index) {
                                            return origin.eventIndex < index;
                                        });
    return found != origins.end() && found->eventIndex == eventIndex ? &*found : nullptr;
}

void RelayAppliedEdit(LanSession& session, const ReceivedEditOrigin& origin)
{
    LanRelayToOthers(session, std::span<const std::uint8_t>(origin.datagram.data(), origin.length), origin.senderSlot,
                     true);
    ++session.voxelEventsSent;
}

void RefuseGuestEdit(LanSession& session, const ReceivedEditOrigin& origin, const BlockEvent& event,
                     std::uint8_t realBlock)
{
    // Whatever kind of edit was refused, the answer is a plain block change with no blast, sent
    // reliably to the guest who asked, so that its cell shows the host's block again.
    LanSendToSlot(session, origin.senderSlot, BuildBlockChangeDatagram(event.x, event.y, event.z, realBlock, 0), true);
}

// Belongs with ClearBlockEvents: an origin left behind with index 0 would be taken for that of the
// next batch's first event.
void ForgetGuestEdits(LanSession& session) { session.queues.editOrigins.clear(); }
