#pragma once

#include <cstdint>
#include <functional>

// The menu lists' sounds. The audio engine lives above the drawing kit, so
// start-up installs a player that hands these to it; without one the lists
// are silent. Main thread only.

inline constexpr std::uint16_t kSoundUiClick = 28;
inline constexpr std::uint16_t kSoundUiHover = 29;
inline constexpr float kUiClickVolume = 0.75f;
inline constexpr float kUiHoverVolume = 0.4f;

// Plays a sound effect without position: id, volume, pitch.
using MenuSoundPlayer = std::function<void(std::uint16_t soundId, float volume, float pitch)>;

void SetMenuSoundPlayer(MenuSoundPlayer player);
// At pitch 1; nothing when no player is installed.
void PlayMenuSound(std::uint16_t soundId, float volume);
