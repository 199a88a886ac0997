#pragma once

#include <vector>

#include "bosses/boss_engine.h"
#include "bosses/encounters/boss_encounters.h"
#include "creatures/companion/companion.h"
#include "creatures/drawing/creature_lights.h"
#include "creatures/drawing/glow_sprites.h"

// What the session keeps beside its creature world: the boss engine, the
// bosses the player has met, the frame's light list with its planned glows, and the
// companion the developer key wakes, and the host's clock of the horde units it sends.
struct SessionCreatures {
    game::BossEngine bosses;  // what the creature world's boss port calls
    creatures::BossEncounterTracker encounters;
    std::vector<creatures::BossEncounterEvent> encounterEvents;  // of the last step
    std::vector<creatures::GlowLight> lights;                    // emptied every drawn frame
    std::vector<creatures::GlowSprite> glowSprites;
    creatures::Companion companion = creatures::CreateCompanion();
    float hordeSyncTimer = 0.0f;  // seconds since the horde units last went to the guests
};
