// The incursion notice the host sends its guests (type 63, 130 bytes): a start, a defeat or
// a retreat reliably, and the boss's place every 2 s plainly. Only a host sends it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "net/lan_session.h"

inline constexpr std::size_t kIncursionNoticeBytes = 130;

void LanSendIncursionNotice(LanSession& lan, const std::array<std::uint8_t, kIncursionNoticeBytes>& bytes,
                            bool reliable);

// The incursion notices the host sent since the last frame, as they arrived (text fields
// already ended); the queue is emptied.
std::vector<std::array<std::uint8_t, kIncursionNoticeBytes>> TakeReceivedIncursionNotices(LanSession& lan);
