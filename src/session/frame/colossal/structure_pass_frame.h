// The structures' half of the frame's structure section: the two-second pass round the local
// player, then the rewriter of the colossal stages, three sections a frame.
#pragma once

struct GameSession;

void RunSessionStructurePass(GameSession& session);
