// The other players as this one sees them: their looks, their skins and the shared boats.
#pragma once

struct OtherPlayersState {
};
