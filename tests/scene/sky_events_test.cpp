/*
 * Checks the calendar that picks sky events from a world seed and the SkyEvents state that plays
 * them. SkyDayEventOf and SkyNightEventOf answer for a seed and a day, while UpdateSkyEvents moves
 * one SkyEvents through the clock and TakeSkyAnnouncement hands out a waiting text. The order of
 * calls matters: a sky is initialised, given its seed, updated, and then asked for its text.
 * WalkClock does this over whole days, and the tests compare what was said with what the calendar
 * holds.
 */
#include "scene/sky_events.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

// The written-out calendars and the fixed day numbers below (4, 5, 24, 33, 36) hold for this seed
// only; with another seed they must be worked out again.
constexpr std::uint32_t kSeed = 1234567u;

std::string DayCalendar(std::uint32_t seed, std::uint32_t days)
{
    std::string out;
    for (std::uint32_t d = 0; d < days; ++d)
        out += static_cast<char>('0' + static_cast<int>(SkyDayEventOf(seed, d)));
    return out;
}

std::string NightCalendar(std::uint32_t seed, std::uint32_t days)
{
    std::string out;
    for (std::uint32_t d = 0; d < days; ++d)
        out += static_cast<char>('0' + static_cast<int>(SkyNightEventOf(seed, d)));
    return out;
}

SkyEvents FreshSky(std::uint32_t seed)
{
    SkyEvents sky;
    InitSkyEvents(sky);
    sky.worldSeed = seed;
    return sky;
}

struct Announcement {
    std::uint32_t day;
    float hour;
    std::string text;
};

// Runs the clock from day `from` 00:00 to day `to` 00:00 in steps of `stepHours`,
// taking every announcement as the session does.
std::vector<Announcement> WalkClock(SkyEvents& sky, std::uint32_t from, std::uint32_t to, float stepHours,
                                    bool crimsonMoon = false, float clear = 1.0f)
{
    std::vector<Announcement> said;
    // Adding 0.5 rounds to a whole number of steps, 480 for 0.05, as the float quotient may fall
    // just short. Taking the hour from the index also keeps rounding errors from adding up over a
    // day.
    const int steps = static_cast<int>(24.0f / stepHours + 0.5f);
    for (std::uint32_t day = from; day < to; ++day) {
        for (int i = 0; i < steps; ++i) {
            const float hour = static_cast<float>(i) * stepHours;
            // A step passes 1/60 s whatever stepHours is, so anything that runs on seconds
            // advances far less than the clock does.
            UpdateSkyEvents(sky, 1.0f / 60.0f, day, hour, IsSkyNight(hour), crimsonMoon, clear);
            std::string text;
            if (TakeSkyAnnouncement(sky, text))
                said.push_back({day, hour, text});
        }
    }
    return said;
}

TEST(SkyCalendar, FollowsTheSeedAndDiffersBetweenWorlds)
{
    // Worked out by hand from the event hash for this seed.
    EXPECT_EQ(DayCalendar(kSeed, 40), "0200002000000000200000004003030402040000");
    // The digit at index d is the event of day d. Night 4 is 1 (shooting stars), day 24 is 4 (sun
    // motes) and day 33 is 2 (a halo), which later tests rely on.
    EXPECT_EQ(NightCalendar(kSeed, 40), "0000100200001000000000000020200010001000");

    EXPECT_EQ(DayCalendar(kSeed, 2000), DayCalendar(kSeed, 2000));
    EXPECT_NE(DayCalendar(kSeed, 2000), DayCalendar(kSeed + 1, 2000));
    EXPECT_NE(NightCalendar(kSeed, 2000), NightCalendar(kSeed + 1, 2000));

    // Two sessions of one world announce the same things at the same moments.
    SkyEvents first = FreshSky(kSeed);
    SkyEvents second = FreshSky(kSeed);
    SkyEvents other = FreshSky(987654321u);
    const std::vector<Announcement> a = WalkClock(first, 0, 60, 0.25f);
    const std::vector<Announcement> b = WalkClock(second, 0, 60, 0.25f);
    const std::vector<Announcement> c = WalkClock(other, 0, 60, 0.25f);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].day, b[i].day);
        EXPECT_EQ(a[i].hour, b[i].hour);
        EXPECT_EQ(a[i].text, b[i].text);
    }
    bool differs = a.size() != c.size();
    // Runs only when both lists have the same length, which keeps c[i] in range, and stops at the
    // first difference.
    for (std::size_t i = 0; !differs && i < a.size(); ++i)
        differs = a[i].day != c[i].day || a[i].text != c[i].text;
    EXPECT_TRUE(differs);
}

