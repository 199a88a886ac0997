#pragma once

#include <string>

// The line under the crosshair that tells what the next key does, and where it stands.

// What the situation offers this frame, with the key names already worded.
struct HintFacts {
    bool seated = false;
    std::string useVerb;   // the verb of what the crosshair rests on; empty for none
    std::string placeKey;  // the key of place_block
};

// The first hint that applies, in its priority: sitting, then the aimed thing's verb.
std::string SituationHint(const HintFacts& facts);

// How far below the screen centre the hint line stands: under the name box and the crop
// line when they show. `lineHeight` is the UI batch's line advance at scale 1.
float HintLineDrop(bool nameBox, bool cropLine, float lineHeight);

inline constexpr float kNameBoxScale = 0.85f;
inline constexpr float kCropLineScale = 0.75f;
