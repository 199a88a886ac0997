#pragma once

struct GameSession;
struct World;

// The local player's harm from the world step: fire touching the body every 0.5 s of
// simulation time (3 % of maximum health, at least 1, and a burn), and sand or gravel
// landing on it (3 % of maximum health per block, at least 1).
void HarmPlayerByWorld(GameSession& session, const World& world);
