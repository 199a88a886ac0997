/*
 * Places the body twice in one call: first at the clamped target, so the columns there can be
 * waited for, then at the height found from their blocks. Reading the blocks before the wait could
 * search ground that is not loaded yet. Both placements go through PlaceBody, which keeps
 * position, velocity and camera in step.
 */
#include "session/play/commands/teleporting.h"

#include <algorithm>
#include <cmath>

#include "creatures/pet/pet.h"
#include "platform/app_window.h"
#include "session/state/opening/session_character.h"
#include "session/state/use/session_use.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

// A whole coordinate names a block's corner: the player lands in its middle.
float MiddleOfWholeBlock(float value) { return value == std::floor(value) ? value + 0.5f : value; }

void EndRide(const Teleporter& teleporter)
{
    teleporter.use.seatedOnFurniture = false;
    teleporter.use.inBed = false;
    if (teleporter.pet.riding)
        creatures::PlayPendingSaddleSound(teleporter.pet, teleporter.sounds);
}

bool CellFree(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    return IsPassableBlock(world.GetBlock(x, y, z));
}

// The first height from the body's cell up with room for the body, streaming the sections
// above as the search climbs into them.
float FreeStandingHeight(const Teleporter& teleporter, const Vector3& at)
{
    const World& world = *teleporter.world;
    // Floor, not a bare cast, which cuts toward zero: x = -0.5 lies in block -1, but a cast gives
    // 0.
    const auto x = static_cast<std::int32_t>(std::floor(at.x));
    const auto z = static_cast<std::int32_t>(std::floor(at.z));
    auto height = static_cast<std::int32_t>(std::floor(at.y));
    // With cells 70 and 71 solid and 72 and 73 free, a target height of 70.6 starts at 70 and ends
    // at 72. The result is a whole height, so a typed fraction is dropped.
    while (height < kTeleportSearchTop && !(CellFree(world, x, height, z) && CellFree(world, x, height + 1, z))) {
        ++height;
        // The next pass reads height and height + 1, so asking for height + 2 keeps the wait one
        // cell ahead of the search.
        if (!world.IsSectionReady(x, height + 2, z) && teleporter.waitForColumns)
            teleporter.waitForColumns({at.x, static_cast<float>(height + 2), at.z});
    }
    return static_cast<float>(std::min(height, kTeleportSearchTop));
}

void PlaceBody(SessionPlayer& player, const Vector3& position)
{
    player.playerBody.position = position;
    player.playerBody.velocity = {};
    // Matching the previous step to the new position leaves no jump between the two. The camera
    // comes last because EyePosition reads the body just placed.
    player.previousStepPosition = position;
    player.renderOffset = {};
    player.camera.position = EyePosition(player.playerBody);
}

}  // namespace

bool TeleportPlayer(const Teleporter& teleporter, const Vector3& target, bool toSurface)
{
    if (teleporter.player.playerDead || teleporter.world == nullptr)
        return false;
    EndRide(teleporter);
    // A height that is no number would leave the body nowhere: such a target moves nobody.
    if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z))
        return false;
    Vector3 place{std::clamp(target.x, -kTeleportMaxHorizontal, kTeleportMaxHorizontal),
                  std::clamp(target.y, kTeleportLowestHeight, kTeleportHighestHeight),
                  std::clamp(target.z, -kTeleportMaxHorizontal, kTeleportMaxHorizontal)};
    // Centring follows the clamp, so 12 becomes 12.5, 12.3 stays, and the limit itself lands at
    // 1,000,000.5.
    place.x = MiddleOfWholeBlock(place.x);
    place.z = MiddleOfWholeBlock(place.z);
    if (toSurface)
        place.y = 192.0f;
    PlaceBody(teleporter.player, place);
    if (teleporter.waitForColumns)
        teleporter.waitForColumns(place);
    if (toSurface) {
        place = teleporter.world->FindSafeSurfaceNear(static_cast<std::int32_t>(std::floor(place.x)),
                                                      static_cast<std::int32_t>(std::floor(place.z)));
    } else {
        place.y = FreeStandingHeight(teleporter, place);
    }
    PlaceBody(teleporter.player, place);
    if (teleporter.window != nullptr)
        teleporter.window->ResetInput();
    return true;
}
