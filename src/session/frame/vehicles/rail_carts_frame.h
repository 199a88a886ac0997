// The rails' share of the vehicles before the fixed steps: the carts move, the drill's cells
// are cut and its rail laid, the kobold convoy follows the player's cart, and a low beam
// strikes a rider who did not duck.
#pragma once

struct GameSession;

void RunRailCarts(GameSession& session);
