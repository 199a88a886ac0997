// The host's world for a joined player, applied to the new World before any column is made:
// the block edits, the furniture and chests, the crops, the kept old cells and the clock.
// A snapshot that does not read is logged and the player enters without what was built.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "session/frame/opening/side_file_sequence.h"

struct SessionWorld;

void ApplyHostWorld(const SideFileBooks& books, std::span<const std::uint8_t> snapshot, SessionWorld& world,
                    std::vector<std::string>& problems);
