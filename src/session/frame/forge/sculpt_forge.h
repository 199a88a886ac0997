// The sculpting forge's places in the frame: the place press at an anvil with the held weapon,
// the frame's controls read from the window, and the closing, each handing the forge its
// records and doing what it leaves to the session (the refund, the equipment's recompute).
#pragma once

#include "session/play/forge/forge_sculpting.h"

struct GameSession;

// The forge's records in the session.
ForgeWorld ForgeWorldOf(GameSession& session);
// At an anvil with a weapon in hand the place press opens the forge; true when the press
// was taken (opened, or refused with a message).
bool TryOpenSculptForge(GameSession& session);
// Once a frame before the hand and the view keys, while the forge is open.
void RunSculptForge(GameSession& session);
void RunSculptForgeWithInput(GameSession& session, const ForgeFrameInput& input);
// Writes the result into the weapon, restores the camera and recomputes the equipment;
// false when the forge was not open.
bool CloseSculptForge(GameSession& session);
