// Bytes from the system's random source, for keys that must not be guessed.
#pragma once

#include <cstdint>
#include <span>

namespace platform {

// Fills the buffer from the system's random source (getrandom); false when it
// could not give every byte.
// The identity key of a joining player is drawn with it once «Multiplayer I: protocol, hosting and joining» lands.
bool FillRandomBytes(std::span<std::uint8_t> out);

}  // namespace platform
