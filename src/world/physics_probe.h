#pragma once

// The physics probe: extra log lines from the block simulations while the environment
// variable VELK_SONDA_FISICA is set (read once per process).
bool IsPhysicsProbeOn();
