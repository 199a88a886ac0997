// The mountain railway: the line every railway shares (lead-in, helix, stations, descent), where
// the portal, rooms, doors and menhirs lie, the cart's spot, the names on the status line, and
// what the carver leaves along the line, in the shaft, the cavern, the chamber and the approach.
#include <gtest/gtest.h>

#include <algorithm>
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

// The one seed goes to both the world generator and the roll state of every plan here, so heights,
// facings and carved blocks come out the same on each run.
constexpr std::int32_t kSeed = 20261220;
constexpr std::int32_t kSiteX = 1200;
constexpr std::int32_t kSiteZ = 900;

ColossalDefinition RailDefinition()
{
    // The theme in `blocks` stays at its defaults. The carving tests read their expected blocks
    // from this same definition, so they compare against the theme's fields and not against fixed
    // block ids.
    ColossalDefinition d;
    d.id = "ferrocarril";
    d.shape = kShapeFerrocarril;
    d.site = kSiteCumbre;
    d.priority = 4;
    // The radius sets the plan's box, site plus and minus 240 in x and z, and the edge beyond
    // which the last test expects untouched rock.
    d.footprintRadius = 240;
    return d;
}

// A planned railway with the things it was planned from. Members are initialised in the order
// written, so the definition and generator are ready before the constructor body plans with them.
// `fields` points into the record that `plan` owns: whoever assigns a new plan must fetch `fields`
// again, as the footprint test does.
struct Planned {
    ColossalDefinition definition = RailDefinition();
    WorldGenerator generator{kSeed};
    std::shared_ptr<const DungeonPlan> plan;
    const FerrocarrilFields* fields = nullptr;

    explicit Planned(std::int32_t regionX = 0, std::int32_t siteX = kSiteX, std::int32_t siteZ = kSiteZ)
    {
        plan = PlanFerrocarril(generator, definition, regionX, 0, siteX, siteZ, 210, ColossalRollState(kSeed));
        // get_if yields null when the plan's record holds another shape's fields, and a null plan
        // is caught before it is dereferenced. Tests therefore assert `fields` before they call
        // Frame(), which dereferences without a check.
        fields = plan != nullptr ? std::get_if<FerrocarrilFields>(&plan->colossal->shapeFields) : nullptr;
    }
    const ColossalPlan& Frame() const { return *plan->colossal; }
};

// A block cell in the structure's own frame, before the anchor and the quarter turn are applied.
// Two railways at different sites and facings can be compared directly in these coordinates.
struct LocalCell {
    std::int32_t u = 0;
    std::int32_t v = 0;
    // World y less 64: the lead-in rails at world 120 have h 56, and the cavern floor at world
    // -236 has h -300.
    std::int32_t h = 0;  // structure height
    std::int32_t kind = 0;
    // The comparison takes in `kind` as well as the position, so a rail and a switch in the same
    // cell count as different.
    bool operator==(const LocalCell&) const = default;
};

// The track as local cells: what every railway shares whatever its anchor and facing.
std::vector<LocalCell> LocalTrack(const Planned& p)
{
    std::vector<LocalCell> cells;
    for (const TrackPoint& t : p.fields->track) {
        // The half block moves the sample to the middle of the cell. A quarter turn maps middles
        // to middles, so the floor below finds the right cell at every facing; a corner could land
        // on the border and floor to a neighbour.
        const LocalPoint l = p.Frame().WorldToLocal(static_cast<float>(t.x) + 0.5f, static_cast<float>(t.z) + 0.5f);
        cells.push_back({static_cast<std::int32_t>(std::floor(l.u)), static_cast<std::int32_t>(std::floor(l.v)),
                         t.y - 64, t.kind});
    }
    return cells;
}

