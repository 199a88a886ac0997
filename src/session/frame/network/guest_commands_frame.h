// The frame's share of a networked game: guest commands frame.
#pragma once

struct GameSession;

// The traffic line: right after the test bot's step, before the dialogs, so it reads the
// bot's state of this frame.
void RunNetworkLogFrame(GameSession& session);
// The commands typed here and the guests' command lines, the operators'
// flags and the chat's ageing.
void RunGuestCommandsFrame(GameSession& session);
// The play record and its milestones, the host's loss and the Dark Velk link check.
void RunPlayRecordAndHostLossFrame(GameSession& session);
