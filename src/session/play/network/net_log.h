// The traffic line written every 10 s while VELK_NET_LOG is set.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/vector_math.h"
#include "session/state/network/guest_commands_state.h"

inline constexpr char kNetLogVariable[] = "VELK_NET_LOG";
inline constexpr double kNetLogPeriodSeconds = 10.0;

// Whether the traffic line is wanted (the variable is read once per run).
bool NetLogWanted();

// The bot's part of the line, when the program runs as the test bot.
struct NetLogBot {
    std::string state;
    Vector3 position;
};

// What the line tells.
struct NetLogFacts {
    std::uint64_t bytesSent = 0;      // since the program started
    std::uint64_t bytesReceived = 0;
    std::uint32_t players = 0;        // in the session's player list
    std::int32_t awakeCreatures = 0;
    std::int32_t sleepingCreatures = 0;
    std::optional<NetLogBot> bot;
};

// The frame time joins the clock; with the line wanted and 10 s reached, the line (the rates
// since the last one) is returned, the clock restarts and the counts are kept.
std::optional<std::string> StepNetLog(NetLogState& state, const NetLogFacts& facts, double frameSeconds,
                                      bool wanted);
