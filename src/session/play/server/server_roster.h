// Who came and went: the dedicated server's log of joins and leaves, slot by slot.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "net/lan_session.h"

using SlotNames = std::array<std::string, kLanPlayerSlots>;

// Compares each slot 1-31's name now with the one remembered, logs "Servidor: sale …" for a
// name that went and "Servidor: entra … (hueco N)" for one that came (both when a slot
// changed hands between two frames), and remembers the new names. The names that came, in
// slot order.
std::vector<std::string> ReportJoinsAndLeaves(SlotNames& remembered, const SlotNames& now);

// The name each slot of the network session holds now.
SlotNames CurrentSlotNames(const LanSession& lan);
