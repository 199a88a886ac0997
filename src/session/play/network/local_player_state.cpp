/*
 * Packs the local player's frame into the compact fields of the network session.
 * StepActionCounters turns clock restarts into four-bit counts, which HandLooksToLan later packs
 * in pairs. The Hand functions only write session fields and send nothing themselves.
 */
#include "session/play/network/local_player_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "net/lan_session.h"

namespace {

constexpr std::uint8_t kCounterMask = 0x0F;
constexpr float kRollDirectionSteps = 127.0f;

// Positions in the session's stateBytes; peers read them by place, so the order is part of the
// format.
enum StateBytes : std::size_t { kDanceByte = 0, kDanceStartsByte, kRollParryByte, kAttackFlaskByte, kRollYawByte };

}  // namespace

std::uint8_t LocalPlayerFlags(const LocalPlayerFlagsInput& input)
{
    std::uint8_t flags = 0;
    if (input.jumpHeld && !input.forgeOpen) flags |= 1u << 0;
    if (input.attackHeld && !input.panelOpen && !input.stallOpen && !input.shieldRaised) flags |= 1u << 1;
    if (input.sprinting) flags |= 1u << 2;
    if (input.gliding) flags |= 1u << 3;
    if (input.gliderOpen) flags |= 1u << 4;
    if (input.stallOpen) flags |= 1u << 5;
    if (input.seated || input.ridingVehicle) flags |= 1u << 6;
    if (input.inBed || input.sleepProbe) flags |= 1u << 7;
    return flags;
}

void StepActionCounters(ActionCounters& counters, const ActionClockValues& clocks)
{
    for (std::size_t i = 0; i < kCountedActions; ++i) {
        // A clock going from 0.4 to 0.1 counts one start, while an unchanged clock counts none.
        // After 15 the count returns to 0.
        if (clocks[i] < counters.previous[i])
            counters.counts[i] = static_cast<std::uint8_t>((counters.counts[i] + 1) & kCounterMask);
        counters.previous[i] = clocks[i];
    }
}

std::int8_t EncodeRollDirection(float rollYaw)
{
    // The nearest whole turn is taken off: 7/4 pi becomes -1/4 pi, which is -31.75 steps and
    // rounds to -32.
    const float reduced = std::remainder(rollYaw, 2.0f * std::numbers::pi_v<float>);
    // A heading that is infinite or not a number stays so after the remainder, and converting that
    // to an integer would be undefined.
    if (!std::isfinite(reduced)) return 0;
    const float steps = std::round(reduced / std::numbers::pi_v<float> * kRollDirectionSteps);
    return static_cast<std::int8_t>(std::clamp(steps, -kRollDirectionSteps, kRollDirectionSteps));
}

void HandLooksToLan(LanSession& lan, const LocalPlayerLooks& looks)
{
    lan.stateWord = looks.race;
    lan.heldItem = looks.heldItem;
    lan.stateBytes[kDanceByte] = looks.dance;
    lan.stateBytes[kDanceStartsByte] = looks.danceStarts;
    // Roll 3 and parry 5 give 0x53. The masks keep one counter from spilling into the other's
    // half.
    lan.stateBytes[kRollParryByte] =
        static_cast<std::uint8_t>((looks.counters[0] & kCounterMask) | ((looks.counters[1] & kCounterMask) << 4));
    lan.stateBytes[kAttackFlaskByte] =
        static_cast<std::uint8_t>((looks.counters[2] & kCounterMask) | ((looks.counters[3] & kCounterMask) << 4));
    lan.stateBytes[kRollYawByte] = static_cast<std::uint8_t>(EncodeRollDirection(looks.rollYaw));
}

void HandHostStateToLan(LanSession& lan, const HostStateForPeers& state)
{
    lan.timeOfDay = state.hour;
    lan.dayValue = state.day;
    lan.weather = state.weather;
    lan.worldOptions = state.announcement;
}
