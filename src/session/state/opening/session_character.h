#pragma once

#include <cstdint>
#include <string>

#include "core/vector_math.h"
#include "rules/combat_stats.h"
#include "session/state/gameplay/vehicles/vehicle_ride.h"
#include "saves/character_record.h"
#include "session/state/opening/character_load_state.h"
#include "session/state/opening/character_state.h"
#include "session/state/posing/player_reactions.h"
#include "session/state/rules/restored_progress.h"
#include "session/state/step/camera_shake.h"
#include "session/state/step/step_state.h"
#include "session/state/use/board_records.h"
#include "world/body_movement.h"

// The local player in the world, and the character it plays.

struct SessionPlayer {
    PhysicsBody playerBody;  // moved only inside the fixed step
    Vector3 previousStepPosition;
    Vector3 renderOffset;  // the drawn position's offset between the last two steps
    Camera camera;  // placed at the eye every frame
    CameraShake shake;
    game::CombatStats playerCombat;
    bool playerDead = false;
    std::int32_t killer = 0;  // the creature or horde unit whose blow killed him, until the death is handled
    float hurtFlash = 0.0f;
    PlayerReactionClocks reactions;  // the flinch and tumble of the drawn character
    PlayerStepState step;  // input, breath, lava and queued hits of the fixed step
    std::uint8_t gearGlowLevel = 0;  // upgraded gear glints from 7; the developer upgrade key cycles it
    VehicleRide ride;  // the vehicle ridden and the seat
};

struct SessionCharacter {
    std::string playerName;  // the start's name, "Jugador" when it is empty
    Character hero;
    bool serverKeptCharacter = false;   // the host keeps this player's character
    game::CharacterSessionState state;  // contracts, biomes, race and branch weapons in play
    game::SkillAllocations skills;      // the points spent per skill tree, checked at set-up
    CharacterLoadState load;            // how the character was found and what to keep
    std::vector<HuntContract> huntContracts;  // kept with the hero's entry of this world
};
