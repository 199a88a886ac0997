// Input: a selector byte, then a type-68 command text (bit 0 clear) or a type-66 chat record
// (bit 0 set) as other players send them. A kept message comes from a slot below 32 with a
// known kind, and its texts end within their fields. Cleaned as the receiver cleans them,
// the texts hold no control byte, and a command line splits into words without any.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "session/state/commands/command_messages.h"
#include "session/state/commands/command_words.h"

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

bool HasControlByte(std::string_view text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return true;
    }
    return false;
}

void CheckCleaned(const std::string& text)
{
    const std::string cleaned = RemoveControlBytes(text);
    Check(!HasControlByte(cleaned) && cleaned.size() <= text.size());
    for (const std::string& word : SplitCommandWords(cleaned)) Check(!word.empty() && !HasControlByte(word));
    const std::string chat = CleanChatText(text);
    Check(!HasControlByte(chat) && chat.size() <= kCleanChatMaxBytes);
    Check(NormalizeName(cleaned).size() <= cleaned.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    const bool chat = (data[0] & 1u) != 0;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    if (!chat) {
        const std::optional<CommandTextMessage> message = DecodeCommandText(bytes);
        if (!message) return 0;
        const auto kind = static_cast<std::uint8_t>(message->kind);
        Check(message->senderSlot < kLanPlayerSlots && (kind <= 2 || kind == 5));
        Check(message->text.size() <= kCommandTextFieldBytes);
        CheckCleaned(message->text);
        return 0;
    }
    const std::optional<ChatRecord> record = DecodeChatRecord(bytes);
    if (!record) return 0;
    Check(record->senderSlot < kLanPlayerSlots);
    Check(record->name.size() <= kChatNameFieldBytes && record->text.size() <= kChatTextFieldBytes);
    CheckCleaned(record->name);
    CheckCleaned(record->text);
    return 0;
}
