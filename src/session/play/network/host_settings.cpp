/*
 * Unpacks the host's settings byte into the session's rules. The death settings are overwritten on
 * each call, while the challenge source and the log line follow only when ApplyHostChallenge
 * returns true.
 */
#include "session/play/network/host_settings.h"

#include <algorithm>

#include "session/play/rules/rule_phases.h"
#include "session/state/rules/challenge.h"
#include "session/state/rules/world_rules.h"
#include "session/state/rules/session_rule_state.h"

namespace {

constexpr std::uint8_t kDeathDifficultyBits = 0x07;
constexpr std::uint8_t kDeathDifficultyMax = 4;
constexpr std::uint8_t kForcedBit = 0x80;
constexpr int kChallengeShift = 4;
constexpr std::uint8_t kChallengeBits = 0x03;
constexpr std::uint8_t kUnusedChallenge = 3;

}  // namespace

void ApplyHostAnnouncement(SessionRuleState& rules, std::uint8_t announcement, float regenDelaySeconds)
{
    // For example, 0x95 gives difficulty 4 (its low bits hold 5, which is capped), forced on, and
    // challenge 1 from bits 4-5.
    rules.death.deathDifficulty =
        std::min(static_cast<std::uint8_t>(announcement & kDeathDifficultyBits), kDeathDifficultyMax);
    rules.death.forced = (announcement & kForcedBit) != 0;
    std::uint8_t challenge = (announcement >> kChallengeShift) & kChallengeBits;
    if (challenge == kUnusedChallenge) challenge = 0;
    if (!game::ApplyHostChallenge(rules.challenge, rules.files.world.challenge, challenge)) return;
    rules.challengeSource = game::kChallengeFromHostOnConnect;
    LogWorldDifficulty(rules, regenDelaySeconds);
}
