// The dance and sticker wheel, held open by its key; a dance ends when the player moves,
// leaves the ground, strikes or dies; the VELK_BAILE probe starts a named dance once the
// player has stood on the ground for 4 s.
#pragma once

#include <cstdint>

struct GameSession;

inline constexpr float kStickerCooldownSeconds = 1.5f;
inline constexpr float kDanceTapSeconds = 0.35f;  // a shorter tap replays or stops
inline constexpr float kDanceStopSpeedSquared = 0.25f;
inline constexpr float kDanceProbeWaitSeconds = 4.0f;
inline constexpr char kDanceProbeVariable[] = "VELK_BAILE";

// What a release of the wheel's key does with its selection.
enum class DanceWheelUse : std::uint8_t { kNothing, kStartDance, kSendSticker, kStopDance, kReplayLast };

// The selection s (-1 for none) after `openSeconds` with `danceCount` dances: a dance, a
// sticker (s at or past the dance count), or after a short tap the stop of a running dance
// or the replay of the last.
DanceWheelUse DanceWheelRelease(std::int32_t selection, std::int32_t danceCount, float openSeconds,
                                bool dancing);

void RunDanceWheel(GameSession& session);
void RunDanceEnd(GameSession& session);
void RunDanceProbe(GameSession& session);
