#include "session/play/trade/stall_customer_seams.h"

#include "session/state/opening/session_world.h"

bool IsVillagerSpecies(const SessionWorld& /*world*/, std::int32_t /*species*/) { return false; }
std::int32_t CallStallCustomer(SessionWorld& /*world*/, const Vector3& /*point*/, float /*radius*/) { return 0; }
bool IsOnErrand(const SessionWorld& /*world*/, std::int32_t /*entity*/) { return false; }
bool HasReachedErrand(const SessionWorld& /*world*/, std::int32_t /*entity*/) { return false; }
