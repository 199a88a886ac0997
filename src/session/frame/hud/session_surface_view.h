// The session's records as the surface panels read them: the chat, the bubbles and the
// stickers over the players.
#pragma once

#include "session/view/hud/hud_seams.h"

struct GameSession;

SurfacePanelSources SurfacePanelSourcesOf(const GameSession& session, float uiWidth, float uiHeight);
