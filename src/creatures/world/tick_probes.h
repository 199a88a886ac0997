// The two switches of the creature tick, read from the environment once per process.
#pragma once

namespace creatures {

// VELK_RESERVA_VIEJA: the older reserve behaviour (no refill or bring-near passes).
bool IsOldReserveOn();
// VELK_ALDEANOS_DESPIERTOS: citizens never sleep beyond their sight radius.
bool AreCitizensKeptAwake();

}  // namespace creatures
