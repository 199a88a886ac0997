#pragma once

#include <cstdint>

// Whether a block change is one a guest's own simulations make and animate (fire, sand and
// gravel falling, small plants breaking), so a guest writes it quietly; water is never one.
bool IsSimulatedBlockChange(std::uint8_t oldBlock, std::uint8_t newBlock);
