/*
 * Recycles the cell buffers of ground hazards and caps the shake sources. A removed record hands
 * its buffer in and the next hazard laid takes it out, which saves allocating one per hazard.
 */
#include "bosses/effects/effect_lists.h"

#include "creatures/world/creature_world.h"

namespace game {

namespace {
// Every list whose records own cells, at its limit, with one being laid.
constexpr std::size_t kMostSpareCellLists =
    creatures::kMaxBurningGround + creatures::kMaxPoisonPools + creatures::kMaxFrostRings + 1;
}  // namespace

creatures::GroundCells TakeSpareCells(creatures::BossEffectLists& lists)
{
    creatures::GroundCells cells;
    if (!lists.spareCells.empty()) {
        cells = std::move(lists.spareCells.back());
        lists.spareCells.pop_back();
    }
    // A spare still holds its old cells. Clearing keeps the capacity, so the reserve allocates
    // only for a buffer that is too small.
    cells.clear();
    cells.reserve(creatures::kMaxEffectCells);
    return cells;
}

void KeepSpareCells(creatures::BossEffectLists& lists, creatures::GroundCells& cells)
{
    std::vector<creatures::GroundCells>& spares = lists.spareCells;
    if (spares.capacity() < kMostSpareCellLists) spares.reserve(kMostSpareCellLists);
    // Past the limit the cells stay with the caller's record and are freed along with it.
    if (spares.size() < kMostSpareCellLists) spares.push_back(std::move(cells));
}

void AddShakeSource(creatures::CreatureWorld& creatures, const Vector3& point, float strength, float radius)
{
    std::vector<creatures::ShakeSource>& shakes = creatures.bossEffects.shakes;
    if (shakes.size() >= creatures::kMaxShakeSources) return;
    shakes.push_back({point, strength, radius});
}

}  // namespace game
