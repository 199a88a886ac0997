/*
 * Checks the byte form of the two records that carry commands and chat: their encoding, their
 * decoding, and the input the decoders must refuse. Some tests make a full round trip, while
 * others start from a good record and change single bytes or its length. A refused record gives an
 * empty optional, not a partly filled message.
 */
#include "session/state/commands/command_messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(CommandMessages, ACommandTextRoundTrip)
{
    CommandTextMessage message;
    message.kind = CommandTextKind::kTeleport;
    message.senderSlot = 7;
    message.flag = 1;
    // These numbers have exact binary forms, so the decoded value can be compared with plain
    // equality.
    message.target = {1.5f, -2.0f, 300.25f};
    message.text = "Aria te lleva junto a Bea";
    const auto bytes = EncodeCommandText(message);
    // The fixed offsets pin the layout that both ends of a connection share. Moving a field breaks
    // these checks even when encoder and decoder still agree with each other.
    EXPECT_EQ(bytes[0], 'V');
    EXPECT_EQ(bytes[4], 68);
    EXPECT_EQ(bytes[5], 2);
    EXPECT_EQ(bytes[6], 7);
    EXPECT_EQ(bytes[45], 'A');
    const auto decoded = DecodeCommandText(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->kind, CommandTextKind::kTeleport);
    EXPECT_EQ(decoded->senderSlot, 7);
    EXPECT_EQ(decoded->flag, 1);
    EXPECT_EQ(decoded->target.z, 300.25f);
    EXPECT_EQ(decoded->text, message.text);
}

TEST(CommandMessages, HostileCommandTextsAreIgnored)
{
    CommandTextMessage message;
    message.text = "/hora 12";
    const auto good = EncodeCommandText(message);
    struct Case {
        std::size_t at;
        std::uint8_t value;
    };
    // Each pair is an offset and the value put there: a sender slot above 31, an unknown kind, the
    // chat record's 66 in byte 4, or a wrong first byte.
    const Case cases[] = {{6, 32}, {6, 255}, {5, 3}, {5, 4}, {5, 200}, {4, 66}, {0, 'X'}};
    for (const Case& c : cases) {
        // A fresh copy for each case, so that exactly one byte is wrong.
        auto bytes = good;
        bytes[c.at] = c.value;
        EXPECT_FALSE(DecodeCommandText(bytes).has_value()) << c.at << "=" << int(c.value);
    }
    // One byte short of the full record is enough for a refusal.
    EXPECT_FALSE(DecodeCommandText(std::span(good.data(), good.size() - 1)).has_value());
    auto slot31 = good;
    slot31[6] = 31;
    EXPECT_TRUE(DecodeCommandText(slot31).has_value());
}

TEST(CommandMessages, ATextWithoutItsZeroEndsAtItsField)
{
    // No zero follows the header, and the buffer runs 40 bytes past the record. The decoder has to
    // stop at the field's size, and the extra length alone is no reason to refuse.
    std::vector<std::uint8_t> bytes(kCommandTextBytes + 40, 'z');
    const auto header = EncodeCommandText({});
    std::copy(header.begin(), header.begin() + kCommandTextFieldAt, bytes.begin());
    const auto decoded = DecodeCommandText(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->text.size(), kCommandTextFieldBytes);

    ChatRecord record;
    record.text = "hola";
    auto chat = EncodeChatRecord(record);
    // Overwrites the whole name field, its closing zero included, so that nothing but the field's
    // size can end the name.
    std::fill(chat.begin() + kChatNameAt, chat.begin() + kChatNameAt + kChatNameFieldBytes, 'n');
    const auto decodedChat = DecodeChatRecord(chat);
    ASSERT_TRUE(decodedChat.has_value());
    EXPECT_EQ(decodedChat->name, std::string(kChatNameFieldBytes, 'n'));  // not running into the text
    EXPECT_EQ(decodedChat->text, "hola");
}

TEST(CommandMessages, AChatRecordRoundTripAndItsChecks)
{
    ChatRecord record;
    record.kind = kChatKindSticker;
    record.senderSlot = 31;
    // The field keeps 23 bytes and a zero. Byte 23 would be the first half of the letter, so the
    // cut falls back to the 22 plain ones.
    record.name = std::string(22, 'a') + "ñ";  // 24 bytes: the letter goes whole
    record.text = std::string(130, 't');
    const auto bytes = EncodeChatRecord(record);
    EXPECT_EQ(bytes[4], 66);
    EXPECT_EQ(bytes[kChatNameAt + 23], 0);
    EXPECT_EQ(bytes[kChatTextAt + 123], 0);
    const auto decoded = DecodeChatRecord(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->kind, kChatKindSticker);
    EXPECT_EQ(decoded->senderSlot, 31);
    EXPECT_EQ(decoded->name, std::string(22, 'a'));
    EXPECT_EQ(decoded->text, std::string(123, 't'));

    auto far = bytes;
    far[6] = 32;
    EXPECT_FALSE(DecodeChatRecord(far).has_value());
    EXPECT_FALSE(DecodeChatRecord(std::span(bytes.data(), 156)).has_value());
}

}  // namespace
