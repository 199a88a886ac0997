/*
 * Builds the healer's menu from the evolution steps taken and the coins in the hero's inventory,
 * and opens it as a session dialog. Nothing is charged or undone here: the prices offered are
 * stored in the dialog for whoever handles the answer. The coins are counted once for the menu,
 * and again inside the shortfall text when a price is out of reach.
 */
#include "session/view/progression/healer_panel.h"

#include <vector>

#include "core/log.h"
#include "core/translation.h"
#include "render/menu_list.h"
#include "rules/coins.h"
#include "session/view/panels/session_dialogs.h"
#include "session/play/progression/evolution_steps.h"
#include "session/play/progression/evolution_path.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_character.h"
#include "session/state/rules/session_rule_state.h"

namespace {

std::uint64_t CoinsOf(const ProgressionWorld& world)
{
    return game::CoinsHeld(world.character.hero.inventory, world.rules.files.economy.prices);
}

}  // namespace

std::string HealerShortfallText(const ProgressionWorld& world, std::uint64_t cost)
{
    const std::uint64_t held = CoinsOf(world);
    // The amounts are unsigned, so the difference is taken only when the cost is higher; otherwise
    // it would wrap to an enormous sum. A cost of 500 with 320 held reports 180 missing, and a
    // covered cost reports 0.
    return "No te llega: te faltan " +
           game::CoinText(cost > held ? cost - held : 0, world.rules.files.economy.prices);
}

bool OpenHealerDialog(const ProgressionWorld& world, SessionDialog& dialog)
{
    const std::size_t steps = SessionEvolutionStepsTaken(world.app, world.character);
    // Returns before the dialog or the messages are touched, so a character without evolution
    // leaves both as they were.
    if (steps == 0) return false;
    const std::uint64_t held = CoinsOf(world);
    const HealerPrices prices = HealerOffer(world.character.hero.level, steps);
    const game::PriceRules& coins = world.rules.files.economy.prices;
    std::vector<MenuEntry> entries;
    // With a single step, undoing the last one and undoing all are the same thing, so only the
    // full offer is listed. That shifts the entries: the full undo is entry 0 after one step and
    // entry 1 after two or more.
    if (steps >= 2) {
        entries.push_back({TranslateString("Volver a tu evolución de antes: " + game::CoinText(prices.lastStep, coins)),
                           TranslateString(held < prices.lastStep ? HealerShortfallText(world, prices.lastStep)
                                                                  : "Deshace el último escalón; los demás se quedan"),
                           held >= prices.lastStep});
    }
    const std::string count = std::to_string(steps) + (steps == 1 ? " escalón · " : " escalones · ");
    // Holding exactly the price is enough. An offer out of reach stays in the list with its flag
    // false, and its description gives the missing amount.
    entries.push_back({TranslateString("Volver a tu forma normal: " + game::CoinText(prices.allSteps, coins)),
                       TranslateString(count + (held < prices.allSteps ? HealerShortfallText(world, prices.allSteps)
                                                                       : "vuelves a tu raza y eliges otras ramas")),
                       held >= prices.allSteps});
    entries.push_back({TranslateString("No"), TranslateString("Sigues con tu forma"), true});
    OpenSessionDialog(dialog, DialogPurpose::kHealer,
                      TranslateString("El curandero puede deshacer tu evolución · llevas " +
                                      game::CoinText(held, coins)),
                      std::move(entries));
    // Written after the dialog is opened, so the opening call cannot overwrite them.
    // healerTwoOptions records which of the two entry orders was built, and must use the same test
    // as the first offer above.
    dialog.healerTwoOptions = steps >= 2;
    dialog.healerPriceLast = prices.lastStep;
    dialog.healerPriceAll = prices.allSteps;
    PushHudMessage(world.messages,
                   TranslateString("Curandero: «Puedo devolverte a lo que eras… por un precio»"));
    LogPrintf("Curandero: ofrece deshacer %zu escalones por %llu de cobre (el último, %llu; llevas %llu)", steps,
              static_cast<unsigned long long>(prices.allSteps), static_cast<unsigned long long>(prices.lastStep),
              static_cast<unsigned long long>(held));
    return true;
}

