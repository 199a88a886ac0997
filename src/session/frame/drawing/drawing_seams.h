#pragma once

#include "core/vector_math.h"

struct Camera;
struct DaylightState;
struct GameSession;
struct SceneLighting;

// The drawing's calls into rooms that are not built yet, in the order the frame makes them.
// Each does nothing here (or answers "none"); when its room is built, the body moves there.

// The camera.
void HandPlayersToWorldAndCreatures(GameSession& session);  // remote players for pushing, loading, creatures

// The sky and the scene's light.
float CosmicStormSkyStrength(const GameSession& session);  // 0 without a storm
// Tints the sky and light by the weather once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
void ApplyWeatherToScene(GameSession& session, DaylightState& daylight, SceneLighting& lighting);

// Structures around the camera.
// The structure questions answer "outside" until «Colossal structures II and their stages in play» lands.
float StructureInteriorFactorAt(const GameSession& session, const Vector3& point);  // 0 outside
bool IsUnderStructureRoof(const GameSession& session, const Vector3& point);
bool IsInFloodedStructure(const GameSession& session, const Vector3& point);
// Stirs the cave dust once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
void EmitCaveDust(GameSession& session, int motes, const Vector3& boxCorner, const Vector3& boxSize);

// Passes and models around the world's drawing.
void DrawFishingLine(GameSession& session);
void CollectFishAndCritters(GameSession& session);
void DrawPlayersAndCreatures(GameSession& session);  // the local player with its cape, remote players, creatures
void DrawPetsVehiclesAndDungeonModels(GameSession& session);
// Draws the ambient and storm effects once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
void DrawAmbientAndStormEffects(GameSession& session);  // the ambient effects and the Cosmic Storm's
// Draws the companion and its aura once «Villages and town life» lands.
void DrawCompanionAndAura(GameSession& session);  // model-instance lists, companion, aura sparks
void DrawParticlesAndTrails(GameSession& session);  // particles, horde units, glide trail, liquid effects
// Draws the menhirs' effects once «Getting around: vehicles, carts, balloon, carriage and travel menhirs» lands, and the rain with «The living world: weather, sound, hordes, incursions, uniques and meteors».
void DrawMenhirsAndPrecipitation(GameSession& session);  // menhir effects and crystals, held glow, rain
void DrawHeldModel(GameSession& session);  // first person only
void CollectSceneLights(GameSession& session);  // creature, horde and spell lights for the foreground
