// The candidate lists of the walking bosses' attack choice beyond the generic one: the
// centipede's and the jotunn's bodies, the lists of the boss kinds and the list the dungeon
// kinds share. Each tries its rows top to bottom and starts the first whose conditions hold;
// true when it started an attack (or, for the vorgrath, moved the boss back).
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
// `beat` is the step's tempo flag (the carillon's tick, the ankhor's whole second). False for
// a kind without a list.
bool RunKindAttackList(BossStep& step, ChoiceMeasures& measures, const BossMoveSelector& selector, bool beat);
// The list the dungeon kinds share before their own or the generic one.
bool RunSharedDungeonAttackList(BossStep& step, ChoiceMeasures& measures, const BossMoveSelector& selector);

}  // namespace game
