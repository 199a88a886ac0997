// The local player's dance as the pose and the network see it: the dances offered, the
// emote copied into the pose parameters and the emote bytes of the player state.
#pragma once

#include <cstdint>

struct DanceState;
struct PoseParams;

// The dances the wheel and the VELK_BAILE probe offer: the dance list's length.
std::int32_t DancesOffered();
// The local player's emote as the pose parameters take it: its seconds and list index.
// The dance wheel's emote poses the player through it once «Session surface: commands, chat, map, codex, goals and the skill tree» lands.
void CopyEmoteState(const DanceState& dance, PoseParams& params);
// The two emote bytes of the player-state datagram: emote number + 1 (0 when none plays)
// and the start counter.
struct EmoteBytes {
    std::uint8_t number = 0;
    std::uint8_t counter = 0;
};
// Other players see the emote through it once «Multiplayer II: playing together and the dedicated server» lands.
EmoteBytes EmoteBytesOf(const DanceState& dance);