// The running line (rails and stations, no sidings, stops or lamps) in track order.
std::vector<LocalCell> Line(const std::vector<LocalCell>& track)
{
    // Dropping the other kinds makes neighbours in this list neighbours on the ground: in the raw
    // track a station is followed by its siding cells, which would break the step checks.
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
    // Another region and another site, so that anchor and facing both differ from the first
    // plan's.
    Planned other(3, -5000, 7000);
    ASSERT_NE(other.fields, nullptr);
    // With equal facings the comparison below would pass even if the line came out differently
    // after a turn, so the test stops here instead.
    ASSERT_NE(p.Frame().facing, other.Frame().facing) << "the comparison must cross a turn";
    const std::vector<LocalCell> track = LocalTrack(p);
    EXPECT_EQ(track, LocalTrack(other)) << "the line depends on no input";

    const std::vector<LocalCell> line = Line(track);
    ASSERT_GT(line.size(), 2800u);
    // The lead-in is the first 28 points, u -88 to -61 on v 0, level at h 56. Index 28 is
    // therefore the first point of the helix, and later checks start or subtract there.
    for (std::int32_t n = 0; n < 28; ++n)
        EXPECT_EQ(line[static_cast<std::size_t>(n)], (LocalCell{-88 + n, 0, 56, kTrackRail})) << "lead-in " << n;

    // Edge-connected all the way, falling at most a block a step and only on straight pieces.
    for (std::size_t i = 1; i < line.size(); ++i) {
        const LocalCell& a = line[i - 1];
        const LocalCell& b = line[i];
        // A sum of exactly 1 rules out diagonal steps, gaps and a cell listed twice in a row.
        ASSERT_EQ(std::abs(b.u - a.u) + std::abs(b.v - a.v), 1) << "step " << i;
        ASSERT_TRUE(b.h == a.h || b.h == a.h - 1) << "step " << i;
        // A drop from a to b needs the step out of b to run the same way as the step into it. The
        // last point has no step after it and is left out.
        if (b.h < a.h && i + 1 < line.size()) {
            const LocalCell& c = line[i + 1];
            EXPECT_TRUE(c.u - b.u == b.u - a.u && c.v - b.v == b.v - a.v) << "a drop on a corner at " << i;
        }
    }
    // The helix never falls below its target 56 - 50 t (t from the cell centre's angle).
    double turn = 0.0;
    // The centre of the last lead-in cell (-61, 0), a little under half a turn. The first helix
    // step is measured from here, so the turn count starts at zero.
    double previousAngle = std::atan2(0.5, -60.5);
    // Six turns at 50 blocks a turn would bring the target from 56 to -244. Stopping just short of
    // six keeps the final descent, which falls much faster, out of the check.
    for (std::size_t i = 28; i < line.size() && turn < 5.99; ++i) {
        const double angle = std::atan2(line[i].v + 0.5, line[i].u + 0.5);
        double step = angle - previousAngle;
        // Brings the step into -pi to pi, since atan2 jumps by a full turn where the line crosses
        // the -u axis. Going from 3.1 to -3.1 gives -6.2 raw; the floor is -1, so a full turn is
        // added and the step becomes about 0.083.
        step -= 2.0 * M_PI * std::floor((step + M_PI) / (2.0 * M_PI));
        previousAngle = angle;
        turn += step / (2.0 * M_PI);
        // After one turn the target is 6 and the half block of slack allows 5.5, so a whole-block
        // rail may lie at 6 but not at 5. The bound is one-sided: a rail may lag above its target.
        EXPECT_GE(line[i].h, 56.0 - 50.0 * turn - 0.5) << "point " << i << ", turn " << turn;
    }

    // The descent: straight down -v, a block per block, to the cavern floor; a stop one past it.
    const LocalCell& last = line.back();
    EXPECT_EQ(last.h, -300);
    // Walks back from the end while the point before lies one further in +v and one higher. `ramp`
    // ends on the top of the slope, so the size less 1 less `ramp` is the number of blocks it
    // falls.
    std::size_t ramp = line.size() - 1;
    while (ramp > 0 && line[ramp - 1].u == last.u && line[ramp - 1].v == line[ramp].v + 1 &&
           line[ramp - 1].h == line[ramp].h + 1)
        --ramp;
    EXPECT_GE(line.size() - 1 - ramp, 50u) << "a ramp of many blocks, not a step";
    EXPECT_LE(line.size() - 1 - ramp, 72u);
    EXPECT_EQ(track.back(), (LocalCell{last.u, last.v - 1, -300, kTrackBufferStop}));
    // The stops at the two ends of the line are the last two entries of the track, after every
    // rail, siding and lamp: first the one behind the lead-in, then the one past the descent.
    EXPECT_EQ(track[track.size() - 2], (LocalCell{-89, 0, 56, kTrackBufferStop}));

    // Three stations, each two turns below the one before, with a siding of eight rails and a
    // stop running away from the axis.
    FerrocarrilStationList stations{};
    // The list has a fixed size, so the returned count must be checked before its entries are
    // read.
    ASSERT_EQ(FerrocarrilStations(*p.plan, stations), 3);
    for (std::size_t j = 0; j < 3; ++j) {
        const StationInfo& s = stations[j];
        EXPECT_NEAR(s.radius, 60.0f, 1.0f) << "station " << j;
        EXPECT_TRUE(s.outward) << "station " << j;
        EXPECT_NE(s.sidingEndX, kNoSidingEnd) << "station " << j;
        if (j > 0) {
            // Two turns at 50 blocks each make 100. The 3 blocks of slack allow for heights being
            // whole blocks and for drops that have to wait for a straight piece.
            EXPECT_NEAR(stations[j - 1].height - s.height, 100, 3) << "station " << j;
            // Two whole turns cancel in the wrap, so stations stacked one above the other differ
            // by almost nothing in angle.
            EXPECT_NEAR(FerrocarrilWrap(s.angle - stations[j - 1].angle), 0.0f, 0.05f) << "station " << j;
        }
    }
    std::size_t stationsSeen = 0;
    for (std::size_t i = 0; i < track.size(); ++i) {
        if (track[i].kind != kTrackStation)
            continue;
        ++stationsSeen;
        // The entry right after a station is its first siding cell, so this difference is the
        // siding's direction as a single step, which the loop below extends to nine cells.
        const std::int32_t du = track[i + 1].u - track[i].u;
        const std::int32_t dv = track[i + 1].v - track[i].v;
        ASSERT_EQ(std::abs(du) + std::abs(dv), 1) << "the siding leaves the station sideways";
        double radius = std::hypot(track[i].u + 0.5, track[i].v + 0.5);
        // Cells 1 to 8 are siding rails and cell 9 is the stop, all level with the station. Each
        // must also lie strictly further from the axis than the one before, starting from the
        // station itself.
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
        // A lamp is stored after the rail it belongs to. When that rail is a station, the siding
        // and its stop lie between them and have to be stepped over.
        std::size_t r = i - 1;
        while (track[r].kind == kTrackSiding || track[r].kind == kTrackBufferStop)
            --r;
        const LocalCell& rail = track[r];
        EXPECT_EQ(track[i].h, rail.h + 5);
        // The larger of the two offsets is 4, so the lamp may be shifted along the other axis too.
        // The distance check after it makes sure the offset points inwards and not outwards.
        EXPECT_EQ(std::max(std::abs(track[i].u - rail.u), std::abs(track[i].v - rail.v)), 4) << "lamp " << lamps;
        EXPECT_LT(std::hypot(track[i].u + 0.5, track[i].v + 0.5), std::hypot(rail.u + 0.5, rail.v + 0.5) - 3.0);
    }
    // The 28 lead-in points are taken off but the 50 to 72 points of the descent are still
    // counted; at one lamp in 22 they are worth two or three, which the slack of 4 covers.
    EXPECT_NEAR(static_cast<double>(lamps), (line.size() - 28) / 22.0, 4.0) << "one every 22 helix points";
}

