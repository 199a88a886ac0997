/*
 * Feeds hand-made DEFLATE streams to mods::Inflate and checks both the verdict and the bytes
 * written. The helpers build on each other: the header functions and StoredBlock write into a
 * BitWriter, DynamicBlock makes a whole single-block stream, and Decode runs the result. Tests of
 * valid streams cover the three block types and overlapping matches, and others cover the output
 * limit. The last test runs a table of damaged streams, most of them with a single defect each.
 */
#include "mods/zip/inflate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hand_made_zip.h"

namespace {

using zip_testing::BitWriter;
using zip_testing::FixedSymbol;

// The output is kept when decoding fails, so a test can check how far it got.
struct Decoded {
    bool ok = false;
    std::string output;
};

Decoded Decode(const std::string& stream, std::uint64_t limit = 1u << 20)
{
    Decoded decoded;
    mods::InflateState state;
    state.input = reinterpret_cast<const std::uint8_t*>(stream.data());
    state.inputLength = stream.size();
    state.output = &decoded.output;
    state.outputLimit = limit;
    decoded.ok = mods::Inflate(state);
    // The return value and the state's error flag must agree on every stream decoded here.
    EXPECT_EQ(decoded.ok, !state.error);
    return decoded;
}

// The three header bits are followed by padding to a byte boundary, then the length and its
// complement. The length has 16 bits, so `bytes` can be at most 65535 long.
void StoredBlock(BitWriter& bits, bool final, std::string_view bytes)
{
    bits.Bits(final ? 1 : 0, 1);
    bits.Bits(0, 2);
    bits.Align();
    bits.Bits(static_cast<std::uint32_t>(bytes.size()), 16);
    // The complement is cut to 16 bits: a length of 2 gives 0xFFFD.
    bits.Bits(~static_cast<std::uint32_t>(bytes.size()) & 0xFFFF, 16);
    for (char c : bytes)
        bits.Byte(static_cast<std::uint8_t>(c));
}

void FixedHeader(BitWriter& bits, bool final)
{
    bits.Bits(final ? 1 : 0, 1);
    bits.Bits(1, 2);
}

void FixedLiterals(BitWriter& bits, std::string_view text)
{
    // Through uint8_t, as a char above 127 may be negative and would pick a wrong symbol.
    for (char c : text)
        FixedSymbol(bits, static_cast<std::uint8_t>(c));
}

// A dynamic block header whose code-length code gives every one of its 19 symbols 5 bits
// (incomplete, which is allowed), followed by the given code-length symbols with their extra
// bits: {symbol, extra value, extra bit count}.
struct LengthSymbol {
    // 0 to 15 are lengths themselves; 16 repeats the one before, and 17 and 18 are runs of zeros.
    // Only these last three take extra bits.
    int symbol;
    std::uint32_t extra = 0;
    int extraBits = 0;
};
// Writes a final block's header only; the caller adds the coded data. The counts must be at least
// 257 and 1, as the stream holds what they exceed those by.
void DynamicHeader(BitWriter& bits, int literalCount, int distanceCount, const std::vector<LengthSymbol>& symbols)
{
    bits.Bits(1, 1);
    bits.Bits(2, 2);
    bits.Bits(static_cast<std::uint32_t>(literalCount - 257), 5);
    bits.Bits(static_cast<std::uint32_t>(distanceCount - 1), 5);
    // 15 here declares all 19 code-length codes. As each gets the same length, the order in which
    // DEFLATE lists them makes no difference.
    bits.Bits(19 - 4, 4);
    for (int i = 0; i < 19; ++i)
        bits.Bits(5, 3);
    // All 19 at length 5: symbol s has the code s.
    for (const LengthSymbol& s : symbols) {
        bits.Code(static_cast<std::uint32_t>(s.symbol), 5);
        bits.Bits(s.extra, s.extraBits);
    }
}

// The lengths as plain code-length symbols, one per length.
std::vector<LengthSymbol> PlainLengths(const std::vector<int>& lengths)
{
    std::vector<LengthSymbol> symbols;
    for (int length : lengths)
        symbols.push_back({length});
    return symbols;
}

// Literal/length lengths of 257 + extra symbols with the given ones set.
std::vector<int> LiteralLengths(std::initializer_list<std::pair<int, int>> set, int count = 257)
{
    std::vector<int> lengths(static_cast<std::size_t>(count), 0);
    for (auto [symbol, length] : set)
        lengths[static_cast<std::size_t>(symbol)] = length;
    return lengths;
}

// Writes a dynamic block over the given literal/length and distance lengths, then the symbols.
std::string DynamicBlock(const std::vector<int>& literalLengths, const std::vector<int>& distanceLengths,
                         const std::vector<int>& symbols)
{
    BitWriter bits;
    // The stream holds both sets of lengths as one run, literals first, and only the counts in the
    // header tell where the distances begin.
    std::vector<int> all = literalLengths;
    all.insert(all.end(), distanceLengths.begin(), distanceLengths.end());
    DynamicHeader(bits, static_cast<int>(literalLengths.size()), static_cast<int>(distanceLengths.size()),
                  PlainLengths(all));
    // Codes are made for the literal/length symbols alone, so a match written this way has no
    // distance after it. The end symbol 256 is not added either: the caller lists it.
    const std::vector<std::uint32_t> codes = zip_testing::CanonicalCodes(literalLengths);
    for (int symbol : symbols)
        bits.Code(codes[static_cast<std::size_t>(symbol)], literalLengths[static_cast<std::size_t>(symbol)]);
    return bits.Finish();
}

TEST(Inflate, EmptyStoredBlock)
{
    BitWriter bits;
    StoredBlock(bits, true, "");
    const Decoded decoded = Decode(bits.Finish());
    EXPECT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.output, "");
}

