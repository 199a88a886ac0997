// The numbered, acknowledged channel between the host and one client: envelopes (type 47)
// carry one payload each, acknowledgements (type 50) confirm them, and the pumps resend
// what is overdue.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <vector>

#include "net/peer_address.h"

class LanSession;
struct LanHost;
struct LanWire;

struct PendingEnvelope {
    std::uint32_t sequence = 0;
    std::vector<std::uint8_t> datagram;  // the whole envelope as sent
    double lastSent = 0.0;               // the channel's clock when it was last sent
};

struct ReliableChannel {
    std::uint32_t nextSendSequence = 1;
    std::uint32_t nextReceiveSequence = 1;
    std::deque<PendingEnvelope> resendQueue;                      // oldest first, at most 4096
    std::map<std::uint32_t, std::vector<std::uint8_t>> reorderBuffer;  // at most 4096
    bool ackPending = false;
    // Seconds of serving: an envelope's age is read off it, so a long queue is not walked
    // every frame only to age it.
    double clock = 0.0;
    // The resend walk's two views, so a frame visits only what ages or goes out: the numbers of
    // envelopes still young, in the order they were last sent (acknowledged ones are skipped
    // where they are met), and a mark per overdue envelope, bit (number mod 4096), read lowest
    // number first as the queue's order is.
    std::deque<std::uint32_t> youngBySendTime;
    std::array<std::uint64_t, 64> overdueMarks{};
};

// Sends one payload reliably to one peer.
void LanSendReliable(LanWire& wire, ReliableChannel& channel, const PeerAddress& destination,
                     std::span<const std::uint8_t> payload);
// Host only: LanSendReliable for every used slot 1-31 but the excluded one (-1 excludes none).
void LanBroadcastReliable(LanHost& host, LanWire& wire, std::span<const std::uint8_t> payload, int excludedSlot);
// One received envelope; delivered payloads go to the host or the client dispatcher.
void LanReceiveReliable(LanSession& session, ReliableChannel& channel, std::span<const std::uint8_t> datagram,
                        const PeerAddress& sender, bool hostSide);
// One received acknowledgement.
void LanHandleAck(ReliableChannel& channel, std::span<const std::uint8_t> datagram);
// Once per frame per peer: resends what is overdue and acknowledges what arrived.
void LanResendAndAck(LanWire& wire, ReliableChannel& channel, const PeerAddress& destination, float seconds);
