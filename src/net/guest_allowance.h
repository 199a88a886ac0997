// What a host lets one guest do per second of play: how far its reported place may move,
// how many block changes and blasts it may make, and how many log lines its messages may
// write. A guest that sends more than play could make is held to what play could make.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

// No way of moving in play crosses ground faster than this (the hang glider tops out at 32).
inline constexpr float kFastestPlayerBlocksPerSecond = 64.0f;
// What a state may move beyond that, for the jitter of states that arrive bunched.
inline constexpr float kStateJitterBlocks = 16.0f;
// A far place a guest keeps reporting for this long is taken: the respawns and teleports the
// host has no message of must not strand a player where the host last saw him.
inline constexpr float kFarPlaceSettleSeconds = 5.0f;
// A reported place this near the far place counts as staying there.
inline constexpr float kFarPlaceStayBlocks = 24.0f;
// Block changes: a whole vein or tree felled at once, then what the fastest tool keeps up.
inline constexpr float kGuestEditBurst = 512.0f;
inline constexpr float kGuestEditsPerSecond = 128.0f;
// Log lines a guest's messages may write per second before they are counted instead.
inline constexpr std::uint32_t kGuestLogLinesPerSecond = 4;

struct GuestAllowance {
    float sinceState = 0.0f;  // seconds since the host last took a state
    bool stateTaken = false;  // the first state has been taken
    Vector3 farPlace;         // a place reported too far from the last taken one
    float farSeconds = -1.0f; // how long it has been reported; below 0: none
    bool arrival = false;     // the far place is an arrival the host saw
    float editCredit = kGuestEditBurst;
    float blastDebt = 0.0f;   // seconds of weapon cooldown still owed
    float logWindow = 0.0f;   // seconds into the current log second
    std::uint32_t logLines = 0;     // lines written in it
    std::uint32_t logLeftOut = 0;   // lines left out since the last written count
};

// One host frame passes for the guest.
void AdvanceGuestAllowance(GuestAllowance& allowance, float seconds);

// True when a state at `to` may be taken after one at `from`: the first state, a move play
// can make in the time since the last taken state, or a far place kept long enough.
bool TakeGuestPlace(GuestAllowance& allowance, const Vector3& from, const Vector3& to);

// The host saw the guest arrive at `place` (a menhir travel it may make): a state near it is
// taken at once.
void AllowGuestArrival(GuestAllowance& allowance, const Vector3& place);

// Spends one block change; false when the guest has used up what play could make.
bool TakeGuestEdit(GuestAllowance& allowance);

// A blast of a weapon firing once per `cooldownSeconds`: a shot late by up to one cooldown
// may arrive beside the next one, never more.
bool TakeGuestBlast(GuestAllowance& allowance, float cooldownSeconds);

// True when one more log line caused by the guest may be written this second.
bool TakeGuestLogLine(GuestAllowance& allowance);
// The count of lines left out, once their second is over; zero otherwise (and the count
// starts again).
std::uint32_t TakeGuestLogLinesLeftOut(GuestAllowance& allowance);
