// A mine cart for the rail tests: 20 b/s at most, accel 3, one seat, its half length given.
#pragma once

#include "session/state/gameplay/vehicles/vehicle_definition.h"

namespace cart_testing {

inline VehicleDefinition TestCart(float halfLength, bool drill = false)
{
    VehicleDefinition cart;
    cart.id = drill ? "drill_cart" : "minecart";
    cart.isCart = true;
    cart.hasDrill = drill;
    cart.parts.emplace_back().name = "box";
    cart.seats = {Vector3(0.0f, 0.5f, 0.0f)};
    cart.halfLength = halfLength;
    cart.speed = 20.0f;
    cart.accel = 3.0f;
    return cart;
}

}  // namespace cart_testing
