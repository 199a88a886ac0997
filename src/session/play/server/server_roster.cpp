/*
 * Finds joins and leaves by comparing two snapshots of the slot names, so a change undone between
 * two calls goes unseen.
 */
#include "session/play/server/server_roster.h"

#include "core/log.h"

std::vector<std::string> ReportJoinsAndLeaves(SlotNames& remembered, const SlotNames& now)
{
    std::vector<std::string> joined;
    for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot) {
        if (remembered[slot] == now[slot])
            continue;
        // If slot 3 goes from `Ana` to `Luis`, the leave is logged before the join, and only
        // `Luis` is returned.
        if (!remembered[slot].empty())
            LogPrintf("Servidor: sale %s", remembered[slot].c_str());
        if (!now[slot].empty()) {
            LogPrintf("Servidor: entra %s (hueco %u)", now[slot].c_str(), static_cast<unsigned>(slot));
            joined.push_back(now[slot]);
        }
        remembered[slot] = now[slot];
    }
    return joined;
}

SlotNames CurrentSlotNames(const LanSession& lan)
{
    SlotNames names;
    // Slot 0 stays empty here, in step with the comparison above, which starts at 1 too.
    for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot)
        names[slot] = lan.SlotName(static_cast<int>(slot));
    return names;
}
