// The session's side of the rod: the frame handed to the fishing line (keys, camera, the
// rod's tip, the biomes where the float lands) and what the line did applied to the session
// (messages, catches, bait, experience, splashes and sounds).
#pragma once

#include "core/vector_math.h"
#include "session/play/combat/combat_context.h"
#include "session/play/loot/item_hand_over.h"

struct ParticleSystem;
struct SessionAmbient;
struct SessionTools;
struct Settings;

// What the line reads and changes: the tools' record with the line, the fight's records (the
// fishing tables and items, the world and clock, the player and hero, the messages, the
// experience), where catches that do not fit go, the splashes, and this frame's values. The
// frame builds it for each frame.
struct FishingWorld {
    SessionTools& tools;
    CombatWorld fight;
    ItemHandOver handOver;
    ParticleSystem& particles;
    SessionAmbient& ambient;  // the splash rings on the water
    const Settings* settings = nullptr;  // the use key's name and the reduced particles
    bool panelOpen = false;
    Vector3 lineStart;  // the rod's tip as last drawn, else ahead of the eye
    float simSeconds = 0.0f;
    double realTime = 0.0;
};

void RunFishingLine(const FishingWorld& fishing, bool attackHeld, bool useHeld);