TEST(Ferrocarril, RoomsDoorsMenhirsBoxAndSectionsLieWhereTheRestOfTheGameLooks)
{
    Planned p;
    ASSERT_NE(p.fields, nullptr);
    const DungeonPlan& plan = *p.plan;
    const ColossalPlan& frame = p.Frame();
    EXPECT_EQ(frame.baseY, 210) << "the peak's height, not a sample";
    const ColumnCell entrance = frame.LocalToWorld(p.fields->portalU - 12, 0);
    EXPECT_EQ(plan.entranceX, entrance.x);
    // The shift of 3 is along world z at any facing; it is not turned with the frame.
    EXPECT_EQ(plan.entranceZ, entrance.z + 3);
    // World 119 is h 55, the layer of the road and the hall floor, one below the rails at h 56.
    EXPECT_EQ(plan.entranceY, 119);
    EXPECT_EQ((std::vector<std::int32_t>{plan.minX, plan.maxX, plan.minZ, plan.maxZ, plan.minY, plan.maxY}),
              (std::vector<std::int32_t>{kSiteX - 240, kSiteX + 240, kSiteZ - 240, kSiteZ + 240, -244, 184}));

    FerrocarrilStationList stations{};
    ASSERT_EQ(FerrocarrilStations(plan, stations), 3);
    std::vector<int> kinds;
    for (const DungeonRoom& room : plan.rooms)
        kinds.push_back(room.kind);
    // Room 0 comes before the stations, rooms 1 to 3 are the stations from top to bottom, and
    // rooms 4 and 5 are the cavern and the chamber behind the doors. The indices used below and in
    // `keyRoom` rest on this order.
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 0, 1, 2, 3}));
    EXPECT_EQ(plan.keyRoom, 3) << "the third station";
    for (std::size_t j = 0; j < 3; ++j) {
        const DungeonRoom& room = plan.rooms[j + 1];
        const std::int32_t su = static_cast<std::int32_t>(std::floor(stations[j].u));
        const std::int32_t sv = static_cast<std::int32_t>(std::floor(stations[j].v));
        // A turn can swap which corner has the smaller world x or z, so two opposite corners are
        // turned and sorted with min and max. The upper bound gets 1 more because it lies one past
        // the last cell.
        const ColumnCell a = frame.LocalToWorld(su - 24, sv - 24);
        const ColumnCell b = frame.LocalToWorld(su + 24, sv + 24);
        EXPECT_EQ(room.minX, std::min(a.x, b.x)) << "station " << j;
        EXPECT_EQ(room.maxZ, std::max(a.z, b.z) + 1) << "station " << j;
        EXPECT_EQ(room.minY, stations[j].height + 64) << "station " << j;
        EXPECT_EQ(room.maxY, stations[j].height + 84) << "station " << j;
    }
    EXPECT_EQ(plan.rooms[4].minY, -236);
    EXPECT_EQ(plan.rooms[5].maxY, -222);

    ASSERT_EQ(plan.doors.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // Door 0 is the cell at u 84, where the carver puts the locked gate, and door 1 the cell
        // at u 88 with the iron bars. Both stand on the cavern floor and name room 5.
        const ColumnCell cell = frame.LocalToWorld(i == 0 ? 84 : 88, 0);
        EXPECT_EQ((std::vector<std::int32_t>{plan.doors[i].x, plan.doors[i].y, plan.doors[i].z, plan.doors[i].room}),
                  (std::vector<std::int32_t>{cell.x, -236, cell.z, 5}))
            << "door " << i;
        // The low bit of the facing is the same for opposite facings, so those share a door axis.
        EXPECT_EQ(plan.doors[i].axis, frame.facing & 1);
    }
    // The entry is an index into `doors`, so the 0 means the gate at u 84.
    EXPECT_EQ(plan.bossDoors, (std::vector<std::int32_t>{0}));

    ASSERT_EQ(plan.pieces.size(), 4u);
    const float su = std::floor(stations[1].u);
    const float sv = std::floor(stations[1].v);
    const float d = std::hypot(su, sv);
    // Local u and v with a world y, in the order of `pieces`. The third is the station's floored
    // cell pulled in to radius 51: for a station at (-60, 0), d is 60 and the menhir's cell is
    // (-51, 0). The cell centres are then 59.5 and 50.5 from the axis, 9 apart, as the check after
    // the loop asks.
    const std::vector<std::vector<std::int32_t>> menhirs = {
        {p.fields->portalU - 12, 0, 120},
        {-84, -20, 120},
        {static_cast<std::int32_t>(std::floor(51.0f * su / d)), static_cast<std::int32_t>(std::floor(51.0f * sv / d)),
         stations[1].height + 64},
        {-40, 40, -236}};
    for (std::size_t i = 0; i < 4; ++i) {
        const ColumnCell cell = frame.LocalToWorld(menhirs[i][0], menhirs[i][1]);
        const PlannedFurniture& m = plan.pieces[i];
        EXPECT_EQ((std::vector<std::int32_t>{m.x, m.y, m.z}), (std::vector<std::int32_t>{cell.x, menhirs[i][2], cell.z}))
            << "menhir " << i;
        EXPECT_STREQ(m.name, "travel_menhir");
    }
    EXPECT_NEAR(std::hypot(su + 0.5f, sv + 0.5f) - std::hypot(menhirs[2][0] + 0.5f, menhirs[2][1] + 0.5f), 9.0f, 1.5f)
        << "nine blocks nearer the axis than the station";

    EXPECT_EQ(plan.isColossal, 1);
    const ColumnCell v0 = frame.LocalToWorld(78, -15);
    const ColumnCell v1 = frame.LocalToWorld(121, 15);
    // Lowest x, y, z and then highest x, y, z. Unlike a room's upper bound, the upper corner here
    // is the last cell itself, with no 1 added.
    EXPECT_EQ(plan.vaultBox, (std::array<std::int32_t, 6>{std::min(v0.x, v1.x), -239, std::min(v0.z, v1.z),
                                                          std::max(v0.x, v1.x), -219, std::max(v0.z, v1.z)}));

    for (std::int32_t i = 0; i < kColumnSlotCount; ++i) {
        // Slot i holds the section with vertical index i - 14, 32 blocks high. The cavern floor at
        // world -236 is in section -8, so slot 6; the wider reach of 96 in slots 6 to 8 takes in
        // the cavern, whose shell is found at v 92.
        const std::int16_t want = i >= 6 && i <= 8 ? 96 : (i >= 9 && i <= 18 ? 70 : 0);
        EXPECT_EQ(frame.sectionReach[static_cast<std::size_t>(i)], want) << "section " << i;
    }
    EXPECT_EQ(frame.sectionMask, 0x7FF80u) << "bits 7 to 18: the king's shaft";
    // Wide enough for the shaft's brick wall, which the carving test finds at u 35.
    EXPECT_EQ(frame.sectionMaskReach, 38);

    ColossalSectionSlotPairs slots;
    ColossalSectionSlots(plan, slots);
    const std::vector<std::vector<std::int32_t>> want = {{17, 19}, {8, 18}, {6, 8}, {6, 7}};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ((std::vector<std::int32_t>{slots.pairs[i].first, slots.pairs[i].last}), want[i]) << "pair " << i;
    DungeonPlan bare = plan;
    bare.colossal = nullptr;
    FerrocarrilSectionSlots(bare, slots);
    // `slots` still holds the 19 from the call above, so a zero here shows that the function
    // clears its output before it gives up on a plan without a record.
    EXPECT_EQ(slots.pairs[0].last, 0) << "no shape record, no slots";
}

