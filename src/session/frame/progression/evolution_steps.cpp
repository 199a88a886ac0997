/*
 * Moves the character along its race's evolution path and back. The picks in the character state
 * are the record; table, next step, form name and branch matches are worked out from them on
 * demand. ChooseEvolutionBranch writes a pick and refreshes the player at once or leaves that to
 * the ceremony. OpenHealerDialog only makes the offer, and UndoEvolutionSteps clears picks without
 * taking any coins.
 */
#include "session/frame/progression/evolution_steps.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "audio/audio_engine.h"
#include "content/item_definition.h"
#include "core/log.h"
#include "core/translation.h"
#include "models/assets/model_assets.h"
#include "rules/coins.h"
#include "session/frame/game_session.h"
#include "session/frame/input/panel_keys_ceremony.h"
#include "session/frame/inventory/progression_seams.h"
#include "session/frame/panels/session_dialog.h"
#include "session/play/progression/evolution_path.h"
#include "session/frame/progression/player_refresh.h"

namespace {

constexpr std::array<EvolutionEffectLook, 3> kEffectLooks = {{
    {0xFFD25A, blocks::kGoldOre},
    {0xFF8C46, blocks::kMagma},
    {0x78DCFF, blocks::kCrystal},
}};
constexpr float kUndoSoundVolume = 0.8f;

// VELK_SIN_EVO_FX set, even empty: steps change the body at once, without the effect.
bool EvolutionEffectsOff()
{
    // The environment is read on the first call only; a later change has no effect.
    static const bool off = std::getenv("VELK_SIN_EVO_FX") != nullptr;
    return off;
}

// Only the number of steps is wanted here; the branch indices are thrown away.
std::size_t ResolvedSteps(const GameSession& session)
{
    std::array<std::int32_t, kEvolutionSteps> indices{};
    return ResolveEvolutionPath(session.character.state.evolutionNames, SessionEvolutionTable(session), indices);
}

std::uint64_t CoinsOf(const GameSession& session)
{
    return game::CoinsHeld(session.character.hero.inventory, session.rules.files.economy.prices);
}

}  // namespace

// Null without models; ChooseEvolutionBranch tests for it before reading the table.
const game::EvolutionTable* SessionEvolutionTable(const GameSession& session)
{
    if (session.app.models == nullptr) return nullptr;
    return RaceEvolution(*session.app.models, session.character.state.raceIndex);
}

// A negative result means no step can be taken now.
std::int32_t SessionNextEvolutionStep(const GameSession& session, std::int32_t& neededLevel)
{
    return NextEvolutionStep(session.character.state.evolutionNames, SessionEvolutionTable(session),
                             session.character.hero.level, neededLevel);
}

bool SessionHasEvolvedForm(const GameSession& session) { return ResolvedSteps(session) > 0; }

std::int32_t SessionBranchMatches(const GameSession& session, const game::ItemStack& stack)
{
    // An empty stack, a missing registry or an unknown item all give 0 matches.
    if (stack.IsEmpty() || session.items == nullptr) return 0;
    const game::ItemDefinition* item = session.items->Get(stack.item);
    return item != nullptr ? CountBranchMatches(session.character.state.evolutionNames, item->branch) : 0;
}

EvolutionEffectLook EffectLookForBranch(std::int32_t branch)
{
    // Negative branches use the first look and high ones start over: branch 4 gets look 1.
    return kEffectLooks[static_cast<std::size_t>(branch < 0 ? 0 : branch) % kEffectLooks.size()];
}

bool ChooseEvolutionBranch(GameSession& session, std::int32_t branch, std::string& reply)
{
    const game::EvolutionTable* table = SessionEvolutionTable(session);
    std::int32_t needed = 0;
    const std::int32_t step = SessionNextEvolutionStep(session, needed);
    // Every check comes before the first change, so a refused choice leaves the picks and the
    // reply untouched. The negative test must precede the cast, which would turn -1 into a huge
    // number.
    if (table == nullptr || table->branchCount == 0 || step < 0 || branch < 0 ||
        static_cast<std::uint32_t>(branch) >= table->branchCount)
        return false;
    EvolutionPicks& picks = session.character.state.evolutionNames;
    // Later picks are cleared as well, so old names beyond this step cannot count again. For step
    // 1, pick 0 stays.
    for (std::size_t i = static_cast<std::size_t>(step); i < picks.size(); ++i) picks[i].clear();
    const std::string& branchId = table->branchIds[static_cast<std::size_t>(branch)];
    picks[static_cast<std::size_t>(step)] = branchId;

    // A dead player, or one without effects, gets the new body immediately. Otherwise the refresh
    // is not made here: it is marked as pending for the ceremony.
    if (EvolutionEffectsOff() || session.player.playerDead) {
        RefreshPlayer(session, true, true);
    } else {
        const EvolutionEffectLook look = EffectLookForBranch(branch);
        session.progression.evolutionEffect = {0.0f, look.colour, look.particleBlock, step, true};
        session.panelKeys.ceremonyRefreshPending = true;
        StartEvolutionCeremony(session, step);
    }
    const bool female = session.character.hero.female;
    // Read after the pick was written, so this is the name of the new form.
    const std::string form = EvolutionFormName(picks, table, female);
    // Steps count from 0 but the level does not: step 1 stands for twice kLevelsPerEvolutionStep.
    const std::int32_t stepLevel = (step + 1) * kLevelsPerEvolutionStep;
    LogPrintf("Evolución: escalón %d -> %s (%s)", stepLevel, branchId.c_str(), form.c_str());
    reply = "¡Evolucionas! Escalón " + std::to_string(stepLevel) + ": " +
            table->branchNames[static_cast<std::size_t>(branch)] + ". Ahora eres «" + form + "»";
    return true;
}

