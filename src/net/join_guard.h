// The host's door rules for senders that proved they get its answers (or knock at a door that
// asks nothing): at most four join requests a second from one address and port, and a sender
// refused for its password or its name five times within a minute is not answered at all for
// the next minute. Times are seconds of a steady clock.
#pragma once

#include <cstdint>

#include "net/lan_join_guard.h"

// True when a join request from the sender may be handled now (and counts it).
bool JoinGuardTakesRequest(LanJoinGuard& guard, const PeerAddress& sender, double now);
// True while the host is deaf to the sender; changes nothing.
bool JoinGuardDeafTo(const LanJoinGuard& guard, const PeerAddress& sender, double now);
// A refusal for a wrong password or a name of another player.
void JoinGuardNoteRefusal(LanJoinGuard& guard, const PeerAddress& sender, double now);
// Seconds of the steady clock the guard and the challenge windows run on.
double JoinGuardClockSeconds();
