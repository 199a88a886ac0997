#pragma once

#include <cstdint>
#include <string>

#include "session/view/hud/hud_status.h"

struct GameSession;
struct UiBatch;

// What the HUD reads of rooms that are not built yet, each in its empty form.

// The other players' toasts, the sticker bubbles, the chat, the sticker picker and the
// companion's overlay, drawn over the HUD and under the level banner.
void DrawSessionSurfacePanels(GameSession& session);
// The dungeon or colossal room the player stands in, as its status text; empty outside.
std::string StructureStatusText(const GameSession& session);
// The first steps still to do.
GuidePanelView GuideGoals(const GameSession& session);
// Weather effects on the column: cold and the sandstorm.
bool PlayerIsCold(const GameSession& session);
bool InSandstorm(const GameSession& session);
