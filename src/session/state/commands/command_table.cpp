/*
 * Looks folded words up in the constant tables by exact comparison; callers must fold case and
 * accents first.
 */
#include "session/state/commands/command_table.h"

#include <algorithm>

namespace {

template <std::size_t N>
bool Holds(const std::array<std::string_view, N>& words, std::string_view word)
{
    // Groups with two words hold an empty third entry, so without the first test an empty word
    // would find kSeed, the first such group.
    return !word.empty() && std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace

const CommandAliases* FindCommandGroup(std::string_view word)
{
    const auto found = std::find_if(kCommandTable.begin(), kCommandTable.end(),
                                    [word](const CommandAliases& entry) { return Holds(entry.words, word); });
    return found != kCommandTable.end() ? &*found : nullptr;
}

bool InOperatorCheatSet(std::string_view word) { return Holds(kOperatorCheatWords, word); }
bool InHostWorldSet(std::string_view word) { return Holds(kHostWorldWords, word); }
bool RemoteOperatorMayRun(std::string_view word)
{
    return InHostWorldSet(word) || Holds(kRemoteOperatorWords, word);
}
