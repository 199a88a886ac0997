// Input: one datagram from a peer. The first byte picks who hears it: a host (from its guest's
// slot or from a stranger), a connected client (from its host), or a reliable channel's
// receiver on either side; the rest is the datagram. No read may leave the bytes, no index
// the slots, and a channel never holds more than 4096 envelopes ahead.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "net/lan_client_dispatch.h"
#include "net/lan_host_dispatch.h"
#include "net/lan_reliable.h"
#include "net/lan_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    const std::uint8_t who = data[0];
    std::vector<std::uint8_t> datagram(data + 1, data + size);
    const PeerAddress guest{0x0100007Fu, 40000};
    const PeerAddress stranger{0x0200007Fu, 40000};
    LanSession session;  // no socket: answers are built and dropped
    session.role = (who & 1) == 0 ? LanRole::kHost : LanRole::kClient;
    session.slots[5].used = true;
    session.slots[5].address = guest;
    session.clientState = LanClientState::kConnected;
    session.hostKnown = true;
    session.hostAddress = guest;
    session.mySlot = 5;
    switch ((who >> 1) % 4) {
    case 0:
        if (session.role == LanRole::kHost)
            LanHostHandleDatagram(session, datagram, (who & 8) != 0 ? stranger : guest);
        else
            LanClientHandleDatagram(session, datagram, guest);
        break;
    case 1:
        LanReceiveReliable(session, session.slots[5].channel, datagram, guest, true);
        break;
    case 2:
        LanReceiveReliable(session, session.hostChannel, datagram, guest, false);
        break;
    default:
        LanHandleAck(session.hostChannel, datagram);
        break;
    }
    for (const ReliableChannel* channel : {&session.hostChannel, &session.slots[5].channel})
        if (channel->reorderBuffer.size() > 4096 ||
            (!channel->reorderBuffer.empty() &&
             channel->reorderBuffer.rbegin()->first - channel->nextReceiveSequence > 4096))
            std::abort();
    return 0;
}
