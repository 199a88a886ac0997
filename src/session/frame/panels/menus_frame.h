// The menus' and the screens' places in the frame: the glue that hands each panel the
// records of the session it reads and changes.
#pragma once

#include "session/view/panels/chat_line.h"
#include "session/view/panels/session_dialogs.h"
#include "session/view/panels/end_of_frame_screens.h"

struct GameSession;
struct UiBatch;

// The records the dialog's answers and the chat line read and change.
DialogWorld DialogWorldOf(GameSession& session);
ChatLineWorld ChatLineWorldOf(GameSession& session);

// Early in the frame: the open dialog's answer, else the pause menu's actions.
void RunDialogsAndPause(GameSession& session);
// In the before section: the chat line, the naming, the Esc chain and the system keys.
void RunTypingAndEscChain(GameSession& session);

// The end-of-frame screens' view of the session, drawing into `batch`.
EndOfFrameScene EndOfFrameSceneOf(GameSession& session, UiBatch& batch);
// The screens over the game at the end of the drawing; nothing without a batch or a window.
void DrawSessionEndOfFrameScreens(GameSession& session);
