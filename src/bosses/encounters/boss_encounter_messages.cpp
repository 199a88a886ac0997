/*
 * Picks the most specific line an event allows and falls back to a generic one.
 */
#include "bosses/encounters/boss_encounter_messages.h"

namespace creatures {

std::string BossEncounterMessage(const BossEncounterEvent& event, const std::vector<game::CreatureSpecies>& species)
{
    // Tested before the cast, which would turn -1 into a huge index.
    if (event.speciesIndex < 0) {
        return {};
    }
    const game::CreatureSpecies* kind =
        game::GetCreatureSpecies(species, static_cast<std::uint32_t>(event.speciesIndex));
    if (kind == nullptr) {
        return {};
    }
    if (event.kind == kBossEncounterBegins) {
        if (kind->boss.title.empty()) {
            return "¡" + kind->name + "!";
        }
        return "¡" + kind->name + ", " + kind->boss.title + "!";
    }
    const std::vector<game::BossPhase>& phases = kind->boss.phases;
    // Phases count from 1, so phase 2 reads phases[1]; a number outside the list takes the generic
    // line.
    if (event.phase >= 1 && static_cast<std::size_t>(event.phase) <= phases.size() &&
        !phases[static_cast<std::size_t>(event.phase) - 1].say.empty()) {
        return phases[static_cast<std::size_t>(event.phase) - 1].say;
    }
    return kind->name + " se enfurece (fase " + std::to_string(event.phase) + ")";
}

}  // namespace creatures