// The portal is where the -u flank first comes down to structure height 68; a flank that stays
// higher for 200 blocks puts it at -200 (the entrance 12 further out).
TEST(Ferrocarril, ThePortalOpensWhereTheFlankComesDownTo68)
{
    // One flat world and the portal it should give. A flat flank has the same height everywhere,
    // so the search either ends at its first place or runs to its limit.
    struct Row {
        std::int32_t ground;  // world height of a flat world
        std::int32_t portalU;
    };
    // Ground 132 is structure height 68, which already counts as down, so the portal takes the
    // nearest place, u -100. One block more, 69, never comes down and gives -200. Ground 90 lies
    // far below 68 and still gives -100, so the portal comes no nearer than that.
    for (const Row row : {Row{132, -100}, Row{133, -200}, Row{90, -100}}) {
        WorldGenSettings flat;
        flat.shape = kWorldShapeFlat;
        flat.flatHeight = row.ground;
        WorldGenerator generator(kSeed);
        // The generator keeps a pointer to these settings. `flat` is declared before it and so
        // outlives it.
        generator.settingsOverride = &flat;
        const ColossalDefinition definition = RailDefinition();
        const auto plan = PlanFerrocarril(generator, definition, 0, 0, kSiteX, kSiteZ, 250, ColossalRollState(kSeed));
        ASSERT_NE(plan, nullptr);
        const auto* fields = std::get_if<FerrocarrilFields>(&plan->colossal->shapeFields);
        EXPECT_EQ(fields->portalU, row.portalU) << "ground " << row.ground;
        const ColumnCell entrance = plan->colossal->LocalToWorld(row.portalU - 12, 0);
        EXPECT_EQ(plan->entranceX, entrance.x) << "ground " << row.ground;
        EXPECT_EQ(plan->entranceZ, entrance.z + 3) << "ground " << row.ground;
    }
}

TEST(Ferrocarril, TheCartWaitsOnTheThirdTrackPointFacingAlongTheLine)
{
    const ColossalDefinition definition = RailDefinition();
    WorldGenerator generator(kSeed);
    std::vector<bool> seen(4, false);
    const float kHalfPi = static_cast<float>(M_PI / 2.0);
    // Indexed by facing: a quarter turn, none, a quarter turn back and a half turn.
    const std::vector<float> headings = {kHalfPi, 0.0f, -kHalfPi, static_cast<float>(M_PI)};
    // Seed and site stay fixed, so the region alone varies the facing. Facings met before are
    // skipped, and the check after the loop fails if 32 regions do not show all four.
    for (std::int32_t rx = 0; rx < 32; ++rx) {
        const auto plan = PlanFerrocarril(generator, definition, rx, 0, kSiteX, kSiteZ, 210, ColossalRollState(kSeed));
        const std::uint8_t facing = plan->colossal->facing;
        if (seen[facing])
            continue;
        seen[facing] = true;
        Vector3 spot;
        float heading = 0.0f;
        ASSERT_TRUE(FerrocarrilCartSpot(*plan, spot, heading)) << "facing " << int{facing};
        // The line starts at u -88, so its third point is -86, under the hall's roof.
        const ColumnCell third = plan->colossal->LocalToWorld(-86, 0);
        EXPECT_FLOAT_EQ(spot.x, static_cast<float>(third.x) + 0.5f) << "facing " << int{facing};
        // The rail's cell starts at world 120, and the cart sits 0.2 above its bottom.
        EXPECT_FLOAT_EQ(spot.y, 120.2f) << "facing " << int{facing};
        EXPECT_FLOAT_EQ(spot.z, static_cast<float>(third.z) + 0.5f) << "facing " << int{facing};
        EXPECT_FLOAT_EQ(heading, headings[facing]) << "facing " << int{facing};
    }
    EXPECT_EQ(seen, std::vector<bool>(4, true)) << "every facing was tried";

    Vector3 spot;
    float heading = 0.0f;
    ColossalDefinition crater;
    crater.shape = kShapeCrater;
    crater.priority = 7;
    crater.footprintRadius = 224;
    const auto craterPlan = PlanCrater(generator, crater, 0, 0, kSiteX, kSiteZ, ColossalRollState(kSeed));
    EXPECT_FALSE(FerrocarrilCartSpot(*craterPlan, spot, heading)) << "a crater has no cart";
    ColossalDefinition misnamed = RailDefinition();
    // The railway's own planner builds this plan, so nothing but the shape in its definition
    // differs. The function must look at that shape and not merely find a track.
    misnamed.shape = kShapeRaiz;
    const auto misnamedPlan = PlanFerrocarril(generator, misnamed, 0, 0, kSiteX, kSiteZ, 210, ColossalRollState(kSeed));
    EXPECT_FALSE(FerrocarrilCartSpot(*misnamedPlan, spot, heading)) << "a definition of another shape";
}

