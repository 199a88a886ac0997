/*
 * Runs the test probes that environment variables switch on. ReadProbeSwitches reads the variables
 * once, and RunTestProbes acts on the switches it is given, keeping the log time and the done flag
 * in session.upkeep.probes. Reviving comes first, so with both probes on, a player found dead is
 * alive again when the slot probe checks.
 */
#include "session/frame/upkeep/test_probes.h"

#include <algorithm>

#include "content/item_registry.h"
#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "session/frame/game_session.h"

namespace {

constexpr double kImmortalLogSeconds = 5.0;
constexpr double kUpgradeProbeSeconds = 10.0;
constexpr float kRevivedVitals = 30.0f;

void KeepAlive(GameSession& session)
{
    SessionPlayer& player = session.player;
    game::CombatStats& combat = player.playerCombat;
    // Health at zero counts as dying even when the dead flag is not set yet.
    if (!player.playerDead && combat.health > 0.0f) return;
    player.playerDead = false;
    combat.health = combat.maxHealth;
    // Damage over time is cleared too, or it would go on draining the restored health.
    combat.dotDps = 0.0f;
    combat.dotSeconds = 0.0f;
    game::Vitals& vitals = player.step.stamina;
    // With a maximum of 20, stamina returns to 20 and not 30. A player with more than 30 is also
    // set to 30.
    vitals.stamina = std::min(kRevivedVitals, vitals.staminaMax);
    vitals.mana = std::min(kRevivedVitals, vitals.manaMax);
    double& last = session.upkeep.probes.lastImmortalLogTime;
    if (session.timing.realTime - last >= kImmortalLogSeconds) {
        last = session.timing.realTime;
        LogPrintf("SONDA inmortal: el jugador iba a morir; vuelve al máximo");
    }
}

void LogFirstSlot(GameSession& session)
{
    UpkeepProbes& probes = session.upkeep.probes;
    if (probes.upgradeProbeDone || session.timing.realTime < kUpgradeProbeSeconds || session.player.playerDead) return;
    // Set before the slot is read, so an empty slot uses up the single log line too.
    probes.upgradeProbeDone = true;
    const game::ItemStack& stack = session.character.hero.inventory.slots[0];
    // An empty slot or a missing item registry gives no definition, and the log then names the
    // slot as empty.
    const game::ItemDefinition* item =
        stack.count > 0 && session.items != nullptr ? session.items->Get(stack.item) : nullptr;
    LogPrintf("SONDA mejora: ranura 0 = %s, +%u, %u grietas", item != nullptr ? item->name.c_str() : "(vacía)",
              static_cast<unsigned>(stack.level), static_cast<unsigned>(stack.wear));
}

}  // namespace

const ProbeSwitches& ReadProbeSwitches()
{
    static const ProbeSwitches switches{IsProbeVariableSet("VELK_SONDA_INMORTAL"),
                                        IsProbeVariableSet("VELK_SONDA_MEJORA")};
    return switches;
}

void RunTestProbes(GameSession& session, const ProbeSwitches& switches)
{
    if (switches.immortal) KeepAlive(session);
    if (switches.upgrade) LogFirstSlot(session);
}
