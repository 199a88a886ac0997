// The drop key throws one item of the held stack ahead of the eye; a weapon bound to its
// owner stays in the hand with a hint.
#pragma once

struct GameSession;

inline constexpr char kBoundWeaponHint[] = "Es un arma de tu rama: va ligada a ti";
inline constexpr float kThrowAheadOfEye = 0.6f;      // blocks along the view
inline constexpr float kThrowSpeed = 7.0f;           // blocks per second along the view
inline constexpr float kThrowLift = 2.5f;            // blocks per second upwards
inline constexpr float kThrownPickupDelaySeconds = 1.5f;
inline constexpr float kBoundHintSeconds = 1.0f;

// One press of the key: with play input, the player alive; the drop is shared with the peers.
void DropHeldItem(GameSession& session);
