// The frame's vehicle keys: the mount key on the nearest or ridden vehicle and the use key
// with a vehicle item in the hand, each handed the narrow view of the session it needs.
#pragma once

struct GameSession;

// The mount key (Shift picks up), after the hand's actions and before the pet takes it.
void RunVehicleKeys(GameSession& session);
// The use chain's link for a held boat or cart; true when it took the press.
bool SetHeldVehicleDown(GameSession& session);
