// The candidate lists of the bosses' bodies and kinds that later work fills in. Each answers
// whether it started an attack; until then each starts nothing and the choice goes on as when
// nothing fits.
#pragma once

#include <cstdint>

namespace game {

struct BossStep;
struct BossMoveSelector;
struct ChoiceMeasures;

// The centipede's list (`anim.crawl`) and the jotunn's (`anim.giant`).
bool RunCrawlerAttackList(BossStep& step, ChoiceMeasures& measures, const BossMoveSelector& selector);
bool RunJotunnAttackList(BossStep& step, ChoiceMeasures& measures, const BossMoveSelector& selector);
// The list of a boss kind that has one of its own (golems, morkath ... demiurgo, van_der_meer);
// `beat` is the step's tempo flag.
bool RunKindAttackList(BossStep& step, ChoiceMeasures& measures, const BossMoveSelector& selector, bool beat);
// The list the dungeon kinds share before their own or the generic one.
bool RunSharedDungeonAttackList(BossStep& step, ChoiceMeasures& measures, const BossMoveSelector& selector);

}  // namespace game
