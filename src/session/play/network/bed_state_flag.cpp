/*
 * Computes one bit for the state flags; the probe is read on the first call.
 */
#include "session/play/network/bed_state_flag.h"

#include "core/diagnostic_probe.h"
#include "session/play/server/connected_players.h"

std::uint8_t BedStateFlag(bool inBed)
{
    static const bool probe = IsProbeVariableSet(kSleepProbeVariable);
    return inBed || probe ? kInBedStateFlag : 0;
}
