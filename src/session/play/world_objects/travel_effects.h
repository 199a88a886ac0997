// The sparkles of menhir travels: the charge that rises round a traveller, the ring and
// flash of an arrival, the burst of a discovery, and their ageing each frame.
#pragma once

#include "core/vector_math.h"
#include "session/state/world_objects/menhir_travel_state.h"

inline constexpr float kArrivalRingSeconds = 0.9f;
inline constexpr float kArrivalFlashSeconds = 0.35f;
inline constexpr float kDiscoverySparkleHeight = 1.625f;

void AddChargeEffect(TravelEffects& effects, const Vector3& position, float duration);
void AddArrivalEffect(TravelEffects& effects, const Vector3& position);
// A cancelled charge: the charges within 2 blocks (horizontally) of the point fade within 0.2 s.
void FadeChargeEffects(TravelEffects& effects, const Vector3& point);
// Up to 40 sparkles bursting from the point while fewer than 600 are alive.
void AddDiscoverySparkles(TravelEffects& effects, const Vector3& point);
// Ages the effects (charges and rings emit sparkles; an ended charge leaves a flash) and the sparkles.
void UpdateTravelEffects(TravelEffects& effects, float dt);
