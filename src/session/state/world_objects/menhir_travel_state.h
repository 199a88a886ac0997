#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/vector_math.h"

// The travel between menhirs as the session holds it: the destination menu, the charge
// under way, the sparkles of this and other players' travels, and the sharing's timers.

inline constexpr std::size_t kTravelMenuVisibleRows = 9;

// One row of the travel menu, built when the menu opens.
struct TravelDestination {
    Vector3i position;
    std::string name;
    std::string owner;
    float distance = 0.0f;  // blocks from the menhir the menu was opened at
    std::uint64_t cost = 0;  // experience
    bool here = false;
    bool isPublic = false;
};

struct TravelMenuRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct TravelMenu {
    bool open = false;
    Vector3i at;
    std::vector<TravelDestination> rows;
    std::int32_t selected = 0;
    std::int32_t firstVisible = 0;
    std::vector<TravelMenuRect> rowRects;  // the visible rows on screen, written by the drawing
    float mouseX = -1.0f;  // where the pointer was last frame: only a moved pointer selects
    float mouseY = -1.0f;
};

struct TravelState {
    bool active = false;
    float elapsed = 0.0f;
    float lastSinceHit = 0.0f;  // the hero's seconds since last hit, as last seen
    Vector3 start;              // the hero's feet when the charge began
    Vector3i destination;
    std::string name;
    std::uint64_t cost = 0;
};

enum class TravelEffectKind : std::uint8_t { kCharge = 0, kArrivalRing = 1, kArrivalFlash = 2 };

struct TravelEffect {
    Vector3 position;
    float age = 0.0f;
    float duration = 0.0f;
    TravelEffectKind kind = TravelEffectKind::kCharge;
    float emission = 0.0f;  // sparkles owed, whole ones are born
};

struct TravelSparkle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float life = 0.0f;
    float size = 0.0f;
    std::uint8_t colour = 0;  // 0-2
};

inline constexpr std::size_t kTravelSparklesMax = 600;

struct TravelEffects {
    std::vector<TravelEffect> effects;
    std::vector<TravelSparkle> sparkles;  // at most kTravelSparklesMax
    std::uint32_t random = 0x9E3779B9u;   // XorShift32, never 0
};

struct SessionMenhirs {
    TravelMenu menu;
    TravelState travel;
    TravelEffects effects;
    float sweepTimer = 0.0f;        // host or solo: seconds since the last look for broken menhirs
    bool listRequested = false;     // joined client: the host was asked for the list
    Vector3i namingAt;              // the menhir the naming dialog names
};
