// The bit of the local player's state flags that tells the other players it lies in a bed.
// The probe VELK_SONDA_DORMIR sets it all the time, so that a test bot counts as asleep.
#pragma once

#include <cstdint>

inline constexpr char kSleepProbeVariable[] = "VELK_SONDA_DORMIR";

// The in-bed flag when `inBed` or when the probe is on (read once for the run); else 0.
std::uint8_t BedStateFlag(bool inBed);
