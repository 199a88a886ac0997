/*
 * Picks a day's or night's event by hashing the world seed with the day number, then works out its
 * strength, announcement, light tint and moving particles. UpdateSkyEvents smooths the clear-sky
 * factor first, runs either the day or the night branch, each clearing the other's event, and then
 * moves meteors and motes using what that branch set. Particle randomness comes from one generator
 * state kept in the record, so adding or reordering draws changes everything drawn later.
 * InitSkyEvents has to run first, since the particle pools are empty until it sizes them.
 */
#include "scene/sky_events.h"

#include "core/random.h"
#include "core/vector_math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace {

// Announcements by event number; index 0 is unused.
constexpr std::array<std::string_view, 5> kDayAnnouncements = {
    "",
    "Un eclipse solar comienza a velar la luz del día",
    "Un halo prismático y falsos soles coronan el firmamento",
    "El Gran Cometa cruza el cielo con su cola dorada",
    "Motas de sol empiezan a caer del cielo",
};
constexpr std::array<std::string_view, 4> kNightAnnouncements = {
    "",
    "Estrellas fugaces surcan la bóveda celeste",
    "Una aurora boreal ondea en el cielo del norte",
    "Meteoros carmesí descienden bajo la Luna de Sangre",
};

// Different salts give the day and the night of the same number separate rolls.
constexpr std::uint32_t kDaySalt = 0x5BD1E995u;
constexpr std::uint32_t kNightSalt = 0x9E3779B9u;

// Upper bounds (exclusive) of the hash roll, out of 1000, and the event each gives.
struct RollBand {
    std::uint32_t below;
    std::uint8_t event;
};
// Bounds must rise, because the first band above the roll wins: 0 to 99 gives event 2, 100 to 169
// event 4, 170 to 234 event 3, 235 to 284 event 1, and the other 715 values give none.
constexpr std::array<RollBand, 4> kDayBands = {{{100, 2}, {170, 4}, {235, 3}, {285, 1}}};
constexpr std::array<RollBand, 2> kNightBands = {{{100, 1}, {170, 2}}};

constexpr float kAnnounceClearSky = 0.5f;
// Lower than the announcing threshold, so an announced event stays visible while clouds thicken a
// little.
constexpr float kVisibleClearSky = 0.35f;
constexpr float kEclipseHalfHours = 0.75f;

// One draw of the record's own generator.
float Draw(SkyEvents& sky)
{
    return NextLinearCongruentialUnit(sky.random);
}

std::uint32_t EventRoll(std::uint32_t v)
{
    v ^= v >> 15;
    v *= 0x85EBCA77u;
    v ^= v >> 13;
    v *= 0xC2B2AE3Du;
    v ^= v >> 16;
    return v % 1000u;
}

template <std::size_t N>
std::uint8_t EventOfRoll(std::uint32_t roll, const std::array<RollBand, N>& bands)
{
    for (const RollBand& band : bands) {
        if (roll < band.below)
            return band.event;
    }
    return 0;
}

// day * 10 + event. Computed unsigned, so a very late day wraps instead of overflowing;
// keys are only compared for equality.
std::int32_t EventKey(std::uint32_t day, std::uint8_t event)
{
    // Day 12 with event 3 gives 123; events stay below 10, so two events of one day cannot share a
    // key.
    return static_cast<std::int32_t>(day * 10u + event);
}

bool Within(float hour, float from, float to)
{
    return hour >= from && hour <= to;
}

std::uint32_t Rgba(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a)
{
    // Channels are not masked, so each must be 0 to 255 or it spills into the next one.
    return r | g << 8 | b << 16 | a << 24;
}

