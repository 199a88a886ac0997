/*
 * Turns a typed address into repeated probes without blocking a frame on the lookup.
 * StartJoinLookup resets the record and launches the task; StepJoinLookup polls it once per frame.
 * An empty pending text means idle, a valid future means looking up, and resolved means probing.
 */
#include "screens/join_lookup.h"

#include <chrono>

#include "net/server_browser.h"

namespace screens {

JoinLookupOutcome LookUpTypedAddress(const std::string& text)
{
    JoinLookupOutcome outcome;
    outcome.found = LookUpServerAddress(text, outcome.target, outcome.error);
    return outcome;
}

void StartJoinLookup(JoinLookup& lookup, const std::string& text, const ServerBrowser& browser,
                     const JoinAddressLookUp& lookUp)
{
    lookup.pending = text;
    lookup.error.clear();
    lookup.age = 0.0f;
    lookup.untilProbe = 0.0f;
    lookup.resolved = false;
    if (!browser.open) {
        lookup.error = "la red no está lista";
        lookup.pending.clear();
        return;
    }
    // A lookup still running for an earlier Enter is waited for by the future it leaves.
    lookup.running = std::async(std::launch::async, lookUp, text);
}

void StepJoinLookup(JoinLookup& lookup, ServerBrowser& browser, float dt)
{
    lookup.untilProbe -= dt;
    lookup.age += dt;
    if (lookup.pending.empty()) return;
    if (lookup.running.valid()) {
        // A zero wait only asks whether the task is done.
        if (lookup.running.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        // get() leaves the future invalid, so later frames skip this branch and reach the repeated
        // probe below.
        const JoinLookupOutcome outcome = lookup.running.get();
        if (!outcome.found) {
            lookup.error = outcome.error;
            lookup.pending.clear();
            return;
        }
        ProbeServerAddress(browser, outcome.target);
        lookup.resolved = true;
        lookup.untilProbe = kJoinProbeSeconds;
        return;
    }
    if (lookup.resolved && lookup.untilProbe <= 0.0f) {
        // The clock restarts at each probe, so a long frame causes one probe, not several.
        lookup.untilProbe = kJoinProbeSeconds;
        ProbeServerAddress(browser, browser.probeTarget);
    }
}

}  // namespace screens