TEST(Inflate, DecodesEveryBlockUpToTheFinalOneAndIgnoresWhatFollows)
{
    BitWriter bits;
    StoredBlock(bits, false, "ab");
    FixedHeader(bits, false);
    FixedLiterals(bits, "cd");
    FixedSymbol(bits, 256);
    // The fixed block ends in the middle of a byte, so this one also checks that the decoder skips
    // to the boundary before a stored length.
    StoredBlock(bits, true, "ef");
    std::string stream = bits.Finish();
    stream += "garbage after the end";
    const Decoded decoded = Decode(stream);
    EXPECT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.output, "abcdef");
}

// The literals and the first match give x, y and 258 more y, 260 bytes in all. The second match
// copies 14 bytes from only 6 back, so it has to read bytes it has just written.
TEST(Inflate, OverlappingMatchRepeatsTheLastByte)
{
    BitWriter bits;
    FixedHeader(bits, true);
    FixedLiterals(bits, "xy");
    FixedSymbol(bits, 285);  // length 258
    bits.Code(0, 5);         // distance 1
    FixedSymbol(bits, 266);  // length 13 + 1 extra bit
    bits.Bits(1, 1);         // length 14
    bits.Code(4, 5);         // distance 5 + 1 extra bit
    bits.Bits(1, 1);         // distance 6
    FixedSymbol(bits, 256);
    const Decoded decoded = Decode(bits.Finish());
    ASSERT_TRUE(decoded.ok);
    const std::string first = "x" + std::string(259, 'y');
    EXPECT_EQ(decoded.output, first + std::string("yyyyyy" "yyyyyy" "yy"));
}

TEST(Inflate, ReadsLongCodesOfADynamicBlock)
{
    // One literal with a 15-bit code, past the lookup's bits.
    std::vector<int> lengths(257, 0);
    // 'a' to 'n' take lengths 1 to 14, and 'z' and 256 share length 15, which fills the code
    // exactly. 'z' becomes 0x7FFE and the end symbol 0x7FFF.
    for (int symbol = 0; symbol < 14; ++symbol)
        lengths[static_cast<std::size_t>('a' + symbol)] = symbol + 1;
    lengths['z'] = 15;
    lengths[256] = 15;
    // 'z' comes twice with the 14-bit 'n' between, so a long code that used up a wrong number of
    // bits would spoil what follows.
    const Decoded decoded = Decode(DynamicBlock(lengths, {0}, {'a', 'z', 'n', 'z', 'b', 256}));
    EXPECT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.output, "aznzb");
}

