#include "world/physics_probe.h"

#include <cstdlib>

bool IsPhysicsProbeOn()
{
    static const bool on = std::getenv("VELK_SONDA_FISICA") != nullptr;
    return on;
}
