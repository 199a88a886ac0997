#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"

// What the session keeps of deaths and graves: the died flag of the current death, the
// former slots of each grave's stacks (for this session only: a grave emptied later puts
// its stacks back the ordinary way) and the place of the last grave.

struct GraveSlotMap {
    Vector3i position;
    std::vector<std::uint16_t> slots;  // the former slot of each stack, in container order
};

struct SessionDeath {
    bool died = false;  // the death of this life was handled
    std::vector<GraveSlotMap> graves;
    // The slots of the stacks of the death being handled, and how many graves took already.
    std::vector<std::uint16_t> graveSlots;
    std::size_t graveCursor = 0;
    bool hasLastGrave = false;
    Vector3i lastGrave;
};
