/*
 * Runs the game as a bot: it looks for a host through a set of replaceable network calls, then
 * joins it for one session steered by an autopilot. The search must succeed before the autopilot
 * and the session start are prepared. The session reaches the autopilot through a pointer in the
 * shared context, which is set only while the session runs.
 */
#include "app/program_paths.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "app/command_line.h"
#include "core/hash.h"
#include "core/log.h"
#include "creatures/autopilot.h"
#include "session/state/app_context.h"

namespace {

constexpr std::int32_t kBotViewDistance = 3;
constexpr float kDegreesPerTurn = 360.0f;

}  // namespace

// The lambdas capture nothing, so the returned set can be copied and kept freely. The sleep blocks
// the calling thread for real; a caller that must not wait passes its own services.
BotSearchServices NetworkBotSearchServices()
{
    BotSearchServices services;
    services.open = [](ServerBrowser& browser) { return OpenServerBrowser(browser, 0); };
    services.resolve = [](ServerBrowser& browser, const std::string& address, std::string& error) {
        return ResolveServerAddress(browser, address, error);
    };
    services.poll = [](ServerBrowser& browser, float seconds) { PollDiscoveryReplies(browser, seconds); };
    services.close = [](ServerBrowser& browser) { CloseServerBrowser(browser); };
    services.sleep = [](int milliseconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    };
    return services;
}

// The port counts only if the bot's text contains a colon. If it names port 7000, a server at the
// same address on 7001 is passed over; without a port, either one matches.
bool BotAddressMatches(const std::string& botAddress, const PeerAddress& resolved, const DiscoveredServer& server)
{
    if (server.address != resolved.address) return false;
    return botAddress.find(':') == std::string::npos || server.port == resolved.port;
}

bool SearchForBotHost(const std::string& botAddress, const BotSearchServices& services, DiscoveredServer& found)
{
    ServerBrowser browser;
    services.open(browser);
    bool matched = false;
    for (int round = 0; round < kBotSearchRounds && !matched; ++round) {
        // Round 0 always resolves, so the probe target is set up before any server is compared
        // with it. With a spacing of 4, rounds 0, 4 and 8 would resolve again.
        if (round % kBotProbeEveryRounds == 0) {
            std::string error;
            if (!services.resolve(browser, botAddress, error)) {
                LogPrintf("Bot: dirección no válida «%s»: %s", botAddress.c_str(), error.c_str());
                // Leaves the loop instead of returning, so the browser is still closed below;
                // found stays unwritten.
                break;
            }
        }
        services.sleep(kBotRoundMilliseconds);
        services.poll(browser, kBotReplyAgeingSeconds);
        for (const DiscoveredServer& server : browser.servers) {
            if (BotAddressMatches(botAddress, browser.probeTarget, server)) {
                found = server;
                matched = true;
                break;
            }
        }
    }
    services.close(browser);
    return matched;
}

// A negative angle means no heading, while 0 is a real one. Full turns are dropped first: 450
// becomes 90, about 1.57 radians, and 360 becomes 0.
float BotHeadingRadians(float degrees)
{
    if (degrees < 0.0f)
        return kNoBotHeading;
    return std::fmod(degrees, kDegreesPerTurn) * kRadiansPerDegree;
}

int RunBotPath(AppContext& context, const CommandLine& options, std::int32_t& viewDistance,
               const BotSearchServices& services, const SessionRunner& runSession)
{
    // Set before the search, so the caller's value is replaced even when no host answers.
    viewDistance = kBotViewDistance;
    DiscoveredServer host;
    if (!SearchForBotHost(options.botAddress, services, host)) {
        LogPrintf("Bot «%s»: %s no contesta", options.botName.c_str(), options.botAddress.c_str());
        return kBotNoHostExitCode;
    }
    AutopilotState autopilot;
    // The seed is the low 32 bits of the name's hash, so a bot of the same name starts with the
    // same seed on every run.
    InitAutopilot(autopilot, static_cast<std::uint32_t>(Fnv1a64(options.botName)),
                  BotHeadingRadians(options.botHeadingDegrees));
    context.autopilot = &autopilot;

    GameStart start;
    start.mode = kGameModeJoin;
    start.host = host;
    start.playerName = options.botName;
    start.password = options.botPassword;
    LogPrintf("Bot «%s»: entrando a %s", options.botName.c_str(), options.botAddress.c_str());
    runSession(start);
    // The autopilot is a local of this function, so the context must drop the pointer before it
    // returns.
    context.autopilot = nullptr;
    LogPrintf("Bot «%s»: fuera de la partida%s%s", options.botName.c_str(), context.notice.empty() ? "" : ": ",
              context.notice.c_str());
    return 0;
}
