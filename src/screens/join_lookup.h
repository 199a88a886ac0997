// The address the player typed on the join screen: looked up once per Enter away from the
// frame, so the screen keeps drawing, then probed every second while it stays pending.
#pragma once

#include <functional>
#include <future>
#include <string>

#include "net/peer_address.h"

struct ServerBrowser;

namespace screens {

inline constexpr float kJoinProbeSeconds = 1.0f;

struct JoinLookupOutcome {
    bool found = false;
    PeerAddress target;
    std::string error;
};

// The lookup of one text; the screen's own is the browser's (system resolver, then DNS).
using JoinAddressLookUp = std::function<JoinLookupOutcome(const std::string& text)>;
JoinLookupOutcome LookUpTypedAddress(const std::string& text);

struct JoinLookup {
    std::string pending;  // the text asked for; empty when none
    float age = 0.0f;     // seconds since Enter
    float untilProbe = 0.0f;
    std::string error;  // the last lookup's error, for the hint line
    bool resolved = false;  // the browser's probe target holds the pending text's address
    std::future<JoinLookupOutcome> running;
};

// Enter in the address box: the text becomes pending and its lookup starts; with the browser
// closed it fails at once with "la red no está lista".
void StartJoinLookup(JoinLookup& lookup, const std::string& text, const ServerBrowser& browser,
                     const JoinAddressLookUp& lookUp);
// One frame: the clocks move; a finished lookup probes its address or stores its error and
// ends; a resolved text is probed again each second.
void StepJoinLookup(JoinLookup& lookup, ServerBrowser& browser, float dt);

}  // namespace screens
