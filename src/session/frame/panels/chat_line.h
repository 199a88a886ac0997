#pragma once

#include <string_view>

struct GameSession;

// The chat line while it is open: copy, typing (at most 120 bytes), Enter to run a slash
// command or send the message, Esc to drop it. The first message of a game with a network
// role waits for the chat rules to be accepted.

// True when the first non-blank character is "/"; `command` is the text from there.
bool IsSlashCommand(std::string_view text, std::string_view& command);

void RunChatLine(GameSession& session);
// What Enter does with the typed text; the chat then closes with its text cleared.
void SubmitChatLine(GameSession& session);
