// A joined game whose host is gone: back to the menu with the host's reason, or, when the
// host fell silent, out with the lost-host exit so the menu joins again at once and waits.
#pragma once

#include <string>

class LanSession;
struct SessionFlow;

struct HostLossWorld {
    const LanSession& lan;
    SessionFlow& flow;    // connectedOnce, hostLost and the leave
    std::string& notice;  // what the main menu shows next
};

// Once per frame on a joined client; nothing before it first reached the connected state
// or while the session already ends.
void WatchForHostLoss(const HostLossWorld& world);
