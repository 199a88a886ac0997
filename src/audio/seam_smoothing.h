// Smoothing the seams of looping sound buffers made of segments. Works in place on the
// buffer it is handed.
#pragma once

#include "audio/sound_types.h"

namespace audio {

// Removes the jumps of a looping buffer made of segments of `segmentSeconds`: at every
// segment boundary and at the loop point, per channel, a jump in the waveform is taken out
// by subtracting a raised-cosine ramp of 441 frames that starts with the jump's size. Works
// in place; a buffer under 1,764 frames or a zero segment length is left as it is.
void SmoothSegmentSeams(SoundBuffer& buffer, float segmentSeconds);

}  // namespace audio
