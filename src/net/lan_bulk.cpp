#include "net/lan_bulk.h"

#include "net/lan_session.h"

// Placeholder bodies: the bulk-transfer helper replaces every one of them.
bool LanHostHandleBulk(LanSession&, int, std::uint8_t, std::span<const std::uint8_t>) { return false; }
bool LanClientHandleBulk(LanSession&, std::uint8_t, std::span<const std::uint8_t>) { return false; }
void LanHostStreamSnapshots(LanSession&, float) {}
