#pragma once

struct GameSession;

// The gameplay section's hand uses before the weapons, from the frame's hand input: the
// eating animation, a use press (levers, buckets, whistle, food), then the fishing line.
// True when a rod in the hand takes the attack key this frame.
bool RunToolsAndFishing(GameSession& session);
