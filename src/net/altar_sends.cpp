/*
 * Converts an AltarRecord to its fixed wire layout and back, then sends it by the route the
 * session's role calls for. Reader and writer share the same byte offsets, so a field moved in one
 * must move in the other.
 */
#include "net/altar_sends.h"

#include <vector>

#include "net/messages/lan_routes.h"
#include "net/messages/message_types.h"
#include "net/wire_bytes.h"

namespace {

constexpr std::size_t kAltarRecordBytes = 25;

}  // namespace

std::optional<AltarRecord> ReadAltarRecord(std::span<const std::uint8_t> bytes)
{
    if (!IsLanMessage(bytes, lan_message::kAltarOffering, kAltarRecordBytes)) return std::nullopt;
    AltarRecord record;
    record.kind = bytes[5];
    record.slot = bytes[6];
    record.result = bytes[7];
    // Neither side gives byte 8 a field; the 16-bit values start at 9.
    record.item = GetU16(bytes, 9);
    record.unique = GetU16(bytes, 11);
    // Coordinates cross as unsigned bits, so -1 travels as 0xFFFFFFFF and comes back as -1.
    record.altar = {static_cast<std::int32_t>(GetU32(bytes, 13)), static_cast<std::int32_t>(GetU32(bytes, 17)),
                    static_cast<std::int32_t>(GetU32(bytes, 21))};
    return record;
}

void LanSendAltarOffering(LanSession& lan, const AltarRecord& record)
{
    std::vector<std::uint8_t> bytes(kAltarRecordBytes);
    PutLanHeader(bytes, lan_message::kAltarOffering);
    bytes[5] = record.kind;
    // A client's record.slot is ignored here.
    bytes[6] = lan.Role() == LanRole::kHost ? record.slot : LanMySlot(lan);
    bytes[7] = record.result;
    PutU16(bytes, 9, record.item);
    PutU16(bytes, 11, record.unique);
    PutU32(bytes, 13, static_cast<std::uint32_t>(record.altar.x));
    PutU32(bytes, 17, static_cast<std::uint32_t>(record.altar.y));
    PutU32(bytes, 21, static_cast<std::uint32_t>(record.altar.z));
    if (lan.Role() == LanRole::kHost) {
        LanSendToSlot(lan, record.slot, bytes, true);
        return;
    }
    LanSendToOtherSide(lan, bytes, true);
}
