/*
 * Looks up a character's skill tree by race id, taken from the loaded race rows when there are any
 * and from the hero's own text otherwise.
 */
#include "session/play/progression/character_skills.h"

#include <algorithm>

#include "models/races/race_forms.h"
#include "rules/skill_trees.h"
#include "rules/xp_rules.h"
#include "session/state/app_context.h"
#include "session/state/opening/session_character.h"

std::string RaceIdOf(const AppContext& app, const SessionCharacter& character)
{
    // Both missing models and a failed lookup fall through to the hero's text.
    if (app.models != nullptr) {
        if (const game::CreatureSpecies* race = game::RaceByIndex(*app.models, character.state.raceIndex))
            return race->id;
    }
    return character.hero.race;
}

const game::SkillTree* SessionSkillTree(const AppContext& app, const SessionCharacter& character)
{
    return app.skillTrees != nullptr ? game::FindSkillTree(*app.skillTrees, RaceIdOf(app, character)) : nullptr;
}

