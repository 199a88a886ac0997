// The guests' commands and operators, the play record and the host's loss.
#pragma once

#include <cstdint>

// Whether this character may play the opened world under the Dark Velk link rule.
enum class DarkVelkLinkState : std::uint8_t {
    kUnchecked = 0,
    kAsking = 1,   // the link question is open
    kSettled = 2,  // the character plays here; its play record counts
    kRefused = 3,  // the session goes back to the menu
};

struct DarkVelkLinkCheck {
    DarkVelkLinkState state = DarkVelkLinkState::kUnchecked;
    double connectedSeconds = 0.0;  // a joined client asks only after a second connected
};

// The traffic line every 10 s while VELK_NET_LOG is set: the clock since the last line and
// the byte counts it was written with.
struct NetLogState {
    bool countsTaken = false;  // the counts at the session's start are taken by its first frame
    double seconds = 0.0;
    std::uint64_t sentAtLine = 0;
    std::uint64_t receivedAtLine = 0;
};

struct GuestCommandsState {
    DarkVelkLinkCheck link;
    NetLogState netLog;
};
