#include "mods/zip/inflate.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace mods {
namespace {

constexpr int kMaxCodeLength = 15;
constexpr int kFixedLiteralSymbols = 288;
constexpr int kFixedDistanceSymbols = 30;
constexpr int kMaxLiteralLengthCodes = 286;
constexpr int kMaxDistanceCodes = 30;
constexpr int kCodeLengthSymbols = 19;
constexpr int kEndOfBlock = 256;
constexpr int kLastLengthSymbol = 285;
constexpr int kLastDistanceSymbol = 29;
constexpr int kFastSymbolBits = 9;  // a fast entry is symbol | length << 9
constexpr std::uint32_t kFastMask = (1u << kHuffmanFastBits) - 1u;

// The tables of RFC 1951: base and extra bits of the lengths (symbols 257-285) and distances.
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtraBits = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                                         33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                                         1025, 1537, 2049, 3073, 4097, 6145,  8193,  12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtraBits = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block lists the code-length code's lengths.
constexpr std::array<std::uint8_t, kCodeLengthSymbols> kCodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                                           11, 4,  12, 3, 13, 2, 14, 1, 15};

constexpr std::uint32_t ReverseBits(std::uint32_t code, int length)
{
    std::uint32_t reversed = 0;
    for (int bit = 0; bit < length; ++bit)
        reversed |= ((code >> bit) & 1u) << (length - 1 - bit);
    return reversed;
}

// Lengths to a canonical code. False when the code is over-subscribed; an incomplete code,
// and a code with no lengths at all, are accepted.
constexpr bool BuildHuffmanTable(HuffmanTable& table, std::span<const std::uint8_t> lengths)
{
    table = HuffmanTable {};
    for (std::uint8_t length : lengths)
        ++table.counts[length];
    if (static_cast<std::size_t>(table.counts[0]) == lengths.size())
        return true;
    int left = 1;
    for (int length = 1; length <= kMaxCodeLength; ++length) {
        left = left * 2 - table.counts[length];
        if (left < 0)
            return false;
    }
    std::array<std::int16_t, kMaxCodeLength + 2> offsets {};
    for (int length = 1; length <= kMaxCodeLength; ++length)
        offsets[length + 1] = static_cast<std::int16_t>(offsets[length] + table.counts[length]);
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol)
        if (lengths[symbol] != 0)
            table.symbols[offsets[lengths[symbol]]++] = static_cast<std::int16_t>(symbol);

    // The short codes also go into the lookup by their next input bits (least significant first).
    std::uint32_t code = 0;
    int index = 0;
    for (int length = 1; length <= kHuffmanFastBits; ++length) {
        for (int n = 0; n < table.counts[length]; ++n, ++code, ++index) {
            const auto entry = static_cast<std::uint16_t>(table.symbols[index] | length << kFastSymbolBits);
            for (std::uint32_t bits = ReverseBits(code, length); bits <= kFastMask; bits += 1u << length)
                table.fast[bits] = entry;
        }
        code <<= 1;
    }
    return true;
}

constexpr std::array<std::uint8_t, kFixedLiteralSymbols> FixedLiteralLengths()
{
    std::array<std::uint8_t, kFixedLiteralSymbols> lengths {};
    for (int symbol = 0; symbol < kFixedLiteralSymbols; ++symbol)
        lengths[symbol] = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
    return lengths;
}

constexpr HuffmanTable MakeFixedTable(bool literals)
{
    HuffmanTable table;
    if (literals) {
        BuildHuffmanTable(table, FixedLiteralLengths());
    } else {
        std::array<std::uint8_t, kFixedDistanceSymbols> lengths {};
        lengths.fill(5);
        BuildHuffmanTable(table, lengths);
    }
    return table;
}

constexpr HuffmanTable kFixedLiteralTable = MakeFixedTable(true);
constexpr HuffmanTable kFixedDistanceTable = MakeFixedTable(false);

