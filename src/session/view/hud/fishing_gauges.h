// What the rod shows around the crosshair: the cast's power bar, the bite call and the
// fight's gauge, with the hint line each stage of fishing puts in place of the usual one.
#pragma once

#include <string>

#include "content/fishing_set.h"
#include "session/state/fishing/fishing_state.h"

class UiBatch;

// The key wordings; the defaults are those of the default mouse buttons.
struct FishingHintKeys {
    std::string attack = "clic izquierdo";
    std::string useBite = "Clic derecho";
    std::string useHold = "el clic derecho";
};

// The hint line of this stage; empty when fishing does not replace the hint.
std::string FishingHintLine(const FishingState& fishing, const FishingHintKeys& keys);

// The gauges of this stage around the screen centre (cx, cy), in UI units.
void DrawFishingGauges(UiBatch& batch, float cx, float cy, const FishingState& fishing,
                       const game::FishingRules& rules, const FishingHintKeys& keys, float realTime);

inline constexpr float kFightGaugeRight = 110.0f;  // from the centre
inline constexpr float kFightGaugeUp = 130.0f;
inline constexpr float kFightGaugeHeight = 260.0f;
