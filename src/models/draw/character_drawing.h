// The player characters of a frame: posed once, drawn in the main pass with their gear,
// held items and pets, and drawn again from the stored poses in the shadow pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/vector_math.h"
#include "models/draw/character_pose_inputs.h"
#include "models/draw/character_state.h"
#include "models/draw/gear_appearance.h"

struct ModelAssets;
struct World;
class IRenderDevice;
namespace game {
struct ItemRegistry;
}  // namespace game

// The local player's state this frame. Its pose inputs are the caller's for the ground,
// flight, facing, look, held item, attack and charge; DrawCharacter sets those of the gear
// (wings, off hand, glider, stall, still legs) and of the emote itself.
struct LocalCharacterFrame : CharacterPoseInputs {
    std::int32_t race = 0;
    Vector3 position;  // feet
    float dt = 0.0f;
    bool bodyVisible = true;  // the camera is more than 1.2 from the head
    std::int32_t fallbackModelSet = 0;
    GearAppearance gear;      // from BuildGearAppearance, with its per-frame fields
};

void DrawCharacter(ModelAssets& assets, IRenderDevice* device, const game::ItemRegistry& items,
                   const LocalCharacterFrame& frame);
// The network slots, 32 at most; the world is needed for their light and ground tests.
void DrawCharacters(ModelAssets& assets, IRenderDevice* device, std::span<const RemotePlayerState> players,
                    World* world, const game::ItemRegistry& items, float dt);
// The poses stored this frame, inside the shadow pass.
void DrawCharacterShadows(const ModelAssets& assets, IRenderDevice* device);

// The four 4-bit event counters of a player state: hit, swing, strike, use.
std::array<std::uint8_t, 4> EventCounters(const RemotePlayerState& player);
