// Which list each boss kind runs (its `anim.dungeon`); kinds without one run none here.
#include <array>

#include "bosses/choice/candidate_lists.h"
#include "bosses/choice/kind_lists.h"
#include "models/definitions/creature_species.h"

namespace game {
namespace {

bool RunCarillonOnBeat(ListTerms& t, bool beat) { return RunCarillonList(t, beat); }
bool RunAnkhorOnSecond(ListTerms& t, bool beat) { return RunAnkhorList(t, beat); }

template <bool (*List)(ListTerms&)>
bool Plain(ListTerms& t, bool /*beat*/)
{
    return List(t);
}

using KindList = bool (*)(ListTerms&, bool);

constexpr std::array<KindList, 31> kKindLists{{
    nullptr,                      // 0 none
    nullptr,                      // 1 torvald
    nullptr,                      // 2 griknash
    Plain<RunVanDerMeerList>,     // 3 van_der_meer
    nullptr,                      // 4 escila
    Plain<RunGolemList>,          // 5 golem_supervisor
    Plain<RunGolemList>,          // 6 excavadora
    nullptr,                      // 7 gorgona
    Plain<RunMorkathList>,        // 8 morkath
    Plain<RunAkhenSunList>,       // 9 akhen_sun
    nullptr,                      // 10 rey_triton
    nullptr,                      // 11 kukulcan
    Plain<RunHrimfaxiList>,       // 12 hrimfaxi
    Plain<RunVulcanusList>,       // 13 vulcanus
    Plain<RunMorriganList>,       // 14 morrigan
    Plain<RunVorgrathList>,       // 15 vorgrath
    nullptr,                      // 16 leviatan
    RunCarillonOnBeat,            // 17 carillon
    Plain<RunKharraList>,         // 18 kharra
    Plain<RunPoseidonList>,       // 19 poseidon
    Plain<RunReyEnanoList>,       // 20 rey_enano
    nullptr,                      // 21 zephyros
    Plain<RunOuroborosList>,      // 22 ouroboros
    nullptr,                      // 23 karybdis
    Plain<RunThorkaelList>,       // 24 thorkael
    RunAnkhorOnSecond,            // 25 ankhor
    Plain<RunBehemothList>,       // 26 behemoth
    nullptr,                      // 27 aethelgard
    nullptr,                      // 28 kraken
    Plain<RunGolemOrigenList>,    // 29 golem_origen
    Plain<RunDemiurgoList>,       // 30 demiurgo
}};

}  // namespace

bool RunKindAttackList(BossStep& step, ChoiceMeasures& measures, const BossMoveSelector& selector, bool beat)
{
    const BossAnimation kind = step.species.dungeon;
    if (kind >= kKindLists.size() || kKindLists[kind] == nullptr) return false;
    ListTerms t{step, measures, selector};
    return kKindLists[kind](t, beat);
}

}  // namespace game
