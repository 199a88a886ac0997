// A joined guest plays by the host's settings: the death difficulty, whether the host forces
// it, and the world challenge, all read from the byte the host announces.
#pragma once

#include <cstdint>

struct SessionRuleState;

// The death difficulty (bits 0-2, at most 4), the forced flag (bit 7) and the challenge
// (bits 4-5, 3 counting as 0). A challenge other than the session's becomes the session's,
// with its row of the challenge rules, and the difficulty line is logged again as the host's
// on connecting. `regenDelaySeconds` is the combat rules' delay for that line.
void ApplyHostAnnouncement(SessionRuleState& rules, std::uint8_t announcement, float regenDelaySeconds);
