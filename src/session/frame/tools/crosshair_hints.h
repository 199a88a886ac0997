#pragma once

class UiBatch;
struct GameSession;

// What is drawn about the crosshair after it while the inventory is closed: the aimed
// block's name, the fishing gauges or the situation's hint line, and the dodge flash.
void DrawToolHints(GameSession& session, UiBatch& batch, float screenWidth, float screenHeight);
