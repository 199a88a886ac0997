#pragma once

#include <cstdint>

// The Dark Velk echo a death leaves behind, taken back by walking near it: it touches the
// world's record and map, the hero's experience (with the stats recomputed on a level up),
// the HUD's level-up timer and its messages.

struct ProgressionWorld;
struct SessionHud;
struct SessionWorld;

inline constexpr std::uint8_t kEchoMarkerKind = 3;
inline constexpr const char* kEchoMarkerName = "Tu eco";

// Walking within 2 blocks of the Dark Velk echo gives its experience back.
void RecoverEchoNearPlayer(SessionWorld& world, SessionHud& hud, const ProgressionWorld& progression);
