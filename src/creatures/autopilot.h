// The test bot's autopilot: it plays instead of a person by pressing the keys and the mouse
// button and turning the camera as a player would, so the whole client path runs as in a
// real game. Five modes (strolling, going to a block, mining it, following another player,
// exploring along a fixed heading), a stuck detector and random jumps. It reads the world
// and the other players' positions and writes only input.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/vector_math.h"

struct World;

inline constexpr std::uint8_t kAutopilotStroll = 0;
inline constexpr std::uint8_t kAutopilotGoToMine = 1;
inline constexpr std::uint8_t kAutopilotMine = 2;
inline constexpr std::uint8_t kAutopilotFollow = 3;
inline constexpr std::uint8_t kAutopilotExplore = 4;
inline constexpr std::uint32_t kAutopilotZeroSeed = 0x9E3779B9u;
inline constexpr std::uint8_t kAutopilotEnterKey = 13;

struct AutopilotState {
    std::uint32_t seed = kAutopilotZeroSeed;  // xorshift state (13, 17, 5)
    std::uint8_t mode = kAutopilotStroll;
    float timeInMode = 0.0f;
    float modeDuration = 6.0f;  // a new mode is chosen when timeInMode reaches it
    float strollHeading = 0.0f;
    float exploreHeading = -1.0f;  // radians; below 0 when the bot does not explore
    Vector3 target;                // centre of the block to mine
    std::uint8_t followSlot = 0;
    std::uint8_t sprinting = 0;
    Vector3 checkPoint;  // where the last stuck check stood
    float stuckTimer = 0.0f;
    std::int32_t stuckCount = 0;
    float jumpTimer = 0.0f;  // the jump key is held while above 0
    float deadTimer = 0.0f;  // since the last Enter pressed while dead
};

// One other player as the network session knows him.
struct AutopilotPlayer {
    bool present = false;
    std::uint8_t slot = 0;
    Vector3 position;
};

// The key codes bound to the actions the autopilot presses; 0 leaves that key alone.
struct AutopilotKeys {
    std::uint8_t forward = 0;
    std::uint8_t jump = 0;
    std::uint8_t sprint = 0;
};

// The window input the autopilot writes, as real input would set it: held and
// pressed-this-frame flags by key code, and the primary mouse button's held and clicked flags.
struct AutopilotInput {
    std::span<bool> keyDown;
    std::span<bool> keyPressed;
    bool* mouseDown = nullptr;
    bool* mouseClicked = nullptr;
};

// What one step reads besides its state and writes besides the input and camera.
struct AutopilotView {
    const World* world = nullptr;
    Vector3 position;  // the player's feet
    bool dead = false;
    std::span<const AutopilotPlayer> players;
    std::uint8_t ownSlot = 0;
};

// The first state: a 6 s stroll towards yaw 0, or endless exploring when the heading is 0 or
// more. Seed 0 becomes 0x9E3779B9.
void InitAutopilot(AutopilotState& state, std::uint32_t seed, float exploreHeading);
// One frame of driving (dt in seconds).
void AutopilotStep(AutopilotState& state, float dt, AutopilotInput& input, Camera& camera, const AutopilotKeys& keys,
                   const AutopilotView& view);
std::string_view AutopilotStateName(const AutopilotState& state);
// The next mode, by a draw: follow a player near by, go to wood or stone, or stroll.
void ChooseAutopilotMode(AutopilotState& state, const AutopilotView& view);
// The nearest block of wood (or stone) with an open side within 14 blocks around and 2 above;
// `point` is its centre.
bool FindAutopilotBlock(const World& world, const Vector3& position, bool wood, Vector3& point);
