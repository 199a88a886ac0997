// The creatures drawn in the session's render passes and their glows over the world. It
// touches the creature world's poses and the session's frame light list, nothing else.
#pragma once

#include <vector>

class IRenderDevice;
struct EvolutionBurstView;
struct GearGlintView;
struct UiBatch;
struct Camera;
struct FrameTiming;
struct Matrix4;
struct ModelAssets;
struct SessionCharacterFx;
struct SessionCreatures;
struct SessionSpells;
struct SessionWorld;
struct SessionLightInputs;
struct CreatureSphere;

namespace creatures {
class CreatureWorld;
}  // namespace creatures
namespace platform {
struct AppWindow;
}  // namespace platform

// What the creatures' passes read of the session.
struct CreatureDrawingRecords {
    creatures::CreatureWorld* creatureWorld = nullptr;  // none: nothing is drawn
    const ModelAssets* models = nullptr;                // none: nothing is drawn
    const FrameTiming& timing;
    const Camera& camera;
};

// The creatures in one render pass: the shadow pass poses copies and never advances them;
// the main pass advances the poses by the simulation's frame time.
void DrawSessionCreatures(const CreatureDrawingRecords& records, IRenderDevice& device, const Matrix4& viewProjection,
                          bool shadowPass);

// The horde units in one render pass: the main pass poses them by the simulation's frame
// time; the shadow pass draws the units already posed.
void DrawSessionHordeUnits(const CreatureDrawingRecords& records, IRenderDevice& device, const Matrix4& viewProjection,
                           bool shadowPass);

// The effects' creature spheres, emptied and refilled round the creatures near the camera.
void RefillCreatureSpheres(const CreatureDrawingRecords& records, std::vector<CreatureSphere>& spheres);

// What the glows read and write: the frame light list and its sprites are the creature
// room's; every other record is read.
struct CreatureGlowRecords {
    SessionCreatures& creatures;
    const SessionWorld& world;
    const ModelAssets* models = nullptr;        // none: no glow
    UiBatch* batch = nullptr;                   // none: no glow
    const platform::AppWindow* window = nullptr;  // none: no glow
    const Camera& camera;
    SessionSpells& spells;
    const SessionCharacterFx& characterFx;
    const Matrix4& viewProjection;
    bool crimsonMoon = false;  // the horde's eyes glow under the Crimson Moon
    const EvolutionBurstView& evolutionBurst;  // round the player
    const GearGlintView& gearGlints;          // on the player's upgraded gear
    const SessionLightInputs& own;            // the charge ring, the held item and the uniques' eyes
};

// The frame light list, emptied and filled with the lights of creatures (and of the horde under
// the Crimson Moon), the session's own (charge ring, held item, uniques' eyes), spells, rare gear,
// the evolution burst and the glints of upgraded gear,
// drawn over the world as soft glows in the interface batch.
void DrawCreatureGlows(const CreatureGlowRecords& records);
