#pragma once

#include "session/view/panels/session_dialog.h"

struct GameSession;

// The open dialog's answers: each purpose's effect reaches into its room (the character,
// the town's guards, the healer's undoing, the chat, the network), so it is the frame's.

// While the dialog is open: at most one answer per frame; the dialog then closes, the
// window input is reset and the answer acts.
void RunSessionDialog(GameSession& session);
// One answer's effect, for the dialog's purpose.
void AnswerSessionDialog(GameSession& session, DialogPurpose purpose, int answer);
