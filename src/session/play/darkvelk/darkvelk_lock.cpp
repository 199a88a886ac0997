/*
 * Chooses a creature to lock onto, keeps its id in lockTarget and turns the camera toward it a
 * little on each call. An id of 0 means no lock throughout. ToggleLockOn drops the current lock or
 * asks PickLockTarget for a new one. TrackLockTarget looks the id up again every time, so no
 * creature pointer is kept between frames. It is meant to run only while a lock is set, since a
 * failed lookup logs a release.
 */
#include "session/play/darkvelk/darkvelk_lock.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "models/definitions/creature_species.h"
#include "session/state/darkvelk/darkvelk_state.h"
#include "session/state/opening/session_character.h"
#include "world/body_movement.h"

namespace {

constexpr float kLeastDistance = 0.5f;
constexpr float kLowestPitch = -0.6f;
constexpr float kHighestPitch = 0.9f;
constexpr float kTurnRate = 10.0f;

const game::CreatureSpecies* SpeciesOfEntity(const LockSight& sight, std::int32_t id)
{
    if (sight.models == nullptr || sight.creatures == nullptr) return nullptr;
    const std::int32_t index = sight.creatures->GetSpeciesIndex(id);
    if (index < 0) return nullptr;
    return game::GetCreatureSpecies(sight.models->creatureDefinitions, static_cast<std::uint32_t>(index));
}

// A species that could not be found counts as not lockable, so without the model assets nothing is
// ever locked.
bool Lockable(const game::CreatureSpecies* species)
{
    return species != nullptr && species->temper != game::Temper::kPassive &&
           species->factionRole != game::FactionRole::kVillager;
}

}  // namespace

std::int32_t PickLockTarget(const LockSight& sight, const SessionPlayer& player)
{
    if (sight.creatures == nullptr) return 0;
    const creatures::CreatureWorld& world = *sight.creatures;
    const Vector3 eye = EyePosition(player.playerBody);
    const Vector3 view = CameraForward(player.camera);
    std::vector<creatures::EntityId> ids;
    world.CollectEntitiesInRadius(player.playerBody.position, kLockSearchRadius, ids);
    std::int32_t nearest = 0;
    // The start value is also the limit: only a creature closer than 12 blocks can become the
    // nearest.
    float nearestDistance = kLockNearRadius;
    std::int32_t best = 0;
    float bestScore = 0.0f;
    for (const creatures::EntityId id : ids) {
        if (world.FindCreatureById(id) == nullptr || !Lockable(SpeciesOfEntity(sight, id))) continue;
        Vector3 centre;
        if (!world.GetEntityCentre(id, centre)) continue;
        const Vector3 toward = centre - eye;
        const float distance = toward.Length();
        // The distance is a divisor below, so creatures almost on top of the eye are left out.
        if (distance < kLeastDistance) continue;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = id;
        }
        const float cosine = Dot(toward, view) / distance;
        // A cosine of 0.7 is about 45 degrees off the view. This test comes after the nearest one,
        // so creatures beside or behind the player can still be the fallback.
        if (cosine < kLockCone) continue;
        // Lower is better. Straight ahead the factor is 1 and at the cone's edge 1.3, so a
        // creature 10 blocks ahead (10) beats one 8 blocks away at the edge (10.4).
        const float score = (2.0f - cosine) * distance;
        if (best == 0 || score < bestScore) {
            best = id;
            bestScore = score;
        }
    }
    if (best != 0) return best;
    if (nearest != 0) return nearest;
    LogPrintf("Dark Velk: nada que fijar delante (%u cerca; mira %.2f %.2f %.2f)", static_cast<unsigned>(ids.size()),
              static_cast<double>(view.x), static_cast<double>(view.y), static_cast<double>(view.z));
    return 0;
}

void ToggleLockOn(SessionDarkVelk& moves, const LockSight& sight, const SessionPlayer& player)
{
    if (moves.lockTarget != 0) {
        moves.lockTarget = 0;
        return;
    }
    moves.lockTarget = PickLockTarget(sight, player);
    if (moves.lockTarget == 0) return;
    const game::CreatureSpecies* species = SpeciesOfEntity(sight, moves.lockTarget);
    const std::string name = species == nullptr ? std::string("?") : (species->name.empty() ? species->id : species->name);
    LogPrintf("Dark Velk: fijado %s", name.c_str());
}

void TrackLockTarget(SessionDarkVelk& moves, const creatures::CreatureWorld* world, SessionPlayer& player,
                     float frameSeconds)
{
    const Vector3 eye = EyePosition(player.playerBody);
    Vector3 centre;
    // The order matters: centre is read only after GetEntityCentre has filled it. The keep radius
    // is wider than the search radius, so a target picked at 24 blocks is not lost at its next
    // step back.
    const bool kept = world != nullptr && world->FindCreatureById(moves.lockTarget) != nullptr &&
                      world->GetEntityCentre(moves.lockTarget, centre) && (centre - eye).Length() <= kLockKeepRadius;
    if (!kept) {
        moves.lockTarget = 0;
        LogPrintf("Dark Velk: suelto el fijado");
        return;
    }
    const Vector3 toward = centre - eye;
    const float wantedYaw = std::atan2(toward.x, toward.z);
    // A target below the eye gives a positive pitch. The limits stop the camera from tipping over
    // when the target is almost straight above or below.
    const float wantedPitch =
        std::clamp(std::atan2(-toward.y, std::sqrt(toward.x * toward.x + toward.z * toward.z)), kLowestPitch,
                   kHighestPitch);
    // The remainder stays within half a turn, so the camera takes the short way round: from yaw
    // -3.0 to 3.0 it turns -0.28, not 6.0.
    const float turn = std::remainder(wantedYaw - player.camera.yaw, 2.0f * std::numbers::pi_v<float>);
    // The share of the remaining angle covered in this frame: 0.16 at 0.016 seconds. The cap at 1
    // keeps frames longer than 0.1 seconds from overshooting.
    const float share = std::min(1.0f, frameSeconds * kTurnRate);
    Camera& camera = player.camera;
    camera.yaw += share * turn;
    camera.pitch += share * (wantedPitch - camera.pitch);
}
