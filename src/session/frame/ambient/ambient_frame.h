#pragma once

struct GameSession;

// The session's calls into its scenery life and liquid effects.

// Makes the fish, critter and mote meshes on the session's device and loads the liquid
// models once; nothing is made without a device.
void CreateAmbientResources(GameSession& session);
// Frees the device meshes (before a backend switch or the session's end); the schools and
// colonies are emptied, the particles and motes stay.
void ReleaseAmbientResources(GameSession& session);

// One fixed step: fish and critters while the critters setting is on, then the thermal
// motes and the liquid effects.
void StepAmbientLife(GameSession& session);
// Per frame: the critter density and far-life setting, then the instanced fish and critters.
void DrawFishAndCritters(GameSession& session);
// Per frame: the thermal motes, then the liquid particles and rings.
void DrawThermalAndLiquidEffects(GameSession& session);

// The entry points for bodies meeting water or lava: a splash ring with droplets, and a drop.
bool SpawnSessionLiquidSplash(GameSession& session, float x, float y, float z, bool lava, float strength,
                              float scale, float light, bool quiet);
void SpawnSessionLiquidDrop(GameSession& session, float x, float y, float z, float floorY, bool lava, float light);
