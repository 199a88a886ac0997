/*
 * Counts water that looks as if it should still be flowing around a position and reports it in the
 * log. RunProbe is the timed entry: when the probe variable is set, it gathers the counts every 30
 * seconds, turns them into text lines and logs them. A water cell hangs when a liquid could
 * replace the block below it or, if it rests on something, a block beside it. Counting and
 * formatting are separate and change neither the world nor the simulation; RunProbe itself only
 * moves the timer kept in the simulation.
 */
#include "world/water_probe.h"
#include "core/diagnostic_probe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "core/log.h"
#include "world/world.h"

namespace {

// Reach to each side of the centre: 81 by 81 cells across and, with the height below, up to 49
// high.
constexpr std::int32_t kProbeReachBlocks = 40;
constexpr std::int32_t kProbeHeightBlocks = 24;
constexpr float kProbePeriodSeconds = 30.0f;
constexpr std::size_t kProbeColumnsLogged = 6;
constexpr std::int32_t kSides[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

bool WaterProbeEnabled()
{
    // Looked up once, on the first call; a later change of the variable has no effect while the
    // program runs.
    static const bool enabled = IsProbeVariableSet("VELK_SONDA_AGUA");
    return enabled;
}

bool OnColumnBorder(std::int32_t v)
{
    // The mask also works for negative coordinates: -1 gives 31 and -32 gives 0, both on a border.
    const std::int32_t local = v & 31;
    return local == 0 || local == 31;
}

std::string Format(const char* format, auto... values)
{
    char line[512];
    // Longer text is cut at 511 characters.
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

}  // namespace

WaterProbeCounts CountWaterProbe(const WaterSimulation& water, const World& world, const Vector3& position)
{
    WaterProbeCounts counts;
    counts.centre = {static_cast<std::int32_t>(std::floor(position.x)), static_cast<std::int32_t>(std::floor(position.y)),
                     static_cast<std::int32_t>(std::floor(position.z))};
    // Starts one above the lowest block so that y - 1 is still a valid height for the reads and
    // cell keys below.
    const std::int32_t y0 = std::max(counts.centre.y - kProbeHeightBlocks, kLowestBlockY + 1);
    const std::int32_t y1 = std::min(counts.centre.y + kProbeHeightBlocks, kHighestBlockY - 1);
    std::unordered_map<std::uint64_t, ProbeColumnCount, Fnv1aKeyHash> perColumn;
    for (std::int32_t x = counts.centre.x - kProbeReachBlocks; x <= counts.centre.x + kProbeReachBlocks; ++x) {
        for (std::int32_t z = counts.centre.z - kProbeReachBlocks; z <= counts.centre.z + kProbeReachBlocks; ++z) {
            if (!world.HasColumn(x, z)) continue;
            for (std::int32_t y = y0; y <= y1; ++y) {
                // Cells in sections that are not ready are left out, so unloaded ground is not
                // counted as a gap.
                if (!world.IsSectionReady(x, y, z) || !IsWaterBlock(world.GetBlock(x, y, z))) continue;
                ++counts.waterCells;
                const BlockId below = world.GetBlock(x, y - 1, z);
                bool hanging = false;
                if (IsFlowThroughBlock(below) && world.IsSectionReady(x, y - 1, z)) {
                    ++counts.hangingBelow;
                    hanging = true;
                } else {
                    // Water below that has an entry in the level map is not a support, while water
                    // without an entry is. If the block below can be flowed through but its
                    // section is not ready, the cell counts as neither kind of hanging.
                    const bool rests = !IsFlowThroughBlock(below) &&
                                       !(below == blocks::kWater && water.levels.count(MakeCellKey(x, y - 1, z)) != 0);
                    const auto own = water.levels.find(MakeCellKey(x, y, z));
                    // Water at level 7 is not expected to spread sideways, so an open side does
                    // not count for it. A cell without an entry is never at the last level.
                    const bool lastLevel = own != water.levels.end() && own->second == 7;
                    bool openSide = false;
                    for (const auto& side : kSides) {
                        const std::int32_t sx = x + side[0];
                        const std::int32_t sz = z + side[1];
                        openSide = openSide || (world.HasColumn(sx, sz) && world.IsSectionReady(sx, y, sz) &&
                                                IsFlowThroughBlock(world.GetBlock(sx, y, sz)));
                    }
                    if (rests && !lastLevel && openSide) {
                        ++counts.hangingBeside;
                        hanging = true;
                    }
                }
                if (!hanging) continue;
                // The shift rounds down, so x -1 belongs to column -1 and not to column 0.
                ProbeColumnCount& column = perColumn[ColumnKey(x >> 5, z >> 5)];
                column.cx = x >> 5;
                column.cz = z >> 5;
                ++column.hanging;
                // A cell in a column's corner lies on two borders but is counted once.
                if (OnColumnBorder(x) || OnColumnBorder(z)) {
                    ++column.onBorder;
                    ++counts.onBorder;
                }
            }
        }
    }
    for (const auto& [key, column] : perColumn) counts.columns.push_back(column);
    // The map gives its columns in no fixed order. Most hanging cells come first, and ties go by
    // cx and then cz, so equal counts always give the same list.
    std::sort(counts.columns.begin(), counts.columns.end(), [](const ProbeColumnCount& a, const ProbeColumnCount& b) {
        if (a.hanging != b.hanging) return a.hanging > b.hanging;
        return a.cx != b.cx ? a.cx < b.cx : a.cz < b.cz;
    });
    return counts;
}

std::vector<std::string> WaterProbeLines(const WaterProbeCounts& counts, const WaterSimulation& water,
                                         std::uint64_t gapsWoken)
{
    std::vector<std::string> lines;
    // The cast makes the argument fit %llu whatever type std::uint64_t is on the platform.
    lines.push_back(Format("SONDA agua: a %d de (%d, %d, %d): %u celdas de agua; colgadas: %u con hueco debajo y %u "
                           "con hueco al lado (apoyadas), %u de ellas en borde de chunk; corren ahora %zu, en cola "
                           "%zu, esperando carga 0; huecos despertados al cargar: %llu en total",
                           kProbeReachBlocks, counts.centre.x, counts.centre.y, counts.centre.z, counts.waterCells,
                           counts.hangingBelow, counts.hangingBeside, counts.onBorder, water.levels.size(),
                           water.queue.size(), static_cast<unsigned long long>(gapsWoken)));
    // The list is already sorted, so these are the columns with the most hanging cells.
    const std::size_t shown = std::min(counts.columns.size(), kProbeColumnsLogged);
    for (std::size_t i = 0; i < shown; ++i) {
        const ProbeColumnCount& column = counts.columns[i];
        lines.push_back(Format("SONDA agua:   chunk (%d, %d): %u colgadas (%u en su borde)", column.cx, column.cz,
                               column.hanging, column.onBorder));
    }
    return lines;
}

void RunProbe(WaterSimulation& water, float dt, const World& world, const Vector3& position, std::uint64_t gapsWoken)
{
    if (!WaterProbeEnabled()) return;
    // Time gathers only while the probe is on, so the first report comes a full period after the
    // start and not at once.
    water.probeTimer += dt;
    if (water.probeTimer < kProbePeriodSeconds) return;
    water.probeTimer = 0.0f;
    const WaterProbeCounts counts = CountWaterProbe(water, world, position);
    // Passed as an argument, so a percent sign in the text would not be read as a format.
    for (const std::string& line : WaterProbeLines(counts, water, gapsWoken)) LogPrintf("%s", line.c_str());
}