TEST(Ferrocarril, TheStatusLineNamesEveryRoomFromThePortalToTheCrown)
{
    Planned p;
    ASSERT_NE(p.fields, nullptr);
    FerrocarrilStationList stations{};
    ASSERT_EQ(FerrocarrilStations(*p.plan, stations), 3);
    struct Row {
        float u, v, h;
        std::string name;
    };
    // Heights are structure heights; 64 is added at the lookup. Several rows sit just either side
    // of a border: on u -60 the hall's name holds at v 20 and has given way to the helix's at v
    // 27, and the cavern's name holds at v 91, while v 100 already belongs to the descent.
    std::vector<Row> rows = {
        {100.0f, 0.0f, -290.0f, "La Cámara de la Corona"},
        {78.0f, 14.5f, -281.0f, "La Cámara de la Corona"},
        {60.0f, 0.0f, -280.0f, "La Forja del Trono"},
        {0.0f, 91.0f, -237.0f, "La Forja del Trono"},
        {5.0f, 5.0f, 0.0f, "El Pozo del Rey"},
        {-150.0f, 0.0f, 60.0f, "La Puerta del Rey"},
        {-60.0f, 20.0f, 60.0f, "El Gran Andén"},
        {-60.0f, 27.0f, 60.0f, "La Espiral"},
        {0.0f, 100.0f, -250.0f, "El Descenso Final"},
        {0.0f, 60.0f, -100.0f, "La Espiral"},
    };
    const std::vector<std::string> names = {"Estación de los Talleres", "Estación de la Fundición",
                                            "Estación del Arsenal"};
    for (std::size_t j = 0; j < 3; ++j) {
        const float h = static_cast<float>(stations[j].height);
        // A station's name holds at its rail, a quarter further out over the siding and 1.5 below
        // the rail. At 20.5 above, just over the 20 blocks of its room, the helix's name takes
        // over.
        rows.push_back({stations[j].u, stations[j].v, h + 5.0f, names[j]});
        rows.push_back({stations[j].u * 1.25f, stations[j].v * 1.25f, h - 1.5f, names[j]});
        rows.push_back({stations[j].u, stations[j].v, h + 20.5f, "La Espiral"});
    }
    for (const Row& row : rows) {
        const std::array<float, 2> world = LocalPointToWorld(p.Frame(), row.u, row.v);
        EXPECT_EQ(ColossalRoomName(*p.plan, world[0], row.h + 64.0f, world[1]), row.name)
            << "(" << row.u << ", " << row.v << ") h " << row.h;
    }
    DungeonPlan bare = *p.plan;
    bare.colossal = nullptr;
    EXPECT_STREQ(FerrocarrilRoomName(bare, 0.0f, 64.0f, 0.0f), "");
}

// Carves the column of `cell` into solid stone whose surface (the column heights) lies at
// world height `surface`.
std::unique_ptr<ShapeTestColumn> CarveOver(WorldGenerator& generator, const DungeonPlan& plan, const ColumnCell& cell,
                                           bool withHeights, std::int32_t surface = 200)
{
    const auto chunk = ShapeTestColumn::ChunkOf(cell);
    auto column = std::make_unique<ShapeTestColumn>(chunk[0], chunk[1], blocks::kStone, surface);
    // Carves the full height in one call. Null heights are what the carver gets when it works a
    // section at a time, and parts that follow the ground cannot be placed without them.
    CarveFerrocarril(generator, plan, column->cx, column->cz, column->sections, kCarveLowestY, kCarveTopY,
                     withHeights ? column->heights.data() : nullptr);
    return column;
}

struct CarvedCell {
    std::string name;
    std::int32_t u, v, h;  // local cell and structure height
    std::vector<BlockId> blocks;  // any of them
};

// Checks each cell in a freshly filled and carved column, so no earlier cell can affect a later
// one. Cells are placed with the frame of `p`, so a changed `plan` must keep the same anchor and
// facing, as WithTrack does.
void ExpectCarved(Planned& p, const DungeonPlan& plan, const std::vector<CarvedCell>& cells, bool withHeights,
                  std::int32_t surface = 200)
{
    for (const CarvedCell& c : cells) {
        const ColumnCell cell = p.Frame().LocalToWorld(c.u, c.v);
        const auto column = CarveOver(p.generator, plan, cell, withHeights, surface);
        const BlockId got = column->At(cell, c.h + 64);
        EXPECT_TRUE(std::find(c.blocks.begin(), c.blocks.end(), got) != c.blocks.end())
            << c.name << " at (" << c.u << ", " << c.v << ") h " << c.h << ": block " << int{got}
            << (withHeights ? "" : ", no column heights");
    }
}

