/*
 * Locks the camera onto one creature and keeps turning it that way. ToggleLockOn releases a held
 * target or stores what PickLockTarget finds, and TrackLockTarget moves the camera a part of the
 * way at each call. The three share session.darkVelk.lockTarget, where 0 means no target.
 * TrackLockTarget sets it back to 0 by itself when the creature is gone or too far off.
 */
#include "session/frame/darkvelk/darkvelk_lock.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "models/definitions/creature_species.h"
#include "session/frame/game_session.h"
#include "world/body_movement.h"

namespace {

// A creature whose centre is nearer the eye than this is skipped, which also keeps the division by
// distance away from zero.
constexpr float kLeastDistance = 0.5f;
// Positive pitch looks down, so the camera may tilt up by 0.6 radians at most and down by 0.9.
constexpr float kLowestPitch = -0.6f;
constexpr float kHighestPitch = 0.9f;
// Share of the remaining angle turned per second: a frame of 0.016 s covers 16% of it, and one of
// 0.1 s or longer covers it all.
constexpr float kTurnRate = 10.0f;

const game::CreatureSpecies* SpeciesOfEntity(const GameSession& session, std::int32_t id)
{
    if (session.app.models == nullptr || session.world.creatureWorld == nullptr) return nullptr;
    const std::int32_t index = session.world.creatureWorld->GetSpeciesIndex(id);
    if (index < 0) return nullptr;
    return game::GetCreatureSpecies(session.app.models->creatureDefinitions, static_cast<std::uint32_t>(index));
}

bool Lockable(const game::CreatureSpecies* species)
{
    return species != nullptr && species->temper != game::Temper::kPassive &&
           species->factionRole != game::FactionRole::kVillager;
}

}  // namespace

std::int32_t PickLockTarget(const GameSession& session)
{
    if (session.world.creatureWorld == nullptr) return 0;
    const creatures::CreatureWorld& world = *session.world.creatureWorld;
    const Vector3 eye = EyePosition(session.player.playerBody);
    const Vector3 view = CameraForward(session.player.camera);
    std::vector<creatures::EntityId> ids;
    world.CollectEntitiesInRadius(session.player.playerBody.position, kLockSearchRadius, ids);
    std::int32_t nearest = 0;
    float nearestDistance = kLockNearRadius;
    std::int32_t best = 0;
    float bestScore = 0.0f;
    for (const creatures::EntityId id : ids) {
        if (world.FindCreatureById(id) == nullptr || !Lockable(SpeciesOfEntity(session, id))) continue;
        Vector3 centre;
        if (!world.GetEntityCentre(id, centre)) continue;
        const Vector3 toward = centre - eye;
        const float distance = toward.Length();
        if (distance < kLeastDistance) continue;
        // Noted before the cone test, so a creature behind the player can still be the fallback if
        // it is within kLockNearRadius.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = id;
        }
        const float cosine = Dot(toward, view) / distance;
        if (cosine < kLockCone) continue;
        // Lower is better, and straying from the view costs distance: straight ahead at 10.5
        // scores 10.5, while 10 away at a cosine of 0.9 scores 11 and loses.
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

void ToggleLockOn(GameSession& session)
{
    SessionDarkVelk& moves = session.darkVelk;
    if (moves.lockTarget != 0) {
        moves.lockTarget = 0;
        return;
    }
    moves.lockTarget = PickLockTarget(session);
    if (moves.lockTarget == 0) return;
    const game::CreatureSpecies* species = SpeciesOfEntity(session, moves.lockTarget);
    const std::string name = species == nullptr ? std::string("?") : (species->name.empty() ? species->id : species->name);
    LogPrintf("Dark Velk: fijado %s", name.c_str());
}

void TrackLockTarget(GameSession& session, float frameSeconds)
{
    SessionDarkVelk& moves = session.darkVelk;
    const creatures::CreatureWorld* world = session.world.creatureWorld.get();
    const Vector3 eye = EyePosition(session.player.playerBody);
    Vector3 centre;
    // The order matters: centre is filled by GetEntityCentre and may be read only after that call
    // succeeds.
    const bool kept = world != nullptr && world->FindCreatureById(moves.lockTarget) != nullptr &&
                      world->GetEntityCentre(moves.lockTarget, centre) && (centre - eye).Length() <= kLockKeepRadius;
    if (!kept) {
        moves.lockTarget = 0;
        LogPrintf("Dark Velk: suelto el fijado");
        return;
    }
    const Vector3 toward = centre - eye;
    const float wantedYaw = std::atan2(toward.x, toward.z);
    const float wantedPitch =
        std::clamp(std::atan2(-toward.y, std::sqrt(toward.x * toward.x + toward.z * toward.z)), kLowestPitch,
                   kHighestPitch);
    // The remainder picks the shorter way round, however many turns yaw has gathered: from -3.0 to
    // 3.0 the difference 6.0 becomes about -0.28.
    const float turn = std::remainder(wantedYaw - session.player.camera.yaw, 2.0f * std::numbers::pi_v<float>);
    const float share = std::min(1.0f, frameSeconds * kTurnRate);
    Camera& camera = session.player.camera;
    camera.yaw += share * turn;
    camera.pitch += share * (wantedPitch - camera.pitch);
}
