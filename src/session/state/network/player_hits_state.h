// The hits between players, when the server allows them.
#pragma once

struct PlayerHitsState {
};
