#pragma once

#include <cstdint>
#include <string>

#include "core/vector_math.h"
#include "session/state/input/dance_wheel_state.h"

// What the panel keys keep between frames: which of their panels is open, the world
// map's view, the hotbar wheel's leftover, the short banners, the dance wheel and the
// developer keys' turns.

// The dance that plays: -1 for none.
struct DanceState {
    std::int32_t current = -1;
    std::int32_t last = -1;
    float time = -1.0f;  // seconds into the dance; -1 = not dancing
    std::uint8_t starts = 0;  // goes up at every start (wrapping), so peers see a restart
    bool hintShown = false;   // the how-to-stop hint comes with the session's first dance only
};

inline constexpr float kMapZoomDefault = 3.0f;
inline constexpr float kMapZoomMin = 0.5f;
inline constexpr float kMapZoomMax = 12.0f;

struct SessionPanelKeys {
    bool codexOpen = false;
    float codexScroll = 0.0f;  // wheel notches (up positive) the codex has not taken yet
    float panelListNotches = 0.0f;  // the wheel left for the open inventory's lists this frame
    bool worldMapOpen = false;
    float mapCentreX = 0.0f;  // world x and z at the map's centre
    float mapCentreZ = 0.0f;
    float mapZoom = kMapZoomDefault;  // one block spans mapZoom / 2 units
    bool mapDragging = false;
    float mapLastMouseX = 0.0f;
    float mapLastMouseY = 0.0f;
    bool skillTreeOpen = false;

    float hotbarWheel = 0.0f;  // the wheel's leftover fraction for the hotbar
    // The guide and problem folds and the short banners' timers are the HUD's (session.hud).

    DanceWheel danceWheel;
    float danceWheelTime = 0.0f;
    DanceState dance;
    float stickerCooldown = 0.0f;
    std::string danceProbeName;         // VELK_BAILE, read on the first frame
    float danceProbeCountdown = -1.0f;  // -1 before it starts
    bool danceProbeSpent = false;

    float evolutionTimer = -1.0f;  // -1: no ceremony
    std::int32_t evolutionStage = 0;
    bool ceremonyRefreshPending = false;
    float evolutionCheckTimer = 0.0f;

    std::uint32_t priceZone = 0;  // the price book's zone the equipment was refreshed for
    std::string queuedHudText;    // set by other rooms, shown once by the panel keys
    std::int32_t nextBoss = 0;    // the developer keys' turns
    std::int32_t nextHorde = 0;
};
