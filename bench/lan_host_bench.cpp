// The host's network step with every slot taken: each guest's state 30 times a second and 20
// block changes a second, the frame's pump with its resends and periodic datagrams (target
// 1 ms a frame); and one channel's service over a full queue of 4096 unacknowledged envelopes.
// No socket is open: what would be sent is built and handed over, nothing leaves.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "guest_datagrams.h"
#include "net/lan_host_dispatch.h"
#include "net/lan_reliable.h"
#include "net/lan_session.h"
#include "net/wire_bytes.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

PeerAddress GuestAddress(std::size_t slot) { return {0x0100007Fu, static_cast<std::uint16_t>(40000 + slot)}; }

void BM_HostFrameWith31Guests(benchmark::State& state)
{
    LanSession host;
    host.role = LanRole::kHost;
    for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot) {
        host.slots[slot].used = true;
        host.slots[slot].address = GuestAddress(slot);
    }
    std::array<std::uint32_t, kLanPlayerSlots> sequence{};
    sequence.fill(1);
    std::uint64_t frame = 0;
    for (auto _ : state) {
        for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot) {
            if (frame % 2 == 0) {
                auto bytes = GuestStateDatagram({static_cast<float>(slot), 64.0f, 0.0f});
                LanHostHandleDatagram(host, bytes, GuestAddress(slot));
            }
            if (frame % 3 == slot % 3) {
                auto bytes = GuestEditEnvelope(sequence[slot]++, static_cast<std::int32_t>(slot), 40, 0, 0);
                LanHostHandleDatagram(host, bytes, GuestAddress(slot));
            }
        }
        host.Pump(kFrame, {0.0f, 64.0f, 0.0f}, 0.0f, 0.0f, 0);
        ++frame;
        benchmark::DoNotOptimize(host.playerList);
    }
}
BENCHMARK(BM_HostFrameWith31Guests);

void BM_ResendAndAckOverAFullQueue(benchmark::State& state)
{
    LanSession guest;
    guest.role = LanRole::kClient;
    std::vector<std::uint8_t> payload(64, 0);
    PutLanHeader(payload, 32);
    while (guest.hostChannel.resendQueue.size() < 4096)
        LanSendReliable(guest, guest.hostChannel, GuestAddress(0), payload);
    for (auto _ : state) {
        guest.hostChannel.ackPending = true;
        LanResendAndAck(guest, guest.hostChannel, GuestAddress(0), kFrame);
        benchmark::DoNotOptimize(guest.hostChannel.resendQueue.front().lastSent);
    }
}
BENCHMARK(BM_ResendAndAckOverAFullQueue);

}  // namespace
