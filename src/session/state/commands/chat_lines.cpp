/*
 * Shows chat lines and stickers on this instance and sends the player's own to the others.
 * SendChatLine cleans the text, shows it through AddChatLine and, in a network game, sends it as a
 * record. AddChatLine drops blocked senders, then updates the sticker or the speech bubble of the
 * sender's slot. The Age functions advance the times, and those for bubbles and stickers also
 * remove what has run out.
 */
#include "session/state/commands/chat_lines.h"

#include <algorithm>
#include <array>

#include "core/hash.h"
#include "core/log.h"
#include "session/state/commands/command_words.h"

namespace {

constexpr std::array<std::uint32_t, 8> kNameColours{0xFFFFC878u, 0xFF8CE68Cu, 0xFF6EBEFFu, 0xFFE696E6u,
                                                    0xFF78E6FFu, 0xFFDCE682u, 0xFF9696FFu, 0xFFFFAABEu};

// Removes the entries that `gone` picks, moving the last one into each place; the moved
// entry is looked at in the same pass.
template <typename Entry, typename Gone>
void SwapRemove(std::vector<Entry>& entries, Gone gone)
{
    for (std::size_t i = 0; i < entries.size();) {
        if (!gone(entries[i])) {
            ++i;
            continue;
        }
        // Skipped for the last entry, which would otherwise be moved onto itself.
        if (i + 1 < entries.size())
            entries[i] = std::move(entries.back());
        entries.pop_back();
    }
}

void ShowSticker(ChatLineContext& context, std::int32_t slot, std::string_view name, std::string_view id)
{
    const std::int32_t sticker = screens::FindSticker(context.stickers, id);
    // An unknown id shows no sticker and prints nothing on the console, but it is still logged
    // below.
    if (sticker >= 0) {
        std::vector<StickerShown>& stickers = context.shown.stickers;
        const auto entry = std::find_if(stickers.begin(), stickers.end(),
                                        [slot](const StickerShown& shown) { return shown.slot == slot; });
        // Each slot has at most one sticker; a new one replaces it and starts again at age 0.
        if (entry != stickers.end())
            *entry = {slot, sticker, 0.0f};
        else
            stickers.push_back({slot, sticker, 0.0f});
    }
    const std::string who(name);
    const std::string what(id);
    LogPrintf("Chat: sticker %s de %s", what.c_str(), who.c_str());
    if (sticker >= 0 && context.dedicatedServer && context.output.consoleWrite)
        context.output.consoleWrite("[sticker] " + who + ": " + what + "\n");
}

void ShowText(ChatLineContext& context, std::int32_t slot, std::string_view name, std::string_view text)
{
    if (context.output.addChatLogLine)
        context.output.addChatLogLine(name, text, ChatNameColour(name));
    std::vector<SpeechBubble>& bubbles = context.shown.bubbles;
    const auto bubble = std::find_if(bubbles.begin(), bubbles.end(),
                                     [slot](const SpeechBubble& shown) { return shown.slot == slot; });
    // A new line from the same slot takes over its bubble with the full time, so bubbles of one
    // player never pile up.
    if (bubble != bubbles.end())
        *bubble = {slot, std::string(text), kSpeechBubbleSeconds, kSpeechBubbleSeconds};
    else
        bubbles.push_back({slot, std::string(text), kSpeechBubbleSeconds, kSpeechBubbleSeconds});
    const std::string who(name);
    const std::string what(text);
    if (context.dedicatedServer && context.output.consoleWrite)
        context.output.consoleWrite("<" + who + "> " + what + "\n");
    LogPrintf("Chat: <%s> %s", who.c_str(), what.c_str());
}

}  // namespace

std::uint32_t ChatNameColour(std::string_view name)
{
    // The mask keeps the low three bits, an index from 0 to 7, so the table must hold eight
    // colours. A name gets the same colour each time because the hash depends on its bytes alone.
    return kNameColours[Fnv1a32(name.data(), name.size()) & 7u];
}

void AppendChatLogLine(std::vector<ChatLogLine>& log, std::string_view name, std::string_view text,
                       std::uint32_t colour)
{
    log.push_back({std::string(name), std::string(text), colour});
    // Drops the oldest lines from the front, just as many as exceed the limit.
    if (log.size() > kChatLogMaxLines)
        log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(log.size() - kChatLogMaxLines));
}

void AgeChatLines(std::vector<ChatLogLine>& log, float seconds)
{
    for (ChatLogLine& line : log)
        line.age += seconds;
}

void AgeSpeechBubbles(std::vector<SpeechBubble>& bubbles, float seconds)
{
    SwapRemove(bubbles, [seconds](SpeechBubble& bubble) {
        // Bubbles count down to 0, whereas stickers count their age up to a limit.
        bubble.seconds -= seconds;
        return bubble.seconds <= 0.0f;
    });
}

void AgeStickerShows(std::vector<StickerShown>& stickers, float seconds)
{
    SwapRemove(stickers, [seconds](StickerShown& shown) {
        shown.age += seconds;
        return shown.age >= kStickerShowSeconds;
    });
}

void AddChatLine(ChatLineContext& context, std::uint8_t kind, std::int32_t senderSlot, std::string_view senderName,
                 std::string_view text)
{
    // A blocked player's lines leave no trace at all.
    if (NameListContains(context.blocked, senderName))
        return;
    if (kind == kChatKindSticker)
        ShowSticker(context, senderSlot, senderName, text);
    else
        ShowText(context, senderSlot, senderName, text);
}

void SendChatLine(ChatLineContext& context, const CommandNetwork& network, std::uint8_t kind,
                  std::string_view rawText, std::string_view ownName)
{
    // Cleaned before both uses, so the sender sees the same text that goes out; a line with
    // nothing left is dropped.
    const std::string text = CleanChatText(rawText);
    if (text.empty())
        return;
    if (network.role == LanRole::kNone) {
        // Without a network game the local player is shown under slot 0.
        AddChatLine(context, kind, 0, ownName, text);
        return;
    }
    // The sender's own line is shown here directly, without waiting for the network.
    AddChatLine(context, kind, network.ownSlot, ownName, text);
    ChatRecord record;
    record.kind = kind;
    record.senderSlot = network.ownSlot;
    record.name = std::string(ownName);
    record.text = text;
    SendChatRecord(network, record);
}
