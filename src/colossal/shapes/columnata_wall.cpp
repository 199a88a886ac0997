#include "colossal/shapes/columnata_wall.h"

#include <cmath>

HallWall HallWallAt(float u, float v, float sink)
{
    HallWall wall;
    wall.au = std::abs(u);
    wall.av = std::abs(v);
    wall.sink = sink;
    wall.reach = wall.au < 207.0f && wall.av < 102.0f;
    wall.surelyIn = wall.au < 198.99f && wall.av < 91.99f;
    wall.surelyOut = wall.au >= 205.0f || wall.av >= 100.0f;
    wall.reachTop = -38.0f - sink;
    wall.surelyInTop = -52.01f - sink;
    wall.surelyOutTop = -40.0f - sink;
    wall.shellTop = -50.01f - sink;
    return wall;
}

HallPart HallPartAt(const HallWall& wall, float fy, float n)
{
    if (!(wall.reach && -251.0f < fy && fy < wall.reachTop))
        return HallPart::kNone;
    // Well inside the hall's least extent the block is in the hall whatever the noise says; the
    // same holds outside its greatest extent, and for the shell well below its ceiling.
    if (wall.surelyIn && -250.0f < fy && fy < wall.surelyInTop)
        return HallPart::kHall;
    const bool surelyOut = wall.surelyOut || fy <= -250.0f || fy >= wall.surelyOutTop;
    const float ceiling = -40.0f - 12.0f * n - wall.sink;
    if (!surelyOut && wall.au < 205.0f - 6.0f * n && wall.av < 100.0f - 8.0f * n && fy < ceiling)
        return HallPart::kHall;
    if (fy < wall.shellTop || fy < ceiling + 2.0f)
        return HallPart::kShell;
    return HallPart::kNone;
}

HallPart HallPartOf(const HallWall& wall, float fy, ColumnNoise& noise)
{
    const HallPart least = HallPartAt(wall, fy, kWallNoiseLeast);
    if (least == HallPartAt(wall, fy, kWallNoiseMost))
        return least;
    const ColumnNoise::Bounds bounds = noise.Around(fy);
    const HallPart low = HallPartAt(wall, fy, bounds.low);
    return low == HallPartAt(wall, fy, bounds.high) ? low : HallPartAt(wall, fy, noise.At(fy));
}

bool SettledRun(const HallWall& wall, std::int32_t from, std::int32_t to, float least, float most, HallPart& part)
{
    // The bottom layer is shell under the hall: it breaks the order, so it is settled alone.
    if (from == kHallLowestHeight && to > from)
        return false;
    part = HallPartAt(wall, static_cast<float>(from) + 0.5f, least);
    return part == HallPartAt(wall, static_cast<float>(to) + 0.5f, most);
}