void UpdateNight(SkyEvents& sky, std::uint32_t day, float hour, bool crimsonMoon)
{
    // The tint and the mote step read these strengths at night too, so the day's last values must
    // not linger.
    sky.dayEvent = 0;
    sky.eclipse = 0.0f;
    sky.motes = 0.0f;
    const std::uint32_t nightDay = SkyNightDay(day, hour);
    sky.nightEvent = crimsonMoon ? static_cast<std::uint8_t>(SkyNightEvent::kCrimsonMeteors)
                                 : static_cast<std::uint8_t>(SkyNightEventOf(sky.worldSeed, nightDay));
    if (sky.nightEvent == 0)
        return;
    const std::int32_t key = EventKey(nightDay, sky.nightEvent);
    // The key is stored only on announcing, so a cloudy evening can still announce later, up to
    // 23.5.
    if (key != sky.lastNightKey && Within(hour, 20.0f, 23.5f) && sky.clearSky > kAnnounceClearSky) {
        sky.lastNightKey = key;
        sky.announcement = kNightAnnouncements[sky.nightEvent];
    }
}

void UpdateDay(SkyEvents& sky, std::uint32_t day, float hour)
{
    sky.nightEvent = 0;
    const SkyDayEvent event = SkyDayEventOf(sky.worldSeed, day);
    sky.dayEvent = static_cast<std::uint8_t>(event);
    const float fromNoon = std::fabs(hour - 12.0f);
    // The strength rises from 11.25 to noon and falls until 12.75; at 11.625 the distance is
    // 0.375, so Smooth receives 0.5.
    sky.eclipse = event == SkyDayEvent::kSolarEclipse && fromNoon < kEclipseHalfHours
                      ? Smooth(1.0f - fromNoon / kEclipseHalfHours)
                      : 0.0f;
    // Fades in from 9.0 to 9.8 and out from 15.7 to 16.5; at 9.4 under a clear-sky factor of 0.8
    // the result is 0.5 * 0.8 = 0.4.
    sky.motes = event == SkyDayEvent::kSunMotes
                    ? std::min(Clamp01((16.5f - hour) / 0.8f), Clamp01((hour - 9.0f) / 0.8f)) * sky.clearSky
                    : 0.0f;
    const std::int32_t key = EventKey(day, sky.dayEvent);
    if (key == sky.lastDayKey)
        return;
    const bool clear = sky.clearSky > kAnnounceClearSky;
    bool announce = false;
    switch (event) {
    // No clear-sky test here, because VisibleSkyDayEvent shows the eclipse through clouds as well.
    case SkyDayEvent::kSolarEclipse: announce = Within(hour, 11.25f, 11.8f); break;
    case SkyDayEvent::kHalo: announce = clear && Within(hour, 8.5f, 16.0f); break;
    case SkyDayEvent::kGreatComet: announce = clear && Within(hour, 7.0f, 18.0f); break;
    case SkyDayEvent::kSunMotes: announce = sky.motes > 0.3f; break;
    case SkyDayEvent::kNone: break;
    }
    if (announce) {
        sky.lastDayKey = key;
        sky.announcement = kDayAnnouncements[sky.dayEvent];
    }
}

void StepMeteors(SkyEvents& sky, float dt)
{
    const auto event = static_cast<SkyNightEvent>(sky.nightEvent);
    if (event == SkyNightEvent::kShootingStars || event == SkyNightEvent::kCrimsonMeteors) {
        sky.meteorTimer -= dt;
        if (sky.meteorTimer <= 0.0f) {
            SpawnMeteor(sky, event == SkyNightEvent::kCrimsonMeteors);
            // The timer is set afresh to 0.35 to 1.15 seconds rather than added to, so a long
            // frame still starts one meteor at most.
            sky.meteorTimer = Draw(sky) * 0.79999995f + 0.35f;
        }
    }
    // Runs whatever the event is, so meteors already in flight finish after their night ends.
    for (Meteor& meteor : sky.meteors) {
        if (meteor.active == 0)
            continue;
        meteor.age += dt;
        if (meteor.age >= meteor.life)
            meteor.active = 0;
    }
}

void StepSunMotes(SkyEvents& sky, float dt)
{
    if (sky.motes <= 0.0f)
        return;
    for (SunMote& mote : sky.sunMotes) {
        mote.height -= dt * mote.fallSpeed;
        mote.angle += (std::sin(sky.time * 0.7f + mote.phase) * 0.012f + mote.drift) * dt;
        // Motes re-enter at height 1.0 to 1.3 and a new angle, which keeps them from returning in
        // the same columns.
        if (mote.height < -0.05f) {
            mote.height = Draw(sky) * 0.29999995f + 1.0f;
            mote.angle = Draw(sky) * kTwoPi;
        }
    }
}

}  // namespace

