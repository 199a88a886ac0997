// The host's door rules: at most four join requests a second from one address, and an
// address that was refused for its password or its name five times within a minute is not
// answered at all for the next minute. Times are seconds of a steady clock.
#pragma once

#include <cstdint>

#include "net/lan_join_guard.h"

// True when a join request from the address may be handled now (and counts it).
bool JoinGuardTakesRequest(LanJoinGuard& guard, std::uint32_t address, double now);
// A refusal for a wrong password or a name of another player.
void JoinGuardNoteRefusal(LanJoinGuard& guard, std::uint32_t address, double now);
// Seconds of the steady clock the guard and the challenge windows run on.
double JoinGuardClockSeconds();
