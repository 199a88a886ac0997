// The wheel's notches of one frame (positive away from the user), passed on until one
// taker uses them: the open dance wheel, the forge, the codex, the map, the open
// inventory's lists (its bag, crafting and trade lists scroll when under the mouse), then
// the hotbar (unless the setting is off or Ctrl is held) or else the third-person camera's
// distance.
#pragma once

#include <cstddef>
#include <cstdint>

struct GameSession;

enum class WheelTaker : std::uint8_t {
    kNone,
    kDanceWheel,
    kForge,
    kCodex,
    kMap,
    kPanelList,
    kHotbar,
    kCamera,
};

struct WheelContext {
    bool danceWheelOpen = false;
    std::size_t danceWheelPages = 0;
    bool forgeOpen = false;
    bool codexOpen = false;
    bool mapOpen = false;
    bool panelListsOpen = false;  // the inventory with its lists
    bool wheelHotbar = true;  // the setting
    bool ctrlHeld = false;
    bool hotbarMayMove = true;  // no panel or forge, and alive
};

// What the wheel changes in this room.
struct WheelState {
    float hotbarWheel = 0.0f;  // the leftover fraction
    std::uint32_t selectedSlot = 0;
    float cameraDistance = 0.0f;
    bool thirdPerson = false;
    float mapZoom = 3.0f;
    float codexScroll = 0.0f;
    std::uint32_t dancePage = 0;
};

inline constexpr float kCameraDistancePerNotch = 1.5f;
inline constexpr float kCameraDistanceMax = 25.0f;
inline constexpr float kThirdPersonFrom = 0.2f;  // blocks
inline constexpr float kMapZoomPerNotch = 1.25f;
inline constexpr float kMaxPageTurns = 64.0f;  // the dance wheel's pages turned by one frame's notches

// Hands the notches to the first taker. Returns who took them; kNone for no notches.
WheelTaker RouteWheel(float notches, const WheelContext& context, WheelState& state);

// Takes the window's wheel once and routes it; notches for the inventory's lists wait for
// the inventory panel later in the frame.
void RunWheel(GameSession& session);
// The notches this frame's wheel left for the inventory's lists, once.
float TakePanelListNotches(GameSession& session);
