/*
 * Builds and logs the boss's diagnostic lines and applies the probe's starting life. The functions
 * that build a line return it as text without looking at the switch; the matching Log functions
 * test the switch first, so with the probe off no text is built. What must last between steps, the
 * mark of an applied life and the clock of the no-attack line, is kept on each boss.
 */
#include "bosses/state/boss_probes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bosses/state/boss_attack_names.h"
#include "bosses/state/boss_body.h"
#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

constexpr char kBossProbe[] = "VELK_SONDA_JEFE";
constexpr char kLifeProbe[] = "VELK_SONDA_JEFE_VIDA";
constexpr float kNoChoiceLinePeriod = 3.0f;
constexpr float kStuckAfterSeconds = 0.5f;
constexpr float kTenthsPerSecond = 10.0f;

float ReadLifeOverride()
{
    const std::string text = ProbeVariableValue(kLifeProbe);
    if (text.empty()) return 0.0f;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // If strtof reads no digits it leaves end at the start, which gives 0. Text after a number is
    // ignored, so "0.5x" gives 0.5.
    return end != text.c_str() ? value : 0.0f;
}

template <typename... Args>
void AppendFormat(std::string& out, const char* format, Args... args)
{
    char buffer[256];
    const int written = std::snprintf(buffer, sizeof buffer, format, args...);
    // snprintf returns the length the full text would have had, so it is capped at the 255
    // characters that fit. A negative result means an error and adds nothing.
    if (written > 0) out.append(buffer, std::min(static_cast<std::size_t>(written), sizeof buffer - 1));
}

}  // namespace

bool IsBossProbeOn()
{
    // The static is set on the first call, so a later change of the variable has no effect.
    static const bool on = IsProbeVariableSet(kBossProbe);
    return on;
}

float BossLifeOverride()
{
    static const float value = ReadLifeOverride();
    return value;
}

std::string BossStepLine(const BossStep& step, std::string_view word)
{
    std::string line = "SONDA jefe: " + step.species.id + " ";
    line.append(word);
    line += ' ';
    line.append(BossAttackDisplayName(step.boss.attackId));
    AppendFormat(line, " (tramo %u, fase %u, vida %.0f %%)", static_cast<unsigned>(step.boss.attackStep),
                 static_cast<unsigned>(step.phase), static_cast<double>(step.life * 100.0f));
    return line;
}

void LogBossStep(const BossStep& step, std::string_view word)
{
    if (!IsBossProbeOn()) return;
    // The line holds a percent sign, so it is passed as an argument and not as the format.
    LogPrintf("%s", BossStepLine(step, word).c_str());
}

void ApplyBossLifeOverride(creatures::Creature& boss, float value)
{
    // A boss without max health yet is left unmarked, so a later call can still apply the value.
    if (value <= 0.0f || boss.boss.lifeOverridden != 0 || boss.stats.maxHealth <= 0.0f) return;
    boss.boss.lifeOverridden = 1;
    // A value of 0.25 with 400 max health sets 100; a value of 3 is capped at 1 and sets 400.
    boss.stats.health = std::min(1.0f, value) * boss.stats.maxHealth;
}

std::string NoAttackChosenLine(const BossStep& step, const Vector3& target, float distance, float heightDifference,
                               bool onGround)
{
    std::string line = "SONDA jefe: " + step.species.id;
    AppendFormat(line, " no elige golpe: a %.1f bloques, desnivel %.1f, %s, %s, %s; fase %u; golpes: ",
                 static_cast<double>(distance), static_cast<double>(heightDifference),
                 onGround ? "con los pies en el suelo" : "en el aire",
                 BossSeesTarget(step, target) ? "te ve" : "no te ve",
                 step.boss.stuckTime > kStuckAfterSeconds ? "atascado" : "no atascado",
                 static_cast<unsigned>(step.phase));
    for (std::int32_t i = 0; i < step.usable; ++i) {
        const BossAttack& attack = BossAttackAt(step.definition.attacks, static_cast<std::size_t>(i));
        // The cast drops the fraction: 1.27 s left prints as 12 tenths. The cool-downs share the
        // index of the attack entries.
        const auto tenths =
            static_cast<long>(step.boss.boss.attackCooldowns[static_cast<std::size_t>(i)] * kTenthsPerSecond);
        AppendFormat(line, "%s%u (fase %d, le faltan %ld décimas)", i > 0 ? ", " : "",
                     static_cast<unsigned>(attack.kind), static_cast<int>(attack.from), tenths);
    }
    return line;
}

void LogNoAttackChosen(const BossStep& step, const Vector3& target, float distance, float heightDifference,
                       bool onGround)
{
    if (!IsBossProbeOn()) return;
    // The clock belongs to the boss, so several bosses log independently. It adds up only the
    // steps that reach this call with the probe on, and the first line waits for 3 s of them.
    float& clock = step.boss.boss.noChoiceLogClock;
    clock += step.dt;
    if (clock < kNoChoiceLinePeriod) return;
    clock = 0.0f;
    LogPrintf("%s", NoAttackChosenLine(step, target, distance, heightDifference, onGround).c_str());
}

}  // namespace game
