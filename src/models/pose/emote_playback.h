// Plays a character's emote over its ordinary pose: turns seconds into beats, fades the emote
// in and out and cross-fades from the previous one over half a second.
#pragma once

#include <cstdint>

#include "models/definitions/creature_species.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_state.h"

// Runs once per posed biped and frame, after the body animator and the reactions. emoteTime
// below 0 or an index outside the dance list fades the emote out.
void PlayEmote(const game::CreatureSpecies& species, float emoteTime, std::int32_t emoteIndex, float dt,
               PoseState& state, ModelPose& pose);
// Runs one dance-list row's routine at `seconds` into it with this weight.
void PlayEmoteLayer(std::int32_t row, float seconds, float weight, PoseState& state, ModelPose& pose);

// What the drawing of another player keeps of its emote: the two bytes it last received and
// the seconds into the emote.
struct RemoteEmoteClock {
    std::uint8_t numberByte = 0;   // emote number + 1, 0 none
    std::uint8_t counterByte = 0;  // the sender's start counter
    float seconds = -1.0f;
};

// The emote to pose a remote player with this frame, from the bytes of its latest state.
struct RemoteEmote {
    float seconds = -1.0f;  // below 0 none
    std::int32_t index = -1;
};

// A change of either byte to a playing value restarts the clock at 0; otherwise a playing
// emote advances by dt. A number byte of 0 means no emote. The drawing of each other player
// runs it once a frame with the bytes of its latest state.
RemoteEmote AdvanceRemoteEmote(RemoteEmoteClock& clock, std::uint8_t numberByte, std::uint8_t counterByte,
                               float dt);
