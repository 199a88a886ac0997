/*
 * Runs both ends of a windowed transfer. On the host, StartSlotSnapshot resets the slot's
 * counters, StepSlotSnapshot sends from the cursor each frame, and ConfirmSlotSnapshot moves the
 * confirmed mark or sends the cursor back. The confirmed mark never passes the cursor, and an
 * empty snapshot means nothing is being sent.
 */
#include "net/bulk_snapshot.h"

#include <algorithm>

#include "net/lan_session.h"

namespace {

// Swapping with a temporary gives the memory back, where clear() would keep the capacity.
void ReleaseSnapshot(LanPeerSlot& slot) { std::vector<std::uint8_t>().swap(slot.snapshot); }

}  // namespace

bool StartSlotSnapshot(LanPeerSlot& slot, std::vector<std::uint8_t>& bytes)
{
    std::vector<std::uint8_t> taken;
    taken.swap(bytes);
    // A refusal leaves the slot's current stream running as it was.
    if (taken.empty() || taken.size() > kLanSnapshotLimit) return false;
    slot.snapshot = std::move(taken);
    slot.snapshotAcked = 0;
    slot.snapshotCursor = 0;
    slot.snapshotTimer = 0.0f;
    slot.snapshotRepeats = 0;
    slot.snapshotRewound = false;
    slot.snapshotStall = 0.0f;
    return true;
}

std::vector<std::vector<std::uint8_t>> StepSlotSnapshot(LanPeerSlot& slot, float seconds)
{
    std::vector<std::vector<std::uint8_t>> chunks;
    if (slot.snapshot.empty()) return chunks;
    slot.snapshotStall += seconds;
    if (SlotSnapshotStalled(slot)) return chunks;
    slot.snapshotTimer += seconds;
    // The timer restarts on progress and on each rewind, so silence resends the unconfirmed bytes
    // every 0.3 seconds or so until the stall limit.
    if (slot.snapshotTimer > kSnapshotRewindSeconds) {
        slot.snapshotCursor = slot.snapshotAcked;
        slot.snapshotTimer = 0.0f;
    }
    const auto size = static_cast<std::uint32_t>(slot.snapshot.size());
    const std::span<const std::uint8_t> whole(slot.snapshot);
    for (int i = 0; i < kSnapshotChunksPerFrame; ++i) {
        // The window holds 48 full chunks, so two frames of 24 fill it and sending then waits for
        // a confirmation.
        if (slot.snapshotCursor >= size || slot.snapshotCursor - slot.snapshotAcked >= kSnapshotWindowBytes) break;
        const std::uint32_t length = std::min<std::uint32_t>(kSnapshotChunkBytes, size - slot.snapshotCursor);
        chunks.push_back(EncodeSnapshotChunk(size, slot.snapshotCursor, whole.subspan(slot.snapshotCursor, length)));
        slot.snapshotCursor += length;
    }
    return chunks;
}

bool SlotSnapshotStalled(const LanPeerSlot& slot)
{
    return !slot.snapshot.empty() && slot.snapshotStall > kSnapshotStallSeconds;
}

void ConfirmSlotSnapshot(LanPeerSlot& slot, std::uint32_t confirmed)
{
    const std::uint64_t size = slot.snapshot.size();
    if (confirmed == slot.snapshotAcked) {
        // After one rewind by repeats, further repeats are ignored until progress, since chunks
        // already in flight may still cause them.
        if (size == 0 || slot.snapshotCursor <= confirmed || slot.snapshotRewound) return;
        if (++slot.snapshotRepeats >= kSnapshotRepeatsToRewind) {
            slot.snapshotCursor = confirmed;
            slot.snapshotTimer = 0.0f;
            slot.snapshotRepeats = 0;
            slot.snapshotRewound = true;
        }
        return;
    }
    if (confirmed < slot.snapshotAcked || confirmed > size) return;
    slot.snapshotRepeats = 0;
    slot.snapshotRewound = false;
    slot.snapshotAcked = confirmed;
    // After a rewind, a late confirmation can lie ahead of the cursor; lifting it skips bytes
    // already held and keeps the window subtraction from wrapping.
    slot.snapshotCursor = std::max(slot.snapshotCursor, confirmed);
    slot.snapshotTimer = 0.0f;
    slot.snapshotStall = 0.0f;
    if (confirmed == size) ReleaseSnapshot(slot);
}

std::optional<std::uint32_t> ReceiveSnapshotChunk(SnapshotReception reception, const BulkChunk& chunk)
{
    if (chunk.total == 0 || chunk.total > kLanSnapshotLimit) return std::nullopt;
    if (!reception.complete) {
        // A total of 0 means no transfer has begun; the first chunk fixes the total that later
        // ones must match.
        if (reception.total == 0) {
            reception.total = chunk.total;
            reception.bytes.clear();
            reception.bytes.reserve(chunk.total);
        }
        const std::uint64_t held = reception.bytes.size();
        // A repeated or early chunk adds nothing but is still answered with the unchanged count,
        // which the host counts as a repeat.
        if (chunk.total == reception.total && chunk.offset == held && chunk.total >= held + chunk.bytes.size())
            reception.bytes.insert(reception.bytes.end(), chunk.bytes.begin(), chunk.bytes.end());
    }
    // Once complete, the full total is answered again, so a lost final confirmation can be made
    // good.
    return reception.complete ? reception.total : static_cast<std::uint32_t>(reception.bytes.size());
}
