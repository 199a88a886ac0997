// The removal and ageing rules shared by every effect list: a record leaves by having the
// last record copied over it (order is not kept), and a timed record ages once per pass. A
// record that owns ground cells trades places with the last one instead, and its cell list
// is kept for the next record laid.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/vector_math.h"
#include "creatures/world/boss_effect_records.h"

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

// A cell list for a new ground hazard: a spare one when there is one, emptied and sized once
// for the largest hazard.
creatures::GroundCells TakeSpareCells(creatures::BossEffectLists& lists);
// Keeps the cell list of a ground hazard that goes out for the next one.
void KeepSpareCells(creatures::BossEffectLists& lists, creatures::GroundCells& cells);

// RemoveRecordAt for a record that owns ground cells: the same order, its cells kept.
template <typename Record>
void RemoveCellRecordAt(creatures::BossEffectLists& lists, std::vector<Record>& list, std::size_t index)
{
    if (index + 1 < list.size()) std::swap(list[index], list.back());
    KeepSpareCells(lists, list.back().cells);
    list.pop_back();
}

// Takes out the record that owns ground cells keeping the others' order (as erase does), its
// cells kept.
template <typename Record>
void EraseCellRecordAt(creatures::BossEffectLists& lists, std::vector<Record>& list, std::size_t index)
{
    std::rotate(list.begin() + static_cast<std::ptrdiff_t>(index), list.begin() + static_cast<std::ptrdiff_t>(index) + 1,
                list.end());
    KeepSpareCells(lists, list.back().cells);
    list.pop_back();
}

// AgeTimedRecords for records that own ground cells.
template <typename Record>
void AgeTimedCellRecords(creatures::BossEffectLists& lists, std::vector<Record>& list, float dt)
{
    std::size_t i = 0;
    while (i < list.size()) {
        list[i].remaining -= dt;
        if (list[i].remaining <= 0.0f) {
            RemoveCellRecordAt(lists, list, i);
        } else {
            ++i;
        }
    }
}

// A screen-shake source for this step, while the list holds fewer than its limit.
void AddShakeSource(creatures::CreatureWorld& creatures, const Vector3& point, float strength, float radius);

}  // namespace game
