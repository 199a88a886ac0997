// Bytes from the system's random source, for keys that must not be guessed.
#pragma once

#include <cstdint>
#include <span>

namespace platform {

// Fills the buffer from the system's random source (getrandom); false when it
// could not give every byte.
// The identity keys, the join guard's challenge secret, the password salts and the DNS query
// ids are drawn with it.
bool FillRandomBytes(std::span<std::uint8_t> out);

}  // namespace platform
