/*
 * Reads the local player's dance state and hands it on in two forms, one for posing the character
 * and one for the player-state datagram. Both apply the same test against the current dance list,
 * so the local pose and the sent bytes agree on whether a dance plays.
 */
#include "session/view/posing/emote_wiring.h"

#include "models/pose/emote_table.h"
#include "models/draw/character_state.h"
#include "session/state/input/panel_keys_state.h"

namespace {

// A negative time or index means no dance. The sign is tested before the cast, which would turn -1
// into a huge unsigned number.
bool Playing(const DanceState& dance, std::size_t count)
{
    return dance.time >= 0.0f && dance.current >= 0 && static_cast<std::size_t>(dance.current) < count;
}

}  // namespace

std::int32_t DancesOffered()
{
    std::size_t count = 0;
    DanceList(count);
    return static_cast<std::int32_t>(count);
}

void CopyEmoteState(const DanceState& dance, CharacterDrawState& characters)
{
    std::size_t count = 0;
    DanceList(count);
    const bool playing = Playing(dance, count);
    characters.localEmoteTime = playing ? dance.time : -1.0f;
    characters.localEmoteIndex = playing ? dance.current : -1;
}

EmoteBytes EmoteBytesOf(const DanceState& dance)
{
    std::size_t count = 0;
    DanceList(count);
    EmoteBytes bytes;
    // The counter is sent even when nothing plays; number then stays 0, while list index 0 is sent
    // as 1.
    bytes.counter = dance.starts;
    if (Playing(dance, count))
        bytes.number = static_cast<std::uint8_t>(dance.current + 1);
    return bytes;
}
