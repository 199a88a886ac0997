#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/vector_math.h"
#include "net/lan_session.h"
#include "net/messages/message_types.h"

// The two gameplay messages of commands and chat, byte for byte. Every value a peer sends
// is checked before use: the sender slot, the kind, and fixed-width texts read only up to
// their field's end.

// Command texts (type 68, 169 bytes).
inline constexpr std::uint8_t kCommandTextType = lan_message::kCommandText;
inline constexpr std::size_t kCommandTextBytes = 169;
inline constexpr std::size_t kCommandTextFieldAt = 45;
inline constexpr std::size_t kCommandTextFieldBytes = 124;  // 123 bytes and the terminating zero

enum class CommandTextKind : std::uint8_t {
    kCommandLine = 0,  // a command line a client forwards to the host
    kReply = 1,        // a reply text for the client
    kTeleport = 2,     // the client moves to the three numbers
    kOperatorStatus = 5,  // the flag byte: 1 operator, 0 not
};

struct CommandTextMessage {
    CommandTextKind kind = CommandTextKind::kReply;
    std::uint8_t senderSlot = 0;
    std::uint8_t flag = 0;
    Vector3 target;  // kind 2 only
    std::string text;
};

// The text is cut to 123 bytes without splitting a character.
// A command line, reply, teleport or operator flag as it travels between host and guest.
std::array<std::uint8_t, kCommandTextBytes> EncodeCommandText(const CommandTextMessage& message);
// None for a message too short, of another type, from slot 32 or more, or of a kind
// other than 0, 1, 2 and 5. The text is read to its first zero or its field's end.
std::optional<CommandTextMessage> DecodeCommandText(std::span<const std::uint8_t> bytes);

// Chat records (type 66, 157 bytes).
inline constexpr std::uint8_t kChatRecordType = lan_message::kChat;
inline constexpr std::size_t kChatRecordBytes = 157;
inline constexpr std::size_t kChatNameAt = 9;
inline constexpr std::size_t kChatNameFieldBytes = 24;  // 23 bytes and the terminating zero
inline constexpr std::size_t kChatTextAt = 33;
inline constexpr std::size_t kChatTextFieldBytes = 124;
inline constexpr std::uint8_t kChatKindText = 0;
inline constexpr std::uint8_t kChatKindSticker = 1;

struct ChatRecord {
    std::uint8_t kind = kChatKindText;
    std::uint8_t senderSlot = 0;
    std::string name;
    std::string text;  // or the sticker's id
};

// The name is cut to 23 bytes and the text to 123, neither splitting a character.
// A chat line as it travels between players.
std::array<std::uint8_t, kChatRecordBytes> EncodeChatRecord(const ChatRecord& record);
// None for a record too short, of another type or from slot 32 or more.
std::optional<ChatRecord> DecodeChatRecord(std::span<const std::uint8_t> bytes);
