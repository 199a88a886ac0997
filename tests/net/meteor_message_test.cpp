#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "net/meteor_message.h"

namespace {

const MeteorMessage kStrike{{12.5f, -40.0f, 300.25f}, 1.6f, 2.5f};

TEST(MeteorMessage, TheHostsStrikeArrivesAsSent)
{
    const auto bytes = EncodeMeteorMessage(kStrike);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "VELK");
    EXPECT_EQ(bytes[4], 54);
    const auto decoded = DecodeMeteorMessage(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->point.x, kStrike.point.x);
    EXPECT_EQ(decoded->point.y, kStrike.point.y);
    EXPECT_EQ(decoded->point.z, kStrike.point.z);
    EXPECT_EQ(decoded->craterRadius, kStrike.craterRadius);
    EXPECT_EQ(decoded->warningSeconds, kStrike.warningSeconds);
}

// A peer's record with a number that is not finite in any of its five floats, or that is not
// a meteor record at all, is dropped before it could become a meteor.
TEST(MeteorMessage, ABrokenRecordIsDropped)
{
    struct Case {
        std::string name;
        std::size_t offset;  // byte to overwrite
        float value;         // written as the float at the offset
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Case> cases{
        {"x not a number", 5, nan},      {"y infinite", 9, -inf},          {"z not a number", 13, nan},
        {"radius infinite", 17, inf},    {"warning not a number", 21, nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = EncodeMeteorMessage(kStrike);
        std::memcpy(bytes.data() + c.offset, &c.value, sizeof(float));
        EXPECT_FALSE(DecodeMeteorMessage(bytes).has_value());
    }

    auto otherType = EncodeMeteorMessage(kStrike);
    otherType[4] = 63;
    EXPECT_FALSE(DecodeMeteorMessage(otherType).has_value());
    auto otherMagic = EncodeMeteorMessage(kStrike);
    otherMagic[0] = 'X';
    EXPECT_FALSE(DecodeMeteorMessage(otherMagic).has_value());
    const auto whole = EncodeMeteorMessage(kStrike);
    EXPECT_FALSE(DecodeMeteorMessage(std::span<const std::uint8_t>(whole.data(), whole.size() - 1)).has_value());
}

}  // namespace
