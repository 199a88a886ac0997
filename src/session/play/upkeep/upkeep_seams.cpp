#include "session/play/upkeep/upkeep_seams.h"

void WakeUniquesAt(GameSession& /*session*/, std::uint8_t /*cause*/, BlockId /*block*/, const Vector3& /*point*/) {}
void PlayLiquidContact(GameSession& /*session*/, const Vector3i& /*cell*/, BlockId /*block*/) {}
