#include "mods/zip/inflate.h"

namespace mods {

// Stand-in until the decoder lands (same change).
bool Inflate(InflateState& state)
{
    state.error = true;
    return false;
}

}  // namespace mods
