// The world snapshot's stream: the host sends a slot's snapshot as a window of chunks that
// the client confirms with the count it holds in one piece from the start; silence or
// repeated confirmations make the host go back to the first byte not confirmed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "net/bulk_chunks.h"

struct LanPeerSlot;

inline constexpr std::uint32_t kSnapshotWindowBytes = 52800;
inline constexpr int kSnapshotChunksPerFrame = 24;
inline constexpr float kSnapshotRewindSeconds = 0.3f;
inline constexpr std::uint32_t kSnapshotRepeatsToRewind = 3;
// A client that confirms nothing new for this long is not loading the world: its stream ends
// rather than rewinding forever.
inline constexpr float kSnapshotStallSeconds = 8.0f;

// Host: the slot's snapshot becomes `bytes` with a fresh stream when it is 1 byte to 64 MiB;
// `bytes` is emptied and freed in every case.
bool StartSlotSnapshot(LanPeerSlot& slot, std::vector<std::uint8_t>& bytes);
// Host: one frame of the slot's stream; the chunks to send now, in order. Nothing once the
// stream has stalled.
std::vector<std::vector<std::uint8_t>> StepSlotSnapshot(LanPeerSlot& slot, float seconds);
// Host: whether the slot's stream went kSnapshotStallSeconds without confirmed progress.
bool SlotSnapshotStalled(const LanPeerSlot& slot);
// Host: the client's confirmed count; the snapshot is released once all of it is confirmed.
void ConfirmSlotSnapshot(LanPeerSlot& slot, std::uint32_t confirmed);

// The client's side of the transfer.
struct SnapshotReception {
    std::uint32_t& total;
    std::vector<std::uint8_t>& bytes;
    bool& complete;
};

// Client: one received chunk; the count to confirm, or nothing for a chunk that is dropped.
std::optional<std::uint32_t> ReceiveSnapshotChunk(SnapshotReception reception, const BulkChunk& chunk);
