// The name of the block in front of the player, looked up again every 0.1 s while the
// settings ask for it and no panel hides it (the crosshair hints draw it). Touches the
// aimed-name record only; reads the player, the world and the items it is handed.
#pragma once

#include <string>

struct AimedBlockNames;
struct SessionPlayer;
struct World;

namespace game {
struct ItemRegistry;
}

// What the lookup reads of the session, built by the HUD's frame.
struct AimedNameWorld {
    float frameSeconds = 0.0f;
    bool shown = false;  // the settings ask for block names and no panel hides them
    const game::ItemRegistry* items = nullptr;
    const std::string* dataFolder = nullptr;  // where the display names are read; may be null
    const SessionPlayer& player;
    const World* world = nullptr;  // null: no world open
};

void RefreshAimedBlockName(AimedBlockNames& names, const AimedNameWorld& world);
