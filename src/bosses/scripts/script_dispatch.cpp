// The table from attack id to script, and the frame every script runs in.
#include <array>
#include <cstdint>

#include "bosses/ground/late_ground_scripts.h"
#include "bosses/scripts/attack_scripts.h"
#include "bosses/scripts/beast_moves.h"
#include "bosses/scripts/close_blows.h"
#include "bosses/scripts/dungeon_boss_scripts.h"
#include "bosses/scripts/script_frame.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_step.h"
#include "creatures/world/creature_record.h"

namespace game {

namespace {

// Sizes the table at 166 slots so that an id indexes it directly; slot 0 belongs to no range.
constexpr std::uint8_t kLastAttackId = 165;

// The flying and swimming bosses' attacks, and the counter note a reaction plays, have no
// walking script: a walking boss that runs one drops it.
ScriptEnd NoWalkingScript(const BossStep& step, const ScriptTerms& /*terms*/)
{
    // The attack ends before the step is given back, so the boss does not stay in an attack that
    // no script would finish.
    EndBossAttack(step);
    return ScriptEnd::kUnhandled;
}

// A slot that no range fills keeps the null script, which the id check in RunBossAttackScript must
// keep from being called.
struct ScriptSlot {
    AttackScript script = nullptr;
    bool needsEntry = true;
};

struct ScriptRange {
    std::uint8_t first;
    std::uint8_t last;
    AttackScript script;
    // When true, the dispatch ends the attack if terms.entry is null instead of calling the
    // script.
    bool needsEntry;
};

// Both ends of a range are inclusive and the rows must follow on without a gap. A new id at the
// end needs a row and a new kLastAttackId, or the static_assert fails.
constexpr ScriptRange kScriptRanges[] = {
    {1, 2, SwipeScript, true},
    {3, 3, ChargeScript, true},
    {4, 4, SlamScript, true},
    {5, 5, RoarScript, true},
    {6, 6, StunnedScript, false},
    {7, 7, PounceScript, true},
    {8, 8, BreathScript, true},
    {9, 9, HowlScript, true},
    {10, 10, DodgeScript, true},
    {11, 11, StalkScript, true},
    {12, 12, FrostHowlScript, true},
    {13, 19, NoWalkingScript, false},
    {20, 28, CentipedeScript, true},
    {29, 34, GiantScript, true},
    {35, 43, NoWalkingScript, false},
    {44, 48, DungeonChiefScript, true},
    {49, 53, PirateCaptainScript, true},
    {54, 58, NoWalkingScript, false},
    {59, 64, MineGolemScript, true},
    {65, 68, NoWalkingScript, false},
    {69, 72, SwampSorcererScript, true},
    {73, 77, AkhenSunScript, true},
    {78, 85, NoWalkingScript, false},
    {86, 90, HrimfaxiScript, true},
    {91, 95, VulcanusScript, true},
    {96, 99, MorriganScript, true},
    {100, 103, VorgrathScript, true},
    {104, 107, NoWalkingScript, false},
    {108, 110, CarillonScript, true},
    {111, 111, NoWalkingScript, false},
    {112, 115, KharraScript, true},
    {116, 119, PoseidonScript, true},
    {120, 123, DwarfKingScript, true},
    {124, 127, NoWalkingScript, false},
    {128, 131, RingSerpentScript, true},
    {132, 135, NoWalkingScript, false},
    {136, 139, StormKnightScript, true},
    {140, 147, AnkhorBehemothScript, true},
    {148, 148, RingSerpentScript, true},
    {149, 156, NoWalkingScript, false},
    {157, 160, GolemOrigenScript, true},
    {161, 164, DemiurgoScript, true},
    {165, 165, MagnetScript, true},
};

constexpr std::array<ScriptSlot, kLastAttackId + 1> MakeScriptTable()
{
    std::array<ScriptSlot, kLastAttackId + 1> table{};
    for (const ScriptRange& range : kScriptRanges) {
        for (int id = range.first; id <= range.last; ++id) table[id] = {range.script, range.needsEntry};
    }
    return table;
}

constexpr std::array<ScriptSlot, kLastAttackId + 1> kScripts = MakeScriptTable();

// Walks the rows with the id that must come next: {1, 2} moves it from 1 to 3, {3, 3} to 4, and
// the last row must leave it at 166. A gap, an overlap or a reversed row gives false.
constexpr bool EveryIdHasOneScript()
{
    int expected = 1;
    for (const ScriptRange& range : kScriptRanges) {
        if (range.first != expected || range.last < range.first) return false;
        expected = range.last + 1;
    }
    return expected == kLastAttackId + 1;
}
static_assert(EveryIdHasOneScript(), "the ranges cover the attack ids 1..165 once each, in order");

}  // namespace

// Returns true when the script took the step, false when the attack was dropped or left unhandled.
// The terms are measured once, before the script moves or turns the boss, so a script that needs
// fresh ones has to measure again.
bool RunBossAttackScript(BossStep& step, const Vector3& target)
{
    const std::uint8_t id = step.boss.attackId;
    // This test must come before the table is indexed: id 0 would reach the null script, and an id
    // above 165 would read past the end.
    if (id < 1 || id > kLastAttackId) {
        EndBossAttack(step);
        return false;
    }
    const ScriptSlot& slot = kScripts[id];
    const ScriptTerms terms = MeasureScriptTerms(step, target);
    if (slot.needsEntry && terms.entry == nullptr) {
        EndBossAttack(step);
        return false;
    }
    switch (slot.script(step, terms)) {
    case ScriptEnd::kHandled:
        return true;
    case ScriptEnd::kUnhandled:
        return false;
    case ScriptEnd::kEndWhenTimeUp:
        // The one result that goes on to the time test below; the other two return at once.
        break;
    }
    if (StepTimeUp(step.boss)) EndBossAttack(step);
    return true;
}

}  // namespace game
