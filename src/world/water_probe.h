// The water probe: with VELK_SONDA_AGUA set, every 30 s the water around the player is
// counted and logged, to find water left hanging over openings (at column borders
// above all, where a column loaded late may have missed its wake).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "world/liquid_simulation.h"

struct World;

struct ProbeColumnCount {
    std::int32_t cx = 0;
    std::int32_t cz = 0;
    std::uint32_t hanging = 0;
    std::uint32_t onBorder = 0;
};

struct WaterProbeCounts {
    Vector3i centre;
    std::uint32_t waterCells = 0;
    std::uint32_t hangingBelow = 0;   // over a passable block
    std::uint32_t hangingBeside = 0;  // resting, not at the last level, beside a passable block
    std::uint32_t onBorder = 0;       // of both kinds, on a column's border
    std::vector<ProbeColumnCount> columns;  // the columns with hanging cells, most first
};

// Counts the box of 81 x 81 columns and 49 heights around the position, loaded and
// ready sections only.
WaterProbeCounts CountWaterProbe(const WaterSimulation& water, const World& world, const Vector3& position);
// The log lines: the totals, then at most six columns.
std::vector<std::string> WaterProbeLines(const WaterProbeCounts& counts, const WaterSimulation& water,
                                         std::uint64_t gapsWoken);
// Advances the probe's clock and logs every 30 s; nothing without the variable.
void RunProbe(WaterSimulation& water, float dt, const World& world, const Vector3& position,
              std::uint64_t gapsWoken);
