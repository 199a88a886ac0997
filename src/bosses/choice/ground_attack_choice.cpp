#include "bosses/choice/ground_attack_choice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bosses/choice/candidate_lists.h"
#include "bosses/choice/choice_measures.h"
#include "bosses/choice/choice_terms.h"
#include "bosses/choice/forced_move.h"
#include "bosses/choice/generic_attack_list.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_probes.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"
#include "models/pose/motion_math.h"
#include "world/world.h"

namespace game {
namespace {

using boss_moves::kSwipe;
using boss_moves::kDoubleSwipe;
using boss_moves::kRest;
using boss_moves::kAwaken;

// The idle gates hold up to this distance, strictly below.
constexpr float kIdleReachBlocks = 120.00001f;
constexpr float kRestSeconds = 6.0f;
constexpr float kAwakenSeconds = 1.0f;
constexpr float kLeastMeleeCooldown = 0.3f;

constexpr std::uint8_t kMorrigan = 14;
constexpr float kPostNearBlocks = 0.5f;
constexpr float kPostFarBlocks = 32.0f;
constexpr float kPostHeightBlocks = 3.0f;
constexpr float kPostBlockedSeconds = 1.5f;
constexpr float kHomeTurnRate = 5.0f;
constexpr float kPostTurnRate = 3.0f;

// Which lists a boss kind runs once it is engaged.
enum class EngagedLists : std::uint8_t {
    kGeneric,          // no kind: the generic list alone
    kSharedThenGeneric,  // a dungeon kind without a list of its own
    kSharedThenOwn,    // van_der_meer
    kOwn,              // a kind with its own list; nothing fits: the ordinary behaviour
    kOwnLogged,        // the same, with the probe line on a boss that chooses nothing
};

struct KindChoice {
    bool standsIdle;  // an idle boss of the kind stays where it is
    bool wakesIdle;   // an idle boss of the kind not yet engaged is woken
    EngagedLists lists;
};

constexpr KindChoice kOther{false, false, EngagedLists::kSharedThenGeneric};
constexpr KindChoice kStands{true, false, EngagedLists::kOwn};
constexpr KindChoice kWakes{false, true, EngagedLists::kOwn};

// By boss kind (the `anim.dungeon` value); kinds past the table are dungeon kinds of no list.
constexpr std::array<KindChoice, 31> kKindChoices{{
    {false, false, EngagedLists::kGeneric},         // 0 none
    kOther,                                         // 1 torvald
    kOther,                                         // 2 griknash
    {false, false, EngagedLists::kSharedThenOwn},   // 3 van_der_meer
    kOther,                                         // 4 escila
    kStands,                                        // 5 golem_supervisor
    kStands,                                        // 6 excavadora
    kOther,                                         // 7 gorgona
    kStands,                                        // 8 morkath
    kWakes,                                         // 9 akhen_sun
    kOther,                                         // 10 rey_triton
    kOther,                                         // 11 kukulcan
    kWakes,                                         // 12 hrimfaxi
    kStands,                                        // 13 vulcanus
    kStands,                                        // 14 morrigan
    kWakes,                                         // 15 vorgrath
    kOther,                                         // 16 leviatan
    kStands,                                        // 17 carillon
    kStands,                                        // 18 kharra
    kStands,                                        // 19 poseidon
    kStands,                                        // 20 rey_enano
    kOther,                                         // 21 zephyros
    kStands,                                        // 22 ouroboros
    kOther,                                         // 23 karybdis
    {true, false, EngagedLists::kOwnLogged},        // 24 thorkael
    kStands,                                        // 25 ankhor
    {true, false, EngagedLists::kOwnLogged},        // 26 behemoth
    kOther,                                         // 27 aethelgard
    kOther,                                         // 28 kraken
    {false, true, EngagedLists::kOwnLogged},        // 29 golem_origen
    {false, true, EngagedLists::kOwnLogged},        // 30 demiurgo
}};

const KindChoice& ChoiceOfKind(std::uint8_t kind) { return kind < kKindChoices.size() ? kKindChoices[kind] : kOther; }

// Morrigan keeps to the post the attack effects recorded: it walks back when it strayed, else
// turns to the post's facing and stands.
void KeepPost(const BossStep& step)
{
    creatures::Creature& boss = step.boss;
    creatures::BossState& state = boss.boss;
    const float dx = state.postPoint.x - boss.position.x;
    const float dz = state.postPoint.z - boss.position.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    if (d > kPostNearBlocks && d < kPostFarBlocks && state.attackValue < kPostBlockedSeconds &&
        std::fabs(state.postPoint.y - boss.position.y) <= kPostHeightBlocks) {
        boss.targetYaw = std::atan2(dx, dz);
        boss.view.yaw = ExpApproachAngle(boss.Yaw(), boss.targetYaw, kHomeTurnRate, step.dt);
        WalkBossBody(step, std::max(0.5f, std::min(d * 3.0f, step.species.speed * 0.5f)), 1.0f);
        return;
    }
    boss.view.yaw = ExpApproachAngle(boss.Yaw(), state.postYaw, kPostTurnRate, step.dt);
    StandBossStill(step);
}

bool OnSoftGround(const BossStep& step)
{
    const Vector3& at = step.boss.position;
    const auto x = static_cast<std::int32_t>(std::floor(at.x));
    const auto y = static_cast<std::int32_t>(std::floor(at.y));
    const auto z = static_cast<std::int32_t>(std::floor(at.z));
    return creatures::IsSoftGround(step.world.GetBlock(x, y - 1, z));
}

bool StartWithEntry(const BossStep& step, std::uint8_t move, float seconds)
{
    const std::int32_t entry = FindBossAttackEntry(step, move, false);
    if (entry < 0) return false;
    StartBossAttack(step, entry, move, seconds);
    return true;
}

// Rest, awakening and standing guard; true when one of them dealt with the boss.
bool RunIdleGates(BossStep& step, const ChoiceMeasures& m, const KindChoice& kind)
{
    const creatures::Creature& boss = step.boss;
    const bool idle = boss.chaseTimer <= 0.0f && boss.lookTimer <= 0.0f;
    const bool near = m.dist < kIdleReachBlocks;
    if (!m.ground || !near) return false;
    if (idle && FindBossAttackEntry(step, kRest, false) >= 0 && OnSoftGround(step))
        return StartWithEntry(step, kRest, kRestSeconds);
    const bool engaged = boss.boss.bossEngaged != 0;
    if (step.species.giant != 0 && !engaged && StartWithEntry(step, kAwaken, kAwakenSeconds)) return true;
    if (kind.standsIdle && idle) {
        if (step.species.dungeon == kMorrigan && boss.boss.postSet != 0) {
            KeepPost(step);
        } else {
            StandBossStill(step);
        }
        return true;
    }
    return kind.wakesIdle && !engaged && StartWithEntry(step, kAwaken, kAwakenSeconds);
}

bool RunEngagedLists(BossStep& step, ChoiceMeasures& m, const KindChoice& kind, bool beat)
{
    const BossMoveSelector selector = ProcessMoveSelector();
    if (step.species.crawl != 0 && RunCrawlerAttackList(step, m, selector)) return true;
    if (step.species.giant != 0 && RunJotunnAttackList(step, m, selector)) return true;
    switch (kind.lists) {
    case EngagedLists::kGeneric:
        return RunGenericAttackList(step, m);
    case EngagedLists::kSharedThenGeneric:
        return RunSharedDungeonAttackList(step, m, selector) || RunGenericAttackList(step, m);
    case EngagedLists::kSharedThenOwn:
        return RunSharedDungeonAttackList(step, m, selector) || RunKindAttackList(step, m, selector, beat);
    case EngagedLists::kOwn:
        return RunKindAttackList(step, m, selector, beat);
    case EngagedLists::kOwnLogged:
        if (RunKindAttackList(step, m, selector, beat)) return true;
        LogNoAttackChosen(step, m.target, m.dist, m.dy, m.ground);
        return false;
    }
    return false;
}

}  // namespace

bool ChooseGroundBossAttack(BossStep& step, const Vector3& target, bool beat)
{
    ChoiceMeasures measures = MeasureChoice(step, target);
    const KindChoice& kind = ChoiceOfKind(step.species.dungeon);
    if (RunIdleGates(step, measures, kind)) return true;
    creatures::Creature& boss = step.boss;
    if (boss.chaseTimer <= 0.0f || boss.lookTimer > 0.0f) return false;
    // A boss with close attacks of its own never throws the ordinary creature blow.
    if (FindBossAttackEntry(step, kSwipe, false) >= 0 || FindBossAttackEntry(step, kDoubleSwipe, false) >= 0)
        boss.reloadTimer = std::max(boss.reloadTimer, kLeastMeleeCooldown);
    return RunEngagedLists(step, measures, kind, beat);
}

}  // namespace game
