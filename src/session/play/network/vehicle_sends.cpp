#include "session/play/network/vehicle_sends.h"

void SendVehicleState(LanSession& /*lan*/, const SharedVehicle& /*shared*/, const VehicleInstance& /*vehicle*/,
                      std::uint8_t /*kind*/)
{
}

void SendVehicleRemoved(LanSession& /*lan*/, std::uint32_t /*networkId*/) {}

