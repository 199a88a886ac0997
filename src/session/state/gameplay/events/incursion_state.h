// The incursion the session runs: the step's own state, the event it last reported, and what
// the session keeps around it (the map marker, the weather it put aside, the wake-up shake,
// the names it tells the guests, and a saved incursion waiting to come back).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "saves/world_info.h"
#include "scene/weather_state.h"

namespace game {

inline constexpr std::uint32_t kIncursionRandomSeed = 12648430u;

enum class IncursionEventKind : std::uint8_t { kStarted = 0, kDefeated = 1, kRetreated = 2 };

struct IncursionEvent {
    IncursionEventKind kind = IncursionEventKind::kStarted;
    std::int32_t bossId = 0;
    std::int32_t speciesIndex = 0;
    std::string name;
    Vector3 position;
    std::int32_t level = 1;
};

struct IncursionState {
    std::int64_t lastPeriod = -1;
    bool forced = false;
    bool probeUsed = false;
    bool suspended = false;  // a saved incursion waits to come back
    std::int32_t bossId = 0;
    std::int32_t speciesIndex = 0;
    Vector3 position;
    std::string name;
    std::int32_t level = 1;
    float calmSeconds = 0.0f;
    float reaimTimer = 0.0f;
    float lastHealth = 0.0f;
    std::vector<std::int32_t> escortIds;
    std::uint32_t rng = kIncursionRandomSeed;

    bool IsActive() const { return bossId != 0; }
};

}  // namespace game

// The kind-1 map marker of the running incursion.
struct IncursionMarker {
    bool set = false;
    std::int32_t x = 0;
    std::int32_t z = 0;
};

// Where a unique or an incursion boss last came into the world: the unique-monster region of
// its species id (x low, z high), by which its defeat is kept wherever it falls.
struct CreatureRegion {
    std::string name;
    std::uint64_t region = 0;
};

struct SessionIncursions {
    game::IncursionState state;
    game::IncursionEvent lastEvent;
    IncursionMarker marker;
    bool weatherSaved = false;
    WeatherMode savedWeather = WeatherMode::kAutomatic;
    float shakeTimer = 0.0f;
    std::string speciesId;    // of the running incursion; empty when its species is unknown
    std::string displayName;
    std::int32_t level = 0;
    float updateTimer = 0.0f;       // host: to the next position notice
    float sinceLastMessage = 0.0f;  // guest: since the host's last notice
    // A saved incursion's boss (kind 2) and escorts (kind 3), taken from the saved foes when
    // the world opened; they wait for a player to come near.
    std::vector<KeptFoe> waiting;
    bool waitingTaken = false;
    float waitTimer = 0.0f;  // the waiting pass runs once a second
    std::vector<CreatureRegion> regions;  // the roaming creatures' regions, for the session
};
