// The choice scene with a way to run one candidate list directly under a chosen forced move
// and beat, and a target placed ahead of, beside or behind the boss.
#pragma once

#include <cstdint>
#include <string>

#include "bosses/choice/candidate_lists.h"
#include "bosses/choice/choice_measures.h"
#include "bosses/choice/choice_scene.h"
#include "bosses/choice/forced_move.h"

namespace choice_testing {

// The target `ahead` blocks along the boss's facing (+z), `side` along +x and `rise` higher.
inline Vector3 TargetAt(float ahead, float side = 0.0f, float rise = 0.0f)
{
    return Vector3{kBossFeet.x + side, kBossFeet.y + rise, kBossFeet.z + ahead};
}

enum class List : std::uint8_t { kKind, kShared, kCrawler, kJotunn };

inline bool RunList(ChoiceScene& s, List list, const Vector3& target, const std::string& forced = "",
                    bool beat = false)
{
    game::BossStep step = s.scene.StepOf(s.Boss());
    game::ChoiceMeasures measures = game::MeasureChoice(step, target);
    const game::BossMoveSelector selector{forced};
    switch (list) {
    case List::kKind:
        return game::RunKindAttackList(step, measures, selector, beat);
    case List::kShared:
        return game::RunSharedDungeonAttackList(step, measures, selector);
    case List::kCrawler:
        return game::RunCrawlerAttackList(step, measures, selector);
    case List::kJotunn:
        return game::RunJotunnAttackList(step, measures, selector);
    }
    return false;
}

}  // namespace choice_testing
