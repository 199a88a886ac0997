/*
 * Reads a stack's bound flag from its item definition, and sends local replies through the same
 * context the chat commands use.
 */
#include "session/play/inventory/progression_seams.h"

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "session/play/commands/chat_dispatch.h"
#include "session/play/commands/session_commands.h"

bool IsBranchWeapon(const game::ItemRegistry* items, const game::ItemStack& stack)
{
    if (stack.IsEmpty() || items == nullptr) return false;
    const game::ItemDefinition* definition = items->Get(stack.item);
    // An item the registry does not know counts as not bound.
    return definition != nullptr && definition->bound;
}

void SendLocalReply(const CommandWorld& world, const std::string& text)
{
    ChatCommandContext context = SessionCommandContext(world);
    ReplyToCommand(context, text);
}
