// The ground the loaded world covers, as one block rectangle per loaded column.
#pragma once

#include <cstdint>
#include <vector>

struct World;

// Block bounds, both ends included.
struct ColumnRect {
    std::int32_t x0 = 0;
    std::int32_t z0 = 0;
    std::int32_t x1 = 0;
    std::int32_t z1 = 0;
};

// Empties `out`, then lists every loaded column in the order of the world's column table.
void LoadedColumnRects(const World& world, std::vector<ColumnRect>& out);
