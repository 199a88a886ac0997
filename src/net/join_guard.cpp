/*
 * Limits how often a sender is served, with one JoinSourceRecord per address held in
 * guard.sources. JoinGuardTakesRequest counts requests, JoinGuardNoteRefusal collects refusal
 * times and may set deafUntil, and both the request check and JoinGuardDeafTo read it. The
 * functions that take a time expect it from the same steady clock.
 */
#include "net/join_guard.h"

#include <algorithm>

#include "platform/frame_pacing.h"

namespace {

auto FindRecord(auto& sources, const PeerAddress& sender)
{
    return std::find_if(sources.begin(), sources.end(),
                        [&sender](const JoinSourceRecord& record) { return record.sender == sender; });
}

// The reference points into the sources vector, so it must not be kept across another call that
// may add or erase a record.
JoinSourceRecord& RecordOf(LanJoinGuard& guard, const PeerAddress& sender, double now)
{
    const auto found = FindRecord(guard.sources, sender);
    if (found != guard.sources.end()) return *found;
    if (guard.sources.size() >= kJoinGuardMaxSources) {
        // The address heard from longest ago makes room.
        auto oldest = std::min_element(guard.sources.begin(), guard.sources.end(),
                                       [](const JoinSourceRecord& a, const JoinSourceRecord& b) {
                                           return a.lastSeen < b.lastSeen;
                                       });
        guard.sources.erase(oldest);
    }
    JoinSourceRecord fresh;
    fresh.sender = sender;
    fresh.secondStart = now;
    fresh.lastSeen = now;
    guard.sources.push_back(fresh);
    return guard.sources.back();
}

}  // namespace

bool JoinGuardTakesRequest(LanJoinGuard& guard, const PeerAddress& sender, double now)
{
    JoinSourceRecord& record = RecordOf(guard, sender, now);
    record.lastSeen = now;
    if (now < record.deafUntil) return false;
    // Windows are fixed, not sliding. With a limit of four, requests at 10.0, 10.2, 10.4 and 10.6
    // pass, 10.8 is turned away, and 11.0 opens a new window.
    if (now - record.secondStart >= 1.0) {
        record.secondStart = now;
        record.requestsThisSecond = 0;
    }
    if (record.requestsThisSecond >= kJoinRequestsPerSecond) return false;
    ++record.requestsThisSecond;
    return true;
}

bool JoinGuardDeafTo(const LanJoinGuard& guard, const PeerAddress& sender, double now)
{
    const auto found = FindRecord(guard.sources, sender);
    return found != guard.sources.end() && now < found->deafUntil;
}

void JoinGuardNoteRefusal(LanJoinGuard& guard, const PeerAddress& sender, double now)
{
    JoinSourceRecord& record = RecordOf(guard, sender, now);
    record.lastSeen = now;
    // A full list drops its oldest time, so front() is the oldest of the last five. Refusals at 0,
    // 20, 40, 55 and 70 span more than a minute; one more at 75 leaves 20 in front, and 55 seconds
    // is close enough to go deaf.
    if (record.refusalCount == record.refusals.size()) {
        std::rotate(record.refusals.begin(), record.refusals.begin() + 1, record.refusals.end());
        --record.refusalCount;
    }
    record.refusals[record.refusalCount++] = now;
    if (record.refusalCount == record.refusals.size() && now - record.refusals.front() <= kJoinRefusalWindowSeconds) {
        record.deafUntil = now + kJoinDeafSeconds;
        // Once the deaf time ends, the sender starts again with an empty list.
        record.refusalCount = 0;
    }
}

double JoinGuardClockSeconds() { return static_cast<double>(platform::SteadyNanoseconds()) * 1e-9; }
