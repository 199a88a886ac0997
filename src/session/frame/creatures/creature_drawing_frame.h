#pragma once

class IRenderDevice;
struct GameSession;
struct Matrix4;

// The creatures in one render pass: the shadow pass poses copies and never advances them;
// the main pass advances the poses by the simulation's frame time.
void DrawSessionCreatures(GameSession& session, IRenderDevice& device, const Matrix4& viewProjection,
                          bool shadowPass);

// The frame light list, emptied and filled with the lights of creatures, spells and rare gear,
// drawn over the world as soft glows in the interface batch.
void DrawCreatureGlows(GameSession& session);
