/*
 * Copies one row of the challenge table into the session's record and publishes the creature
 * factors with it. A world's opening and the host's message both go through ApplyChallenge, so
 * number, row and factors change together.
 */
#include "session/state/rules/challenge.h"

#include "core/log.h"

namespace game {

void ApplyChallenge(SessionChallenge& state, const ChallengeRules& table, std::uint8_t challenge)
{
    state.challenge = challenge;
    state.activeRow = table.rows[challenge < kChallengeCount ? challenge : 0];
    state.published = MakeCurrentChallengeRules(table, challenge);
}

void ApplyWorldChallenge(SessionChallenge& state, const ChallengeRules& table, std::uint8_t challenge,
                         bool joinedClient, bool& creative, bool& cheats)
{
    ApplyChallenge(state, table, challenge);
    if (challenge == kHardChallenge && !joinedClient && (creative || cheats)) {
        creative = false;
        cheats = false;
        LogPrintf("Dark Velk: los trucos y el creativo de este mundo se apagan");
    }
}

bool ApplyHostChallenge(SessionChallenge& state, const ChallengeRules& table, std::uint8_t hostChallenge)
{
    // The comparison uses the number as given, so a host value of 7 sent twice is applied once.
    if (hostChallenge == state.challenge) {
        return false;
    }
    ApplyChallenge(state, table, hostChallenge);
    return true;
}

}  // namespace game