TEST(SkyCalendar, ShareOfEachEventOverManyDays)
{
    std::map<int, int> days;
    std::map<int, int> nights;
    constexpr int kDays = 40000;
    for (std::uint32_t d = 0; d < kDays; ++d) {
        ++days[static_cast<int>(SkyDayEventOf(kSeed, d))];
        ++nights[static_cast<int>(SkyNightEventOf(kSeed, d))];
    }
    struct Share {
        const std::map<int, int>* counts;
        int event;
        double expected;
    };
    // The day shares sum to 1, and so do the night shares. Over 40000 days the margin of 0.01 is
    // 400 days, more than four standard deviations even for the 0.715 share.
    const Share shares[] = {
        {&days, 2, 0.10}, {&days, 4, 0.07}, {&days, 3, 0.065}, {&days, 1, 0.05}, {&days, 0, 0.715},
        {&nights, 1, 0.10}, {&nights, 2, 0.07}, {&nights, 0, 0.83},
    };
    for (const Share& share : shares) {
        // at() throws on a missing key, so an event that never came up counts as 0 and fails in
        // the comparison instead.
        const double got = share.counts->count(share.event) ? share.counts->at(share.event) / double(kDays) : 0.0;
        EXPECT_NEAR(got, share.expected, 0.01) << "event " << share.event;
    }
}

