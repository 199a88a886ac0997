/*
 * A function-local static holds the answer, so concurrent first calls initialise it once.
 */
#include "world/physics_probe.h"
#include "core/diagnostic_probe.h"

#include <cstdlib>

bool IsPhysicsProbeOn()
{
    static const bool on = IsProbeVariableSet("VELK_SONDA_FISICA");
    return on;
}
