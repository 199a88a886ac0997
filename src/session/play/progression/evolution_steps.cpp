/*
 * Applies evolution choices and their undoing to the session's character, and wraps the path
 * questions so that callers need not find the race's table themselves. A choice is checked,
 * written into the picks, and then shown either by an immediate player refresh or by a ceremony
 * that leaves the refresh pending. Undoing clears picks and always refreshes at once. The picks in
 * the character state are the only record of the path, so the step count is derived from them each
 * time.
 */
#include "session/play/progression/evolution_steps.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "content/item_definition.h"
#include "content/item_registry.h"
#include "core/log.h"
#include "core/translation.h"
#include "models/assets/model_assets.h"
#include "session/play/progression/player_refresh.h"
#include "session/play/progression/evolution_path.h"
#include "session/state/app_context.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/input/panel_keys_state.h"
#include "session/state/inventory/inventory_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/rules/session_rule_state.h"

namespace {

// Indexed by branch through EffectLookForBranch, so the order of the rows matters.
constexpr std::array<EvolutionEffectLook, 3> kEffectLooks = {{
    {0xFFD25A, blocks::kGoldOre},
    {0xFF8C46, blocks::kMagma},
    {0x78DCFF, blocks::kCrystal},
}};
constexpr float kUndoSoundVolume = 0.8f;

// VELK_SIN_EVO_FX set, even empty: steps change the body at once, without the effect.
bool EvolutionEffectsOff()
{
    // The environment is read once, on the first call; setting the variable later in the run has
    // no effect.
    static const bool off = std::getenv("VELK_SIN_EVO_FX") != nullptr;
    return off;
}

}  // namespace

const game::EvolutionTable* SessionEvolutionTable(const AppContext& app, const SessionCharacter& character)
{
    // Null here simply means no evolution: the functions below then report no step to take and no
    // steps taken.
    if (app.models == nullptr) return nullptr;
    return RaceEvolution(*app.models, character.state.raceIndex);
}

std::int32_t SessionNextEvolutionStep(const AppContext& app, const SessionCharacter& character,
                                      std::int32_t& neededLevel)
{
    return NextEvolutionStep(character.state.evolutionNames, SessionEvolutionTable(app, character),
                             character.hero.level, neededLevel);
}

std::size_t SessionEvolutionStepsTaken(const AppContext& app, const SessionCharacter& character)
{
    std::array<std::int32_t, kEvolutionSteps> indices{};
    // Only the count is wanted; the indices are scratch space.
    return ResolveEvolutionPath(character.state.evolutionNames, SessionEvolutionTable(app, character), indices);
}

bool HasEvolutionPath(const AppContext& app, const SessionCharacter& character)
{
    return SessionEvolutionStepsTaken(app, character) > 0;
}

std::int32_t SessionBranchMatches(const game::ItemRegistry* items, const SessionCharacter& character,
                                  const game::ItemStack& stack)
{
    if (stack.IsEmpty() || items == nullptr) return 0;
    const game::ItemDefinition* item = items->Get(stack.item);
    return item != nullptr ? CountBranchMatches(character.state.evolutionNames, item->branch) : 0;
}

EvolutionEffectLook EffectLookForBranch(std::int32_t branch)
{
    // Negative branches use the first look and higher ones wrap round: branch 4 takes row 1.
    return kEffectLooks[static_cast<std::size_t>(branch < 0 ? 0 : branch) % kEffectLooks.size()];
}

bool ChooseEvolutionBranch(const ProgressionWorld& world, SessionPanelKeys& keys, std::int32_t branch, std::string& reply)
{
    const game::EvolutionTable* table = SessionEvolutionTable(world.app, world.character);
    std::int32_t needed = 0;
    const std::int32_t step = SessionNextEvolutionStep(world.app, world.character, needed);
    // Everything is checked before the first write, so a refusal leaves picks, keys and reply
    // alone. A step of 0 or more already means that the level is high enough.
    if (table == nullptr || table->branchCount == 0 || step < 0 || branch < 0 ||
        static_cast<std::uint32_t>(branch) >= table->branchCount)
        return false;
    EvolutionPicks& picks = world.character.state.evolutionNames;
    // Later picks may linger behind one that did not resolve. Filling the gap without clearing
    // them would bring them back into the path: with a valid pick, an unknown one and a valid one,
    // the choice at step 1 would count as two steps.
    for (std::size_t i = static_cast<std::size_t>(step); i < picks.size(); ++i) picks[i].clear();
    const std::string& branchId = table->branchIds[static_cast<std::size_t>(branch)];
    picks[static_cast<std::size_t>(step)] = branchId;

    // A dead player gets no ceremony; the body is refreshed at once, as it is when the effect is
    // switched off.
    if (EvolutionEffectsOff() || world.player.playerDead) {
        RefreshPlayer(world, true, true);
    } else {
        const EvolutionEffectLook look = EffectLookForBranch(branch);
        world.progression.evolutionEffect = {0.0f, look.colour, look.particleBlock, step, true};
        // No refresh on this path: the ceremony only marks it as pending, while the picks already
        // hold the new branch.
        StartEvolutionCeremony(keys, step);
    }
    const bool female = world.character.hero.female;
    // Read after the pick was written, so it names the new form. That form follows the dominant
    // branch, which need not be the one just chosen.
    const std::string form = EvolutionFormName(picks, table, female);
    const std::int32_t stepLevel = (step + 1) * kLevelsPerEvolutionStep;
    LogPrintf("Evolución: escalón %d -> %s (%s)", stepLevel, branchId.c_str(), form.c_str());
    reply = "¡Evolucionas! Escalón " + std::to_string(stepLevel) + ": " +
            table->branchNames[static_cast<std::size_t>(branch)] + ". Ahora eres «" + form + "»";
    return true;
}

void StartEvolutionCeremony(SessionPanelKeys& keys, std::int32_t stage)
{
    // The three fields are set together, so a ceremony started during another begins again from
    // zero with the new stage.
    keys.ceremonyRefreshPending = true;
    keys.evolutionTimer = 0.0f;
    keys.evolutionStage = stage;
}

void UndoEvolutionSteps(const ProgressionWorld& world, bool all)
{
    EvolutionPicks& picks = world.character.state.evolutionNames;
    // Counted before anything is cleared, as the count shows which pick is the last one.
    const std::size_t steps = SessionEvolutionStepsTaken(world.app, world.character);
    if (all) {
        // Clears all the slots, including picks that did not resolve and so were not counted.
        for (std::string& pick : picks) pick.clear();
    } else if (steps > 0) {
        // Steps count from 1 and picks from 0, so with three steps pick 2 is emptied. The check
        // above keeps zero steps from wrapping the index.
        picks[steps - 1].clear();
    }
    // From here on the work is the same for one step, all steps or none.
    world.inventory.evolutionStepShown = -1;
    RefreshPlayer(world, true, true);
    audio::RequestSound(world.sounds, audio::kSoundLevelUp, kUndoSoundVolume, 1.0f);
}
