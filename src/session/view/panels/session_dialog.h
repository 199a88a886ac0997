#pragma once

#include <string>
#include <vector>

#include "render/menu_list.h"
#include "session/state/panels/session_menus.h"

// The session's two-choice dialog drawn over the game: one menu list with a title. Opening
// it and the answer Esc gives; touches only the dialog's and the chat's records.

inline constexpr float kDialogHeadroom = 40.0f;  // the title sits this far above the list

// Opens the dialog with its first entry selected; the caller resets the window input.
void OpenSessionDialog(SessionDialog& dialog, DialogPurpose purpose, std::string title,
                       std::vector<MenuEntry>&& entries);
// The chat-rules question, holding back `message`.
void OpenChatRulesDialog(SessionMenus& menus, std::string message);

// The answer Esc gives: entry 1, or entry 2 for the healer's offer of two undoings.
int EscAnswer(const SessionDialog& dialog);
