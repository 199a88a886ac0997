// The review line-up: one group of every species that has creatures, stood in rows before a point.

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "world/world.h"

namespace creatures {

namespace {

constexpr float kRowWidth = 16.0f;
constexpr float kFirstRowDistance = 3.0f;
constexpr float kRowGap = 1.0f;

// The spacing of one member along the view direction: its width and a little air.
float MemberDepth(const game::CreatureSpecies& species) { return species.width * 1.3f + 0.3f; }

// The group chosen for the species: of its records that are neither villagers nor fauna,
// the group of the first awake one, or of the first one when none is awake; false for none.
bool ChooseGroup(const std::vector<Creature>& creatures, std::uint32_t species, std::int32_t& group)
{
    bool found = false;
    for (const Creature& creature : creatures) {
        if (creature.speciesIndex != species || creature.villager != 0 || creature.faunaSlot != 0) continue;
        if (creature.awake != 0) {
            group = creature.groupId;
            return true;
        }
        if (!found) group = creature.groupId;
        found = true;
    }
    return found;
}

std::int32_t CountGroup(const std::vector<Creature>& creatures, std::uint32_t species, std::int32_t group)
{
    std::int32_t count = 0;
    for (const Creature& creature : creatures)
        if (creature.speciesIndex == species && creature.groupId == group) ++count;
    return count;
}

}  // namespace

std::vector<LineUpEntry> PlanSpeciesLineUp(const std::vector<Creature>& creatures, const SpeciesList& speciesList)
{
    std::vector<LineUpEntry> entries;
    for (std::uint32_t i = 0; i < speciesList.size(); ++i) {
        LineUpEntry entry;
        if (!ChooseGroup(creatures, i, entry.group)) continue;
        entry.species = i;
        entry.members = CountGroup(creatures, i, entry.group);
        entry.width = speciesList[i].width * 1.4f + 0.5f;
        entry.depth = MemberDepth(speciesList[i]) * static_cast<float>(entry.members);
        entries.push_back(entry);
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LineUpEntry& a, const LineUpEntry& b) { return a.width < b.width; });

    float rowDistance = kFirstRowDistance;
    for (std::size_t first = 0; first < entries.size();) {
        // A row takes the next entry, then more while they fit within its width.
        float rowWidth = entries[first].width;
        std::size_t end = first + 1;
        while (end < entries.size() && rowWidth + entries[end].width <= kRowWidth) rowWidth += entries[end++].width;
        float left = -0.5f * rowWidth;
        float deepest = 0.0f;
        for (std::size_t k = first; k < end; ++k) {
            entries[k].rowDistance = rowDistance;
            entries[k].lateral = left + 0.5f * entries[k].width;
            left += entries[k].width;
            deepest = std::max(deepest, entries[k].depth);
        }
        rowDistance += deepest + kRowGap;
        first = end;
    }
    return entries;
}

void CreatureWorld::LineUpSpecies(const SpeciesList& speciesList, const World& world, const Vector3& at, float yaw)
{
    const float s = std::sin(yaw);
    const float c = std::cos(yaw);
    for (const LineUpEntry& entry : PlanSpeciesLineUp(creatures, speciesList)) {
        const game::CreatureSpecies& kind = speciesList[entry.species];
        std::int32_t n = 0;
        for (Creature& creature : creatures) {
            if (creature.speciesIndex != entry.species || creature.groupId != entry.group) continue;
            // Members stand one behind the other along the view, the first nearest.
            const float depth = MemberDepth(kind) * (static_cast<float>(n++) + 0.5f) + entry.rowDistance;
            const float x = at.x + depth * s + entry.lateral * c;
            const float z = at.z + depth * c - entry.lateral * s;
            if (creature.removed != 0) InitCreature(creature, kind);
            const float y = static_cast<float>(world.GetSurfaceY(static_cast<std::int32_t>(std::floor(x)),
                                                                 static_cast<std::int32_t>(std::floor(z))));
            PlaceCreature(creature, kind, world, {x, y, z});
            creature.view.yaw = yaw + kPi;
            creature.targetYaw = yaw + kPi;
            creature.awake = 1;
        }
    }
}

}  // namespace creatures
