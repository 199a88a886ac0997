// The chunk messages of the three bulk transfers and the one assembly rule that character
// uploads and model packs share: world snapshot bytes (35) and their confirmation (36), a
// character upload chunk (71) and a model pack chunk (72).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "net/messages/message_types.h"

inline constexpr std::uint8_t kLanSnapshotChunk = lan_message::kSnapshotChunk;
inline constexpr std::uint8_t kLanSnapshotConfirmation = lan_message::kSnapshotConfirmation;
inline constexpr std::uint8_t kLanUploadChunk = lan_message::kUploadChunk;
inline constexpr std::uint8_t kLanPackChunk = lan_message::kPackChunk;

inline constexpr std::size_t kSnapshotChunkHeader = 15;
inline constexpr std::size_t kSnapshotChunkBytes = 1100;
inline constexpr std::size_t kSnapshotConfirmationBytes = 9;
inline constexpr std::size_t kUploadChunkBytes = 1100;
inline constexpr std::size_t kUploadChunkMessage = 1115;
inline constexpr std::size_t kPackChunkBytes = 1000;
inline constexpr std::size_t kPackChunkMessage = 1019;
inline constexpr std::uint32_t kCharacterUploadMaxBytes = 1048576;

// One chunk as read off the wire: the whole transfer's size, where this piece goes and
// the piece itself (a view into the datagram).
struct BulkChunk {
    std::uint32_t total = 0;
    std::uint32_t offset = 0;
    std::span<const std::uint8_t> bytes;
};

struct PackChunk {
    std::uint8_t owner = 0;
    BulkChunk chunk;
};

std::vector<std::uint8_t> EncodeSnapshotChunk(std::uint32_t total, std::uint32_t offset,
                                              std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> EncodeSnapshotConfirmation(std::uint32_t received);
// Always 1115 bytes, the piece zero-padded to 1100.
std::vector<std::uint8_t> EncodeUploadChunk(std::uint32_t total, std::uint32_t offset,
                                            std::span<const std::uint8_t> bytes);
// Always 1019 bytes, the piece zero-padded to 1000.
std::vector<std::uint8_t> EncodePackChunk(std::uint8_t owner, std::uint32_t total, std::uint32_t offset,
                                          std::span<const std::uint8_t> bytes);

// The chunk of a type-35 datagram (its first 1115 bytes are read); nothing when its length
// is above 1100 or runs past the datagram.
std::optional<BulkChunk> ReadSnapshotChunk(std::span<const std::uint8_t> datagram);
std::optional<std::uint32_t> ReadSnapshotConfirmation(std::span<const std::uint8_t> datagram);
// Nothing when the datagram is short of its fixed size or the length is above its piece size.
std::optional<BulkChunk> ReadUploadChunk(std::span<const std::uint8_t> datagram);
std::optional<PackChunk> ReadPackChunk(std::span<const std::uint8_t> datagram);

// The payloads that carry `bytes` in pieces of at most `pieceBytes`, each encoded by
// `encode`; one empty piece for no bytes.
template <typename Encode>
std::vector<std::vector<std::uint8_t>> SplitIntoChunks(std::span<const std::uint8_t> bytes, std::size_t pieceBytes,
                                                       Encode encode)
{
    std::vector<std::vector<std::uint8_t>> chunks;
    const auto total = static_cast<std::uint32_t>(bytes.size());
    std::size_t offset = 0;
    do {
        const std::size_t length = std::min(pieceBytes, bytes.size() - offset);
        chunks.push_back(encode(total, static_cast<std::uint32_t>(offset), bytes.subspan(offset, length)));
        offset += length;
    } while (offset < bytes.size());
    return chunks;
}

// What one chunk did to an assembly.
enum class AssemblyStep : std::uint8_t { Ignored, Appended, Complete };

// The limits of one kind of assembly: the smallest and largest total it accepts.
struct AssemblyLimits {
    std::uint32_t minTotal = 0;
    std::uint32_t maxTotal = 0;
};

// A chunk at offset 0 restarts the assembly; a chunk with a total outside the limits, out
// of order, or reaching past its total is ignored; otherwise it is appended, and the
// assembly is complete once it holds the total.
AssemblyStep AssembleChunk(std::vector<std::uint8_t>& assembly, const BulkChunk& chunk, AssemblyLimits limits);
