/*
 * Carries the local player between the saved record and the live body and camera. InitPlayerBody
 * has to run before PlaceSessionPlayer, because it replaces the whole body. LoadSavedPlayer's
 * optional record then tells RestoreSavedBed and PlaceSessionPlayer whether the hero is returning
 * or new. In the other direction CurrentPlayerRecord takes the place and view, and SetAirState
 * adds the fall and glide that RestoreAirState can put back.
 */
#include "session/frame/opening/player_entry.h"

#include <algorithm>

#include "core/log.h"
#include "session/state/use/session_use.h"
#include "world/body_movement.h"
#include "world/movement_rules.h"

namespace {

// The falling speed players.json keeps.
constexpr float kSavedFallSpeedMin = -60.0f;
// Above zero because a hero in the air may still be rising.
constexpr float kSavedFallSpeedMax = 30.0f;
constexpr float kSavedGliderSpeedMax = 64.0f;

}  // namespace

void InitPlayerBody(const std::string& dataFolder, PhysicsBody& body)
{
    body = PhysicsBody{};
    body.position = Vector3(kPlayerBodyStartX, kPlayerBodyStartY, kPlayerBodyStartZ);
    // Without a data folder the body keeps its built-in movement values.
    if (dataFolder.empty())
        return;
    const std::string path = MovementRulesPath(dataFolder);
    SwimmingRules swimming;
    ClimbingRules climbing;
    std::vector<std::string> listedAtStartUp;
    LoadSwimmingRules(path, swimming, listedAtStartUp);
    LoadClimbingRules(path, climbing, listedAtStartUp);
    ApplyMovementRules(swimming, climbing, body);
}

std::optional<PlayerWorldRecord> LoadSavedPlayer(const std::string& worldFolder, bool worldWasRead,
                                                 std::string_view heroName, std::vector<std::string>& problems)
{
    if (!worldWasRead || worldFolder.empty())
        return std::nullopt;
    PlayerWorldRecord record;
    // Any result but a read record counts as none, so a partly filled record does not get out.
    if (LoadPlayersJson(worldFolder, heroName, record, problems) != kPlayerRecordRead)
        return std::nullopt;
    return record;
}

void RestoreSavedBed(const std::optional<PlayerWorldRecord>& saved, SessionUse& use)
{
    // Both fields are written either way, so a hero without a saved bed also loses a respawn point
    // set before.
    use.hasRespawnPoint = saved.has_value() && saved->hasBed;
    use.respawnPoint = use.hasRespawnPoint ? Vector3i{saved->bedX, saved->bedY, saved->bedZ} : Vector3i{};
}

Placement PlaceSessionPlayer(LoadingWaitContext& context, const std::optional<PlayerWorldRecord>& saved,
                             PhysicsBody& body, Camera& camera)
{
    std::optional<Vector3> savedPosition;
    if (saved.has_value())
        savedPosition = Vector3(saved->x, saved->y, saved->z);
    const Placement placement = PlacePlayer(context, savedPosition);
    // Leaving the loading screen returns before body and camera are touched.
    if (placement.left)
        return placement;

    body.position = placement.position;
    // RestoreAirState sets only the vertical speed, so this also makes a returning hero start
    // without sideways motion.
    body.velocity = Vector3();
    if (saved.has_value()) {
        camera.yaw = saved->yaw;
        camera.pitch = saved->pitch;
        // A hero moved to the surface stands on the ground, so the saved fall no longer applies to
        // him.
        if (!placement.onSurface && saved->airborne) {
            RestoreAirState(*saved, body);
            LogPrintf("Al volver: en el aire (%.0f, %.1f, %.0f), cayendo a %.1f b/s%s", placement.position.x,
                      placement.position.y, placement.position.z, saved->fallSpeed,
                      saved->gliding ? ", con el ala delta abierta" : "");
        }
    }
    camera.position = body.position + Vector3(0.0f, body.eyeHeight, 0.0f);
    return placement;
}

PlayerWorldRecord CurrentPlayerRecord(const std::optional<PlayerWorldRecord>& saved, const PhysicsBody& body,
                                      const Camera& camera)
{
    // The saved air fields come along too; SetAirState has to follow to bring them up to date.
    PlayerWorldRecord record = saved.value_or(PlayerWorldRecord{});
    record.x = body.position.x;
    record.y = body.position.y;
    record.z = body.position.z;
    record.yaw = camera.yaw;
    record.pitch = camera.pitch;
    return record;
}

void RestoreAirState(const PlayerWorldRecord& saved, PhysicsBody& body)
{
    body.velocity.y = saved.fallSpeed;
    if (saved.gliding)
        OpenGlider(body, saved.gliderSpeed);
}

// Writes all four air fields, so nothing of an earlier fall remains: on the ground both speeds are
// 0 and gliding is false. In the air a speed of -75 is kept as -60. The glider speed depends on
// the gliding flag set just before it.
void SetAirState(PlayerWorldRecord& record, const PhysicsBody& body, bool inAir)
{
    record.airborne = inAir;
    record.fallSpeed = inAir ? std::clamp(body.velocity.y, kSavedFallSpeedMin, kSavedFallSpeedMax) : 0.0f;
    record.gliding = inAir && body.gliding != 0;
    record.gliderSpeed = record.gliding ? std::clamp(body.glideSpeed, 0.0f, kSavedGliderSpeedMax) : 0.0f;
}
