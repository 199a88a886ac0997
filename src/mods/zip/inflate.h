// A decoder of raw DEFLATE data (RFC 1951) held wholly in memory, writing into an output
// whose final size the caller knows: it never writes past the given limit and never reads
// past the input.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace mods {

// A canonical Huffman code: how many codes have each length, and the symbols in code order
// (by length, then by symbol). `fast` maps the next kHuffmanFastBits input bits (least
// significant first) to symbol + (code length << 9) for the codes that short; 0 where the
// code is longer or unused, which the bit-by-bit walk over counts and symbols then decodes.
inline constexpr int kHuffmanFastBits = 10;
struct HuffmanTable {
    std::array<std::int16_t, 16> counts {};
    std::array<std::int16_t, 288> symbols {};
    std::array<std::uint16_t, 1u << kHuffmanFastBits> fast {};
};

// One decoding call's state. The caller fills the input, the output (reserved at the
// expected size) and its limit, calls Inflate and then checks the output's size itself.
struct InflateState {
    const std::uint8_t* input = nullptr;
    std::uint64_t inputLength = 0;
    std::uint64_t inputPosition = 0;
    std::uint32_t bitBuffer = 0;
    std::int32_t bitCount = 0;
    std::string* output = nullptr;
    std::uint64_t outputLimit = 0;  // the output never grows beyond this many bytes
    bool error = false;
};

// Decodes blocks until the one marked final has ended: true then (bytes after it are
// ignored). False on damaged or unsupported data, input that runs out, or output that would
// pass the limit; the output keeps what was decoded before.
bool Inflate(InflateState& state);

}  // namespace mods