std::string HealerShortfallText(const GameSession& session, std::uint64_t cost)
{
    const std::uint64_t held = CoinsOf(session);
    // Coins are unsigned, so holding more than the cost must give 0 instead of wrapping round. A
    // cost of 500 with 320 held leaves 180 missing.
    return "No te llega: te faltan " +
           game::CoinText(cost > held ? cost - held : 0, session.rules.files.economy.prices);
}

// False when there is nothing to undo; no dialog opens then.
bool OpenHealerDialog(GameSession& session)
{
    const std::size_t steps = ResolvedSteps(session);
    if (steps == 0) return false;
    const std::uint64_t held = CoinsOf(session);
    const HealerPrices prices = HealerOffer(session.character.hero.level, steps);
    const game::PriceRules& coins = session.rules.files.economy.prices;
    std::vector<MenuEntry> entries;
    // With a single step, undoing the last is the same as undoing all, so that entry is left out.
    // The entries after it move up by one, which healerTwoOptions records for whoever reads the
    // answer.
    if (steps >= 2) {
        entries.push_back({TranslateString("Volver a tu evolución de antes: " + game::CoinText(prices.lastStep, coins)),
                           TranslateString(held < prices.lastStep ? HealerShortfallText(session, prices.lastStep)
                                                                  : "Deshace el último escalón; los demás se quedan"),
                           held >= prices.lastStep});
    }
    const std::string count = std::to_string(steps) + (steps == 1 ? " escalón · " : " escalones · ");
    entries.push_back({TranslateString("Volver a tu forma normal: " + game::CoinText(prices.allSteps, coins)),
                       TranslateString(count + (held < prices.allSteps ? HealerShortfallText(session, prices.allSteps)
                                                                       : "vuelves a tu raza y eliges otras ramas")),
                       held >= prices.allSteps});
    entries.push_back({TranslateString("No"), TranslateString("Sigues con tu forma"), true});
    SessionDialog& dialog = session.menus.dialog;
    OpenSessionDialog(dialog, DialogPurpose::kHealer,
                      TranslateString("El curandero puede deshacer tu evolución · llevas " +
                                      game::CoinText(held, coins)),
                      std::move(entries));
    // Written after the dialog is opened, so opening cannot overwrite them. The prices kept are
    // the ones shown to the player.
    dialog.healerTwoOptions = steps >= 2;
    dialog.healerPriceLast = prices.lastStep;
    dialog.healerPriceAll = prices.allSteps;
    PushHudMessage(session.panels.hudMessages,
                   TranslateString("Curandero: «Puedo devolverte a lo que eras… por un precio»"));
    LogPrintf("Curandero: ofrece deshacer %zu escalones por %llu de cobre (el último, %llu; llevas %llu)", steps,
              static_cast<unsigned long long>(prices.allSteps), static_cast<unsigned long long>(prices.lastStep),
              static_cast<unsigned long long>(held));
    return true;
}

void UndoEvolutionSteps(GameSession& session, bool all)
{
    EvolutionPicks& picks = session.character.state.evolutionNames;
    const std::size_t steps = ResolvedSteps(session);
    // Undoing all clears every pick, even names that no longer resolve. Undoing one clears the
    // last resolved pick: with 3 steps that is index 2, and 0 and 1 stay. With no steps nothing is
    // cleared, but the refresh and the sound still follow.
    if (all) {
        for (std::string& pick : picks) pick.clear();
    } else if (steps > 0) {
        picks[steps - 1].clear();
    }
    // Reset so that the step shown before the undoing is forgotten.
    session.inventory.evolutionStepShown = -1;
    // Must follow the clearing, since the form is worked out from the picks.
    RefreshPlayer(session, true, true);
    audio::GetAudioEngine().Play(audio::kSoundLevelUp, kUndoSoundVolume, 1.0f);
}
