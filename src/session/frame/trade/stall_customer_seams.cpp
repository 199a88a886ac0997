#include "session/frame/trade/stall_customer_seams.h"

#include "session/frame/game_session.h"

bool IsVillagerSpecies(const GameSession& /*session*/, std::int32_t /*species*/) { return false; }
std::int32_t CallStallCustomer(GameSession& /*session*/, const Vector3& /*point*/, float /*radius*/) { return 0; }
bool IsOnErrand(const GameSession& /*session*/, std::int32_t /*entity*/) { return false; }
bool HasReachedErrand(const GameSession& /*session*/, std::int32_t /*entity*/) { return false; }