std::uint32_t SkyNightDay(std::uint32_t day, float hour)
{
    // 02:00 on day 5 gives 4 and 21:00 gives 5, so the event does not change at midnight. Day 0
    // stays 0 because subtracting would wrap.
    return hour < 12.0f && day > 0 ? day - 1 : day;
}

SkyDayEvent SkyDayEventOf(std::uint32_t worldSeed, std::uint32_t day)
{
    const std::uint32_t roll = EventRoll(((day + 1u) * 0x9E3779B1u) ^ worldSeed ^ kDaySalt);
    return static_cast<SkyDayEvent>(EventOfRoll(roll, kDayBands));
}

SkyNightEvent SkyNightEventOf(std::uint32_t worldSeed, std::uint32_t nightDay)
{
    const std::uint32_t roll = EventRoll(((nightDay + 1u) * 0x9E3779B1u) ^ worldSeed ^ kNightSalt);
    return static_cast<SkyNightEvent>(EventOfRoll(roll, kNightBands));
}

void InitSkyEvents(SkyEvents& sky)
{
    // This also resets worldSeed, lowDetail and the generator, so the seed and the setting must be
    // written afterwards.
    sky = SkyEvents{};
    sky.meteors.assign(kSkyMeteorSlots, Meteor{});
    sky.sunMotes.resize(kSkySunMoteCount);
    for (SunMote& mote : sky.sunMotes) {
        mote.angle = Draw(sky) * kTwoPi;
        mote.height = Draw(sky) * 1.25f;
        mote.fallSpeed = Draw(sky) * 0.05f + 0.035f;
        mote.drift = Draw(sky) * 0.036f - 0.018f;
        mote.size = Draw(sky) * 2.5f + 2.0f;
        mote.phase = Draw(sky) * kTwoPi;
    }
}

void UpdateSkyEvents(SkyEvents& sky, float dt, unsigned day, float hour, bool night, bool crimsonMoon, float clear)
{
    sky.time += dt;
    sky.day = day;
    sky.hour = hour;
    sky.night = night ? 1 : 0;
    sky.crimsonMoon = crimsonMoon ? 1 : 0;
    // Closes a share of the gap: from 1.0 towards 0.0 with dt 0.25 the share is 0.2, giving 0.8.
    // The cap at 1 stops a frame longer than 1.25 seconds from overshooting.
    sky.clearSky += (Clamp01(clear) - sky.clearSky) * std::min(0.8f * dt, 1.0f);
    if (night)
        UpdateNight(sky, day, hour, crimsonMoon);
    else
        UpdateDay(sky, day, hour);
    StepMeteors(sky, dt);
    StepSunMotes(sky, dt);
}

bool TakeSkyAnnouncement(SkyEvents& sky, std::string& out)
{
    if (sky.announcement.empty())
        return false;
    out = std::move(sky.announcement);
    // A moved-from string has unspecified content; clearing it makes the next call report nothing
    // pending.
    sky.announcement.clear();
    return true;
}

// Scales the given state in place, so a second call on the same state would darken it again. An
// eclipse of 0.5 multiplies dayFactor by 0.61 and ambient by 0.675. One branch applies at most.
void ApplySkyEventTint(const SkyEvents& sky, DaylightState& daylight)
{
    if (sky.eclipse > 0.01f) {
        const float a = sky.eclipse;
        daylight.dayFactor *= 1.0f - 0.78f * a;
        daylight.ambient *= 1.0f - 0.65f * a;
        daylight.starVisibility = std::max(daylight.starVisibility, 0.72f * a);
        daylight.skyColor = Lerp(daylight.skyColor, {0.06f, 0.07f, 0.16f}, 0.88f * a);
        daylight.horizonColor = Lerp(daylight.horizonColor, {0.2f, 0.16f, 0.28f}, 0.82f * a);
        daylight.lightColor = Lerp(daylight.lightColor, {0.32f, 0.28f, 0.45f}, 0.9f * a);
    } else if (sky.night != 0 && sky.nightEvent == static_cast<std::uint8_t>(SkyNightEvent::kAurora)) {
        const float a = daylight.starVisibility * sky.clearSky;
        daylight.horizonColor = daylight.horizonColor + Vector3{0.015f, 0.055f, 0.04f} * a;
        daylight.lightColor = Lerp(daylight.lightColor, {0.35f, 0.85f, 0.65f}, 0.3f * a);
    } else if (sky.motes > 0.0f) {
        const float m = sky.motes;
        daylight.lightColor = Lerp(daylight.lightColor, {1.0f, 0.86f, 0.52f}, 0.22f * m);
        daylight.horizonColor = Lerp(daylight.horizonColor, {1.0f, 0.84f, 0.55f}, 0.14f * m);
    }
}

