#include "session/play/upkeep/upkeep_seams.h"

void WakeUniquesAt(std::uint8_t /*cause*/, BlockId /*block*/, const Vector3& /*point*/) {}
