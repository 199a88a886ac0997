/*
 * Turns each kill taken from the combat world into rewards in a fixed order: goal counts, then the
 * unique's defeat, then the player's experience, and last the pet's share of it.
 */
#include "session/frame/loop/kill_rewards_phase.h"

#include "models/definitions/creature_species.h"
#include "session/play/combat/kill_rewards.h"
#include "session/frame/game_session.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/play/pet/pet_step.h"
#include "session/play/progression/session_goals.h"

void RunSessionKillRewards(GameSession& session)
{
    CombatWorld fight = CombatWorldOf(session);
    for (const game::KillRecord& kill : TakeFrameKills(fight)) {
        const game::CreatureSpecies* species = KillSpecies(session.app, kill);
        if (species == nullptr) continue;
        for (const KillGoal& goal : KillGoals(*species, kill.level, session.rules.files.economy.merchants))
            CountSessionGoal(session.character, goal.event, goal.target);
        if (species->unique.valid) RewardUniqueDefeat(fight, kill, *species);
        const std::uint64_t xp = RewardPlayerExperience(fight, kill, *species);
        // A kill that pays the player nothing gives the pet nothing either, since its share is
        // computed from the amount returned above.
        if (xp == 0) continue;
        const std::int32_t newLevel = GrantPetXp(session.pet, session.app, PetXpShare(xp, session.rules.pets.xpShare));
        AnnouncePetLevel(session.panels.hudMessages, session.pet.pet.name, newLevel);
    }
}
