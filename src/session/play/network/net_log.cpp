/*
 * Makes a periodic traffic line out of running byte totals. StepNetLog gets the totals each frame,
 * keeps those of the last line in its state and turns the difference into rates. It returns the
 * text and leaves writing it to the caller.
 */
#include "session/play/network/net_log.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kBytesPerKilobyte = 1024.0;

double KilobytesPerSecond(std::uint64_t now, std::uint64_t before, double seconds)
{
    // A total below the earlier one counts as no traffic, since the unsigned difference would wrap
    // to a huge number. With 40960 new bytes in 10 s the rate is 4.0 KB/s.
    const std::uint64_t bytes = now >= before ? now - before : 0;
    return static_cast<double>(bytes) / kBytesPerKilobyte / seconds;
}

}  // namespace

bool NetLogWanted()
{
    static const bool wanted = std::getenv(kNetLogVariable) != nullptr;
    return wanted;
}

std::optional<std::string> StepNetLog(NetLogState& state, const NetLogFacts& facts, double frameSeconds, bool wanted)
{
    // The first call takes the totals as its base, so earlier traffic does not swell the first
    // rate.
    if (!state.countsTaken) {
        state.countsTaken = true;
        state.sentAtLine = facts.bytesSent;
        state.receivedAtLine = facts.bytesReceived;
    }
    state.seconds += frameSeconds;
    // Past this point the elapsed time is at least the period, so the rates never divide by zero.
    if (!wanted || state.seconds < kNetLogPeriodSeconds)
        return std::nullopt;
    std::string bot;
    if (facts.bot) {
        char text[160];
        std::snprintf(text, sizeof text, " (bot %s en %.0f, %.0f, %.0f)", facts.bot->state.c_str(),
                      static_cast<double>(facts.bot->position.x), static_cast<double>(facts.bot->position.y),
                      static_cast<double>(facts.bot->position.z));
        bot = text;
    }
    char line[320];
    std::snprintf(line, sizeof line, "Red: sube %.1f KB/s, baja %.1f KB/s, %u invitados; bichos %u despiertos, %u dormidos%s",
                  KilobytesPerSecond(facts.bytesSent, state.sentAtLine, state.seconds),
                  KilobytesPerSecond(facts.bytesReceived, state.receivedAtLine, state.seconds),
                  static_cast<unsigned>(facts.players), static_cast<unsigned>(facts.awakeCreatures),
                  static_cast<unsigned>(facts.sleepingCreatures), bot.c_str());
    state.seconds = 0.0;
    state.sentAtLine = facts.bytesSent;
    state.receivedAtLine = facts.bytesReceived;
    return std::string(line);
}
