/*
 * Tests the chunks that carry character uploads and model packs. Encoders write a piece with its
 * total and offset into a message of fixed size, readers turn that back into a BulkChunk, and
 * AssembleChunk appends the chunks in order to a buffer until the total is reached. The tests
 * follow that path, then feed each stage input it must turn down.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/bulk_chunks.h"
#include "net/wire_bytes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(BulkChunks, UploadAndPackChunksHaveTheirFixedSizesAndReadBack)
{
    const Bytes piece(700, 3);
    const Bytes upload = EncodeUploadChunk(5000, 1100, piece);
    ASSERT_EQ(upload.size(), kUploadChunkMessage);
    const auto readUpload = ReadUploadChunk(upload);
    ASSERT_TRUE(readUpload.has_value());
    EXPECT_EQ(readUpload->total, 5000u);
    EXPECT_EQ(readUpload->offset, 1100u);
    // The message has a fixed size, so the reader must return just the 700 bytes that were put in,
    // without the filling.
    EXPECT_EQ(Bytes(readUpload->bytes.begin(), readUpload->bytes.end()), piece);

    const Bytes pack = EncodePackChunk(9, 2500, 2000, Bytes(500, 4));
    ASSERT_EQ(pack.size(), kPackChunkMessage);
    // The OR is 0 only if all three bytes are 0.
    EXPECT_EQ(pack[6] | pack[7] | pack[8], 0);
    const auto readPack = ReadPackChunk(pack);
    ASSERT_TRUE(readPack.has_value());
    EXPECT_EQ(readPack->owner, 9);
    EXPECT_EQ(readPack->chunk.total, 2500u);
    EXPECT_EQ(readPack->chunk.offset, 2000u);
    EXPECT_EQ(readPack->chunk.bytes.size(), 500u);

    // Only the length field is raised, to 1101, while the message keeps its size, so the refusal
    // comes from the field itself. The next check cuts one byte off an otherwise good message.
    Bytes longUpload = upload;
    PutU16(longUpload, 13, 1101);
    EXPECT_FALSE(ReadUploadChunk(longUpload).has_value());
    EXPECT_FALSE(ReadUploadChunk(Bytes(upload.begin(), upload.end() - 1)).has_value());
    Bytes longPack = pack;
    PutU16(longPack, 17, 1001);
    EXPECT_FALSE(ReadPackChunk(longPack).has_value());
}

// An empty transfer still needs one chunk, or the receiver would never see it complete.
TEST(BulkChunks, SplittingAlwaysGivesAtLeastOnePiece)
{
    const auto encode = [](std::uint32_t total, std::uint32_t offset, std::span<const std::uint8_t> piece) {
        return EncodePackChunk(1, total, offset, piece);
    };
    struct Case {
        std::size_t size;
        std::size_t chunks;
    };
    // Sizes sit on both sides of the 1000-byte cut; 98304 bytes make 98 full pieces and one of
    // 304, so 99.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{1000, 1}, Case{1001, 2}, Case{98304, 99}}) {
        const auto chunks = SplitIntoChunks(Bytes(c.size, 1), kPackChunkBytes, encode);
        EXPECT_EQ(chunks.size(), c.chunks) << c.size;
        std::vector<std::uint8_t> assembly;
        // Starting from Ignored makes the check below fail if no chunk came out at all.
        AssemblyStep last = AssemblyStep::Ignored;
        // The lower limit of 0 is what lets the empty transfer complete.
        for (const Bytes& chunk : chunks) last = AssembleChunk(assembly, ReadPackChunk(chunk)->chunk, {0, 98304});
        EXPECT_EQ(last, AssemblyStep::Complete) << c.size;
        EXPECT_EQ(assembly.size(), c.size);
    }
}

// The assembly takes only the next piece of one transfer inside the limits; a piece at
// offset 0 starts over.
TEST(BulkChunks, TheAssemblyTakesOnlyTheNextPieceInsideItsLimits)
{
    const Bytes piece(100, 5);
    // With a lower limit of 1 a total of 0 is ignored, unlike in the test above.
    const AssemblyLimits upload{1, kCharacterUploadMaxBytes};
    struct Case {
        std::string name;
        std::size_t held;
        BulkChunk chunk;
        AssemblyStep step;
        std::size_t heldAfter;
    };
    // The cases hold spans into piece, not copies, so it has to outlive them.
    const std::span<const std::uint8_t> p(piece);
    // A piece fits when its offset equals the bytes held and its end stays within the total. In
    // "past its total" the offset 100 fits, but 100 + 100 passes 150. Ignored pieces leave the
    // buffer's size unchanged.
    const std::vector<Case> cases{
        {"the next piece", 100, {300, 100, p}, AssemblyStep::Appended, 200},
        {"the last piece", 200, {300, 200, p}, AssemblyStep::Complete, 300},
        {"offset 0 starts over", 200, {300, 0, p}, AssemblyStep::Appended, 100},
        {"a gap", 100, {300, 200, p}, AssemblyStep::Ignored, 100},
        {"a repeat", 200, {300, 100, p}, AssemblyStep::Ignored, 200},
        {"past its total", 100, {150, 100, p}, AssemblyStep::Ignored, 100},
        {"total 0", 0, {0, 0, p.first(0)}, AssemblyStep::Ignored, 0},
        {"total above 1 MiB", 0, {kCharacterUploadMaxBytes + 1, 0, p}, AssemblyStep::Ignored, 0},
        {"a whole 1 MiB", kCharacterUploadMaxBytes - 100, {kCharacterUploadMaxBytes, kCharacterUploadMaxBytes - 100, p},
         AssemblyStep::Complete, kCharacterUploadMaxBytes},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> assembly(c.held, 1);
        EXPECT_EQ(AssembleChunk(assembly, c.chunk, upload), c.step) << c.name;
        EXPECT_EQ(assembly.size(), c.heldAfter) << c.name;
    }
}

}  // namespace
