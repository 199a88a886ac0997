// What the network step keeps between frames: the sculpt names seen on the network, the
// other players' stalls and the purchases waiting for their seller's answer.
#pragma once

struct NetworkStepState {
};