// Whole input bytes are pulled ahead into the bit buffer while it has room, so the table
// lookup sees enough bits; a read fails only when the input cannot give the bits asked for.
void PullInputBytes(InflateState& state)
{
    while (state.bitCount <= 24 && state.inputPosition < state.inputLength) {
        state.bitBuffer |= static_cast<std::uint32_t>(state.input[state.inputPosition++]) << state.bitCount;
        state.bitCount += 8;
    }
}

// Gives back the whole bytes pulled ahead and drops the bits left of the current byte.
void AlignToInputByte(InflateState& state)
{
    state.inputPosition -= static_cast<std::uint64_t>(state.bitCount / 8);
    state.bitBuffer = 0;
    state.bitCount = 0;
}

// n bits (at most 16), least significant first; 0 and the error flag when the input ran out.
std::uint32_t ReadBits(InflateState& state, int n)
{
    if (state.bitCount < n) {
        PullInputBytes(state);
        if (state.bitCount < n) {
            state.error = true;
            return 0;
        }
    }
    const std::uint32_t value = state.bitBuffer & ((1u << n) - 1u);
    state.bitBuffer >>= n;
    state.bitCount -= n;
    return value;
}

// The canonical walk, one bit at a time, most significant bit of the code first.
int DecodeSymbolBitByBit(InflateState& state, const HuffmanTable& table)
{
    int code = 0;
    int first = 0;
    int index = 0;
    for (int length = 1; length <= kMaxCodeLength; ++length) {
        code |= static_cast<int>(ReadBits(state, 1));
        if (state.error)
            return -1;
        const int count = table.counts[length];
        if (code - count < first)
            return table.symbols[index + (code - first)];
        index += count;
        first = (first + count) * 2;
        code *= 2;
    }
    state.error = true;
    return -1;
}

// One symbol; -1 (and the error flag) when no code matches or the input ran out.
int DecodeSymbol(InflateState& state, const HuffmanTable& table)
{
    if (state.bitCount < kHuffmanFastBits)
        PullInputBytes(state);
    if (state.bitCount >= kHuffmanFastBits) {
        const std::uint16_t entry = table.fast[state.bitBuffer & kFastMask];
        if (entry != 0) {
            const int length = entry >> kFastSymbolBits;
            state.bitBuffer >>= length;
            state.bitCount -= length;
            return entry & ((1 << kFastSymbolBits) - 1);
        }
    }
    return DecodeSymbolBitByBit(state, table);
}

bool Fail(InflateState& state)
{
    state.error = true;
    return false;
}

// Appends `length` bytes starting `distance` back; the copy may overlap what it writes, and
// then repeats the last `distance` bytes, so it grows in runs of what is already there.
void CopyMatch(std::string& out, std::size_t distance, std::size_t length)
{
    const std::size_t start = out.size() - distance;
    while (length > 0) {
        const std::size_t run = std::min(length, out.size() - start);
        out.append(out, start, run);
        length -= run;
    }
}

bool InflateCodes(InflateState& state, const HuffmanTable& literals, const HuffmanTable& distances)
{
    std::string& out = *state.output;
    for (;;) {
        const int symbol = DecodeSymbol(state, literals);
        if (symbol < 0)
            return Fail(state);
        if (symbol < kEndOfBlock) {
            if (out.size() >= state.outputLimit)
                return Fail(state);
            out.push_back(static_cast<char>(symbol));
            continue;
        }
        if (symbol == kEndOfBlock)
            return true;
        if (symbol > kLastLengthSymbol)
            return Fail(state);
        const std::size_t length = kLengthBase[symbol - 257] + ReadBits(state, kLengthExtraBits[symbol - 257]);
        const int code = DecodeSymbol(state, distances);
        if (state.error || code < 0 || code > kLastDistanceSymbol)
            return Fail(state);
        const std::size_t distance = kDistanceBase[code] + ReadBits(state, kDistanceExtraBits[code]);
        if (state.error || distance > out.size() || out.size() + length > state.outputLimit)
            return Fail(state);
        CopyMatch(out, distance, length);
    }
}