TEST(SkyCalendar, TheNightBelongsToTheEveningItBegan)
{
    struct Case {
        std::uint32_t day;
        float hour;
        std::uint32_t nightDay;
    };
    // Hours before 06:00 go to the evening before, so day 6 at 02:00 is night 5. Day 0 has no
    // earlier evening and stays 0; taking one from an unsigned 0 would wrap.
    const Case cases[] = {{5, 21.0f, 5}, {6, 2.0f, 5}, {6, 5.99f, 5}, {6, 20.0f, 6}, {0, 3.0f, 0}, {0, 22.0f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(SkyNightDay(c.day, c.hour), c.nightDay) << c.day << " " << c.hour;
}

TEST(SkyEvents, ANightKeepsItsEventAndKeyAcrossMidnight)
{
    // Night 4 (evening of day 4) has shooting stars; night 5 has none.
    ASSERT_EQ(SkyNightEventOf(kSeed, 4), SkyNightEvent::kShootingStars);
    ASSERT_EQ(SkyNightEventOf(kSeed, 5), SkyNightEvent::kNone);
    SkyEvents sky = FreshSky(kSeed);
    std::string text;
    UpdateSkyEvents(sky, 0.016f, 4, 21.0f, true, false, 1.0f);
    EXPECT_EQ(sky.nightEvent, 1);
    ASSERT_TRUE(TakeSkyAnnouncement(sky, text));
    EXPECT_EQ(text, "Estrellas fugaces surcan la bóveda celeste");
    const std::int32_t key = sky.lastNightKey;
    EXPECT_EQ(key, 41);

    // The day argument goes from 4 to 5 at midnight while the night is still night 4. A key built
    // from the calendar day would change here and bring a second announcement.
    for (float hour : {23.9f, 0.0f, 3.0f, 5.9f}) {
        const std::uint32_t day = hour > 12.0f ? 4u : 5u;
        UpdateSkyEvents(sky, 0.016f, day, hour, true, false, 1.0f);
        EXPECT_EQ(sky.nightEvent, 1) << hour;
        EXPECT_EQ(sky.lastNightKey, key) << hour;
        EXPECT_FALSE(TakeSkyAnnouncement(sky, text)) << hour;
    }
    // Past midnight into a night of its own: day 5's evening has no event.
    UpdateSkyEvents(sky, 0.016f, 5, 21.0f, true, false, 1.0f);
    EXPECT_EQ(sky.nightEvent, 0);
}

TEST(SkyEvents, EveryEventIsAnnouncedOnceByItsKey)
{
    SkyEvents sky = FreshSky(kSeed);
    constexpr std::uint32_t kDays = 40;
    const std::vector<Announcement> said = WalkClock(sky, 0, kDays, 0.05f);
    std::map<std::uint32_t, std::vector<std::string>> byDay;    // day events
    std::map<std::uint32_t, std::vector<std::string>> byNight;  // night events, by the evening's day
    for (const Announcement& a : said) {
        // Night texts are filed under the evening's day, so one heard at 01:00 on day 8 would
        // count for night 7, matching SkyNightEventOf below.
        if (IsSkyNight(a.hour))
            byNight[SkyNightDay(a.day, a.hour)].push_back(a.text);
        else
            byDay[a.day].push_back(a.text);
    }
    for (std::uint32_t d = 0; d < kDays; ++d) {
        const std::size_t dayCount = byDay.count(d) ? byDay[d].size() : 0;
        const std::size_t nightCount = byNight.count(d) ? byNight[d].size() : 0;
        EXPECT_EQ(dayCount, SkyDayEventOf(kSeed, d) == SkyDayEvent::kNone ? 0u : 1u) << "day " << d;
        EXPECT_EQ(nightCount, SkyNightEventOf(kSeed, d) == SkyNightEvent::kNone ? 0u : 1u) << "night " << d;
    }
    // A clock turned back over the day or night just announced stays silent.
    for (std::uint32_t d : {33u, 36u}) {  // a halo day, a shooting-star night
        SkyEvents again = FreshSky(kSeed);
        // One sky walks the same day three times: what it kept from the first walk silences the
        // other two, the last with a coarser step of half an hour.
        EXPECT_EQ(WalkClock(again, d, d + 1, 0.05f).size(), 1u) << d;
        EXPECT_TRUE(WalkClock(again, d, d + 1, 0.05f).empty()) << d;
        EXPECT_TRUE(WalkClock(again, d, d + 1, 0.5f).empty()) << d;
    }
}

TEST(SkyEvents, TheSevenAnnouncementsHaveEnglish)
{
    std::set<std::string> texts;
    SkyEvents sky = FreshSky(kSeed);
    for (const Announcement& a : WalkClock(sky, 0, 120, 0.05f))
        texts.insert(a.text);
    SkyEvents crimson = FreshSky(kSeed);
    for (const Announcement& a : WalkClock(crimson, 0, 1, 0.05f, true))
        texts.insert(a.text);
    // Four day events, two night events and the crimson moon make seven; 120 days of this seed are
    // enough to meet the six from the calendar.
    ASSERT_EQ(texts.size(), 7u);

    // Each one is a key of the English interface file, byte for byte.
    const std::string english =
        testing_support::ReadBytes(testing_support::SourceFolder() / "mods" / "lang" / "en" / "interfaz.json");
    // The search includes the line break, the four spaces and the quotes, so a text must be a
    // whole key at that indent and not part of a longer string.
    for (const std::string& text : texts)
        EXPECT_NE(english.find("\n    \"" + text + "\": \""), std::string::npos) << text;
}

TEST(SkyEvents, CrimsonMoonOverridesTheNightAndRainSilencesIt)
{
    // Night 5 has no event of its own; the crimson moon still brings its meteors.
    SkyEvents sky = FreshSky(kSeed);
    UpdateSkyEvents(sky, 0.016f, 5, 21.0f, true, true, 1.0f);
    EXPECT_EQ(sky.nightEvent, 3);
    std::string text;
    ASSERT_TRUE(TakeSkyAnnouncement(sky, text));
    EXPECT_EQ(text, "Meteoros carmesí descienden bajo la Luna de Sangre");

    // A heavy-rain shooting-star night: never announced, but the meteors still fly.
    SkyEvents rain = FreshSky(kSeed);
    // clearSky moves towards the given value over time, so 600 steps of 0.05 s, 30 s in all, bring
    // it down before night falls. Without them the night could start under a sky that still counts
    // as clear.
    for (int i = 0; i < 600; ++i)
        UpdateSkyEvents(rain, 0.05f, 3, 12.0f, false, false, 0.0f);  // the sky clouds over by day
    ASSERT_LE(rain.clearSky, 0.5f);
    int activeSeen = 0;
    for (float hour = 20.0f; hour <= 23.5f; hour += 0.01f) {
        UpdateSkyEvents(rain, 0.05f, 4, hour, true, false, 0.0f);
        EXPECT_FALSE(TakeSkyAnnouncement(rain, text)) << hour;
        for (const Meteor& m : rain.meteors)
            activeSeen += m.active;
    }
    EXPECT_GT(activeSeen, 0);
    // Still -1 after the whole evening: a night that was silenced by rain has not been recorded as
    // announced.
    EXPECT_EQ(rain.lastNightKey, -1);
    EXPECT_EQ(VisibleSkyNightEvent(rain), SkyNightEvent::kNone);
}

TEST(SkyEvents, FullMeteorPoolDropsFurtherSpawns)
{
    SkyEvents sky = FreshSky(kSeed);
    // Fills each slot once. Even turns ask for a crimson meteor, which is why slot 0 has the
    // crimson head checked below.
    for (std::size_t i = 0; i < kSkyMeteorSlots; ++i)
        SpawnMeteor(sky, i % 2 == 0);
    for (const Meteor& m : sky.meteors) {
        EXPECT_EQ(m.active, 1);
        EXPECT_NEAR(m.start.Length(), 1.0f, 1e-4f);
        EXPECT_LT(m.motion.y, 0.0f);  // slanting down across the sky
        EXPECT_GE(m.life, 0.55f);
        EXPECT_LE(m.life, 1.1f);
    }
    EXPECT_EQ(sky.meteors[0].headColor, 0xFF283CFFu);  // crimson (255, 60, 40, 255), red in the low byte
    // With no free slot the spawn must give up before it draws from the generator, or a full pool
    // would shift the random choices that follow.
    const std::uint32_t state = sky.random;
    SpawnMeteor(sky, false);
    EXPECT_EQ(sky.random, state);  // nothing drawn, nothing changed
    EXPECT_EQ(sky.meteors.size(), kSkyMeteorSlots);
}

TEST(SkyEvents, EclipseDarkensTheNoonLight)
{
    // Day 0 of this seed has no event; search the first eclipse day.
    std::uint32_t day = 0;
    // The search ends because about one day in twenty is an eclipse; the first 40 days of this
    // seed hold none.
    while (SkyDayEventOf(kSeed, day) != SkyDayEvent::kSolarEclipse)
        ++day;
    SkyEvents sky = FreshSky(kSeed);
    UpdateSkyEvents(sky, 0.016f, day, 12.0f, false, false, 0.0f);  // totality, rain or not
    EXPECT_FLOAT_EQ(sky.eclipse, 1.0f);
    EXPECT_EQ(VisibleSkyDayEvent(sky), SkyDayEvent::kSolarEclipse);
    DaylightState light = ComputeDaylight(12.0f);
    // Kept apart because ApplySkyEventTint changes light in place.
    const float dayFactor = light.dayFactor;
    ApplySkyEventTint(sky, light);
    EXPECT_NEAR(light.dayFactor, dayFactor * 0.22f, 1e-5f);
    EXPECT_GE(light.starVisibility, 0.72f);

    UpdateSkyEvents(sky, 0.016f, day, 12.8f, false, false, 0.0f);  // past 12:45
    EXPECT_EQ(sky.eclipse, 0.0f);
}

TEST(SkyEvents, SunMotesFadeInAndOutOverTheDay)
{
    ASSERT_EQ(SkyDayEventOf(kSeed, 24), SkyDayEvent::kSunMotes);
    struct Case {
        float hour;
        float motes;
        SkyDayEvent visible;
    };
    // The half values fit ramps 0.8 hours long: (9.4 - 9.0) / 0.8 = 0.5 in the morning and (16.5 -
    // 16.1) / 0.8 = 0.5 in the afternoon. dayEvent stays 4 throughout, while the visible event is
    // kNone where the strength is 0.
    const Case cases[] = {
        {8.0f, 0.0f, SkyDayEvent::kNone},       {9.0f, 0.0f, SkyDayEvent::kNone},
        {9.4f, 0.5f, SkyDayEvent::kSunMotes},   {12.0f, 1.0f, SkyDayEvent::kSunMotes},
        {16.1f, 0.5f, SkyDayEvent::kSunMotes},  {16.5f, 0.0f, SkyDayEvent::kNone},
    };
    for (const Case& c : cases) {
        SkyEvents sky = FreshSky(kSeed);
        UpdateSkyEvents(sky, 0.016f, 24, c.hour, false, false, 1.0f);
        EXPECT_EQ(sky.dayEvent, 4) << c.hour;
        EXPECT_NEAR(sky.motes, c.motes, 1e-4f) << c.hour;
        EXPECT_EQ(VisibleSkyDayEvent(sky), c.visible) << c.hour;
    }
    // The motes fall while they show and a fallen one restarts near the top.
    SkyEvents sky = FreshSky(kSeed);
    const std::vector<SunMote> before = sky.sunMotes;
    // A minute passes with the hour held at noon, so the strength stays full while the motes fall.
    for (int i = 0; i < 600; ++i)
        UpdateSkyEvents(sky, 0.1f, 24, 12.0f, false, false, 1.0f);
    int restarted = 0;
    for (std::size_t i = 0; i < sky.sunMotes.size(); ++i) {
        EXPECT_GE(sky.sunMotes[i].height, -0.05f);
        EXPECT_LE(sky.sunMotes[i].height, 1.3f);
        // Falling only lowers a mote, so one that ends higher than it began must have restarted.
        restarted += sky.sunMotes[i].height > before[i].height ? 1 : 0;
    }
    EXPECT_GT(restarted, 0);
}

}  // namespace
