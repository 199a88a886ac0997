#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "render/daylight.h"

// The seeded sky calendar of one play session: which special event a day or a night
// shows, its one-time announcement, its daylight tint, and the meteors and falling sun
// motes that the sky drawing shows. The event of a day or night is a pure function of
// the world seed and the day number, so every player of a world sees the same sky.

enum class SkyDayEvent : std::uint8_t {
    kNone = 0,
    kSolarEclipse = 1,
    kHalo = 2,
    kGreatComet = 3,
    kSunMotes = 4,
};

enum class SkyNightEvent : std::uint8_t {
    kNone = 0,
    kShootingStars = 1,
    kAurora = 2,
    kCrimsonMeteors = 3,
};

inline constexpr std::size_t kSkyMeteorSlots = 24;
inline constexpr std::size_t kSkySunMoteCount = 170;
inline constexpr std::uint32_t kSkyRandomSeed = 0x87654321u;

struct Meteor {
    Vector3 start;   // unit direction on the sky sphere
    Vector3 motion;  // unit direction of travel
    float speed = 2.4f;
    float age = 0.0f;    // seconds
    float life = 0.6f;   // seconds
    float trail = 0.22f;
    float thickness = 2.0f;
    std::uint32_t headColor = 0xFFFFFFFFu;  // RGBA, red in the low byte
    std::uint32_t tailColor = 0x00FFFFFFu;
    std::uint8_t fireball = 0;
    std::uint8_t active = 0;
};

struct SunMote {
    float angle = 0.0f;   // radians around the player
    float height = 0.0f;  // 0..1.3, falls
    float fallSpeed = 0.0f;
    float drift = 0.0f;   // angular speed
    float size = 0.0f;
    float phase = 0.0f;
};

struct SkyEvents {
    std::uint8_t dayEvent = 0;    // SkyDayEvent of the current day, 0 at night
    std::uint8_t nightEvent = 0;  // SkyNightEvent of the current night, 0 by day
    std::uint32_t day = 0;        // inputs of the last update
    float hour = 0.0f;
    std::uint8_t night = 0;
    std::uint8_t crimsonMoon = 0;
    std::uint8_t lowDetail = 0;   // session graphics setting: a lighter aurora
    float eclipse = 0.0f;         // 0..1
    float motes = 0.0f;           // sun-mote intensity 0..1
    float clearSky = 1.0f;        // smoothed clear-sky factor
    float time = 0.0f;            // seconds, the sum of dt
    std::string announcement;     // pending; empty when none
    std::int32_t lastDayKey = -1;
    std::int32_t lastNightKey = -1;
    std::vector<Meteor> meteors;
    float meteorTimer = 0.0f;     // seconds to the next meteor
    std::vector<SunMote> sunMotes;
    std::uint32_t random = kSkyRandomSeed;  // linear congruential state
    std::uint32_t worldSeed = 0;  // written by the session right after construction
};

// The calendar alone. The night from the evening of day N to the morning of day N + 1
// belongs to day N.
std::uint32_t SkyNightDay(std::uint32_t day, float hour);
SkyDayEvent SkyDayEventOf(std::uint32_t worldSeed, std::uint32_t day);
SkyNightEvent SkyNightEventOf(std::uint32_t worldSeed, std::uint32_t nightDay);

// Resets the record, sizes the pools and seeds every sun mote.
void InitSkyEvents(SkyEvents& sky);

// Night for the sky events: before 06:00 or from 20:00.
inline bool IsSkyNight(float hour) { return hour < 6.0f || hour >= 20.0f; }

// One frame. night is hour < 6 or hour >= 20; clear is 1 - the weather's precipitation.
void UpdateSkyEvents(SkyEvents& sky, float dt, unsigned day, float hour, bool night, bool crimsonMoon, float clear);

// Moves a pending announcement into out; false when there is none.
bool TakeSkyAnnouncement(SkyEvents& sky, std::string& out);

void ApplySkyEventTint(const SkyEvents& sky, DaylightState& daylight);

// What the sky shows: the eclipse always, the other events only under a clear sky.
SkyDayEvent VisibleSkyDayEvent(const SkyEvents& sky);
SkyNightEvent VisibleSkyNightEvent(const SkyEvents& sky);

// Starts a meteor in the first free slot; with every slot active nothing happens.
void SpawnMeteor(SkyEvents& sky, bool crimson);
