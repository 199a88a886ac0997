// The first-person view: the local player's own hands and the held item in front of the
// camera, drawn after the world into a depth range of their own so walls never cover them.
#pragma once

#include <cstdint>
#include <functional>

#include "core/vector_math.h"
#include "models/assets/held_model.h"
#include "models/pose/pose_state.h"

class IRenderDevice;
struct ModelAssets;

// Hold-pose codes of a held item, as the character drawing picks them.
enum class HoldPose : std::uint8_t {
    kNone,
    kAimed,  // aimed weapon or crossbow
    kTool,
    kOtherItem,
    kStaff,
    kSlash,
    kHeavy,
    kThrust,
    kBow,
};

// The model to draw for the held entry, the item and the pose (a bucket's fill, say).
using ResolveHeldFn = std::function<HeldModel(const HeldModel& entry, std::uint16_t item, const PoseState& pose)>;

// What the character drawing left of the local player this frame.
struct FirstPersonState {
    std::int32_t race = 0;          // row of raceDefinitions; out of range means row 0
    std::int32_t modelSet = 0;      // colour variant, used when modelSetRace is the race
    std::int32_t modelSetRace = -1;
    PoseState pose;
    std::uint16_t heldItem = 0xFFFF;
    std::uint8_t holdPose = 0;  // a HoldPose code
    float swingTime = 0.0f;     // seconds of one swing of the held item
    float charge = 0.0f;
    HeldModel lastHeld;         // what was held before the last swap
    HeldModel shield;           // the off hand's shield; model 0xFFFF for none
    std::uint8_t offHandUp = 0;
    ResolveHeldFn resolveHeld;  // empty: the entry as it is
};

struct FirstPersonView {
    Vector3 eye;
    float yaw = 0.0f;
    float pitch = 0.0f;
    float aspect = 1.0f;
    float fovY = 1.2217300f;
    Matrix4 worldViewProjection;  // put back on the device when done
};

// The tip of the held item in world space, written only when an item is drawn.
struct HandPoint {
    Vector3 point;
    bool valid = false;
};

// The camera-space frame of the view: rows right, up, forward and the eye.
Matrix4 FirstPersonFrame(const Vector3& eye, float yaw, float pitch);

// Draws both hands, the held item and the shield; nothing, and the camera untouched,
// without a device or without any race.
void DrawHeldModel(ModelAssets& assets, IRenderDevice* device, const FirstPersonState& state,
                   const FirstPersonView& view, HandPoint& handPoint);
