// The local player's dance as the pose and the network see it: the dances offered, the
// emote copied into the pose parameters and the emote bytes of the player state.
#pragma once

#include <cstdint>

struct CharacterDrawState;
struct DanceState;

// The dances the wheel and the VELK_BAILE probe offer: the dance list's length.
std::int32_t DancesOffered();
// The local player's emote as the character drawing poses it: its seconds and list index,
// or none (-1, -1) when it stopped or lies outside the dance list.
void CopyEmoteState(const DanceState& dance, CharacterDrawState& characters);
// The two emote bytes of the player-state datagram: emote number + 1 (0 when none plays)
// and the start counter, which other players' drawing reads to play and restart it.
struct EmoteBytes {
    std::uint8_t number = 0;
    std::uint8_t counter = 0;
};
EmoteBytes EmoteBytesOf(const DanceState& dance);
