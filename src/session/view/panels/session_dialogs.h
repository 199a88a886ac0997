// The open dialog's answers: each purpose's effect reaches into its room (the character,
// the town's guards, the healer's undoing, the chat, the network), handed in by the frame.
#pragma once

#include "session/play/commands/session_commands.h"
#include "session/play/progression/progression_world.h"
#include "session/view/panels/session_dialog.h"

class LanSession;
struct HudMessageList;
struct SessionCharacter;
struct SessionFlow;
struct SessionMenus;
struct SessionRuleState;
struct SessionWorld;
namespace game {
struct ItemRegistry;
}  // namespace game
namespace platform {
struct AppWindow;
}  // namespace platform

// What the answers read and change.
struct DialogWorld {
    SessionMenus& menus;          // the dialog and the chat line's waiting text
    SessionCharacter& character;  // the purse, the ranking's Dark Velk link, saving at exit
    SessionFlow& flow;            // leaving the session
    SessionWorld& world;          // the wanted towns and their guards
    const SessionRuleState& rules;  // the coin prices
    const game::ItemRegistry* items = nullptr;  // none: no coins are spent
    HudMessageList& messages;
    LanSession& lan;
    ProgressionWorld progression;  // the healer's undoing
    CommandWorld commands;         // the chat line sent once the rules are accepted
    platform::AppWindow* window = nullptr;  // none: the dialog takes no input
};

// While the dialog is open: at most one answer per frame; the dialog then closes, the
// window input is reset and the answer acts.
void RunSessionDialog(const DialogWorld& world);
// One answer's effect, for the dialog's purpose.
void AnswerSessionDialog(const DialogWorld& world, DialogPurpose purpose, int answer);
