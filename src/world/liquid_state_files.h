#pragma once

#include <string>

#include "world/liquid_simulation.h"

// The flowing cells of a world's water and lava, kept beside its blocks in "agua.bin"
// and "lava.bin": magic, version 1 and a count, then packed records of x, y, z
// (signed 32-bit) and a level byte, all little-endian. Sources have no record.

// Write the level map atomically (or queue the write inside a deferred-writes scope);
// false with the writer's message on failure.
bool SaveWaterState(const WaterSimulation& water, const std::string& path, std::string& message);
bool SaveLavaState(const LavaSimulation& lava, const std::string& path, std::string& message);

// Clear the simulation, then read the file. True when the state is usable (also
// without a file); false when the file was rejected, with the reason in message.
// A rejected file is moved aside, so the next save does not replace it.
bool LoadWaterState(WaterSimulation& water, const std::string& path, std::string& message);
bool LoadLavaState(LavaSimulation& lava, const std::string& path, std::string& message);
