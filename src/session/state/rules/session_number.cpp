/*
 * Numbers sessions by counting on from a base that only the first call takes from the clock.
 */
#include "session/state/rules/session_number.h"

std::uint8_t TakeSessionNumber(SessionNumbering& numbering, std::uint64_t steadyTicks)
{
    if (!numbering.started) {
        numbering.started = true;
        numbering.base = static_cast<std::uint32_t>(steadyTicks % kSessionNumberSpan);
    }
    // With base 254 the first session gets 255 and the second 1.
    const std::uint32_t number = (numbering.base + numbering.sessionsBefore) % kSessionNumberSpan + 1;
    ++numbering.sessionsBefore;
    return static_cast<std::uint8_t>(number);
}
