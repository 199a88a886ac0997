/*
 * Picks the creature that the held food draws, keeps the taming progress tied to it and paces a
 * joined client's reports about it.
 */
#include "session/play/pet/pet_lure.h"

#include <algorithm>

LureStepResult StepTameLure(SessionPet& pets, const game::PetRules& rules, const LureStepInput& input,
                            const std::function<std::int32_t()>& findLurable)
{
    // A new scare refills the wait instead of adding to it.
    if (input.scared)
        pets.scareTimer = rules.scareSeconds;
    else
        pets.scareTimer = std::max(0.0f, pets.scareTimer - input.dt);
    LureStepResult result;
    const bool luring = input.crouchHeld && !input.petMounted && input.alive && pets.scareTimer <= 0.0f;
    const std::int32_t found = luring && findLurable ? findLurable() : -1;
    // Bites belong to one candidate, so a change or loss discards them. The zeroed timer lets a
    // client report a new candidate in this same step.
    if (found != pets.tameCandidate) {
        pets.tameCandidate = found;
        pets.tameBites = 0;
        pets.lureSendTimer = 0.0f;
    }
    if (found < 0)
        return result;
    result.turnTowards = found;
    if (input.joinedClient) {
        pets.lureSendTimer -= input.dt;
        if (pets.lureSendTimer <= 0.0f) {
            pets.lureSendTimer = kLureReportSeconds;
            result.reportToHost = true;
        }
    }
    return result;
}
