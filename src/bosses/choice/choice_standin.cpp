#include "bosses/choice/charge_stun_probe.h"
#include "bosses/choice/generic_attack_list.h"
#include "bosses/choice/ground_attack_choice.h"

// Stand-ins until the boss state helpers land in this branch: nothing is chosen yet.
namespace game {

bool ChooseGroundBossAttack(BossStep& /*step*/, const Vector3& /*target*/, bool /*beat*/) { return false; }
bool RunGenericAttackList(BossStep& /*step*/, ChoiceMeasures& /*measures*/) { return false; }
void StunChargeAtOnce(BossStep& /*step*/, std::int32_t /*chargeEntry*/) {}

}  // namespace game
