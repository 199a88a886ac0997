#include "bosses/choice/charge_stun_probe.h"

#include <cstdlib>

namespace game {

bool TakeChargeStun(std::atomic<bool>& armed) { return armed.exchange(false); }

std::atomic<bool>& ProcessChargeStunLatch()
{
    // The probe is spent by the first charge of the whole run, whichever session starts it.
    static std::atomic<bool> armed{std::getenv("VELK_SONDA_JEFE_ATURDIDA") != nullptr};
    return armed;
}

}  // namespace game
