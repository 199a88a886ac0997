// The chat line while it is open: copy, typing (at most 120 bytes), Enter to run a slash
// command or send the message, Esc to drop it. The first message of a game with a network
// role waits for the chat rules to be accepted. It touches the menus' chat line and dialog,
// the commands' records and the window's input.
#pragma once

#include <string_view>

#include "session/play/commands/session_commands.h"

struct SessionMenus;
namespace platform {
struct AppWindow;
}  // namespace platform

// What the chat line reads and changes.
struct ChatLineWorld {
    SessionMenus& menus;
    CommandWorld commands;  // where the line's command or message goes
    platform::AppWindow* window = nullptr;  // none: the chat line takes no input
};

// True when the first non-blank character is "/"; `command` is the text from there.
bool IsSlashCommand(std::string_view text, std::string_view& command);

void RunChatLine(const ChatLineWorld& world);
// What Enter does with the typed text; the chat then closes with its text cleared.
void SubmitChatLine(const ChatLineWorld& world);
