#include "render/menu_sounds.h"

#include <utility>

namespace {

MenuSoundPlayer& InstalledPlayer()
{
    // Process-wide: set once at start-up, so the menus below the audio library can sound.
    static MenuSoundPlayer player;
    return player;
}

}  // namespace

void SetMenuSoundPlayer(MenuSoundPlayer player)
{
    InstalledPlayer() = std::move(player);
}

void PlayMenuSound(std::uint16_t soundId, float volume)
{
    const MenuSoundPlayer& player = InstalledPlayer();
    if (player) {
        player(soundId, volume, 1.0f);
    }
}
