// The companion: a demonstration character beside the player that survives on its own. It
// looks for trees, fells one by hand, gathers the log, crafts planks, sticks and a wooden
// pickaxe, then mines stone, saying each step in a speech bubble. It is no creature: the
// session owns one record, wakes it, steps it at the fixed step and draws it.
#pragma once

#include <cstdint>
#include <string>

#include "content/inventory.h"
#include "core/vector_math.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_state.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
struct ParticleSystem;
struct World;

namespace creatures {

inline constexpr char kCompanionName[] = "Kaelen (LPC)";
inline constexpr std::uint16_t kCompanionNoItem = 0xFFFF;
// Only the hotbar and the main area: slots 0 to 35.
inline constexpr std::uint32_t kCompanionSlots = 36;

enum class CompanionTask : std::uint8_t {
    kDecide = 0,
    kGoToTree = 1,
    kFellTree = 2,
    kMineStone = 3,
    kCraft = 4,
    kPickUp = 5,
    kWatchPlayer = 6,
};

struct Companion {
    bool active = false;
    std::string name = kCompanionName;
    std::int32_t race = 0;
    Vector3 position;  // the feet
    Vector3 velocity;  // blocks per second
    float yaw = 0.0f;  // the body looks along (-sin yaw, -cos yaw)
    float pitch = 0.0f;  // head tilt, positive up
    float width = 0.6f;
    float height = 1.75f;
    bool onGround = false;
    float walkSpeed = 4.2f;
    game::Inventory inventory;
    std::uint16_t heldItem = kCompanionNoItem;
    ModelPose pose;
    PoseState poseState;
    bool swing = false;   // a blow lands this step
    bool aiming = false;  // facing its work
    CompanionTask task = CompanionTask::kDecide;
    bool treeFound = false;
    Vector3 treePoint;  // the centre of the nearest tree block
    bool stoneFound = false;
    Vector3 stonePoint;
    bool dropKnown = false;
    Vector3 dropPoint;  // where its last broken block fell
    float scanTimer = 0.0f;
    Vector3 target;
    float actionTimer = 0.0f;  // since the last blow
    std::int32_t hits = 0;
    std::int32_t hitsNeeded = 3;
    std::uint16_t pendingItem = kCompanionNoItem;  // what the last broken block gives
    float pickupTimer = 0.0f;
    std::string speech;
    float speechTimer = 0.0f;
    float speechDuration = 0.0f;
    float timeAwake = 0.0f;
    std::uint32_t logsCut = 0;
    std::uint32_t stonesMined = 0;
    std::uint32_t itemsCrafted = 0;
};

// The items lying on the ground, as the companion drops and gathers them.
class CompanionGround {
public:
    virtual ~CompanionGround() = default;
    // One of the item falls on the ground at the point.
    virtual void Drop(const Vector3& point, std::uint16_t item) = 0;
    // Takes one of the item lying near the point off the ground; false when none lies there.
    virtual bool Take(const Vector3& point, std::uint16_t item) = 0;
};

// What one step reads and changes around the companion.
struct CompanionSurroundings {
    World& world;
    const game::ItemRegistry& items;
    ParticleSystem* particles = nullptr;  // none: no bursts
    CompanionGround& ground;
    Vector3 player;  // the player's feet
    audio::SoundRequests* sounds = nullptr;  // none: silent
};

Companion CreateCompanion();

// Wakes the companion at the point, from the beginning: empty hands and slots, nothing found,
// counters at 0, and its waking line for 5 s.
void CompanionWakeUp(Companion& companion, const Vector3& spawn, std::int32_t race, const std::string& name);

// One fixed step of its behaviour; nothing while asleep.
void CompanionSurvivalStep(Companion& companion, float dt, const CompanionSurroundings& around);

// The label's second line for the task.
const char* CompanionTaskLabel(CompanionTask task);

}  // namespace creatures
