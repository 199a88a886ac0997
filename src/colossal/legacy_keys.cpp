#include "colossal/legacy_keys.h"

// Stand-in until the legacy keys are built.
std::uint64_t ColossalRegionLegacyKey(std::int32_t, std::int32_t, std::int32_t) { return 0; }

// Stand-in until the legacy keys are built.
std::vector<std::uint64_t> ColossalRegionsTouched(const std::vector<KeyRectangle>&, std::int32_t) { return {}; }
