/*
 * Lets a companion drop and take items through the session's ground drops and runs its survival
 * step. The step builds a short-lived ground adapter over the drop list and hands it to the
 * companion code, and Drop and Take then work on that list directly. Waking needs only a point and
 * a race, and touches no drops.
 */
#include "session/play/companion/session_companion.h"

#include <cmath>

#include "models/assets/model_assets.h"
#include "models/races/race_forms.h"
#include "session/state/world_objects/ground_drops.h"

namespace {

// A broken block's drop scatters and may fall a few blocks from where the block stood.
constexpr float kTakeReach = 3.0f;

}  // namespace

void SessionCompanionGround::Drop(const Vector3& point, std::uint16_t item)
{
    if (drops != nullptr)
        DropItem(*drops, point, item, 1);
}

bool SessionCompanionGround::Take(const Vector3& point, std::uint16_t item)
{
    if (drops == nullptr)
        return false;
    GroundDrop* nearest = nullptr;
    // Starting at the reach makes a drop exactly 3 away still count, and of two equally near the
    // later in the list wins.
    float best = kTakeReach;
    for (GroundDrop& drop : drops->drops) {
        if (drop.itemId != item || drop.count == 0 || drop.networkId != 0)
            continue;
        const float distance = (drop.position - point).Length();
        if (distance <= best) {
            best = distance;
            nearest = &drop;
        }
    }
    if (nearest == nullptr)
        return false;
    nearest->count = static_cast<std::uint16_t>(nearest->count - 1);
    // An emptied drop is overwritten by the last one and the list shortened, so order is not kept
    // and pointers into the list may go stale.
    if (nearest->count == 0) {
        *nearest = drops->drops.back();
        drops->drops.pop_back();
    }
    return true;
}

void WakeSessionCompanion(creatures::Companion& companion, const ModelAssets* assets, const Vector3& point)
{
    // Without assets the race index falls back to 0.
    const std::int32_t race = assets != nullptr ? game::DefaultRaceIndex(*assets) : 0;
    creatures::CompanionWakeUp(companion, point, race, creatures::kCompanionName);
}

void StepSessionCompanion(const CompanionWorld& world, float stepSeconds)
{
    if (world.world == nullptr || world.items == nullptr)
        return;
    SessionCompanionGround ground;
    ground.drops = &world.drops;
    creatures::CompanionSurvivalStep(world.companion, stepSeconds,
                                     {*world.world, *world.items, &world.particles, ground, world.player,
                                      world.sounds});
}
