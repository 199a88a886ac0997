// What the players share of the world: the shots they cast, the far ground objects, the
// altar offerings and the host's weather as a guest last heard it.
#pragma once

struct SharedWorldState {
};
