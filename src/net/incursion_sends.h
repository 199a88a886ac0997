// The incursion notice the host sends its guests (type 63, 130 bytes): a start, a defeat or
// a retreat reliably, and the boss's place every 2 s plainly. The least network session has
// no peers, so nothing is sent yet.
#pragma once

#include <array>
#include <cstdint>

#include "net/lan_session.h"

inline constexpr std::size_t kIncursionNoticeBytes = 130;

// Sends for real once «Multiplayer II: playing together and the dedicated server» lands.
inline void LanSendIncursionNotice(LanSession& /*lan*/, const std::array<std::uint8_t, kIncursionNoticeBytes>& /*bytes*/,
                                   bool /*reliable*/)
{
}