// Local cell of a track point.
LocalCell CellOf(const Planned& p, const TrackPoint& t)
{
    const LocalPoint l = p.Frame().WorldToLocal(static_cast<float>(t.x) + 0.5f, static_cast<float>(t.z) + 0.5f);
    return {static_cast<std::int32_t>(std::floor(l.u)), static_cast<std::int32_t>(std::floor(l.v)), t.y - 64, t.kind};
}

// The plan with its track replaced by `points` (local cells): a line far from every other part.
DungeonPlan WithTrack(const Planned& p, const std::vector<LocalCell>& points)
{
    // The record is shared through a pointer, so it is copied before its track is changed; `p`
    // keeps its planned line for other checks. The plan returned owns the copy.
    auto frame = std::make_shared<ColossalPlan>(p.Frame());
    FerrocarrilFields& fields = std::get<FerrocarrilFields>(frame->shapeFields);
    fields.track.clear();
    for (const LocalCell& c : points) {
        const ColumnCell cell = frame->LocalToWorld(c.u, c.v);
        // The reverse of CellOf: back to world cells, with 64 added to the height.
        fields.track.push_back({cell.x, c.h + 64, cell.z, c.kind});
    }
    DungeonPlan plan = *p.plan;
    plan.colossal = frame;
    return plan;
}

// The cross-section round a rail: clearance 7 wide and 8 high over the rail, a bed under it
// (wood under the rail, path beside), and a lining one block further that only closes rock.
TEST(Ferrocarril, ARailGetsItsClearanceBedAndLiningAndEachKindItsBlock)
{
    Planned p;
    ASSERT_NE(p.fields, nullptr);
    const ColossalTheme& t = p.definition.blocks;
    // The points lie some 205 to 220 blocks from the axis: outside the helix, stations and cavern,
    // and still inside the footprint of 240.
    const std::int32_t u = 150;
    const std::int32_t h = 10;
    std::vector<LocalCell> line;
    for (std::int32_t v = 140; v <= 160; ++v)
        line.push_back({u, v, h, kTrackRail});
    line.push_back({u, 150, h, kTrackStation});  // the last exact point wins
    // Siding cells 2 to 8 are left out on purpose of the check below: the stop stands 8 blocks
    // from the nearest rail, beyond its clearance of 3, so air over the stop could come from the
    // stop alone.
    line.push_back({u + 1, 150, h, kTrackSiding});
    line.push_back({u + 9, 150, h, kTrackBufferStop});
    line.push_back({u - 4, 145, h + 5, kTrackLamp});
    const DungeonPlan plan = WithTrack(p, line);
    // With the rail at u 150 and h 10, air is expected from u 147 to 153 and h 10 to 17, the bed
    // at h 9, brick at u 146, h 8 and h 18, and rock again at u 145, h 7 and h 19. The lamp sits
    // in the wall at u 146, so its glyph must win over the brick.
    const std::vector<CarvedCell> cells = {
        {"rail", u, 144, h, {blocks::kRail}},
        {"station switch over a rail", u, 150, h, {blocks::kRailSwitch}},
        {"siding", u + 1, 150, h, {blocks::kRail}},
        {"buffer stop", u + 9, 150, h, {t.trim}},
        {"no clearance round a stop", u + 9, 150, h + 1, {blocks::kStone}},
        {"lamp", u - 4, 145, h + 5, {t.glyph}},
        {"wood under the rail", u, 144, h - 1, {t.wood}},
        {"wood a block aside", u + 1, 144, h - 1, {t.wood}},
        {"path beside", u - 3, 144, h - 1, {t.path}},
        {"lining under the bed", u, 144, h - 2, {t.brick}},
        {"rock under the lining", u, 144, h - 3, {blocks::kStone}},
        {"clearance over the rail", u, 144, h + 7, {blocks::kAir}},
        {"clearance aside", u - 3, 144, h + 1, {blocks::kAir}},
        {"roof", u, 144, h + 8, {t.brick}},
        {"rock over the roof", u, 144, h + 9, {blocks::kStone}},
        {"wall", u - 4, 144, h + 1, {t.brick}},
        {"rock beyond the wall", u - 5, 144, h + 1, {blocks::kStone}},
        {"rock past the line's end", u, 165, h + 1, {blocks::kStone}},
    };
    ExpectCarved(p, plan, cells, true);
}

// On the planned line itself every station shows a switch, its siding rails and a stop, and the
// lamps hang over the helix.
TEST(Ferrocarril, ThePlannedLineShowsItsSwitchesSidingsStopsAndLamps)
{
    Planned p;
    ASSERT_NE(p.fields, nullptr);
    const ColossalTheme& t = p.definition.blocks;
    const std::vector<TrackPoint>& track = p.fields->track;
    std::vector<CarvedCell> cells;
    std::size_t lamps = 0;
    for (std::size_t i = 0; i < track.size(); ++i) {
        const LocalCell c = CellOf(p, track[i]);
        if (c.kind == kTrackStation) {
            cells.push_back({"station switch", c.u, c.v, c.h, {blocks::kRailSwitch}});
            // Index i + 3 is the third siding rail and i + 9 the stop, by the track order the
            // first test checks.
            const LocalCell siding = CellOf(p, track[i + 3]);
            cells.push_back({"siding rail", siding.u, siding.v, siding.h, {blocks::kRail}});
            const LocalCell stop = CellOf(p, track[i + 9]);
            cells.push_back({"buffer stop", stop.u, stop.v, stop.h, {t.trim}});
        }
        // Every cell costs a whole carved column, so only lamps 0, 40, 80 and so on are tried, and
        // rails whose index divides by 700. The counter goes up for lamps alone, because the right
        // side of && is not evaluated for other kinds.
        if (c.kind == kTrackLamp && lamps++ % 40 == 0)
            cells.push_back({"lamp", c.u, c.v, c.h, {t.glyph}});
        if (c.kind == kTrackRail && i % 700 == 0)
            cells.push_back({"rail", c.u, c.v, c.h, {blocks::kRail}});
    }
    const LocalCell last = CellOf(p, track.back());
    cells.push_back({"stop past the descent", last.u, last.v, -300, {t.trim}});
    cells.push_back({"stop before the lead-in", -89, 0, 56, {t.trim}});
    cells.push_back({"cart's rail in the hall", -86, 0, 56, {blocks::kRail}});
    cells.push_back({"wood under the hall's rail", -86, 0, 55, {t.wood}});
    ExpectCarved(p, *p.plan, cells, true);
}

