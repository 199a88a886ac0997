// The tools room's glue in the frame: the hand's uses of the gameplay section, and the
// crosshair hints' view of the session for the HUD.
#pragma once

#include "session/view/tools/crosshair_hints.h"

struct GameSession;

// The gameplay section's hand uses before the weapons, from the frame's hand input: the
// eating animation, a use press (levers, buckets, whistle, food), then the fishing line.
// True when a rod in the hand takes the attack key this frame.
bool RunToolsAndFishing(GameSession& session);

// What the crosshair's hints read of this session; block names show while the settings ask
// for them and no codex, skill tree, map, forge or pause menu is open.
ToolHintsView ToolHintsViewOf(GameSession& session);
