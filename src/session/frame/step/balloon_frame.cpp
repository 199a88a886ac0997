#include "session/frame/step/balloon_frame.h"

#include "session/frame/game_session.h"
#include "session/play/gameplay/vehicles/goblin_balloon.h"

namespace {

constexpr double kHoursPerDay = 24.0;

// The world clock in seconds: days and hours as the clock counts them, at its day length.
double WorldSeconds(const WorldClock& clock)
{
    const double hours = static_cast<double>(clock.Day()) * kHoursPerDay + static_cast<double>(clock.Hour());
    return hours * static_cast<double>(clock.SecondsPerDay()) / kHoursPerDay;
}

}  // namespace

void RunSessionBalloon(GameSession& session)
{
    // The dedicated server has no player for the balloon to wait for.
    if (session.world.world == nullptr || session.server.config != nullptr) return;
    UpdateBalloon(session.rules.balloon, static_cast<float>(session.timing.simDt), *session.world.world,
                  session.rules.vehicles, session.player.playerBody.position, WorldSeconds(session.world.clock),
                  session.player.ride.ridingVehicleId);
}

void EndSessionBalloon(GameSession& session) { RemoveBalloon(session.rules.balloon, session.rules.vehicles); }
