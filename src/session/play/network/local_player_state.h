// What the other players are told about the local player every frame before the network
// step: the flags byte that goes with its position, its looks (race and held item), its
// dance, the counters of its actions with the roll's direction, and on the host the clock
// and the weather.
#pragma once

#include <array>
#include <cstdint>

#include "session/state/network/action_counters.h"

class LanSession;

// What the flags byte is made of, as this frame has it.
struct LocalPlayerFlagsInput {
    bool jumpHeld = false;
    bool forgeOpen = false;  // the sculpt forge keeps the jump to itself
    bool attackHeld = false;
    bool panelOpen = false;  // a panel takes the input
    bool stallOpen = false;
    bool shieldRaised = false;
    bool sprinting = false;  // the body sprints this frame (stamina, roll and stall allowing)
    bool gliding = false;    // the body glides down
    bool gliderOpen = false;
    bool seated = false;     // on furniture
    bool ridingVehicle = false;
    bool inBed = false;
    bool sleepProbe = false;  // the probe that makes a player count as in bed
};

// Bit 0 jump, 1 attack, 2 sprint, 3 gliding, 4 glider open, 5 stall open, 6 seated or
// riding, 7 in bed.
std::uint8_t LocalPlayerFlags(const LocalPlayerFlagsInput& input);

// A clock that is lower than in the previous frame started its action again: its counter
// grows by one, modulo 16.
void StepActionCounters(ActionCounters& counters, const ActionClockValues& clocks);

// The roll's heading reduced to -pi..pi, as 127ths of pi, rounded and clamped to -127..127.
std::int8_t EncodeRollDirection(float rollYaw);

// The looks and moves as the peers read them: the race model index, the held item (-1 for
// none), the dance (its index + 1, 0 when not dancing) with the dance-start counter, the
// counters packed roll + parry x 16 and attack + flask x 16, and the roll's direction.
struct LocalPlayerLooks {
    std::int16_t race = 0;
    std::int16_t heldItem = -1;
    std::uint8_t dance = 0;
    std::uint8_t danceStarts = 0;
    std::array<std::uint8_t, kCountedActions> counters{};
    float rollYaw = 0.0f;
};
void HandLooksToLan(LanSession& lan, const LocalPlayerLooks& looks);

// On the host only: the hour, the day and the weather byte that go out with the players'
// states, and the byte of its settings (death difficulty, challenge) that browsing and
// joining players are told.
struct HostStateForPeers {
    float hour = 0.0f;
    std::uint32_t day = 0;
    std::uint8_t weather = 0;
    std::uint8_t announcement = 0;
};
void HandHostStateToLan(LanSession& lan, const HostStateForPeers& state);
