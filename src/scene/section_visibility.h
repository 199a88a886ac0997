#pragma once

#include <array>
#include <cstdint>

#include "world/chunk_section.h"

// Which faces of a section see each other through its open cells (air, small plants,
// model blocks, water, glass), so the world's drawing can skip sections hidden behind
// closed ones. Byte f, in the face order -x, +x, -y, +y, -z, +z, has bit i set when one
// connected open region touches both face f and face i; an empty section sees everywhere.
// Keeps a flood scratch per thread; several threads may run it at once.
void ComputeSectionVisibility(const ChunkSection& section, std::array<std::uint8_t, 6>& faceVisibility);
