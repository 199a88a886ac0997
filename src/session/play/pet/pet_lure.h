#pragma once

#include <cstdint>
#include <functional>

#include "models/definitions/pet_rules.h"
#include "session/state/pet/session_pet.h"

// Choosing the tame candidate in the fixed step: while the player crouches on foot with a
// creature's food in the hand, the nearest creature tamed with it turns towards the player.

struct LureStepInput {
    float dt = 0.0f;
    bool crouchHeld = false;
    bool petMounted = false;
    bool alive = true;
    bool scared = false;  // the player sprinted or was hurt in this step
    bool joinedClient = false;
};

struct LureStepResult {
    std::int32_t turnTowards = -1;  // the candidate to turn towards the player, -1 none
    bool reportToHost = false;      // a joined client tells the host about its candidate now
};

inline constexpr float kLureReportSeconds = 0.2f;

// One step. `findLurable` answers the creature drawn by the held food (-1 none); it is
// asked only while luring is allowed.
LureStepResult StepTameLure(SessionPet& pets, const game::PetRules& rules, const LureStepInput& input,
                            const std::function<std::int32_t()>& findLurable);
