// The swimming boss step's own state inside a boss: what the sea step and the gorgon's and the
// hole lurker's scripts keep between steps.
#pragma once

namespace creatures {

struct SeaBossState {
};

}  // namespace creatures
