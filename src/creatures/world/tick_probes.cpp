/*
 * A function-local static holds the answer of each switch, so its variable is looked up at the
 * first call.
 */
#include "creatures/world/tick_probes.h"

#include "core/diagnostic_probe.h"

namespace creatures {

bool IsOldReserveOn()
{
    static const bool on = IsProbeVariableSet("VELK_RESERVA_VIEJA");
    return on;
}

bool AreCitizensKeptAwake()
{
    static const bool on = IsProbeVariableSet("VELK_ALDEANOS_DESPIERTOS");
    return on;
}

}  // namespace creatures
