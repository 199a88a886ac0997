#include "session/view/panels/chat_line.h"

#include <string>

#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "net/lan_session.h"
#include "session/state/panels/session_menus.h"
#include "session/view/panels/session_dialog.h"
#include "session/view/panels/text_entry.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

void CloseChat(ChatLine& chat)
{
    chat.text.clear();
    chat.open = false;
}

}  // namespace

bool IsSlashCommand(std::string_view text, std::string_view& command)
{
    std::size_t at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    if (at >= text.size() || text[at] != '/')
        return false;
    command = text.substr(at);
    return true;
}

void SubmitChatLine(const ChatLineWorld& world)
{
    SessionMenus& menus = world.menus;
    ChatLine& chat = menus.chat;
    std::string_view command;
    const bool blank = chat.text.find_first_not_of(" \t") == std::string::npos;
    if (IsSlashCommand(chat.text, command)) {
        RunLocalChatCommand(world.commands, command);
    } else if (!blank && !chat.rulesAccepted && world.commands.lan.Role() != LanRole::kNone && !menus.dialog.open) {
        OpenChatRulesDialog(menus, chat.text);
        if (world.window != nullptr)
            world.window->ResetInput();
    } else if (!blank) {
        SendLocalChatLine(world.commands, kChatKindText, chat.text);
    }
    CloseChat(chat);
}

void RunChatLine(const ChatLineWorld& world)
{
    ChatLine& chat = world.menus.chat;
    if (!chat.open || world.window == nullptr)
        return;
    platform::AppWindow& window = *world.window;
    if (window.TakeCopyRequest())
        platform::CopyTextToClipboard(chat.text);
    // The Enter comes among the typed letters, so a line typed and sent within one frame
    // keeps them all; the press itself is taken as well. The presses of the letters were
    // the typing's: once the chat closes they are dropped, so none acts in the world.
    const TypedKey typed = EditTypedText(chat.text, window.TakeTypedText(), kChatTextMaxBytes, true);
    const bool pressedEnter = window.TakeTextEntryKeyPress(platform::kVkEnter);
    if (typed == TypedKey::kEnter || pressedEnter) {
        SubmitChatLine(world);
        window.ResetInput();
    } else if (window.TakeTextEntryKeyPress(platform::kVkEscape)) {
        CloseChat(chat);
        window.ResetInput();
    }
}