TEST(Inflate, DistanceCodeWithoutLengthsServesLiteralsOnly)
{
    const std::vector<int> lengths = LiteralLengths({{'a', 2}, {256, 2}, {257, 2}}, 258);
    const Decoded literals = Decode(DynamicBlock(lengths, {0}, {'a', 'a', 256}));
    EXPECT_TRUE(literals.ok);
    EXPECT_EQ(literals.output, "aa");
    // 257 is a match of length 3, but the distance code is empty. Decoding must stop there with
    // just the literal before it written.
    const Decoded match = Decode(DynamicBlock(lengths, {0}, {'a', 257, 256}));
    EXPECT_FALSE(match.ok);
    EXPECT_EQ(match.output, "a");
}

TEST(Inflate, IncompleteLiteralCodeIsAccepted)
{
    // Two 2-bit codes, 00 and 01, use half of the code space; 10 and 11 belong to no symbol.
    const Decoded decoded = Decode(DynamicBlock(LiteralLengths({{'a', 2}, {256, 2}}), {0}, {'a', 256}));
    EXPECT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.output, "a");
}

TEST(Inflate, StopsAtTheFirstBytePastTheLimit)
{
    BitWriter bits;
    FixedHeader(bits, true);
    FixedLiterals(bits, "abcdef");
    FixedSymbol(bits, 256);
    const std::string stream = bits.Finish();
    // A limit equal to the output's size is enough; only a byte beyond it is an error.
    EXPECT_TRUE(Decode(stream, 6).ok);
    const Decoded limited = Decode(stream, 3);
    EXPECT_FALSE(limited.ok);
    EXPECT_EQ(limited.output, "abc");

    // The limit has to hold for stored bytes and matches as well as for literals. Here 6 bytes
    // meet a limit of 5, and below 1 + 258 bytes meet a limit of 258.
    BitWriter stored;
    StoredBlock(stored, true, "abcdef");
    EXPECT_FALSE(Decode(stored.Finish(), 5).ok);

    BitWriter match;
    FixedHeader(match, true);
    FixedLiterals(match, "a");
    FixedSymbol(match, 285);
    match.Code(0, 5);
    FixedSymbol(match, 256);
    EXPECT_FALSE(Decode(match.Finish(), 258).ok);
}

