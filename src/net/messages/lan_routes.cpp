/*
 * Decides which peers a message may go to and hands each permitted send to LanSendRecord. Sends
 * that do not fit the role, the connection state or a used slot are dropped without telling the
 * caller.
 */
#include "net/messages/lan_routes.h"

#include "net/lan_session.h"

std::uint8_t LanMySlot(const LanSession& session)
{
    return session.Role() == LanRole::kClient ? session.mySlot : std::uint8_t{0};
}

bool LanMaySend(const LanSession& session)
{
    return session.Role() == LanRole::kHost ||
           (session.Role() == LanRole::kClient && session.ClientState() == LanClientState::kConnected);
}

bool LanSlotUsed(const LanHost& host, int slot)
{
    // The range is tested before the array is indexed, so callers may pass a slot number straight
    // from a datagram.
    return slot >= 1 && slot < static_cast<int>(kLanPlayerSlots) && host.slots[static_cast<std::size_t>(slot)].used;
}

void LanSendToOtherSide(LanSession& session, std::span<const std::uint8_t> datagram, bool reliable)
{
    if (!LanMaySend(session)) return;
    // One call serves both roles, with kLanEveryPeer as the destination.
    LanSendRecord(session, datagram, kLanEveryPeer, reliable);
}

void LanSendToSlot(LanSession& session, int slot, std::span<const std::uint8_t> datagram, bool reliable)
{
    if (session.Role() != LanRole::kHost || !LanSlotUsed(session, slot)) return;
    LanSendRecord(session, datagram, slot, reliable);
}

void LanRelayToOthers(LanSession& session, std::span<const std::uint8_t> datagram, int excludedSlot, bool reliable)
{
    if (session.Role() != LanRole::kHost) return;
    // Starts at 1, since slot 0 is the host's own player.
    for (int slot = 1; slot < static_cast<int>(kLanPlayerSlots); ++slot)
        if (slot != excludedSlot && session.slots[static_cast<std::size_t>(slot)].used)
            LanSendRecord(session, datagram, slot, reliable);
}
