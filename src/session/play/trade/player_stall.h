#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/vector_math.h"
#include "session/play/trade/trade_context.h"

// The player's own stall in the gameplay section of every frame: whether another
// player's stall stays browsed, the villager customers, opening and closing, and
// packing up what did not sell.

inline constexpr float kStallPointAhead = 1.9f;
inline constexpr float kCustomerCallExtra = 8.0f;
inline constexpr float kBrowseReach = 7.0f;

// What the frame knows of the player and the keys.
struct StallFrameInput {
    float frameSeconds = 0.0f;
    bool merchantPressed = false;  // the merchant key this frame, with no panel in front
    bool moving = false;           // forward or sideways input
    bool jumpHeld = false;
    bool dead = false;
    bool onGround = true;
    bool riding = false;
    bool swimming = false;
    bool flying = false;
    bool gliding = false;
    bool inventoryOpen = false;
    float cameraYaw = 0.0f;
    Vector3 position;
    std::string merchantKeyName;
};

// The villagers the stall can call: the creature world answers, each empty function
// meaning nobody (no villager near, nobody comes).
struct StallCustomers {
    std::function<bool(const Vector3& centre, float radius)> villagerNear;
    // Sends a villager from within the radius to the point; its entity id, 0 for nobody.
    std::function<std::int32_t(const Vector3& point, float radius)> callCustomer;
    std::function<bool(std::int32_t entity)> onErrand;
    std::function<bool(std::int32_t entity)> reachedErrand;
    bool mirrorsHost = false;  // the creatures are the host's: nobody is called here
    std::function<float()> random;  // draws in [0, 1)
    // Another player's stall at that slot is near enough to browse.
    std::function<bool(std::int32_t slot)> remoteStallNear;
};

// One frame of the stall; `viewedSlot` is the browsed stall's slot, -1 when none.
void RunPlayerStall(TradeContext& context, const StallFrameInput& input, const StallCustomers& customers,
                    std::int32_t& viewedSlot);
