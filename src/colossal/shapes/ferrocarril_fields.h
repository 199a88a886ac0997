// What a ferrocarril plan holds beyond the fields every colossal plan has; the ferrocarril planner fills it
// and its carver, names and queries read it.
#pragma once

#include <cstdint>
#include <vector>

enum TrackPointKind : std::int32_t {
    kTrackRail = 0,
    kTrackStation = 1,  // a rail point that is a station switch
    kTrackSiding = 2,
    kTrackBufferStop = 3,
    kTrackLamp = 4,
};

// One block of the line: a rail, a station switch, a siding rail, a buffer stop or a lamp.
struct TrackPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;  // world height of the rail block (of the lamp for a lamp)
    std::int32_t z = 0;
    std::int32_t kind = kTrackRail;
};

struct FerrocarrilFields {
    std::vector<TrackPoint> track;  // in the order built: lead-in, helix, descent, then the two buffer stops
    std::int32_t portalU = -200;    // local u of the tunnel portal on the -u flank
};
