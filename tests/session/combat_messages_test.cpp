/*
 * Pins down the byte layout of the kill and effect messages, what their decoders refuse or clamp,
 * and who earns credit for a kill. Most tests encode a sample record, change a few bytes and
 * decode the result, so they stand in for a peer that sends bad data. The sample functions give
 * the starting values, and PutU16 and PutFloat write straight into the encoded bytes, past the
 * encoder's own limits. The credit tests call KillCountsForPlayer, once with a record that has
 * been through the wire.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "session/play/combat/effect_message.h"
#include "session/play/combat/kill_event_message.h"
#include "session/play/combat/kill_records.h"

namespace {

// The table size handed to the decoder: species 0 to 11 are valid, and the sample's 7 is among
// them.
constexpr std::size_t kSpeciesCount = 12;

game::KillRecord SampleKill()
{
    game::KillRecord record;
    // Four different bytes, so a swapped byte order would show in the layout test.
    record.targetId = 0x01020304;
    record.speciesIndex = 7;
    record.level = 42;
    record.rank = 3;
    record.position = {10.5f, -3.25f, 2000.0f};
    // Bits 1 and 31 are set; the top bit shows whether the mask stays unsigned through the wire.
    record.attackerMask = 0x80000002u;
    return record;
}

// Low byte first, as the message has it: 60000 is 0xEA60 and is written as 0x60, 0xEA.
void PutU16(std::array<std::uint8_t, kKillEventBytes>& bytes, std::size_t at, std::uint16_t value)
{
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Writes the float's bit pattern low byte first, so NaN and infinity go in unchanged.
void PutFloat(std::array<std::uint8_t, kEffectMessageBytes>& bytes, std::size_t at, float value)
{
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// After the magic and the type come the killer slot at 5, rank at 6, species at 7, level at 9,
// target id at 11, three position floats from 15, the hit-by mask at 27 and a zero byte at 31.
// Peers read by these offsets, so moving a field breaks the exchange.
TEST(KillEventMessage, LaysOutTheThirtyTwoBytesAndReadsThemBack)
{
    const auto bytes = EncodeKillEvent(SampleKill(), 5);
    EXPECT_EQ(std::memcmp(bytes.data(), "VELK", 4), 0);
    EXPECT_EQ(bytes[4], 45);
    EXPECT_EQ(bytes[5], 5) << "killer slot";
    EXPECT_EQ(bytes[6], 3) << "rank";
    EXPECT_EQ(bytes[7] | (bytes[8] << 8), 7) << "species";
    EXPECT_EQ(bytes[9] | (bytes[10] << 8), 42) << "level";
    EXPECT_EQ(bytes[11], 0x04);
    EXPECT_EQ(bytes[14], 0x01);
    EXPECT_EQ(bytes[27], 0x02) << "hit-by bits, low byte first";
    EXPECT_EQ(bytes[30], 0x80) << "bit 31 survives in the top byte";
    EXPECT_EQ(bytes[31], 0);

    const std::optional<KillEvent> event = DecodeKillEvent(bytes, kSpeciesCount);
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->killerSlot, 5);
    EXPECT_EQ(event->record.targetId, 0x01020304);
    EXPECT_EQ(event->record.speciesIndex, 7);
    EXPECT_EQ(event->record.level, 42);
    EXPECT_EQ(event->record.rank, 3);
    EXPECT_FLOAT_EQ(event->record.position.y, -3.25f);
    EXPECT_EQ(event->record.attackerMask, 0x80000002u);
}

TEST(KillEventMessage, TheLevelTravelsWithinOneToFiveHundred)
{
    game::KillRecord record = SampleKill();
    // The encoder clamps at both ends: -7 leaves as 1 and 9000 as 500.
    for (const auto& [level, sent] : {std::pair{0, 1}, std::pair{-7, 1}, std::pair{500, 500}, std::pair{9000, 500}}) {
        record.level = level;
        const auto bytes = EncodeKillEvent(record, 0);
        EXPECT_EQ(bytes[9] | (bytes[10] << 8), sent) << level;
    }
    auto bytes = EncodeKillEvent(SampleKill(), 0);
    // Written into the bytes directly, because the encoder would never send a 0. This shows that
    // the decoder clamps for itself.
    PutU16(bytes, 9, 0);
    EXPECT_EQ(DecodeKillEvent(bytes, kSpeciesCount)->record.level, 1) << "a peer's level 0 is raised";
    PutU16(bytes, 9, 60000);
    EXPECT_EQ(DecodeKillEvent(bytes, kSpeciesCount)->record.level, 500) << "and a huge one lowered";
}

// A level out of range is repaired, but a bad species, rank, position or header drops the whole
// event.
TEST(KillEventMessage, HostileEventsAreIgnored)
{
    struct Case {
        const char* what;
        void (*spoil)(std::array<std::uint8_t, kKillEventBytes>&);
    };
    const Case cases[] = {
        {"species 65535", [](auto& b) { PutU16(b, 7, 65535); }},
        {"species just past the table", [](auto& b) { PutU16(b, 7, kSpeciesCount); }},
        {"rank 5", [](auto& b) { b[6] = 5; }},
        {"rank 255", [](auto& b) { b[6] = 255; }},
        {"not-a-number x", [](auto& b) {
             const std::uint32_t nan = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::quiet_NaN());
             // Byte 15 is where the x coordinate starts.
             for (std::size_t i = 0; i < 4; ++i) b[15 + i] = static_cast<std::uint8_t>(nan >> (8 * i));
         }},
        {"infinite z", [](auto& b) {
             const std::uint32_t inf = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::infinity());
             // The z coordinate starts at byte 23, two floats after x.
             for (std::size_t i = 0; i < 4; ++i) b[23 + i] = static_cast<std::uint8_t>(inf >> (8 * i));
         }},
        {"another type", [](auto& b) { b[4] = 46; }},
        {"bad magic", [](auto& b) { b[0] = 'X'; }},
    };
    for (const Case& c : cases) {
        // A case starts from a fresh, valid message with one field spoiled, so a refusal can be
        // put down to that field.
        auto bytes = EncodeKillEvent(SampleKill(), 1);
        c.spoil(bytes);
        EXPECT_FALSE(DecodeKillEvent(bytes, kSpeciesCount).has_value()) << c.what;
    }
    const auto whole = EncodeKillEvent(SampleKill(), 1);
    // One byte less than the full 32.
    EXPECT_FALSE(DecodeKillEvent(std::span(whole).first(31), kSpeciesCount).has_value()) << "short";
    EXPECT_FALSE(DecodeKillEvent(whole, 0).has_value()) << "no species loaded";
}

TEST(KillCredit, EverySlotOfTheThirtyTwoEarnsCreditThroughItsOwnBit)
{
    const Vector3 player{0.0f, 64.0f, 0.0f};
    game::KillRecord record = SampleKill();
    record.position = {10.0f, 64.0f, 0.0f};
    for (std::uint8_t slot : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{30}, std::uint8_t{31}}) {
        record.attackerMask = std::uint32_t{1} << slot;
        EXPECT_TRUE(KillCountsForPlayer(record, slot, player)) << int(slot);
        // Flipping the lowest bit gives the neighbouring slot, 0 with 1 and 30 with 31. Its bit is
        // clear in the mask, so it must earn nothing.
        EXPECT_FALSE(KillCountsForPlayer(record, static_cast<std::uint8_t>(slot ^ 1), player)) << int(slot);
    }
    // Through the wire: bit 31 arrives and still counts for slot 31.
    record.attackerMask = 0x80000000u;
    const std::optional<KillEvent> event = DecodeKillEvent(EncodeKillEvent(record, 0), kSpeciesCount);
    ASSERT_TRUE(event.has_value());
    EXPECT_TRUE(KillCountsForPlayer(event->record, 31, player));
    // Bit 31 is set, yet slot 32 has no bit of its own and must not borrow one.
    EXPECT_FALSE(KillCountsForPlayer(event->record, 32, player)) << "no slot beyond the 32";
}

// The limit lies between 39.9 and 40.1 blocks. An empty mask lets in anyone within it, and
// distance is still decisive when the player's own bit is set.
TEST(KillCredit, AKillWithoutHitByBitsCountsForEveryoneNearAndNoKillCountsFarAway)
{
    const Vector3 player{0.0f, 64.0f, 0.0f};
    game::KillRecord record = SampleKill();
    record.attackerMask = 0;
    record.position = {39.9f, 64.0f, 0.0f};
    EXPECT_TRUE(KillCountsForPlayer(record, 4, player));
    record.position = {40.1f, 64.0f, 0.0f};
    EXPECT_FALSE(KillCountsForPlayer(record, 4, player));
    record.attackerMask = 1u << 4;
    EXPECT_FALSE(KillCountsForPlayer(record, 4, player)) << "even with his bit, too far";
}

// The vectors and numbers differ from one another, so fields read back in the wrong order would
// not match.
EffectMessage SampleEffect()
{
    EffectMessage message;
    message.senderSlot = 9;
    message.kind = EffectKind::kGroundImpact;
    message.spell = 11;
    message.first = {1.0f, 2.0f, 3.0f};
    message.second = {-4.0f, 5.0f, -6.0f};
    message.third = {0.0f, 1.0f, 0.0f};
    message.power = 0.75f;
    message.parameter = 12.5f;
    return message;
}

// The header is followed by the sender at 5, kind at 6, spell at 7 and a zero byte at 8. Three
// vectors start at 9, 21 and 33, then power at 45 and the parameter at 49, which ends the message
// at 53 bytes.
TEST(EffectMessage, LaysOutTheFiftyThreeBytesAndReadsThemBack)
{
    const auto bytes = EncodeEffectMessage(SampleEffect());
    EXPECT_EQ(std::memcmp(bytes.data(), "VELK", 4), 0);
    EXPECT_EQ(bytes[4], 46);
    EXPECT_EQ(bytes[5], 9);
    EXPECT_EQ(bytes[6], 1);
    EXPECT_EQ(bytes[7], 11);
    EXPECT_EQ(bytes[8], 0);
    const std::optional<EffectMessage> back = DecodeEffectMessage(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->senderSlot, 9);
    EXPECT_EQ(back->kind, EffectKind::kGroundImpact);
    EXPECT_EQ(back->spell, 11);
    EXPECT_FLOAT_EQ(back->second.z, -6.0f);
    EXPECT_FLOAT_EQ(back->third.y, 1.0f);
    EXPECT_FLOAT_EQ(back->power, 0.75f);
    EXPECT_FLOAT_EQ(back->parameter, 12.5f);
}

// Kinds above 3, spells above 23 and numbers that are not finite drop the message. A finite power
// outside 0 to 1 is clamped instead, so 1e9 becomes 1 and -3 becomes 0.
TEST(EffectMessage, HostileMessagesAreIgnoredOrHeldWithinBounds)
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        // Offset 0 can stand for no change because it belongs to the magic, which these cases
        // leave alone.
        std::size_t byteAt;  // a byte to set, or 0
        std::uint8_t byte;
        std::size_t floatAt;  // a float to set, or 0
        float value;
        bool kept;
        // The power expected after decoding, compared only when the message is kept; 0.75 is the
        // sample's own value, untouched.
        float power;
    };
    const Case cases[] = {
        {"kind 200", 6, 200, 0, 0.0f, false, 0.0f},
        {"kind 4", 6, 4, 0, 0.0f, false, 0.0f},
        {"kind 3 projectile", 6, 3, 0, 0.0f, true, 0.75f},
        {"spell 255", 7, 255, 0, 0.0f, false, 0.0f},
        {"spell 24", 7, 24, 0, 0.0f, false, 0.0f},
        {"spell 23", 7, 23, 0, 0.0f, true, 0.75f},
        {"power 1e9", 0, 0, 45, 1e9f, true, 1.0f},
        {"negative power", 0, 0, 45, -3.0f, true, 0.0f},
        {"power NaN", 0, 0, 45, kNaN, false, 0.0f},
        {"second parameter infinite", 0, 0, 49, kInf, false, 0.0f},
        {"first point NaN", 0, 0, 9, kNaN, false, 0.0f},
        {"third vector infinite", 0, 0, 41, -kInf, false, 0.0f},
    };
    for (const Case& c : cases) {
        auto bytes = EncodeEffectMessage(SampleEffect());
        if (c.byteAt != 0) bytes[c.byteAt] = c.byte;
        if (c.floatAt != 0) PutFloat(bytes, c.floatAt, c.value);
        const std::optional<EffectMessage> message = DecodeEffectMessage(bytes);
        ASSERT_EQ(message.has_value(), c.kept) << c.what;
        if (message) EXPECT_FLOAT_EQ(message->power, c.power) << c.what;
    }
    const auto whole = EncodeEffectMessage(SampleEffect());
    EXPECT_FALSE(DecodeEffectMessage(std::span(whole).first(52)).has_value()) << "short";
}

}  // namespace
