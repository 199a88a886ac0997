/*
 * Packs a use-lock record into a 19-byte datagram, with the header in bytes 0 to 4, action and
 * slot in 5 and 6, and three little-endian coordinates from byte 7, then hands it to the session
 * for sending.
 */
#include "net/use_lock_sends.h"

#include <vector>

#include "net/messages/lan_routes.h"
#include "net/messages/message_types.h"
#include "net/wire_bytes.h"

void LanSendUseLock(LanSession& lan, const UseLockRecord& record)
{
    std::vector<std::uint8_t> bytes(19);
    PutLanHeader(bytes, lan_message::kUseLock);
    bytes[5] = record.action;
    // On a client the record's own slot is ignored.
    bytes[6] = lan.Role() == LanRole::kHost ? record.slot : LanMySlot(lan);
    // The cast keeps the bits of a negative coordinate: -1 travels as four 0xFF bytes.
    PutU32(bytes, 7, static_cast<std::uint32_t>(record.x));
    PutU32(bytes, 11, static_cast<std::uint32_t>(record.y));
    PutU32(bytes, 15, static_cast<std::uint32_t>(record.z));
    LanSendToOtherSide(lan, bytes, true);
}
