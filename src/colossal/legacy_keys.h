// The keys a world saved before keeps for its colossal regions: which regions of a definition
// hold something its players saw or changed.
#pragma once

#include <cstdint>
#include <vector>

// A rectangle of block columns, bounds inclusive.
struct KeyRectangle {
    std::int32_t x0 = 0;
    std::int32_t z0 = 0;
    std::int32_t x1 = 0;
    std::int32_t z1 = 0;
};

// The key of colossal region (rx, rz) for a definition of the given priority.
std::uint64_t ColossalRegionLegacyKey(std::int32_t rx, std::int32_t rz, std::int32_t priority);

// The sorted keys of the regions of definition `definitionIndex` that the rectangles touch;
// empty for an index outside the definition list.
std::vector<std::uint64_t> ColossalRegionsTouched(const std::vector<KeyRectangle>& rectangles,
                                                  std::int32_t definitionIndex);
