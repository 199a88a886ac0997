#include "session/view/posing/emote_wiring.h"

#include "models/pose/emote_table.h"
#include "models/pose/pose_params.h"
#include "session/state/input/panel_keys_state.h"

namespace {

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

void CopyEmoteState(const DanceState& dance, PoseParams& params)
{
    std::size_t count = 0;
    DanceList(count);
    const bool playing = Playing(dance, count);
    params.emoteTime = playing ? dance.time : -1.0f;
    params.emoteIndex = static_cast<std::int16_t>(playing ? dance.current : -1);
}

EmoteBytes EmoteBytesOf(const DanceState& dance)
{
    std::size_t count = 0;
    DanceList(count);
    EmoteBytes bytes;
    bytes.counter = dance.starts;
    if (Playing(dance, count))
        bytes.number = static_cast<std::uint8_t>(dance.current + 1);
    return bytes;
}
