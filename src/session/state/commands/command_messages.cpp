/*
 * Turns command texts and chat records into fixed-size byte arrays and back. Both formats share
 * one header: four magic bytes, then type, kind and sender slot. The encoders start from zeroed
 * arrays, and the fields rely on that for their terminating zero. The decoders test the header
 * first and read fields only once the length is known to suffice, so the field readers check no
 * bounds themselves.
 */
#include "session/state/commands/command_messages.h"

#include <cstring>

#include "session/state/world_objects/menhir_list.h"

namespace {

constexpr std::array<std::uint8_t, 4> kMagic{'V', 'E', 'L', 'K'};
constexpr std::size_t kTypeAt = 4;
constexpr std::size_t kKindAt = 5;
constexpr std::size_t kSlotAt = 6;
constexpr std::size_t kFlagAt = 7;
// Three four-byte floats fill bytes 9 to 20; byte 8 and bytes 21 to 44 of a command text stay
// zero.
constexpr std::size_t kTargetAt = 9;

template <std::size_t N>
void WriteHeader(std::array<std::uint8_t, N>& bytes, std::uint8_t type, std::uint8_t kind, std::uint8_t slot)
{
    std::memcpy(bytes.data(), kMagic.data(), kMagic.size());
    bytes[kTypeAt] = type;
    bytes[kKindAt] = kind;
    bytes[kSlotAt] = slot;
}

bool HeaderFits(std::span<const std::uint8_t> bytes, std::size_t length, std::uint8_t type)
{
    // The length test must come first: the comparison and both indexed reads rely on it. A longer
    // message passes too, and its extra bytes are ignored.
    return bytes.size() >= length && std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) == 0 &&
           bytes[kTypeAt] == type && bytes[kSlotAt] < kLanPlayerSlots;
}

// The field holds the text and at least one terminating zero.
template <std::size_t N>
void WriteField(std::array<std::uint8_t, N>& bytes, std::size_t at, std::size_t fieldBytes, std::string_view text)
{
    // Only the cut text is copied, so the zero after it comes from the caller's zeroed array; a
    // reused buffer would leave old bytes behind it.
    const std::string cut = CutUtf8(text, fieldBytes - 1);
    std::memcpy(bytes.data() + at, cut.data(), cut.size());
}

std::string ReadField(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t fieldBytes)
{
    const std::span<const std::uint8_t> field = bytes.subspan(at, fieldBytes);
    std::size_t length = 0;
    // A field with no zero at all ends at its full width, so reading never runs into the next
    // field.
    while (length < field.size() && field[length] != 0)
        ++length;
    return std::string(reinterpret_cast<const char*>(field.data()), length);
}

// Stores the float's bit pattern lowest byte first, whatever the machine's own byte order: 1.0f is
// 0x3F800000 and becomes 00 00 80 3F.
void WriteFloat(std::uint8_t* at, float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

float ReadFloat(const std::uint8_t* at)
{
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(at[i]) << (8 * i);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Keeps the cast in DecodeCommandText to named enumerators; 3 and 4 have none. A new kind must be
// added here as well, or it is dropped on arrival.
bool KnownCommandTextKind(std::uint8_t kind)
{
    return kind == 0 || kind == 1 || kind == 2 || kind == 5;
}

}  // namespace

std::array<std::uint8_t, kCommandTextBytes> EncodeCommandText(const CommandTextMessage& message)
{
    std::array<std::uint8_t, kCommandTextBytes> bytes{};
    WriteHeader(bytes, kCommandTextType, static_cast<std::uint8_t>(message.kind), message.senderSlot);
    bytes[kFlagAt] = message.flag;
    WriteFloat(bytes.data() + kTargetAt, message.target.x);
    WriteFloat(bytes.data() + kTargetAt + 4, message.target.y);
    WriteFloat(bytes.data() + kTargetAt + 8, message.target.z);
    WriteField(bytes, kCommandTextFieldAt, kCommandTextFieldBytes, message.text);
    return bytes;
}

std::optional<CommandTextMessage> DecodeCommandText(std::span<const std::uint8_t> bytes)
{
    if (!HeaderFits(bytes, kCommandTextBytes, kCommandTextType) || !KnownCommandTextKind(bytes[kKindAt]))
        return std::nullopt;
    CommandTextMessage message;
    message.kind = static_cast<CommandTextKind>(bytes[kKindAt]);
    message.senderSlot = bytes[kSlotAt];
    message.flag = bytes[kFlagAt];
    message.target = {ReadFloat(bytes.data() + kTargetAt), ReadFloat(bytes.data() + kTargetAt + 4),
                      ReadFloat(bytes.data() + kTargetAt + 8)};
    message.text = ReadField(bytes, kCommandTextFieldAt, kCommandTextFieldBytes);
    return message;
}

std::array<std::uint8_t, kChatRecordBytes> EncodeChatRecord(const ChatRecord& record)
{
    std::array<std::uint8_t, kChatRecordBytes> bytes{};
    WriteHeader(bytes, kChatRecordType, record.kind, record.senderSlot);
    WriteField(bytes, kChatNameAt, kChatNameFieldBytes, record.name);
    WriteField(bytes, kChatTextAt, kChatTextFieldBytes, record.text);
    return bytes;
}

std::optional<ChatRecord> DecodeChatRecord(std::span<const std::uint8_t> bytes)
{
    if (!HeaderFits(bytes, kChatRecordBytes, kChatRecordType))
        return std::nullopt;
    ChatRecord record;
    // Taken as it came, unlike a command text's kind: AddChatLine shows any kind but 1 as a line.
    record.kind = bytes[kKindAt];
    record.senderSlot = bytes[kSlotAt];
    record.name = ReadField(bytes, kChatNameAt, kChatNameFieldBytes);
    record.text = ReadField(bytes, kChatTextAt, kChatTextFieldBytes);
    return record;
}
