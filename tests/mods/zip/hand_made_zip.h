// Archives put together field by field, so a test can give the reader exactly the flags,
// methods, sizes, checksums and offsets it means to, and the bits of DEFLATE streams.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zip_testing {

// One entry: its name's bytes as stored, and what its headers declare. Sizes and the CRC
// default to those of `data` as stored; `payload` is what follows the local header.
struct HandMadeEntry {
    std::string name;
    std::string payload;
    std::uint16_t flags = 0x0800;
    std::uint16_t method = 0;
    std::optional<std::uint32_t> crc;
    std::optional<std::uint32_t> compressedSize;
    std::optional<std::uint32_t> uncompressedSize;
    std::optional<std::uint32_t> localHeaderOffset;  // where the central header points
};

// Local headers with their payloads, the central directory, the end record, then `trailing`
// bytes (the end record's comment length stays 0). `declaredCount` overrides the entry count.
std::string MakeArchive(const std::vector<HandMadeEntry>& entries, std::string_view trailing = {},
                        std::optional<std::uint16_t> declaredCount = std::nullopt);

// Bits least significant first, as DEFLATE packs them.
class BitWriter {
public:
    void Bits(std::uint32_t value, int count);
    // A Huffman code, which DEFLATE sends most significant bit first.
    void Code(std::uint32_t code, int length);
    // Pads to a whole byte.
    void Align();
    void Byte(std::uint8_t value);
    std::string Finish();

private:
    std::string bytes_;
    std::uint32_t pending_ = 0;
    int pendingBits_ = 0;
};

// The fixed code of a literal/length symbol, written into `bits`.
void FixedSymbol(BitWriter& bits, int symbol);

// Canonical codes for lengths, as the decoder reads them: code[i] for symbol i (0 when unused).
std::vector<std::uint32_t> CanonicalCodes(const std::vector<int>& lengths);

// A process's end and what it wrote on standard output.
struct ToolRun {
    int exitCode = -1;
    std::string output;
};
// Runs `program` (looked up on PATH) with `arguments` in `folder`, standard input from
// /dev/null and standard output into a pipe (so the program sees a stream it cannot seek).
ToolRun RunTool(const std::string& folder, const std::vector<std::string>& arguments);
bool ToolExists(const std::string& program);

}  // namespace zip_testing
