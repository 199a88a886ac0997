// What the panel keys ask of other rooms with the whole session: the conversation, the dance,
// the codex, leaving the network game, the weather mode and the developer's hordes.
#pragma once

#include <cstdint>
#include <string>

#include "core/vector_math.h"

struct GameSession;

// True while a conversation with a villager holds the screen and the keys.
bool ConversationOpen(const GameSession& session);


// Puts the dance just started (the dance state's current one) on the local character's pose
// at once; the drawing copies the dance again every frame as its seconds grow or it stops.
void ShowDanceOnPose(GameSession& session, std::int32_t dance);
// A left click in the open codex: a tab is selected, or the title of the achievement whose
// button was hit comes back to be worn (empty for none).
std::string CodexTitleAt(GameSession& session, float mouseX, float mouseY);

// Asks before closing or leaving the network game.
void ConfirmLeaveDialog(GameSession& session);

// The session's weather turns to its next mode (the last wraps to automatic).
void NextSessionWeatherMode(GameSession& session);
// The plain hordes of the content, the clearing of every unit and the horde of a turn thrown
// ahead (sized for level 300 with Ctrl); the status line to show.
std::int32_t HordeEntryCount(const GameSession& session);
void ClearHordes(GameSession& session);
std::string SpawnHorde(GameSession& session, std::int32_t turn, bool levelThreeHundred);
