#pragma once

#include <cstdint>
#include <string>

#include "session/hud/hud_status.h"

struct GameSession;
struct UiBatch;

// What the HUD reads of rooms that are not built yet, each in its empty form.

// The minimap's tiles, markers and the player's arrow inside its frame (the map overlay's).
void DrawMinimapContents(const GameSession& session, UiBatch& batch, float x, float y, float size);
// The debug overlay's bottom when it shows (the info panel goes below it); negative when hidden.
float DebugOverlayBottom(const GameSession& session);
// The world map, the codex, the skill tree or the forge covers the HUD.
bool FullScreenPanelOpen(const GameSession& session);
// Metres walked: the pending ones and the goal counter.
float WalkedMetres(const GameSession& session);
// The dungeon or colossal room the player stands in, as its status text; empty outside.
std::string StructureStatusText(const GameSession& session);
// The first steps still to do.
GuidePanelView GuideGoals(const GameSession& session);
// Weather effects on the column: cold and the sandstorm.
bool PlayerIsCold(const GameSession& session);
bool InSandstorm(const GameSession& session);
