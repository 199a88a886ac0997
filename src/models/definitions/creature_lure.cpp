/*
 * Walks the entities around a point and keeps the nearest whose species is tamed with the given
 * food.
 */
#include "models/definitions/creature_lure.h"

namespace game {

std::int32_t FindLurableCreature(const HitTargets& world, const std::vector<CreatureSpecies>& species,
                                 const Vector3& point, std::uint16_t foodItem, float radius)
{
    if (foodItem == kNoModelId) {
        return -1;
    }
    std::vector<std::int32_t> ids;
    world.CollectEntitiesInRadius(point, radius, ids);
    float best = 1e9f;
    std::int32_t result = -1;
    for (const std::int32_t id : ids) {
        if (id < 0 || world.IsOneOff(id)) {
            continue;
        }
        // The sign is tested before the cast, which would turn -1 into 4294967295.
        const std::int32_t index = world.GetSpeciesIndex(id);
        const CreatureSpecies* kind = index >= 0 ? GetCreatureSpecies(species, static_cast<std::uint32_t>(index))
                                                 : nullptr;
        if (kind == nullptr || !kind->tame.present || kind->tame.foodItem != foodItem) {
            continue;
        }
        Vector3 centre;
        if (!world.GetEntityCentre(id, centre)) {
            continue;
        }
        // The radius is tested again on the centre. With distances 3, 2 and 2 the second creature
        // wins, as an equal distance does not replace the best.
        const float distance = (centre - point).Length();
        if (distance <= radius && distance < best) {
            best = distance;
            result = id;
        }
    }
    return result;
}

}  // namespace game