// Each stream is damaged in one way; the decoder must refuse it without reading or writing
// out of bounds.
TEST(Inflate, RefusesDamagedStreams)
{
    struct Case {
        const char* what;
        std::string stream;
    };
    std::vector<Case> cases;
    {
        BitWriter bits;
        bits.Bits(1, 1);
        bits.Bits(3, 2);
        cases.push_back({"block type 3", bits.Finish()});
    }
    {
        BitWriter bits;
        bits.Bits(1, 1);
        bits.Bits(0, 2);
        bits.Align();
        bits.Bits(2, 16);
        // One bit off: the complement of 2 is 0xFFFD.
        bits.Bits(0xFFFC, 16);
        bits.Byte('a');
        bits.Byte('b');
        cases.push_back({"stored length without its complement", bits.Finish()});
    }
    {
        BitWriter bits;
        bits.Bits(1, 1);
        bits.Bits(0, 2);
        bits.Align();
        bits.Bits(5, 16);
        // The right complement of 5, so the length itself passes and only the four missing bytes
        // are wrong.
        bits.Bits(0xFFFA, 16);
        bits.Byte('a');
        cases.push_back({"stored bytes missing", bits.Finish()});
    }
    {
        BitWriter bits;
        FixedHeader(bits, true);
        // Header and literals take 27 bits, leaving five zeros of padding: too few to be read as
        // the seven zeros of symbol 256.
        FixedLiterals(bits, "abc");
        cases.push_back({"input ends before the end of the block", bits.Finish()});
    }
    cases.push_back({"no input at all", ""});
    {
        BitWriter bits;
        // The block itself is complete, but it is not marked final and no other follows.
        FixedHeader(bits, false);
        FixedSymbol(bits, 256);
        cases.push_back({"no final block", bits.Finish()});
    }
    {
        BitWriter bits;
        FixedHeader(bits, true);
        FixedLiterals(bits, "a");
        // The fixed code has a place for 286, but no match length belongs to it.
        FixedSymbol(bits, 286);
        FixedSymbol(bits, 256);
        cases.push_back({"length symbol 286", bits.Finish()});
    }
    {
        BitWriter bits;
        FixedHeader(bits, true);
        FixedLiterals(bits, "a");
        FixedSymbol(bits, 257);
        bits.Code(30, 5);
        // Bits to spare after the bad distance, so the stream does not simply end there.
        bits.Bits(0, 16);
        FixedSymbol(bits, 256);
        cases.push_back({"distance symbol 30", bits.Finish()});
    }
    {
        BitWriter bits;
        FixedHeader(bits, true);
        FixedLiterals(bits, "a");
        FixedSymbol(bits, 257);
        bits.Code(1, 5);  // distance 2, one byte written
        FixedSymbol(bits, 256);
        cases.push_back({"distance before the start", bits.Finish()});
    }
    {
        BitWriter raw;
        raw.Bits(1, 1);
        raw.Bits(2, 2);
        // 30 + 257 declares 287 codes, one too many. The zero bytes appended below leave input for
        // a decoder that reads on.
        raw.Bits(30, 5);
        raw.Bits(0, 5);
        raw.Bits(15, 4);
        cases.push_back({"more than 286 literal/length codes", raw.Finish() + std::string(20, '\0')});
    }
    {
        BitWriter raw;
        raw.Bits(1, 1);
        raw.Bits(2, 2);
        raw.Bits(0, 5);
        // 30 + 1 declares 31 distance codes.
        raw.Bits(30, 5);
        raw.Bits(15, 4);
        cases.push_back({"more than 30 distance codes", raw.Finish() + std::string(20, '\0')});
    }
    {
        BitWriter bits;
        DynamicHeader(bits, 257, 1, {{16, 0, 2}});
        cases.push_back({"repeat with no length before it", bits.Finish()});
    }
    {
        BitWriter bits;
        // Symbol 18 stands for 11 zeros plus its extra value, here 138. Two of them make 276,
        // already past the 257 + 1 lengths declared.
        DynamicHeader(bits, 257, 1, {{18, 127, 7}, {18, 127, 7}, {18, 0, 7}});
        cases.push_back({"zeros past the declared lengths", bits.Finish()});
    }
    // 'a' and 'b' make a complete code on their own, so the missing 256 is the only defect.
    cases.push_back({"no code for the end of the block",
                     DynamicBlock(LiteralLengths({{'a', 1}, {'b', 1}}), {0}, {'a', 'b'})});
    // Only two codes of length 1 exist, and three symbols ask for one.
    cases.push_back({"over-subscribed literal code",
                     DynamicBlock(LiteralLengths({{'a', 1}, {'b', 1}, {256, 1}}), {0}, {'a', 256})});
    {
        BitWriter bits;
        // Three code-length codes of length 1: over-subscribed.
        bits.Bits(1, 1);
        bits.Bits(2, 2);
        bits.Bits(0, 5);
        bits.Bits(0, 5);
        // 0 declares the minimum of four lengths; in DEFLATE's order they belong to 16, 17, 18 and
        // 0, so the first three get one bit each.
        bits.Bits(0, 4);
        bits.Bits(1, 3);
        bits.Bits(1, 3);
        bits.Bits(1, 3);
        bits.Bits(0, 3);
        cases.push_back({"over-subscribed code-length code", bits.Finish() + std::string(40, '\0')});
    }
    for (const Case& c : cases) {
        const Decoded decoded = Decode(c.stream, 4096);
        EXPECT_FALSE(decoded.ok) << c.what;
        EXPECT_LE(decoded.output.size(), 4096u) << c.what;
    }
}

}  // namespace
