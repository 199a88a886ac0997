/*
 * Keeps one guest's budgets as running amounts that time refills or drains and the guest's
 * messages spend. AdvanceGuestAllowance moves them by the elapsed seconds and the Take functions
 * test and spend them, so without it reach, credit and the log window stand still.
 */
#include "net/guest_allowance.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float kLogWindowSeconds = 1.0f;

// NaN compares false, so a place that is no number never counts as near.
bool WithinAcross(const Vector3& a, const Vector3& b, float reach)
{
    // Height is left out, so a fall or a climb adds no distance.
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz <= reach * reach;
}

}  // namespace

void AdvanceGuestAllowance(GuestAllowance& allowance, float seconds)
{
    if (!(seconds > 0.0f)) return;
    allowance.sinceState += seconds;
    if (allowance.farSeconds >= 0.0f) allowance.farSeconds += seconds;
    allowance.editCredit = std::min(kGuestEditBurst, allowance.editCredit + kGuestEditsPerSecond * seconds);
    allowance.blastDebt = std::max(0.0f, allowance.blastDebt - seconds);
    allowance.logWindow += seconds;
}

bool TakeGuestPlace(GuestAllowance& allowance, const Vector3& from, const Vector3& to)
{
    // A refusal leaves sinceState running, so the reach keeps growing: 0.25 s after the last taken
    // state it is 64 * 0.25 + 16 = 32 blocks.
    const float reach = kFastestPlayerBlocksPerSecond * allowance.sinceState + kStateJitterBlocks;
    const bool atFarPlace = allowance.farSeconds >= 0.0f && WithinAcross(allowance.farPlace, to, kFarPlaceStayBlocks);
    const bool taken = !allowance.stateTaken || WithinAcross(from, to, reach) ||
                       (atFarPlace && (allowance.arrival || allowance.farSeconds >= kFarPlaceSettleSeconds));
    if (!taken) {
        // An arrival the host saw stays open a while against stray states from elsewhere.
        const bool arrivalOpen = allowance.arrival && allowance.farSeconds < kFarPlaceSettleSeconds;
        // A state near the far place keeps the first position and its clock; one from elsewhere
        // restarts both, so the guest must stay put to settle.
        if (!atFarPlace && !arrivalOpen) {
            allowance.farPlace = to;
            allowance.farSeconds = 0.0f;
            allowance.arrival = false;
        }
        return false;
    }
    allowance.stateTaken = true;
    allowance.sinceState = 0.0f;
    allowance.farSeconds = -1.0f;
    allowance.arrival = false;
    return true;
}

void AllowGuestArrival(GuestAllowance& allowance, const Vector3& place)
{
    allowance.farPlace = place;
    allowance.farSeconds = 0.0f;
    allowance.arrival = true;
}

bool TakeGuestEdit(GuestAllowance& allowance)
{
    if (allowance.editCredit < 1.0f) return false;
    allowance.editCredit -= 1.0f;
    return true;
}

bool TakeGuestBlast(GuestAllowance& allowance, float cooldownSeconds)
{
    // With a cooldown of 2 s, two shots at once bring the debt to 4, and a third waits until it
    // has drained to 2. A zero or NaN cooldown is refused.
    if (!(cooldownSeconds > 0.0f) || allowance.blastDebt > cooldownSeconds) return false;
    allowance.blastDebt += cooldownSeconds;
    return true;
}

bool TakeGuestLogLine(GuestAllowance& allowance)
{
    if (allowance.logWindow >= kLogWindowSeconds) {
        allowance.logWindow = 0.0f;
        allowance.logLines = 0;
    }
    if (allowance.logLines < kGuestLogLinesPerSecond) {
        ++allowance.logLines;
        return true;
    }
    ++allowance.logLeftOut;
    return false;
}

std::uint32_t TakeGuestLogLinesLeftOut(GuestAllowance& allowance)
{
    // Ask for this before TakeGuestLogLine in a frame: that call restarts a finished window, and
    // the count would then wait another second.
    if (allowance.logLeftOut == 0 || allowance.logWindow < kLogWindowSeconds) return 0;
    return std::exchange(allowance.logLeftOut, 0u);
}
