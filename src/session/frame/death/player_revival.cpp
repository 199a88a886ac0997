/*
 * Brings a dead player back beside their bed or at the world's spawn. RespawnLocalPlayer picks the
 * target, waits for the columns around it, looks for a spot to stand on, waits around that spot
 * too, and only then restores the player. ChosenBed and ForgetBed read and clear the same two
 * records of the bed. A wait that is broken off ends the respawn with false and the player still
 * dead, so it can be called again.
 */
#include "session/frame/death/player_revival.h"

#include <cmath>
#include <optional>

#include "core/translation.h"
#include "platform/app_window.h"
#include "rules/combat_rules.h"
#include "session/frame/game_session.h"
#include "session/frame/session_device.h"
#include "session/state/hud/hud_messages.h"
#include "session/frame/opening/loading_wait.h"
#include "session/frame/opening/player_placement.h"
#include "session/frame/opening/stand_spots.h"
#include "session/play/progression/player_refresh.h"
#include "session/frame/step/player_respawn.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/weapons/player_targets.h"
#include "world/safe_surface_clear.h"
#include "world/world.h"

namespace {

// The first wait fills the progress up to here, and the short wait at the final spot fills the
// rest.
constexpr float kWaitEnd = 0.95f;
const game::CombatRules kRespawnDefaults{};
// From the bed's block to the middle of the cell above it: a bed at 4, 10, -3 gives 4.5, 11, -2.5.
const Vector3 kAboveBedCell{0.5f, 1.0f, 0.5f};

std::optional<Vector3i> ChosenBed(const GameSession& session)
{
    // A point set in this session wins over the bed in the saved record.
    if (session.use.hasRespawnPoint) return session.use.respawnPoint;
    const std::optional<PlayerWorldRecord>& saved = session.world.savedPlayer;
    if (saved && saved->hasBed) return Vector3i{saved->bedX, saved->bedY, saved->bedZ};
    return std::nullopt;
}

void ForgetBed(GameSession& session)
{
    // Both records have to be cleared, or ChosenBed would fall back to the saved bed at the next
    // death.
    session.use.hasRespawnPoint = false;
    if (session.world.savedPlayer) session.world.savedPlayer->hasBed = false;
}

Vector3 SpawnWaitPoint(const World& world)
{
    const Vector3 spawn = world.FindSpawnPoint(kSpawnSearchX, kSpawnSearchZ);
    // Only the column of the spawn is used. The height is a fixed one for the wait, and the real
    // spot is looked for afterwards.
    return {spawn.x, kSpawnWaitHeight, spawn.z};
}

// The columns around the point stream in behind the loading screen; without a device
// nothing streams, so nothing is waited for.
bool WaitAround(GameSession& session, const Vector3& point, float from, float to)
{
    IRenderDevice* device = Device(session);
    if (device == nullptr) return true;
    std::int64_t lastPump = 0;
    LoadingWaitContext context{*session.world.world, session.world.drawing, device, session.lanSession, lastPump, {}};
    platform::AppWindow* window = session.window;
    SessionFlow& flow = session.flow;
    if (window != nullptr) {
        std::function<bool(float, const std::string&, const std::string&)> screen;
        if (session.app.beginLoadingScreen)
            screen = session.app.beginLoadingScreen(session.world.info.name, session.world.info.seed);
        // The callback holds flow by reference, which is fine because the context that keeps it
        // ends with this function.
        context.drawFrame = [window, &flow, screen](float progress, const std::string& step,
                                                    const std::string& detail) {
            if (screen ? screen(progress, step, detail) : window->PumpWindowMessages()) return true;
            // Tells a closed window from a loading that stopped for another reason while the
            // window still runs.
            flow.closedWhileLoading = !window->running;
            return false;
        };
    }
    return WaitForColumnsLoaded(context, point, from, to, kRespawnStepName);
}

// The spawn point's block column: the floor of each coordinate, so a point at -7.5
// stands on column -8, not on -7 beside it.
std::int32_t ColumnOf(float coordinate) { return static_cast<std::int32_t>(std::floor(coordinate)); }

}  // namespace

bool RespawnLocalPlayer(GameSession& session)
{
    // Nothing to do counts as success, so false means only that a wait was broken off.
    if (session.world.world == nullptr || !session.player.playerDead) return true;
    World& world = *session.world.world;
    const std::optional<Vector3i> bed = ChosenBed(session);
    Vector3 target = bed ? Vector3{static_cast<float>(bed->x), static_cast<float>(bed->y),
                                   static_cast<float>(bed->z)} + kAboveBedCell
                         : SpawnWaitPoint(world);
    PhysicsBody& body = session.player.playerBody;
    // Speed left from before the death must not carry over to the new spot.
    body.velocity = {};
    body.landingSpeed = 0.0f;
    if (!WaitAround(session, target, 0.0f, kWaitEnd)) return false;

    // The bed can be looked for only now that the wait has brought in the columns around it.
    std::optional<Vector3> spot = bed ? StandSpotBesideBed(world, session.app.furniture, *bed) : std::nullopt;
    // The bed is gone or has no free place beside it, so it is forgotten and the spawn takes over,
    // with a wait of its own that starts again from 0.
    if (bed && !spot) {
        ForgetBed(session);
        PushHudMessage(session.panels.hudMessages, TranslateString(kBedGoneText));
        target = SpawnWaitPoint(world);
        if (!WaitAround(session, target, 0.0f, kWaitEnd)) return false;
    }
    // Never into another player standing at the spawn.
    if (!spot)
        spot = FindSafeSurfaceClearOf(world, ColumnOf(target.x), ColumnOf(target.z),
                                      OtherPlayersOf(session.lanSession).feet);
    // The spot may lie away from the first target, so its own surroundings are waited for as well.
    if (!WaitAround(session, *spot, kWaitEnd, 1.0f)) return false;

    const game::CombatRules& combatRules =
        session.app.combatRules != nullptr ? *session.app.combatRules : kRespawnDefaults;
    // The stats anew at full health; mana and stamina fill up to maxima recomputed from
    // the rules and the gear worn now, not to what they were before the death.
    RefreshPlayer(ProgressionOf(session), false, false);
    RespawnPlayer(session.player, *spot, combatRules.respawnGrace);
    // The traces of the death are cleared last, so a wait broken off above leaves the death
    // screen's note in place.
    session.death.died = false;
    session.menus.death.deathNote.clear();
    session.upkeep.deathScreenTime = 0.0f;
    if (session.window != nullptr) session.window->ResetInput();
    return true;
}
