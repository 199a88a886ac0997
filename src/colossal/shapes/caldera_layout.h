// The caldera's fixed layout in its local frame, shared by its planner and its carver: the nine
// floating islands over the rift, their spiral stairs, the rocks hanging over the hall's pit and
// the gated corridor's two doors.
#pragma once

#include <array>
#include <cstdint>

namespace caldera {

inline constexpr std::int32_t kGateV = 54;
inline constexpr std::int32_t kBarsV = 58;

struct Island {
    float u, v, top, radius;
};
inline constexpr std::array<Island, 9> kIslands = {{{-46, -2, 40, 9},
                                             {-20, 3, 62, 8},
                                             {14, -3, 80, 9},
                                             {40, 2, 98, 8},
                                             {22, -2, 118, 7},
                                             {-10, 3, 134, 8},
                                             {-38, -1, 150, 7},
                                             {-12, 2, 166, 7},
                                             {16, 0, 180, 9}}};


// Each island's spiral stair: its axis, set back from the island before it towards the new one,
// and the height it climbs from.
struct Stair {
    float u, v, base;
};
const std::array<Stair, 9>& Stairs();

// The ten rocks hanging over the hall's pit.
struct Rock {
    float u, v, h, radius;
};
const std::array<Rock, 10>& Rocks();

}  // namespace caldera
