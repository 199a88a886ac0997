// The mountain railway: the line every railway shares (lead-in, helix, stations, descent), where
// the portal, rooms, doors and menhirs lie, the cart's spot, the names on the status line, and
// what the carver leaves along the line, in the shaft, the cavern, the chamber and the approach.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/crater.h"
#include "colossal/shapes/ferrocarril.h"
#include "colossal/shapes/ferrocarril_geometry.h"
#include "content/world_gen_settings.h"
#include "shape_test_column.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 20261220;
constexpr std::int32_t kSiteX = 1200;
constexpr std::int32_t kSiteZ = 900;

ColossalDefinition RailDefinition()
{
    ColossalDefinition d;
    d.id = "ferrocarril";
    d.shape = kShapeFerrocarril;
    d.site = kSiteCumbre;
    d.priority = 4;
    d.footprintRadius = 240;
    return d;
}

struct Planned {
    ColossalDefinition definition = RailDefinition();
    WorldGenerator generator{kSeed};
    std::shared_ptr<const DungeonPlan> plan;
    const FerrocarrilFields* fields = nullptr;

    explicit Planned(std::int32_t regionX = 0, std::int32_t siteX = kSiteX, std::int32_t siteZ = kSiteZ)
    {
        plan = PlanFerrocarril(generator, definition, regionX, 0, siteX, siteZ, 210, ColossalRollState(kSeed));
        fields = plan != nullptr ? std::get_if<FerrocarrilFields>(&plan->colossal->shapeFields) : nullptr;
    }
    const ColossalPlan& Frame() const { return *plan->colossal; }
};

struct LocalCell {
    std::int32_t u = 0;
    std::int32_t v = 0;
    std::int32_t h = 0;  // structure height
    std::int32_t kind = 0;
    bool operator==(const LocalCell&) const = default;
};

// The track as local cells: what every railway shares whatever its anchor and facing.
std::vector<LocalCell> LocalTrack(const Planned& p)
{
    std::vector<LocalCell> cells;
    for (const TrackPoint& t : p.fields->track) {
        const LocalPoint l = p.Frame().WorldToLocal(static_cast<float>(t.x) + 0.5f, static_cast<float>(t.z) + 0.5f);
        cells.push_back({static_cast<std::int32_t>(std::floor(l.u)), static_cast<std::int32_t>(std::floor(l.v)),
                         t.y - 64, t.kind});
    }
    return cells;
}

// The running line (rails and stations, no sidings, stops or lamps) in track order.
std::vector<LocalCell> Line(const std::vector<LocalCell>& track)
{
    std::vector<LocalCell> line;
    for (const LocalCell& c : track)
        if (c.kind == kTrackRail || c.kind == kTrackStation)
            line.push_back(c);
    return line;
}

