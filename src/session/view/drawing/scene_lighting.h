// The colour rules of the scene's light: the daylight of the hour with the sky's tints, the
// fog of the view distance, the water or magma around the camera, the darkening inside
// structures, the shelter of a roof and the light the player carries. Writes the view's
// daylight and light and the run's darkening; reads the rest.
#pragma once

#include "render/daylight.h"
#include "render/render_device.h"
#include "world/block_ids.h"

struct DrawingRunState;
struct ParticleSystem;
struct SessionPlayer;
struct SessionView;
struct SessionWorld;
struct Settings;
namespace game {
struct EquipmentTotals;
struct FurniturePiece;
struct ItemDefinition;
}  // namespace game

inline constexpr float kFogStartShare = 0.45f;     // of the fog end
inline constexpr float kCaveDarkeningRate = 1.6f;  // per second of simulation

// The Cosmic Storm's sky at strength s (0 none).
void ApplyStormSkyTint(DaylightState& daylight, float stormStrength);
// The Crimson Moon at strength 0..1, less where the sky event already darkens the sky.
void ApplyCrimsonMoonTint(DaylightState& daylight, float strength, float skyDarkening);

// The scene's light from the daylight, its fog reaching the view distance plus the horizon's km.
SceneLighting LightingFromDaylight(const DaylightState& daylight, float viewDistance, float horizonKm);

// Water, kelp, sea grass and magma put the camera under their surface.
bool IsSubmergingBlock(BlockId id);
// The fog inside water (closing at the underwater sight) or magma.
void ApplySubmergedFog(SceneLighting& lighting, const DaylightState& daylight, BlockId cameraBlock,
                       float underwaterSight);

// The darkening after `simSeconds` towards the structure's interior factor `target` (0..1).
float StepCaveFactor(float caveFactor, float target, float simSeconds);
// The darkening f (0..1) closes the fog and greys the sky towards the cave colour.
void ApplyCaveDarkness(float f, float viewDistance, DaylightState& daylight, SceneLighting& lighting);
// A structure's flooded interior: a dark, short fog.
void ApplyDarkWater(SceneLighting& lighting);
// Under a structure's roof: a grey sky, a nearer fog and a dimmer light.
void ApplyShelter(DaylightState& daylight, SceneLighting& lighting, bool submerged);

// The carried light's radius: the equipment's, raised by a held block's light or a held lamp.
float CarriedLightRadius(float equipmentLight, std::int32_t heldBlockLight, bool heldFurnitureLight);

// What the scene's light reads of the session, gathered by the frame.
struct SceneLightSources {
    const SessionPlayer& player;   // the camera, the feet and the underwater sight
    const SessionWorld& world;     // open: its blocks, sky events and clock
    const game::EquipmentTotals& equipment;  // the last recompute's: light and water vision
    const Settings* settings = nullptr;
    const game::ItemDefinition* heldItem = nullptr;
    const game::FurniturePiece* heldFurniture = nullptr;  // the hand's, looked up before the drawing
    float stormStrength = 0.0f;  // the Cosmic Storm's, 0 none
    bool crimsonMoon = false;
    double simSeconds = 0.0;     // the frame's simulation time
    bool dedicatedServer = false;
    ParticleSystem* particles = nullptr;  // where the darkening's dust motes go
};

// The frame's daylight and scene light, with the dust motes of the darkening.
void LightScene(const SceneLightSources& sources, SessionView& view, DrawingRunState& run);
