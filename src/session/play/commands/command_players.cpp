/*
 * Translates between player slots, names and typed words for the commands. Without a network
 * session the local player counts as slot 0 and goes by the context's own name, so no slot is
 * looked up.
 */
#include "session/play/commands/command_players.h"

#include "session/play/commands/chat_dispatch.h"
#include "session/state/commands/command_words.h"

std::int32_t OwnSlot(const ChatCommandContext& context)
{
    return context.network.role != LanRole::kNone ? context.network.ownSlot : 0;
}

std::string SenderName(const ChatCommandContext& context)
{
    return context.senderSlot != 0 ? PlayerNameOf(context, context.senderSlot) : RemoveControlBytes(context.ownName);
}

std::string MatchedPlayerName(const ChatCommandContext& context, std::int32_t slot)
{
    return context.network.role != LanRole::kNone ? PlayerNameOf(context, slot) : RemoveControlBytes(context.ownName);
}

std::optional<std::int32_t> PlayerNamedBy(const ChatCommandContext& context, const std::vector<std::string>& words,
                                          std::size_t from, std::size_t to)
{
    std::int32_t slot = -1;
    // A partial match is refused: if only "ana" of "ana hola" names a player, one word matched out
    // of two and the result is none.
    if (to <= from || MatchPlayerName(context, words, from, to, slot) != to - from || slot < 0)
        return std::nullopt;
    return slot;
}
