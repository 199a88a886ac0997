// What turns a player character's raw state into pose parameters: the smoothed position of
// a character whose position arrives in steps, what it is doing, its grip, its ladder facing,
// the bucket it shows and the glow of a cast in its hands.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "models/assets/held_model.h"
#include "models/definitions/creature_species.h"
#include "models/draw/gear_appearance.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_state.h"
#include "world/block_ids.h"

struct ModelAssets;
struct World;
namespace game {
struct ItemDefinition;
struct ItemRegistry;
}  // namespace game

// A received position further than this from the drawn one is a teleport: it snaps.
inline constexpr float kSmootherSnapDistance = 8.0f;
// The rate remote players glide toward their received position.
inline constexpr float kRemotePositionRate = 15.0f;

struct MotionSmoother {
    std::uint8_t started = 0;
    Vector3 position;     // the one drawn
    Vector3 lastRaw;      // the last raw position that differed from its predecessor
    Vector3 velocity;     // smoothed
    Vector3 rawVelocity;  // between the last two different raw positions
    float sinceChange = 0.0f;

    // Takes a raw position. rate 0 or below keeps the position exact and only measures the
    // velocity. A position that is not finite is refused: the last good state stays and
    // false is returned.
    bool Update(const Vector3& raw, float dt, float rate);
};

// The clocks of a character's recent events, in seconds.
struct EventClocks {
    float hitAge = 1e9f;
    float hitFromYaw = 0.0f;
    float swingAge = 1e9f;
    float strikeAge = 1e9f;
    float useAge = 1e9f;
    float parryStagger = 0.0f;
    float telegraphLeft = -1.0f;
};

// What a character is doing this frame.
struct CharacterActions {
    std::uint8_t sprinting = 0;
    std::uint8_t sneaking = 0;
    std::uint8_t noMoveInput = 0;
    std::uint8_t inWater = 0;
    std::uint8_t climbing = 0;
    float climbYaw = 0.0f;
    std::uint8_t useActive = 0;
    float useProgress = 0.0f;
    std::uint8_t useAlt = 0;
    float swingDepth = 0.0f;
    std::uint8_t actionActive = 0;  // bucket fill or pour
    float actionProgress = 0.0f;
    std::uint8_t actionStyle = 0;   // 1 filling, 0 pouring
    std::int32_t staffLevel = 0;
    std::uint8_t spellCast = 0;
    float spellCharge = 0.0f;
    const EventClocks* eventClocks = nullptr;  // none: the clocks of events long ago
};

// The per-character inputs of PoseCharacter besides its actions.
struct CharacterPoseInputs {
    std::uint8_t onGround = 1;
    std::uint8_t flying = 0;
    float facingYaw = 0.0f;
    float lookPitch = 0.0f;
    std::uint16_t heldItem = 0xFFFF;
    std::uint8_t attacking = 0;
    std::uint8_t attackStart = 0;
    float charge = 0.0f;
    std::uint8_t wingsOut = 0;
    std::uint8_t wingsFlap = 0;
    std::uint8_t wingsRest = 0;
    std::uint8_t stillLegs = 0;
    std::uint8_t gliding = 0;
    float glidePitch = 0.0f;
    std::uint8_t seated = 0;
    float seatYaw = 0.0f;
    std::uint8_t offHand = 0;
    std::uint8_t offHandUp = 0;
    float emoteTime = -1.0f;
    std::int16_t emoteIndex = -1;
};

// The hold-pose code of an item (0 for none).
std::uint8_t HeldItemGrip(const game::ItemDefinition* item);
// The swing time an item is posed with.
float HeldItemSwingTime(const game::ItemDefinition* item);
// The spell tier a staff level picks, 1..4.
std::uint8_t StaffTier(std::int32_t staffLevel);

// Fills the pose parameters of a player character and poses it into `pose`.
void PoseCharacter(const ModelAssets& assets, const game::ItemRegistry& items, const game::CreatureSpecies& race,
                   PoseState& state, const MotionSmoother& smoother, const CharacterPoseInputs& inputs,
                   const CharacterActions& actions, float dt, ModelPose& pose);

// Whether the body at the position is on a ladder; when it is, `yaw` faces the wall behind
// the ladder (the default yaw when no wall is found). Not on a ladder, `yaw` is left alone.
bool LadderFacing(const World& world, const Vector3& position, float defaultYaw, float& yaw);

// The placement to draw for the held item: the bucket's fill state during a bucket action
// and the water's slosh while walking with a full bucket.
HeldModel ResolveHeldModel(const ModelAssets& assets, const HeldModel& placement, std::uint16_t heldItem,
                           const PoseState& state);
// Which of the four slosh models the walk's phase shows.
std::uint32_t SloshDirection(const PoseState& state);
// The glow of a big cast in the hands (over the whole body for a golem).
void SetHandGlow(const game::CreatureSpecies& race, const PoseState& state, GearAppearance& gear);

// Water, kelp and sea grass: what a body counts as being in water.
bool IsWaterLikeBlock(BlockId id);
// Faster than this up or down, a body is off the ground whatever lies under it.
inline constexpr float kGroundedFallSpeed = 2.0f;
// The block just under the feet holds the body and it neither falls nor rises fast.
bool StandsOnGround(const World& world, const Vector3& feet, float velocityY);
// The block and sky light (0..1) a model is lit with at the point; sky 1 and block 0 without
// a world.
struct ModelLightLevels {
    float block = 0.0f;
    float sky = 1.0f;
};
ModelLightLevels ModelLightAt(World* world, const Vector3& point);

// floor() of a coordinate as a block index; a value that is not finite or lies far outside
// the world gives a cell no world holds, so it never indexes a table.
std::int32_t BlockCoord(float value);