TEST(Ferrocarril, EveryRailwayHasTheSameLineWithThreeStationsAndADescentToTheCavern)
{
    Planned p;
    ASSERT_NE(p.fields, nullptr);
    Planned other(3, -5000, 7000);
    ASSERT_NE(other.fields, nullptr);
    ASSERT_NE(p.Frame().facing, other.Frame().facing) << "the comparison must cross a turn";
    const std::vector<LocalCell> track = LocalTrack(p);
    EXPECT_EQ(track, LocalTrack(other)) << "the line depends on no input";

    const std::vector<LocalCell> line = Line(track);
    ASSERT_GT(line.size(), 2800u);
    for (std::int32_t n = 0; n < 28; ++n)
        EXPECT_EQ(line[static_cast<std::size_t>(n)], (LocalCell{-88 + n, 0, 56, kTrackRail})) << "lead-in " << n;

    // Edge-connected all the way, falling at most a block a step and only on straight pieces.
    for (std::size_t i = 1; i < line.size(); ++i) {
        const LocalCell& a = line[i - 1];
        const LocalCell& b = line[i];
        ASSERT_EQ(std::abs(b.u - a.u) + std::abs(b.v - a.v), 1) << "step " << i;
        ASSERT_TRUE(b.h == a.h || b.h == a.h - 1) << "step " << i;
        if (b.h < a.h && i + 1 < line.size()) {
            const LocalCell& c = line[i + 1];
            EXPECT_TRUE(c.u - b.u == b.u - a.u && c.v - b.v == b.v - a.v) << "a drop on a corner at " << i;
        }
    }
    // The helix never falls below its target 56 - 50 t (t from the cell centre's angle).
    double turn = 0.0;
    double previousAngle = std::atan2(0.5, -60.5);
    for (std::size_t i = 28; i < line.size() && turn < 5.99; ++i) {
        const double angle = std::atan2(line[i].v + 0.5, line[i].u + 0.5);
        double step = angle - previousAngle;
        step -= 2.0 * M_PI * std::floor((step + M_PI) / (2.0 * M_PI));
        previousAngle = angle;
        turn += step / (2.0 * M_PI);
        EXPECT_GE(line[i].h, 56.0 - 50.0 * turn - 0.5) << "point " << i << ", turn " << turn;
    }

    // The descent: straight down -v, a block per block, to the cavern floor; a stop one past it.
    const LocalCell& last = line.back();
    EXPECT_EQ(last.h, -300);
    std::size_t ramp = line.size() - 1;
    while (ramp > 0 && line[ramp - 1].u == last.u && line[ramp - 1].v == line[ramp].v + 1 &&
           line[ramp - 1].h == line[ramp].h + 1)
        --ramp;
    EXPECT_GE(line.size() - 1 - ramp, 50u) << "a ramp of many blocks, not a step";
    EXPECT_LE(line.size() - 1 - ramp, 72u);
    EXPECT_EQ(track.back(), (LocalCell{last.u, last.v - 1, -300, kTrackBufferStop}));
    EXPECT_EQ(track[track.size() - 2], (LocalCell{-89, 0, 56, kTrackBufferStop}));

    // Three stations, each two turns below the one before, with a siding of eight rails and a
    // stop running away from the axis.
    FerrocarrilStationList stations{};
    ASSERT_EQ(FerrocarrilStations(*p.plan, stations), 3);
    for (std::size_t j = 0; j < 3; ++j) {
        const StationInfo& s = stations[j];
        EXPECT_NEAR(s.radius, 60.0f, 1.0f) << "station " << j;
        EXPECT_TRUE(s.outward) << "station " << j;
        EXPECT_NE(s.sidingEndX, kNoSidingEnd) << "station " << j;
        if (j > 0) {
            EXPECT_NEAR(stations[j - 1].height - s.height, 100, 3) << "station " << j;
            EXPECT_NEAR(FerrocarrilWrap(s.angle - stations[j - 1].angle), 0.0f, 0.05f) << "station " << j;
        }
    }
    std::size_t stationsSeen = 0;
    for (std::size_t i = 0; i < track.size(); ++i) {
        if (track[i].kind != kTrackStation)
            continue;
        ++stationsSeen;
        const std::int32_t du = track[i + 1].u - track[i].u;
        const std::int32_t dv = track[i + 1].v - track[i].v;
        ASSERT_EQ(std::abs(du) + std::abs(dv), 1) << "the siding leaves the station sideways";
        double radius = std::hypot(track[i].u + 0.5, track[i].v + 0.5);
        for (std::int32_t s = 1; s <= 9; ++s) {
            const LocalCell& siding = track[i + static_cast<std::size_t>(s)];
            const LocalCell want{track[i].u + s * du, track[i].v + s * dv, track[i].h,
                                 s < 9 ? kTrackSiding : kTrackBufferStop};
            EXPECT_EQ(siding, want) << "station at " << i << ", cell " << s;
            const double further = std::hypot(siding.u + 0.5, siding.v + 0.5);
            EXPECT_GT(further, radius) << "away from the axis, station at " << i << ", cell " << s;
            radius = further;
        }
    }
    EXPECT_EQ(stationsSeen, 3u);

    // Lamps: four blocks towards the axis and five above the rail before them.
    std::size_t lamps = 0;
    for (std::size_t i = 1; i < track.size(); ++i) {
        if (track[i].kind != kTrackLamp)
            continue;
        ++lamps;
        std::size_t r = i - 1;
        while (track[r].kind == kTrackSiding || track[r].kind == kTrackBufferStop)
            --r;
        const LocalCell& rail = track[r];
        EXPECT_EQ(track[i].h, rail.h + 5);
        EXPECT_EQ(std::max(std::abs(track[i].u - rail.u), std::abs(track[i].v - rail.v)), 4) << "lamp " << lamps;
        EXPECT_LT(std::hypot(track[i].u + 0.5, track[i].v + 0.5), std::hypot(rail.u + 0.5, rail.v + 0.5) - 3.0);
    }
    EXPECT_NEAR(static_cast<double>(lamps), (line.size() - 28) / 22.0, 4.0) << "one every 22 helix points";
}

}  // namespace