SkyDayEvent VisibleSkyDayEvent(const SkyEvents& sky)
{
    const auto event = static_cast<SkyDayEvent>(sky.dayEvent);
    if (event == SkyDayEvent::kSolarEclipse)
        return event;
    // dayEvent stays set all day, so the motes need their own strength test outside their hours.
    if (sky.clearSky < kVisibleClearSky || (event == SkyDayEvent::kSunMotes && sky.motes <= 0.02f))
        return SkyDayEvent::kNone;
    return event;
}

SkyNightEvent VisibleSkyNightEvent(const SkyEvents& sky)
{
    return sky.clearSky < kVisibleClearSky ? SkyNightEvent::kNone : static_cast<SkyNightEvent>(sky.nightEvent);
}

void SpawnMeteor(SkyEvents& sky, bool crimson)
{
    const auto slot = std::find_if(sky.meteors.begin(), sky.meteors.end(), [](const Meteor& m) { return m.active == 0; });
    // Returning before any draw leaves the random sequence untouched when the pool is full.
    if (slot == sky.meteors.end())
        return;
    Meteor& meteor = *slot;
    meteor.active = 1;
    meteor.age = 0.0f;
    meteor.life = Draw(sky) * 0.55f + 0.55f;
    meteor.fireball = Draw(sky) > 0.8f ? 1 : 0;
    // Two plain steps of the generator: the combined multiplier and increment of the
    // second equal the first step applied twice.
    const float azimuth = Draw(sky) * kTwoPi;
    // 0.65 to 1.35 radians stays short of the zenith, so the horizontal part of start is never
    // zero and side can be normalised.
    const float elevation = Draw(sky) * 0.70000005f + 0.65f;
    meteor.start = Vector3{std::cos(elevation) * std::cos(azimuth), std::sin(elevation),
                           std::cos(elevation) * std::sin(azimuth)}
                       .Normalized();
    const Vector3 side = Vector3{-meteor.start.z, 0.0f, meteor.start.x}.Normalized();
    const float k = Draw(sky) * 0.6f + 0.6f;
    // The downward part is fixed, so every meteor falls; k runs from 0.6 to 1.2 and sets the
    // slant. At 0.6 the vector already has length 1.
    meteor.motion = (side * k - Vector3{0.0f, 0.8f, 0.0f}).Normalized();
    meteor.speed = Draw(sky) * 0.8000001f + 0.9f;
    meteor.trail = Draw(sky) * 0.16999999f + 0.18f;
    // A fireball skips this draw and so uses one number fewer than a plain meteor.
    meteor.thickness = meteor.fireball != 0 ? 4.5f : Draw(sky) + 2.0f;
    // Crimson wins over the fireball colours, though a crimson fireball keeps its greater
    // thickness.
    if (crimson) {
        meteor.headColor = Rgba(255, 60, 40, 255);
        meteor.tailColor = Rgba(180, 20, 20, 0);
    } else if (meteor.fireball != 0) {
        meteor.headColor = Rgba(255, 255, 200, 255);
        meteor.tailColor = Rgba(240, 160, 40, 0);
    } else {
        meteor.headColor = Rgba(240, 250, 255, 255);
        meteor.tailColor = Rgba(100, 180, 255, 0);
    }
}
