/*
 * Runs two independent probes on the live session, one that revives the player and one that
 * reports and upgrades the first inventory slot. RunTestProbes picks them by switches, while the
 * log time and the done flag live in UpkeepProbes between frames.
 */
#include "session/play/upkeep/test_probes.h"

#include <algorithm>

#include "content/item_registry.h"
#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "session/play/progression/progression_world.h"
#include "session/play/upkeep/upgrade_probe.h"
#include "session/state/opening/session_character.h"
#include "session/state/upkeep/upkeep_state.h"

namespace {

constexpr double kImmortalLogSeconds = 5.0;
constexpr double kUpgradeProbeSeconds = 10.0;
constexpr float kRevivedVitals = 30.0f;

void KeepAlive(SessionPlayer& player, UpkeepProbes& probes, double realTime)
{
    game::CombatStats& combat = player.playerCombat;
    // Health at or below zero counts too, so the player is restored even before playerDead is set.
    if (!player.playerDead && combat.health > 0.0f) return;
    player.playerDead = false;
    combat.health = combat.maxHealth;
    combat.dotDps = 0.0f;
    combat.dotSeconds = 0.0f;
    game::Vitals& vitals = player.step.stamina;
    // Sets the value and does not add to it: 80 stamina drops to 30, and a maximum of 20 gives 20.
    vitals.stamina = std::min(kRevivedVitals, vitals.staminaMax);
    vitals.mana = std::min(kRevivedVitals, vitals.manaMax);
    double& last = probes.lastImmortalLogTime;
    // Limits the log line only; the revival above happens each time.
    if (realTime - last >= kImmortalLogSeconds) {
        last = realTime;
        LogPrintf("SONDA inmortal: el jugador iba a morir; vuelve al máximo");
    }
}

void ProbeUpgrades(const ProbedSession& session, double realTime, bool lookOnly)
{
    UpkeepProbes& probes = session.probes;
    const ProgressionWorld& world = session.progression;
    // Being dead at ten seconds delays the probe without using it up.
    if (probes.upgradeProbeDone || realTime < kUpgradeProbeSeconds || world.player.playerDead) return;
    probes.upgradeProbeDone = true;
    const game::ItemStack& stack = world.character.hero.inventory.slots[0];
    // Stays null for an empty slot or without an item registry, and then no upgrade is run.
    const game::ItemDefinition* item =
        stack.count > 0 && world.items != nullptr ? world.items->Get(stack.item) : nullptr;
    LogPrintf("SONDA mejora: ranura 0 = %s, +%u, %u grietas", item != nullptr ? item->name.c_str() : "(vacía)",
              static_cast<unsigned>(stack.level), static_cast<unsigned>(stack.wear));
    if (!lookOnly && item != nullptr) RunUpgradeProbe(world, session.chat);
}

}  // namespace

const ProbeSwitches& ReadProbeSwitches()
{
    static const ProbeSwitches switches{IsProbeVariableSet("VELK_SONDA_INMORTAL"),
                                        IsProbeVariableSet("VELK_SONDA_MEJORA"),
                                        ProbeVariableValue("VELK_SONDA_MEJORA") == "ver"};
    return switches;
}

void RunTestProbes(const ProbedSession& session, double realTime, const ProbeSwitches& switches)
{
    // Goes first, so a player revived here is alive for the upgrade probe in the same call.
    if (switches.immortal) KeepAlive(session.progression.player, session.probes, realTime);
    if (switches.upgrade) ProbeUpgrades(session, realTime, switches.upgradeLookOnly);
}
