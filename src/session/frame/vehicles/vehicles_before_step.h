// The session's vehicle work of each frame ahead of the fixed steps, one call per concern;
// each hands its room the records it needs.
#pragma once

struct GameSession;

// Saved carts whose column is ready are put on their rails.
void RunWaitingCarts(GameSession& session);
// The ride ends with the rider's death or the vehicle's removal.
void EndSessionLostRide(GameSession& session);
// The driver's keys to the driven vehicle, none to the vehicles nobody drives.
void RunVehicleControls(GameSession& session);
// Boats float and move, spray ages, by the simulation time.
void RunVehiclePhysics(GameSession& session);
// Other players' vehicles follow their states; the rider's camera turns with the vehicle.
void RunRemoteVehicles(GameSession& session);
// Every shared vehicle with a load shows how full it is and the colour of what it carries most.
void RunCartLoads(GameSession& session);
