/*
 * Brings the shared parts of the world up to date after the network pump. Received shots are
 * replayed for show, altar offerings are judged on the host or answered on a guest, and the clock
 * and weather are brought in line with the host's. Shot and altar messages are swapped out of
 * their queues before use, so each is handled once.
 */
#include "session/frame/network/shared_world_frame.h"

#include <optional>
#include <vector>

#include "net/altar_sends.h"
#include "session/frame/game_session.h"
#include "session/frame/uniques/unique_world_of.h"
#include "session/frame/world_objects/ground_objects_records.h"
#include "session/play/network/altar_offerings.h"
#include "session/play/network/host_weather.h"
#include "session/play/network/shared_shots.h"
#include "session/play/world_objects/session_ground_objects.h"

namespace {

float FrameSeconds(const GameSession& session) { return static_cast<float>(session.timing.frameDt); }

void ReplayReceivedShots(GameSession& session)
{
    std::vector<LanBytes<53>> received;
    // The swap empties the queue at once, so messages that are skipped below do not come back next
    // frame.
    received.swap(session.lanSession.queues.spellEffects);
    ShotScene scene{session.spells.remote, session.world.world.get(), session.network.shared.remoteArrows,
                    CastMarksOf(session.app.models), &session.upkeep.sounds};
    for (const auto& bytes : received) {
        // A message that does not read as a shot is passed over without stopping the rest.
        if (const std::optional<RemoteSpellEffect> shot = ReadShot(bytes, session.player.playerBody.position))
            ReplayShot(scene, *shot);
    }
    // Arrows from earlier frames still have to fly, so this runs even when nothing was received.
    if (session.world.world != nullptr)
        StepRemoteArrows(scene.arrows, *session.world.world, FrameSeconds(session));
}

// The host answers its guests' offerings; a guest takes the answers and waits for them.
void RunAltarOfferings(GameSession& session)
{
    std::vector<LanBytes<25>> received;
    received.swap(session.lanSession.queues.altarOfferings);
    LanSession& lan = session.lanSession;
    // A guest with an offering pending goes on without any message, because its wait has to be
    // stepped each frame.
    if (received.empty() && session.network.shared.pendingOffering.IsEmpty()) return;
    const UniqueWorld uniques = UniqueWorldOf(session);
    if (lan.Role() == LanRole::kHost) {
        const AltarJudge judge{session.world.world.get(), session.app.furniture, session.items, &uniques};
        for (const auto& bytes : received) {
            const std::optional<AltarRecord> offering = ReadAltarRecord(bytes);
            // The slot comes from the message and indexes lan.slots below, so it is checked
            // against the slot count first. Records of another kind, such as answers, are dropped
            // too.
            if (!offering || offering->kind != kAltarOffer || offering->slot >= kLanPlayerSlots) continue;
            // The offering is judged from the position the host holds for that slot.
            LanSendAltarOffering(lan, JudgeAltarOffering(judge, *offering, lan.slots[offering->slot].position));
        }
        return;
    }
    if (session.items == nullptr) return;
    const GroundObjectsRecords records = GroundObjectsOf(session);
    SharedObjectPlayer player = SharedPlayerOf(records);
    const SharedObjectLink link = SharedLinkOf(lan, session.server);
    AltarGuest guest{session.network.shared, session.world.groundObjects.shared, link, player,
                     session.panels.hudMessages, &uniques};
    for (const auto& bytes : received) {
        const std::optional<AltarRecord> answer = ReadAltarRecord(bytes);
        // A guest acts only on answers; other kinds are ignored.
        if (answer && answer->kind == kAltarAnswer) TakeAltarAnswer(guest, *answer);
    }
    // Comes after the answers, so one that arrived this frame is taken before the waiting time
    // moves on.
    WaitForAltarAnswer(guest, FrameSeconds(session));
}

// Runs for every role; the guest flag and the arrived flag tell FollowHostSky whether there is a
// host's sky to follow.
void FollowTheHostsSky(GameSession& session)
{
    const LanSession& lan = session.lanSession;
    HostSky host;
    host.guest = lan.Role() == LanRole::kClient;
    host.arrived = lan.clockReceived;
    host.hour = lan.hostTimeOfDay;
    host.day = lan.hostDayValue;
    host.weather = lan.hostWeather;
    WeatherState& weather = session.world.sky.weather;
    FollowHostSky(session.world.clock, weather, host);
    // Logged after following the host, so a change taken over this frame is the one compared with
    // the last weather logged.
    LogWeatherChange(weather, host.guest, session.network.shared.loggedWeather);
}

}  // namespace

void DrainSharedShotsAndObjects(GameSession& session)
{
    ReplayReceivedShots(session);
    RunSessionSharedObjects(GroundObjectsOf(session), FrameSeconds(session));
    RunAltarOfferings(session);
    FollowTheHostsSky(session);
}
