/*
 * Builds and reads the datagrams that carry pieces of large transfers, and joins received pieces
 * into one buffer. Each encoder writes the piece's length into the header, and the matching reader
 * checks that length before it hands out a view. The views borrow the datagram's memory, so it
 * must stay alive until AssembleChunk or another consumer has copied the bytes.
 */
#include "net/bulk_chunks.h"

#include <algorithm>

#include "net/wire_bytes.h"

namespace {

constexpr std::size_t kSnapshotReadBytes = kSnapshotChunkHeader + kSnapshotChunkBytes;
constexpr std::size_t kUploadHeader = 15;
// Four bytes longer than the upload header: the owner sits at 5, bytes 6 to 8 carry no field, and
// the total starts at 9.
constexpr std::size_t kPackHeader = 19;

std::vector<std::uint8_t> Message(std::uint8_t type, std::size_t size)
{
    std::vector<std::uint8_t> out(size, 0);
    PutLanHeader(out, type);
    return out;
}

// Copies without growing the buffer, so `out` must already have room for the piece at `at`.
void PutPiece(std::vector<std::uint8_t>& out, std::size_t at, std::span<const std::uint8_t> bytes)
{
    std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

std::vector<std::uint8_t> EncodeSnapshotChunk(std::uint32_t total, std::uint32_t offset,
                                              std::span<const std::uint8_t> bytes)
{
    // Sized to the piece, unlike the upload and pack messages: a last piece of 100 bytes makes a
    // 115-byte message.
    std::vector<std::uint8_t> out = Message(kLanSnapshotChunk, kSnapshotChunkHeader + bytes.size());
    PutU32(out, 5, total);
    PutU32(out, 9, offset);
    PutU16(out, 13, static_cast<std::uint16_t>(bytes.size()));
    PutPiece(out, kSnapshotChunkHeader, bytes);
    return out;
}

std::vector<std::uint8_t> EncodeSnapshotConfirmation(std::uint32_t received)
{
    std::vector<std::uint8_t> out = Message(kLanSnapshotConfirmation, kSnapshotConfirmationBytes);
    PutU32(out, 5, received);
    return out;
}

std::vector<std::uint8_t> EncodeUploadChunk(std::uint32_t total, std::uint32_t offset,
                                            std::span<const std::uint8_t> bytes)
{
    std::vector<std::uint8_t> out = Message(kLanUploadChunk, kUploadChunkMessage);
    PutU32(out, 5, total);
    PutU32(out, 9, offset);
    // The receiver tells the piece from the zero padding by this length alone.
    PutU16(out, 13, static_cast<std::uint16_t>(bytes.size()));
    PutPiece(out, kUploadHeader, bytes.first(std::min(bytes.size(), kUploadChunkBytes)));
    return out;
}

std::vector<std::uint8_t> EncodePackChunk(std::uint8_t owner, std::uint32_t total, std::uint32_t offset,
                                          std::span<const std::uint8_t> bytes)
{
    std::vector<std::uint8_t> out = Message(kLanPackChunk, kPackChunkMessage);
    out[5] = owner;
    PutU32(out, 9, total);
    PutU32(out, 13, offset);
    PutU16(out, 17, static_cast<std::uint16_t>(bytes.size()));
    PutPiece(out, kPackHeader, bytes.first(std::min(bytes.size(), kPackChunkBytes)));
    return out;
}

std::optional<BulkChunk> ReadSnapshotChunk(std::span<const std::uint8_t> datagram)
{
    if (!IsLanMessage(datagram, kLanSnapshotChunk, kSnapshotChunkHeader)) return std::nullopt;
    const auto read = datagram.first(std::min(datagram.size(), kSnapshotReadBytes));
    const std::size_t length = GetU16(read, 13);
    // A length of 40 needs 55 bytes, so a 50-byte datagram is refused rather than read short.
    if (length > kSnapshotChunkBytes || read.size() < kSnapshotChunkHeader + length) return std::nullopt;
    return BulkChunk{GetU32(read, 5), GetU32(read, 9), read.subspan(kSnapshotChunkHeader, length)};
}

std::optional<std::uint32_t> ReadSnapshotConfirmation(std::span<const std::uint8_t> datagram)
{
    if (!IsLanMessage(datagram, kLanSnapshotConfirmation, kSnapshotConfirmationBytes)) return std::nullopt;
    return GetU32(datagram, 5);
}

std::optional<BulkChunk> ReadUploadChunk(std::span<const std::uint8_t> datagram)
{
    if (!IsLanMessage(datagram, kLanUploadChunk, kUploadChunkMessage)) return std::nullopt;
    const std::size_t length = GetU16(datagram, 13);
    // The fixed message size already covers 15 + 1100 bytes, so capping the length is enough to
    // keep the view inside the datagram.
    if (length > kUploadChunkBytes) return std::nullopt;
    return BulkChunk{GetU32(datagram, 5), GetU32(datagram, 9), datagram.subspan(kUploadHeader, length)};
}

std::optional<PackChunk> ReadPackChunk(std::span<const std::uint8_t> datagram)
{
    if (!IsLanMessage(datagram, kLanPackChunk, kPackChunkMessage)) return std::nullopt;
    const std::size_t length = GetU16(datagram, 17);
    if (length > kPackChunkBytes) return std::nullopt;
    return PackChunk{datagram[5], {GetU32(datagram, 9), GetU32(datagram, 13), datagram.subspan(kPackHeader, length)}};
}

AssemblyStep AssembleChunk(std::vector<std::uint8_t>& assembly, const BulkChunk& chunk, AssemblyLimits limits)
{
    // This comes before the checks, so a chunk at offset 0 drops the bytes held so far even when
    // it is then ignored.
    if (chunk.offset == 0) assembly.clear();
    // Summed in 64 bits, as an offset near the 32-bit limit could otherwise wrap to a small end
    // and pass the check.
    const std::uint64_t end = std::uint64_t{chunk.offset} + chunk.bytes.size();
    // Pieces must arrive in order: with 1100 bytes held only offset 1100 fits, so a repeated piece
    // and one after a gap are both ignored.
    if (chunk.total < limits.minTotal || chunk.total > limits.maxTotal || chunk.offset != assembly.size() ||
        end > chunk.total)
        return AssemblyStep::Ignored;
    assembly.insert(assembly.end(), chunk.bytes.begin(), chunk.bytes.end());
    // For a total of 2500, pieces of 1100, 1100 and 300 give Appended, Appended and Complete.
    return assembly.size() >= chunk.total ? AssemblyStep::Complete : AssemblyStep::Appended;
}