bool InflateStored(InflateState& state)
{
    AlignToInputByte(state);
    const std::uint8_t* in = state.input;
    std::uint64_t& position = state.inputPosition;
    if (state.inputLength - position < 4)
        return Fail(state);
    const std::uint32_t length = in[position] | in[position + 1] << 8;
    const std::uint32_t complement = in[position + 2] | in[position + 3] << 8;
    position += 4;
    if (complement != (~length & 0xFFFFu) || state.inputLength - position < length ||
        state.output->size() + length > state.outputLimit)
        return Fail(state);
    state.output->append(reinterpret_cast<const char*>(in + position), length);
    position += length;
    return true;
}

bool InflateDynamic(InflateState& state)
{
    const int literalCount = static_cast<int>(ReadBits(state, 5)) + 257;
    const int distanceCount = static_cast<int>(ReadBits(state, 5)) + 1;
    const int codeLengthCount = static_cast<int>(ReadBits(state, 4)) + 4;
    if (state.error || literalCount > kMaxLiteralLengthCodes || distanceCount > kMaxDistanceCodes)
        return Fail(state);

    std::array<std::uint8_t, kCodeLengthSymbols> codeLengthLengths {};
    for (int i = 0; i < codeLengthCount; ++i)
        codeLengthLengths[kCodeLengthOrder[i]] = static_cast<std::uint8_t>(ReadBits(state, 3));
    HuffmanTable codeLengthTable;
    if (state.error || !BuildHuffmanTable(codeLengthTable, codeLengthLengths))
        return Fail(state);

    std::array<std::uint8_t, kMaxLiteralLengthCodes + kMaxDistanceCodes> lengths {};
    const int total = literalCount + distanceCount;
    for (int index = 0; index < total;) {
        const int symbol = DecodeSymbol(state, codeLengthTable);
        if (symbol < 0)
            return Fail(state);
        if (symbol < 16) {
            lengths[index++] = static_cast<std::uint8_t>(symbol);
            continue;
        }
        std::uint8_t repeated = 0;
        int times = 0;
        if (symbol == 16) {
            if (index == 0)
                return Fail(state);
            repeated = lengths[index - 1];
            times = 3 + static_cast<int>(ReadBits(state, 2));
        } else if (symbol == 17) {
            times = 3 + static_cast<int>(ReadBits(state, 3));
        } else {
            times = 11 + static_cast<int>(ReadBits(state, 7));
        }
        if (state.error || index + times > total)
            return Fail(state);
        std::fill_n(lengths.begin() + index, times, repeated);
        index += times;
    }
    if (lengths[kEndOfBlock] == 0)
        return Fail(state);

    HuffmanTable literals;
    HuffmanTable distances;
    const std::span<const std::uint8_t> all(lengths.data(), static_cast<std::size_t>(total));
    if (!BuildHuffmanTable(literals, all.first(static_cast<std::size_t>(literalCount))) ||
        !BuildHuffmanTable(distances, all.subspan(static_cast<std::size_t>(literalCount))))
        return Fail(state);
    return InflateCodes(state, literals, distances);
}

}  // namespace

bool Inflate(InflateState& state)
{
    if (state.output == nullptr || (state.input == nullptr && state.inputLength != 0))
        return Fail(state);
    for (;;) {
        const std::uint32_t final = ReadBits(state, 1);
        const std::uint32_t type = ReadBits(state, 2);
        if (state.error)
            return false;
        bool decoded = false;
        switch (type) {
        case 0: decoded = InflateStored(state); break;
        case 1: decoded = InflateCodes(state, kFixedLiteralTable, kFixedDistanceTable); break;
        case 2: decoded = InflateDynamic(state); break;
        default: return Fail(state);
        }
        if (!decoded)
            return false;
        if (final != 0) {
            AlignToInputByte(state);
            return true;
        }
    }
}

}  // namespace mods
