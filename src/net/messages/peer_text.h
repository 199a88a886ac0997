// Texts another player wrote, made safe before this instance logs, shows or relays them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Rewrites the NUL-padded field in place: the text is cut at its first NUL, loses every
// control byte (below 0x20, and 0x7F), and the rest of the field, its last byte included,
// becomes NULs.
void CleanPeerTextField(std::span<std::uint8_t> datagram, std::size_t at, std::size_t width);