TEST(Ferrocarril, TheShaftCavernChamberAndStationsAreCarvedAtTheirCells)
{
    Planned p;
    ASSERT_NE(p.fields, nullptr);
    const ColossalTheme& t = p.definition.blocks;
    // Many parts are paired with a cell just past them, so a wrong size shows as well as a missing
    // part: the beam at h 27 and air at 29, the corridor at v 0 and its wall at 2, a chest at u
    // 100 and air at 101. The lit band may be either of two blocks.
    std::vector<CarvedCell> cells = {
        {"king's shaft", 0, 20, 0, {blocks::kAir}},
        {"shaft wall", 35, 0, 0, {t.brick}},
        {"lit band", 34, 0, 16, {t.ember, t.iron}},
        {"cross beam", 0, 20, 27, {t.trim}},
        {"over the beam", 0, 20, 29, {blocks::kAir}},
        {"top platform", 3, 3, 82, {t.iron}},
        {"chain", 7, 7, 80, {t.chain}},
        {"chain under the platform", 7, 7, 84, {t.iron}},
        {"chain, lower down", -7, -7, -140, {t.chain}},
        {"below every chain", 7, -7, -215, {blocks::kAir}},
        {"crown cavern", 0, 60, -280, {blocks::kAir}},
        {"cavern shell", 0, 92, -290, {t.brick}},
        {"pillar's core", 81, 0, -295, {t.ember}},
        {"pillar", 81, 0, -288, {t.iron}},
        {"dais", 46, 0, -296, {t.iron}},
        {"forge", 76, 0, -275, {t.iron}},
        {"forge mouth", 66, 0, -280, {blocks::kAir}},
        {"forge crown", 76, 1, -268, {t.gold}},
        {"gap in the forge crown", 76, 0, -268, {blocks::kAir}},
        {"gold ring of the floor", 40, 0, -302, {t.gold}},
        {"even floor band", 20, 0, -302, {t.marbleDark}},
        {"odd floor band", 30, 0, -302, {t.work}},
        {"locked gate", 84, 0, -300, {blocks::kLockedGate}},
        {"iron bars", 88, 0, -300, {blocks::kIronBars}},
        {"corridor", 86, 0, -299, {blocks::kAir}},
        {"corridor wall", 86, 2, -299, {t.brick}},
        {"chest", 100, 8, -300, {blocks::kChest}},
        {"chest", 102, 8, -300, {blocks::kChest}},
        {"chest", 104, 8, -300, {blocks::kChest}},
        {"between the chests", 101, 8, -300, {blocks::kAir}},
        {"pedestal", 108, 0, -298, {t.gold}},
        {"crown chamber", 110, 5, -295, {blocks::kAir}},
        {"chamber wall", 119, 0, -295, {t.brick}},
        {"window from a rib", 31, 31, 25, {blocks::kAir}},
        {"rock between windows", 31, 31, 35, {blocks::kStone}},
    };
    FerrocarrilStationList stations{};
    ASSERT_EQ(FerrocarrilStations(*p.plan, stations), 3);
    for (std::size_t j = 0; j < 3; ++j) {
        const StationInfo& s = stations[j];
        // The local cell at a given distance from the axis in the station's direction, rounded
        // down to a whole cell. The radii used below, 45 to 50, are all less than the station's
        // 60, so they lie on the axis side, across from the siding.
        const auto at = [&s](float radius) {
            return std::array<std::int32_t, 2>{static_cast<std::int32_t>(std::floor(radius * std::cos(s.angle))),
                                               static_cast<std::int32_t>(std::floor(radius * std::sin(s.angle)))};
        };
        const std::array<std::int32_t, 2> hall = at(50.0f);
        const std::array<std::int32_t, 2> kerb = at(47.5f);
        const std::array<std::int32_t, 2> pillar = at(45.0f);
        const std::string n = "station " + std::to_string(j) + " ";
        cells.push_back({n + "hall", hall[0], hall[1], s.height + 5, {blocks::kAir}});
        cells.push_back({n + "floor", hall[0], hall[1], s.height - 1, {t.path}});
        cells.push_back({n + "lining", hall[0], hall[1], s.height + 21, {t.brick}});
        cells.push_back({n + "kerb across from the siding", kerb[0], kerb[1], s.height, {t.work}});
        cells.push_back({n + "pillar", pillar[0], pillar[1], s.height + 5, {t.brick}});
        cells.push_back({n + "pillar's glyph", pillar[0], pillar[1], s.height + 12, {t.glyph}});
    }
    const ColossalPlan& frame = p.Frame();
    // The siding's end is stored as a world cell, so it goes back through the frame from its
    // centre, as track points do.
    const LocalPoint end = frame.WorldToLocal(static_cast<float>(stations[2].sidingEndX) + 0.5f,
                                              static_cast<float>(stations[2].sidingEndZ) + 0.5f);
    cells.push_back({"iron over the last siding's end", static_cast<std::int32_t>(std::floor(end.u)),
                     static_cast<std::int32_t>(std::floor(end.v)), stations[2].height + 10, {t.iron}});
    ExpectCarved(p, *p.plan, cells, true);
    // The same cells without surface heights: none of these parts may depend on the ground above
    // them.
    ExpectCarved(p, *p.plan, cells, false);

    DungeonPlan keyless = *p.plan;
    // The gate is tied to the key room. Without one the doorway must stay open, or the chamber
    // would be closed with no key to open it.
    keyless.keyRoom = -1;
    ExpectCarved(p, keyless, {{"no key room, no gate", 84, 0, -300, {blocks::kAir}}}, true);
}

