#pragma once

#include <cstdint>

#include "rules/difficulty.h"

// The world challenge of a session: which row of the challenge rules is active, and the
// creature factors published from it. The factors are not a process-wide global: the
// session owns them in this record and hands `published` to the creature code.

namespace game {

// The active row before any challenge is applied: every value 0 but the minimap.
inline constexpr ChallengeRow kUnappliedChallengeRow = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                                        0.0f, 0.0f, 0.0f, 0.0f, 0.0f, true, 0};

struct SessionChallenge {
    std::uint8_t challenge = 0;
    ChallengeRow activeRow = kUnappliedChallengeRow;
    // The first eight factors of the active row and the hard challenge's factor (0.6 under
    // challenge 2, else 0), as the creature statistics, spawning and hordes read them.
    CurrentChallengeRules published;
};

// Stores `challenge` (kept as given even above 2), copies its row of `table` (row 0 when
// it is above 2) whole into the active row and publishes the creature factors.
void ApplyChallenge(SessionChallenge& state, const ChallengeRules& table, std::uint8_t challenge);

// The opening of a world: applies its challenge; under the hard challenge a game that
// is not a joined client switches creative mode and cheats off, and logs it when either
// was on.
void ApplyWorldChallenge(SessionChallenge& state, const ChallengeRules& table, std::uint8_t challenge,
                         bool joinedClient, bool& creative, bool& cheats);

// A joined client told the host's challenge: applies it when it differs from the
// session's. True when it did, so the caller logs the world difficulty.
// A joined player takes the host's challenge with it from the host's settings.
bool ApplyHostChallenge(SessionChallenge& state, const ChallengeRules& table, std::uint8_t hostChallenge);

}  // namespace game
