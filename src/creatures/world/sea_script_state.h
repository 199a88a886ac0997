// What the sea king's, the leviathan's, the whirlpool queen's and the kraken's scripts keep
// between steps inside their boss.
#pragma once

namespace creatures {

struct SeaScriptState {
};

}  // namespace creatures
