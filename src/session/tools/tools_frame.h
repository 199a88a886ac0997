#pragma once

struct GameSession;

// The gameplay section's uses before the weapons: rail levers, the bucket, the pet whistle
// and the rod. True when a rod in the hand takes the attack key this frame.
bool RunToolsAndFishing(GameSession& session);

class UiBatch;

// The fishing gauges and hint line, drawn after the crosshair while the inventory is closed.
void DrawToolHints(GameSession& session, UiBatch& batch, float screenWidth, float screenHeight);

// The pet's keys in the frame's before section: release, mount, in this order.
void RunPetKeys(GameSession& session);
