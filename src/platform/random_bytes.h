#pragma once

#include <cstdint>
#include <span>

namespace platform {

// Fills the buffer from the system's random source (getrandom); false when it
// could not give every byte.
bool FillRandomBytes(std::span<std::uint8_t> out);

}  // namespace platform
