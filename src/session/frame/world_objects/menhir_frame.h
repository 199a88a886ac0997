// The travel menhirs in the frame: the records they work on, and their step of each frame
// (the host's answers, the sweep, a guest's mirror, others' travels, the menu, the charge
// and the arrival, the sparkles).
#pragma once

#include "session/play/world_objects/menhir_travel.h"

struct GameSession;
struct UiBatch;

MenhirWorld MenhirWorldOf(GameSession& session);
Traveller TravellerOf(GameSession& session);

void RunSessionMenhirs(GameSession& session);
// Esc closes the travel menu; false when it was not open.
bool CloseTravelMenu(TravelMenu& menu);
// The open travel menu over the HUD, in UI units.
void DrawSessionTravelMenu(GameSession& session, UiBatch& batch, float width, float height);
