#include "session/play/upkeep/test_probes.h"

#include <algorithm>

#include "content/item_registry.h"
#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "session/state/opening/session_character.h"
#include "session/state/upkeep/upkeep_state.h"

namespace {

constexpr double kImmortalLogSeconds = 5.0;
constexpr double kUpgradeProbeSeconds = 10.0;
constexpr float kRevivedVitals = 30.0f;

void KeepAlive(SessionPlayer& player, UpkeepProbes& probes, double realTime)
{
    game::CombatStats& combat = player.playerCombat;
    if (!player.playerDead && combat.health > 0.0f) return;
    player.playerDead = false;
    combat.health = combat.maxHealth;
    combat.dotDps = 0.0f;
    combat.dotSeconds = 0.0f;
    game::Vitals& vitals = player.step.stamina;
    vitals.stamina = std::min(kRevivedVitals, vitals.staminaMax);
    vitals.mana = std::min(kRevivedVitals, vitals.manaMax);
    double& last = probes.lastImmortalLogTime;
    if (realTime - last >= kImmortalLogSeconds) {
        last = realTime;
        LogPrintf("SONDA inmortal: el jugador iba a morir; vuelve al máximo");
    }
}

void LogFirstSlot(const ProbedSession& session, double realTime)
{
    UpkeepProbes& probes = session.probes;
    if (probes.upgradeProbeDone || realTime < kUpgradeProbeSeconds || session.player.playerDead) return;
    probes.upgradeProbeDone = true;
    const game::ItemStack& stack = session.character.hero.inventory.slots[0];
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

void RunTestProbes(const ProbedSession& session, double realTime, const ProbeSwitches& switches)
{
    if (switches.immortal) KeepAlive(session.player, session.probes, realTime);
    if (switches.upgrade) LogFirstSlot(session, realTime);
}
