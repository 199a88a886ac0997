/*
 * Takes a joining player from the chosen host to a decoded world, or to an ended join.
 * RunJoinPhase fills in the session's identity before connecting, then pumps the network until the
 * snapshot is whole, the wait gives up on it or the join ends. The result is then checked against
 * the hero copy kept here for that host. An ended join goes through Abort, which closes the
 * network session and marks the load as aborted, while problems that let the player in are added
 * to the session's list.
 */
#include "session/frame/opening/join_phase.h"

#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <utility>

#include "core/log.h"
#include "net/lan_bulk.h"
#include "net/lan_hosting.h"
#include "net/lan_session.h"
#include "platform/app_window.h"
#include "platform/frame_pacing.h"
#include "session/frame/game_session.h"
#include "session/frame/opening/character_load.h"
#include "session/frame/opening/network_start.h"

namespace {

// The position handed to each Pump of this phase, before the player has a place in the host's
// world.
const Vector3 kWaitPosition{16.0f, 192.0f, 16.0f};
// Twelve pumps with 50 ms of sleep after each take at least 0.6 s of real time, while the session
// is told 0.02 s per pump, 0.24 s in total.
constexpr int kOlderCopyPumps = 12;
constexpr double kOlderCopyPumpSeconds = 0.02;
constexpr auto kOlderCopySleep = std::chrono::milliseconds(50);
constexpr double kNanosecondsPerSecond = 1e9;

// The host the join screen chose: where it is, the world it announced and its name.
struct JoinTarget {
    PeerAddress address;
    std::uint32_t worldSeed = 0;
    std::string name;
};

JoinTarget TargetOf(const DiscoveredServer& host)
{
    JoinTarget target;
    target.address = host.Peer();
    target.worldSeed = host.worldSeed;
    // A name that fills the whole array has no ending zero, so the search for it stops at the
    // array's size.
    target.name = std::string(host.gameName.data(), strnlen(host.gameName.data(), host.gameName.size()));
    return target;
}

// Both fields must have the same length or the call does not compile. The whole array is copied,
// with whatever follows the ending zero.
template <std::size_t N>
void CopyField(const std::array<char, N>& from, std::array<char, N>& to)
{
    to = from;
}

// Name, password and content packs of the join request, and the token by which a keeping
// host knows this installation.
void PrepareIdentity(GameSession& session, const JoinTarget& target)
{
    LanSession& lan = session.lanSession;
    LanIdentity identity;
    bool packsTaken = false;
    PrepareLanIdentity(session.start, session.app.modsPrint, packsTaken, identity);
    CopyField(identity.name, lan.playerName);
    CopyField(identity.password, lan.joinPassword);
    lan.contentFingerprint = identity.contentHash;
    lan.assetsFingerprint = identity.mediaHash;
    lan.modCount = static_cast<std::uint8_t>(identity.packCount);
    lan.modList = identity.packs;
    HandIdentityValue(session.hosting, target.worldSeed, lan);
}

using JoinScreen = std::function<bool(float, const std::string&, const std::string&)>;

// Returns a function that shows one pass of progress and answers false when the join must stop.
// With no window it is empty, so callers must test it before calling. It refers to the session's
// flow and window, and must not outlive them.
JoinScreen BeginJoinScreen(GameSession& session, const JoinTarget& target)
{
    platform::AppWindow* window = session.window;
    if (window == nullptr) return {};
    SessionFlow& flow = session.flow;
    if (session.app.beginLoadingScreen) {
        auto draw = session.app.beginLoadingScreen(target.name, target.worldSeed);
        return [window, &flow, draw](float bar, const std::string& title, const std::string& detail) {
            if (draw(bar, title, detail)) return true;
            // A false answer from the drawing does not by itself mean that the window was closed,
            // so the flag is taken from the window: a stop while it still runs leaves
            // closedWhileLoading false.
            flow.closedWhileLoading = !window->running;
            return false;
        };
    }
    // With no loading screen to draw, the window's messages are still handled, and the progress
    // values are ignored.
    return [window, &flow](float, const std::string&, const std::string&) {
        if (window->PumpWindowMessages()) return true;
        flow.closedWhileLoading = true;
        return false;
    };
}

// Gathers the session's state into plain values, so that StepJoinWait decides from these facts and
// not from the connection itself. They are taken anew after each pump.
JoinFacts FactsOf(const LanSession& lan, bool restart, const std::string& hostName)
{
    JoinFacts facts;
    facts.restart = restart;
    facts.connected = lan.ClientState() == LanClientState::kConnected;
    facts.failed = lan.joinRefused;
    facts.received = static_cast<std::uint32_t>(lan.snapshotBytes.size());
    facts.total = LanSnapshotTotal(lan);
    facts.progress = LanSnapshotProgress(lan);
    facts.status = lan.StatusText();
    facts.hostName = hostName;
    return facts;
}

// Ends the join for the whole session. An empty notice leaves the one already in the app as it
// was. The returned value serves callers that return a JoinedWorld; the others report the end in
// their own way.
JoinedWorld Abort(GameSession& session, std::string notice)
{
    session.lanSession.Close();
    session.flow.loadAborted = true;
    if (!notice.empty()) session.app.notice = std::move(notice);
    JoinedWorld joined;
    joined.aborted = true;
    return joined;
}

// Waits until the whole snapshot is here; false when the 20 s limit let the player in
// without it. An aborting pass has already set the notice.
bool WaitForTheWorld(GameSession& session, const JoinTarget& target, const JoinScreen& screen, bool& aborted)
{
    LanSession& lan = session.lanSession;
    JoinWaitState state;
    std::int64_t last = platform::SteadyNanoseconds();
    while (!LanSnapshotReady(lan)) {
        const std::int64_t now = platform::SteadyNanoseconds();
        // A long stall between passes counts as at most kJoinPassMaxSeconds, both for the network
        // and for the time limit of the wait, so one slow pass cannot use up the limit by itself.
        const float step = std::min(kJoinPassMaxSeconds, static_cast<float>((now - last) / kNanosecondsPerSecond));
        last = now;
        lan.Pump(step, kWaitPosition, 0.0f, 0.0f, 0);
        const JoinPass pass = StepJoinWait(state, FactsOf(lan, session.start.restart != 0, target.name), step);
        if (pass.outcome == JoinOutcome::Aborted) {
            Abort(session, pass.notice);
            aborted = true;
            return false;
        }
        if (pass.outcome == JoinOutcome::EnterWithoutWorld) {
            session.rules.problems.push_back(pass.problem);
            // Here `aborted` stays false, which is how the caller tells entering without the world
            // from a join that ended.
            return false;
        }
        if (screen && !screen(pass.bar, pass.title, pass.detail)) {
            // The stop came from the screen and not from the network, so there is no notice to
            // give.
            Abort(session, {});
            aborted = true;
            return false;
        }
        // Without a screen to draw, this short sleep keeps the loop from spinning at full speed.
        if (!screen) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A host that came back with an older copy than the one played here is told so, and the
// join ends; otherwise the copy is kept in the per-server folder.
bool KeepTheHostsCopy(GameSession& session, const JoinTarget& target, JoinedWorld& joined)
{
    // There is nothing to keep when the host does not keep heroes, and a session without saving
    // must not write a copy. True lets the join go on.
    if (!joined.serverKeptCharacter || session.flow.noSave) return true;
    HostCopyRequest request;
    request.dataRoot = session.app.dataRoot != nullptr ? *session.app.dataRoot : std::string();
    request.hostName = target.name;
    request.hostWorldSeed = target.worldSeed;
    request.playerName = session.character.playerName;
    request.hostCharacterJson = joined.hostCharacterJson;
    request.playLocalCopy = joined.playLocalCopy;
    // Made before the copy is kept: keeping an older copy lowers the folder's counter.
    const auto olderCopyRecord = OlderCopyRecordFor(request);
    std::string notice;
    const HostCopyResult result =
        KeepHostCopy(request, session.character.load.serverFolder, session.rules.problems, notice);
    // The hero kept here holds progress the host never received. The host's copy is dropped from
    // the result, so that later loading takes the one in the server folder.
    if (result == HostCopyResult::LocalNewer) {
        joined.playLocalCopy = true;
        joined.hostCharacterJson.clear();
    }
    if (result != HostCopyResult::OlderCopy) return true;
    LanSession& lan = session.lanSession;
    LanSendRecord(lan, olderCopyRecord, kLanEveryPeer, true);
    // The connection is pumped for a while before Abort closes it, to give the record time to
    // leave.
    for (int i = 0; i < kOlderCopyPumps; ++i) {
        lan.Pump(kOlderCopyPumpSeconds, kWaitPosition, 0.0f, 0.0f, 0);
        std::this_thread::sleep_for(kOlderCopySleep);
    }
    Abort(session, notice);
    // Clears the world and hero already received, so that the caller gets only the mark of an
    // ended join.
    joined = JoinedWorld{};
    joined.aborted = true;
    return false;
}

}  // namespace

JoinedWorld RunJoinPhase(GameSession& session)
{
    const JoinTarget target = TargetOf(session.start.host);
    const JoinScreen screen = BeginJoinScreen(session, target);
    PrepareIdentity(session, target);
    LanSession& lan = session.lanSession;
    ConnectToHost(lan, target.address, target.worldSeed, target.name);

    bool aborted = false;
    const bool complete = WaitForTheWorld(session, target, screen, aborted);
    // Abort has already closed the connection and set the flags, so only the result is left to
    // fill in.
    if (aborted) {
        JoinedWorld none;
        none.aborted = true;
        return none;
    }
    // When the wait let the player in without the world, no snapshot is taken: an empty list goes
    // in with `complete` false.
    JoinedWorld joined =
        TakeJoinedWorld(complete ? LanTakeSnapshot(lan) : std::vector<std::uint8_t>{}, complete, lan.charactersKept,
                        target.name);
    // Data that arrived whole can still end the join here, this time with a notice of its own.
    if (joined.aborted) return Abort(session, joined.notice);
    session.character.serverKeptCharacter = joined.serverKeptCharacter;
    if (!joined.problem.empty()) session.rules.problems.push_back(joined.problem);
    // The answer needs no test, because an ended join has already replaced `joined` with an
    // aborted one.
    KeepTheHostsCopy(session, target, joined);
    return joined;
}