// The approach on the -u flank: road, cutting and embankment follow the ground the column heights
// give; the portal, tunnel and hall do not need them. The tunnel opens into the hall.
TEST(Ferrocarril, TheRoadPortalTunnelAndHallLeadFromTheFlankToTheLine)
{
    Planned p;
    ASSERT_NE(p.fields, nullptr);
    const ColossalTheme& t = p.definition.blocks;
    const std::int32_t P = p.fields->portalU;
    const std::int32_t g = P - 4;
    // Picks v 26 or 27 so that g + v is not a multiple of 3. With P at -100, g is -104 and g + 26
    // is -78, a multiple, so v is 27. The second remainder is needed because % gives a negative
    // result for negative numbers: -79 % 3 is -1, which becomes 2.
    const std::int32_t battlementV = (3 - ((g + 26) % 3 + 3) % 3) % 3 == 0 ? 27 : 26;
    // Parts that do not depend on the ground, so the same list must hold with and without heights.
    // At u -93 the hall's wall is brick at v 20 but open at v 0, where the tunnel comes in.
    const std::vector<CarvedCell> always = {
        {"hall", -60, 0, 60, {blocks::kAir}},
        {"hall floor", -60, 8, 55, {t.path}},
        {"platform", -60, 15, 56, {t.work}},
        {"glyph on the hall's side", -64, 25, 68, {t.glyph}},
        {"hall wall", -93, 20, 60, {t.brick}},
        {"hall roof", -60, 0, 81, {t.brick}},
        {"tunnel's mouth in the hall wall", -93, 0, 60, {blocks::kAir}},
        {"tunnel's floor at the hall wall", -94, 0, 55, {t.path}},
        {"tunnel", P + 5, 0, 60, {blocks::kAir}},
        {"tunnel wall", P + 5, 8, 60, {t.brick}},
        {"portal opening", P - 1, 0, 60, {blocks::kAir}},
        {"portal frame", P - 1, 10, 60, {t.trim}},
        {"portal crown", P - 1, 0, 79, {t.gold}},
        {"road", P - 10, 0, 55, {t.path}},
        {"over the road", P - 10, 0, 70, {blocks::kAir}},
        {"gate tower", g, 26, 60, {t.work}},
        {"lamp post", g - 9, 35, 60, {t.iron}},
        {"battlement", g, battlementV, 97, {t.gold}},
    };
    ExpectCarved(p, *p.plan, always, true, 100);
    ExpectCarved(p, *p.plan, always, false, 100);
    // Ground at world 100 (structure 36): an embankment under the road; at world 200 a cutting.
    ExpectCarved(p, *p.plan, {{"embankment", P - 10, 0, 40, {t.brick}}, {"flank", P, 20, 40, {t.brick}}}, true, 100);
    // World 200 is structure height 136, so a cell at h 100 is rock below the surface and has to
    // be cut away down to the road at h 55.
    ExpectCarved(p, *p.plan, {{"cutting floor", P - 30, 0, 55, {t.path}}, {"cutting", P - 30, 0, 100, {blocks::kAir}}},
                 true, 200);
    // The same two cells with no heights given: the carver cannot tell where the ground lies, so
    // it must leave the rock there as it was.
    ExpectCarved(p, *p.plan,
                 {{"no embankment", P - 10, 0, 40, {blocks::kStone}}, {"no cutting", P - 30, 0, 100, {blocks::kStone}}},
                 false, 200);
}

TEST(Ferrocarril, NothingIsCutWithinTwoBlocksOfTheFootprintsEdge)
{
    // A flank that never comes down puts the portal at -200: the cutting then reaches u -250.
    WorldGenSettings flat;
    flat.shape = kWorldShapeFlat;
    // World 140 is structure height 76, above the 68 at which the portal would open.
    flat.flatHeight = 140;
    Planned p;
    p.generator.settingsOverride = &flat;
    // This replaces the plan the constructor made with the ordinary terrain. The old record goes
    // with it, so `fields` has to be fetched again before it is read.
    p.plan = PlanFerrocarril(p.generator, p.definition, 0, 0, kSiteX, kSiteZ, 250, ColossalRollState(kSeed));
    p.fields = std::get_if<FerrocarrilFields>(&p.plan->colossal->shapeFields);
    ASSERT_EQ(p.fields->portalU, -200);
    ExpectCarved(p, *p.plan, {{"cutting within the footprint", -237, 0, 60, {blocks::kAir}}}, true);
    // The centre of this cell is 238.5 from the axis, past the limit of 240 less 2. The cell at
    // -237 has its centre at 236.5 and is still cut, so the two checks close in on the border from
    // both sides.
    const ColumnCell edge = p.Frame().LocalToWorld(-239, 0);
    const auto column = CarveOver(p.generator, *p.plan, edge, true);
    for (std::int32_t y = kCarveLowestY; y < kCarveTopY; ++y)
        ASSERT_EQ(column->At(edge, y), blocks::kStone) << "rho 238.5, y " << y;
}

}  // namespace
