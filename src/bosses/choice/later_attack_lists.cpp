#include "bosses/choice/later_attack_lists.h"

namespace game {

// «Dungeons at play and the early dungeon bosses» builds the centipede's list.
bool RunCrawlerAttackList(BossStep& /*step*/, ChoiceMeasures& /*measures*/, const BossMoveSelector& /*selector*/)
{
    return false;
}

// «Dungeons at play and the early dungeon bosses» builds the jotunn's list.
bool RunJotunnAttackList(BossStep& /*step*/, ChoiceMeasures& /*measures*/, const BossMoveSelector& /*selector*/)
{
    return false;
}

// «Dungeons at play and the early dungeon bosses» builds the lists of the kinds.
bool RunKindAttackList(BossStep& /*step*/, ChoiceMeasures& /*measures*/, const BossMoveSelector& /*selector*/,
                       bool /*beat*/)
{
    return false;
}

// «Dungeons at play and the early dungeon bosses» builds the shared dungeon list.
bool RunSharedDungeonAttackList(BossStep& /*step*/, ChoiceMeasures& /*measures*/,
                                const BossMoveSelector& /*selector*/)
{
    return false;
}

}  // namespace game
