// The drawing's calls into the rooms, in the order the frame makes them: the glue that hands
// each room its records from the whole session.
#pragma once

#include "core/vector_math.h"

struct Camera;
struct DrawingRunState;
struct GameSession;

// The camera: at the eye, then the forge's view, the shake and the walls, then the players
// handed to the world and the creatures.
void PlaceSessionCamera(GameSession& session);
void HandPlayersToWorldAndCreatures(GameSession& session);  // remote players for pushing, loading, creatures

// The frame's daylight and scene light, with the dust motes of the darkening.
void LightSessionScene(GameSession& session, DrawingRunState& run);
// Everything that casts a sun shadow, drawn into the device's shadow map.
void DrawSunShadowPass(GameSession& session);

// Passes and models around the world's drawing.
void DrawFishingLine(GameSession& session);
void CollectFishAndCritters(GameSession& session);
void DrawPlayersAndCreatures(GameSession& session);  // the local player with its cape, remote players, creatures
void DrawSessionCharacters(GameSession& session);     // the local and the remote players
void DrawPetsVehiclesAndDungeonModels(GameSession& session);
// The ambient dust (the Cosmic Storm's, round the camera), the falling blocks, the fire, the
// falling stalactites and the meteors, then the sculpt view.
void DrawWorldEffects(GameSession& session);
// The companion, posed and drawn while it is awake.
void DrawSessionCompanion(GameSession& session);
void DrawParticlesAndTrails(GameSession& session);  // particles, horde units, glide trail, liquid effects
void DrawMenhirsAndPrecipitation(GameSession& session);  // menhir travel sparkles, rain
void DrawHeldModel(GameSession& session);  // first person only
void CollectSceneLights(GameSession& session);  // creature, horde and spell lights for the foreground
