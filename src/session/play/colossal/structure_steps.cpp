/*
 * Judges a step by the first entry with the structure key alone; an unknown key means not done.
 */
#include "session/play/colossal/structure_steps.h"

#include <algorithm>

bool IsStructureStepDone(const std::vector<DungeonRooms>& cleared, std::uint64_t key, std::uint16_t step)
{
    for (const DungeonRooms& entry : cleared) {
        if (entry.key == key) return std::find(entry.rooms.begin(), entry.rooms.end(), step) != entry.rooms.end();
    }
    return false;
}
