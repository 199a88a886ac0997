/*
 * Gathers the horde units around each present guest at a steady beat and sends them encoded; the
 * caller keeps the clock between frames.
 */
#include "session/play/creatures/horde_share.h"

#include <vector>

#include "creatures/hordes/horde_sync.h"
#include "creatures/world/creature_world.h"
#include "net/horde_sends.h"
#include "net/lan_session.h"
#include "session/state/opening/session_world.h"

void ShareHordeUnitsWithGuests(const SessionWorld& world, LanSession& lan, float& clock, double frameSeconds)
{
    clock += static_cast<float>(frameSeconds);
    if (clock < kHordeShareSeconds) return;
    // The overshoot is dropped: frames of 0.04 s send at 0.12 s and start again from 0. The
    // restart comes before the role check, so the beat runs on even with nothing to send.
    clock = 0.0f;
    const creatures::CreatureWorld* creatureWorld = world.creatureWorld.get();
    if (lan.Role() != LanRole::kHost || creatureWorld == nullptr || creatureWorld->hordes.livingCount == 0) return;
    std::vector<creatures::HordeUnitSnapshot> near;
    for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot) {
        const LanPlayerListEntry& guest = lan.PlayerList()[slot];
        if (!guest.used) continue;
        creatureWorld->hordes.CollectUnitsNear(guest.position, kHordeShareRadius, kHordeShareMost, near);
        if (near.empty()) continue;
        const std::vector<std::uint8_t> rows = creatures::EncodeHordeSnapshots(near);
        LanSendHordeUnits(lan, static_cast<std::int32_t>(slot), rows, near.size());
    }
}
