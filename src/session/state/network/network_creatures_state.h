// The creatures across the network: the host's sending clocks and a guest's received copies.
#pragma once

struct NetworkCreaturesState {
};
