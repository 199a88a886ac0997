// The removal and ageing rules shared by every effect list: a record leaves by having the
// last record copied over it (order is not kept, and a record that owns cells copies them),
// and a timed record ages once per pass.
#pragma once

#include <cstddef>
#include <vector>

#include "core/vector_math.h"

namespace creatures {
class CreatureWorld;
}  // namespace creatures

namespace game {

template <typename Record>
void RemoveRecordAt(std::vector<Record>& list, std::size_t index)
{
    if (index + 1 < list.size()) list[index] = list.back();
    list.pop_back();
}

// Takes dt from every record's remaining seconds; a record at 0 or below leaves, and the
// record copied into its place is looked at in the same pass, so each ages exactly once.
template <typename Record>
void AgeTimedRecords(std::vector<Record>& list, float dt)
{
    std::size_t i = 0;
    while (i < list.size()) {
        list[i].remaining -= dt;
        if (list[i].remaining <= 0.0f) {
            RemoveRecordAt(list, i);
        } else {
            ++i;
        }
    }
}

// A screen-shake source for this step, while the list holds fewer than its limit.
void AddShakeSource(creatures::CreatureWorld& creatures, const Vector3& point, float strength, float radius);

}  // namespace game
