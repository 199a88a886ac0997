#pragma once

#include <cstdint>
#include <vector>

#include "audio/sound_requests.h"
#include "core/vector_math.h"
#include "render/graphics_settings.h"
#include "world/block_edit_list.h"
#include "world/block_edit_types.h"
#include "world/block_simulations.h"
#include "world/particle_system.h"

// What the frame's upkeep keeps between frames: the fire and falling-block simulations,
// the block particles and the sounds asked for
// (the liquids stay with the world's saved state), the damage timer, the death screen,
// the settings last applied, the test probes and the drain of received block events.

// The values last pushed to their receivers; nothing is pushed before the first frame.
struct AppliedSettings {
    bool applied = false;
    std::int32_t viewDistance = 0;
    GraphicsOptions graphics;
    std::int32_t plantLevel = 0;
    float renderScale = 0.0f;
    std::uint8_t farLife = 0;
    std::int32_t particles = 0;
};

struct UpkeepProbes {
    double lastImmortalLogTime = -1e9;  // real time of the last "SONDA inmortal" line
    bool upgradeProbeDone = false;
};

struct SessionUpkeep {
    FireSimulation fire;
    FallingBlockSimulation falling;
    ParticleSystem particles;  // block chips and bursts: creature deaths, impacts
    audio::SoundRequests sounds;  // what the frame's rules asked to hear, played at its end
    std::uint64_t gapsWokenAtLoad = 0;
    BlockSimulationResults changes;  // what the simulations wrote this frame, and the contacts
    std::vector<Vector3> activePoints;  // the players' feet the simulations work around

    float fireHurtCooldown = 0.0f;
    float deathScreenTime = 0.0f;  // seconds the death screen has been up
    AppliedSettings applied;
    UpkeepProbes probes;

    SectionKeyList remeshList;  // the sections the drain of block events wrote quietly
    std::vector<BlockEdit> drainedEdits;  // the frame's drain of the world's edits, reused
};
