/*
 * Turns a door, piece or crop change of the local player into one datagram, sends it reliably to
 * the other side and counts it in voxelEventsSent. When LanMaySend refuses, nothing is built, sent
 * or counted.
 */
#include "net/lan_sends.h"

#include "net/messages/edit_messages.h"
#include "net/messages/lan_routes.h"
#include "net/messages/message_types.h"

void LanSendDoorEvent(LanSession& session, std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t value,
                      std::int32_t state)
{
    if (!LanMaySend(session)) return;
    LanSendToOtherSide(session,
                       BuildPieceEventDatagram(lan_message::kPieceOrDoor, x, y, z, value, static_cast<std::uint8_t>(state)),
                       true);
    ++session.voxelEventsSent;
}

void LanSendIntEvent(LanSession& session, std::uint8_t type, std::int32_t x, std::int32_t y, std::int32_t z,
                     std::int32_t value, std::uint8_t state)
{
    // A type other than the two crop events is dropped silently, without being counted.
    if (!LanMaySend(session) || (type != kLanEventCropPlanted && type != kLanEventCropReset)) return;
    LanSendToOtherSide(session, BuildPieceEventDatagram(type, x, y, z, value, state), true);
    ++session.voxelEventsSent;
}
