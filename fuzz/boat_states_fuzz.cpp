// Input: boat states (type 43) guests sent a host, as a run of records: a sender byte (its
// low five bits the slot), then the 28 bytes from offset 5 of the record. The host checks
// each against the boats it knows and applies what counts; then the same records reach a
// guest, which trusts its host. No record may crash either side or spawn a boat at a place
// that is not a number.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "net/lan_session.h"
#include "session/play/network/shared_boats.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/hud/hud_messages.h"

namespace {

constexpr std::size_t kRecordBytes = 1 + 28;

void CheckBoats(const VehicleSystem& vehicles)
{
    for (const VehicleInstance& vehicle : vehicles.instances)
        if (!std::isfinite(vehicle.position.x) || !std::isfinite(vehicle.position.y) ||
            !std::isfinite(vehicle.position.z))
            std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<BoatStateRecord> records;
    for (std::size_t at = 0; at + kRecordBytes <= size && records.size() < 512; at += kRecordBytes) {
        BoatStateRecord record;
        record.senderSlot = data[at] & 31;
        std::copy_n(data + at + 1, kRecordBytes - 1, record.bytes.begin() + 5);
        record.bytes[4] = 43;
        records.push_back(record);
    }
    for (const bool host : {true, false}) {
        VehicleSystem vehicles;
        vehicles.definitions.emplace_back().parts.emplace_back().name = "hull";
        vehicles.definitions.emplace_back().parts.emplace_back().name = "hull";
        OtherPlayersState state;
        LanSession lan;
        lan.role = host ? LanRole::kHost : LanRole::kClient;
        lan.clientState = LanClientState::kConnected;
        lan.mySlot = 4;
        for (std::size_t slot = 1; slot < 8; ++slot) {
            lan.slots[slot].used = true;
            lan.playerList[slot].used = true;
        }
        HudMessageList messages;
        const BoatsWorld world{vehicles, state, lan, messages, nullptr, 0};
        ApplyReceivedBoats(world, records);
        ShareOwnBoats(world, 2.5f);
        AgeRemovedBoats(state, 31.0f);
        CheckBoats(vehicles);
    }
    return 0;
}
