// The hero's goal counters in the session: every deed counted by event and target, for the
// guide, achievements, quests and the codex. Touches only the character's counters.
#pragma once

#include <cstdint>
#include <string_view>

struct SessionCharacter;

// The hero's deeds counted by event and target ("kill" a species, "use" "bed", "walk"
// "player" …): the counters the guide, achievements, quests and the codex read back.
void CountSessionGoal(SessionCharacter& character, std::string_view event, std::string_view target);
void CountSessionGoal(SessionCharacter& character, std::string_view event, std::string_view target,
                      std::uint64_t amount);
