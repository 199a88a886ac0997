// The incursion notice on the wire: 130 bytes as the host writes them, read back by a guest;
// a notice of an unknown kind, of another type or too short is ignored, and neither text is
// ever read past its field.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "session/state/gameplay/events/incursion_message.h"

namespace {

using game::IncursionNotice;
using game::IncursionNoticeKind;

// Both coordinates are exact in binary floating point, so the tests can compare them with
// EXPECT_EQ after the round trip.
IncursionNotice Sample()
{
    IncursionNotice notice;
    notice.kind = IncursionNoticeKind::kStarted;
    notice.level = 123;
    notice.x = -512.25f;
    notice.z = 77.5f;
    notice.speciesId = "ancestral_wolf";
    notice.name = "Lobo Ancestral";
    return notice;
}

TEST(IncursionMessage, HoldsItsFieldsAtTheirPlaces)
{
    // The fixed layout starts with four bytes of magic, then the type at 4, the kind at 5 and the
    // level from 6, low byte first: 123 gives 123 and 0.
    const auto bytes = game::EncodeIncursionNotice(Sample());
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "VELK");
    EXPECT_EQ(bytes[4], 63);
    EXPECT_EQ(bytes[5], 1);
    EXPECT_EQ(bytes[6], 123);
    EXPECT_EQ(bytes[7], 0);
    float x = 0.0f;
    // Offset 10 is not aligned for a float, so the bytes are copied out instead of read through a
    // cast pointer.
    std::memcpy(&x, bytes.data() + 10, 4);
    EXPECT_EQ(x, -512.25f);
    // Building a string from a bare pointer stops at the first zero, so this also shows that the
    // short text is terminated inside its field.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 18)), "ancestral_wolf");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 50)), "Lobo Ancestral");

    const auto read = game::DecodeIncursionNotice(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->kind, IncursionNoticeKind::kStarted);
    EXPECT_EQ(read->level, 123);
    EXPECT_EQ(read->x, -512.25f);
    EXPECT_EQ(read->z, 77.5f);
    EXPECT_EQ(read->speciesId, "ancestral_wolf");
    EXPECT_EQ(read->name, "Lobo Ancestral");
}

TEST(IncursionMessage, LongTextsAreCutToTheirFields)
{
    IncursionNotice notice = Sample();
    notice.speciesId = std::string(40, 's');
    notice.name = std::string(100, 'n');
    const auto bytes = game::EncodeIncursionNotice(notice);
    // The species field covers bytes 18 to 49 and the name bytes 50 to 129. The last byte of each
    // stays zero, which leaves room for 31 and 79 characters.
    EXPECT_EQ(bytes[18 + 31], 0);
    EXPECT_EQ(bytes[50 + 79], 0);
    const auto read = game::DecodeIncursionNotice(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->speciesId, std::string(31, 's'));
    EXPECT_EQ(read->name, std::string(79, 'n'));
}

TEST(IncursionMessage, TextsWithoutTheirEndStopAtTheFieldsLastByte)
{
    auto bytes = game::EncodeIncursionNotice(Sample());
    std::memset(bytes.data() + 18, 'a', 112);  // both fields full to the end, no zero anywhere
    const auto read = game::DecodeIncursionNotice(bytes);
    ASSERT_TRUE(read.has_value());
    // The field's 32nd byte is also 'a' here, but the decoder takes 31 at most, the same limit the
    // encoder keeps.
    EXPECT_EQ(read->speciesId, std::string(31, 'a'));
    EXPECT_EQ(read->name, std::string(79, 'a'));
}

TEST(IncursionMessage, RecordsThatAreNotANoticeAreIgnored)
{
    const auto good = game::EncodeIncursionNotice(Sample());
    struct Case {
        const char* what;
        std::size_t at;
        std::uint8_t value;
        std::size_t length;
    };
    // Each case spoils one thing only. The last writes 'V' over the 'V' already there, so nothing
    // but the length of 129 can cause the refusal.
    const Case cases[] = {
        {"kind 4", 5, 4, 130},
        {"kind 255", 5, 255, 130},
        {"type 62", 4, 62, 130},
        {"bad magic", 0, 'X', 130},
        {"short by one byte", 0, 'V', 129},
    };
    for (const Case& c : cases) {
        // Every case starts from a new copy of the good record, so an earlier change cannot hide a
        // later one.
        std::vector<std::uint8_t> bytes(good.begin(), good.end());
        bytes[c.at] = c.value;
        bytes.resize(c.length);
        EXPECT_FALSE(game::DecodeIncursionNotice(bytes).has_value()) << c.what;
    }
    // Kind 3 is still accepted while kind 4 above is refused, which fixes the upper end of the
    // known kinds.
    std::vector<std::uint8_t> retreat(good.begin(), good.end());
    retreat[5] = 3;
    ASSERT_TRUE(game::DecodeIncursionNotice(retreat).has_value());
    EXPECT_EQ(game::DecodeIncursionNotice(retreat)->kind, IncursionNoticeKind::kRetreated);
}

}  // namespace
