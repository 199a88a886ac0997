// The kind lists row by row: which move a boss of each kind starts for a target where, on the
// ground or in the air, with a move forced or not. The moves tried in the air, the ones that
// answer only a target behind or beside the boss, and the conditions the forced move waives.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "bosses/choice/list_scene.h"
#include "world/block_ids.h"

namespace {

using choice_testing::ChoiceScene;
using choice_testing::List;
using choice_testing::TargetAt;

struct ListCase {
    const char* name;
    std::uint8_t kind;
    std::vector<std::uint8_t> moves;  // every entry at its defaults: min 8, max 25, radius 5, angle 40
    Vector3 target;
    bool ground;
    std::string forced;
    bool beat;
    std::uint8_t started;  // 0 none
};
void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

class KindLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(KindLists, StartTheFirstRowThatFits)
{
    const ListCase& c = GetParam();
    ChoiceScene s(std::initializer_list<std::uint8_t>{}, c.kind);
    for (const std::uint8_t move : c.moves) bosses_testing::BossScene::AddAttack(s.Species(), move);
    s.Boss().body.onGround = c.ground ? 1 : 0;
    s.Boss().boss.bossEngaged = 1;

    EXPECT_EQ(choice_testing::RunList(s, List::kKind, c.target, c.forced, c.beat), c.started != 0);
    EXPECT_EQ(s.Boss().attackId, c.started);
}

// The boss is 1.2 wide and 2.4 tall at size 1: its reach is 1.7 and its mouth 0.8 ahead.
INSTANTIATE_TEST_SUITE_P(
    Cases, KindLists,
    ::testing::Values(
        // Akhen_sun: the khopesh within reach + 0.8 even in the air; the sandstorm first within its radius.
        ListCase{"KhopeshInTheAir", 9, {73}, TargetAt(2.4f), false, "", false, 73},
        ListCase{"KhopeshNotPastReach", 9, {73}, TargetAt(2.6f), false, "", false, 0},
        ListCase{"SandstormBeforeKhopesh", 9, {73, 76}, TargetAt(2.0f), true, "", false, 76},
        ListCase{"NoSandstormInTheAir", 9, {73, 76}, TargetAt(2.0f), false, "", false, 73},
        ListCase{"ScarabsNotAtArmsLength", 9, {77}, TargetAt(2.0f), true, "", false, 0},
        ListCase{"ForcedScarabsAtArmsLength", 9, {77}, TargetAt(2.0f), true, "scarabs", false, 77},
        ListCase{"ForcedScarabsStillWithin20", 9, {77}, TargetAt(21.0f), true, "scarabs", false, 0},
        ListCase{"WrapsFromItsMin", 9, {75}, TargetAt(9.0f), true, "", false, 75},
        ListCase{"WrapsNotInsideItsMin", 9, {75}, TargetAt(5.0f), true, "", false, 0},
        ListCase{"ForcedWrapsBeyondArmsLength", 9, {75}, TargetAt(5.0f), true, "wraps", false, 75},
        ListCase{"ForcedWrapsNotAtArmsLength", 9, {75}, TargetAt(2.0f), true, "wraps", false, 0},
        ListCase{"ForcedMoveSkipsTheOthers", 9, {73, 76}, TargetAt(2.0f), true, "wraps", false, 0},
        // Hrimfaxi: tusks in the air within their radius + 0.5; the trunk from 0.75 × the tusk radius.
        ListCase{"TusksInTheAir", 12, {86}, TargetAt(5.4f), false, "", false, 86},
        ListCase{"TusksNotPastTheirRadius", 12, {86}, TargetAt(5.6f), false, "", false, 0},
        ListCase{"TrunkWithoutTusksFromSevenAndAHalf", 12, {87}, TargetAt(6.0f), true, "", false, 87},
        ListCase{"TrunkWithoutTusksNotCloser", 12, {87}, TargetAt(5.5f), true, "", false, 0},
        ListCase{"TrunkOnlyAhead", 12, {87}, TargetAt(4.0f, 5.0f), true, "", false, 0},
        ListCase{"ShakeOffFirst", 12, {86, 89}, TargetAt(3.0f), true, "", false, 89},
        // Vulcanus: the vent only at a target behind, within half the body and its radius.
        ListCase{"VentNotAhead", 13, {93}, TargetAt(2.0f), true, "", false, 0},
        ListCase{"VentBehind", 13, {93}, TargetAt(-2.0f), true, "", false, 93},
        ListCase{"ForcedVentAhead", 13, {93}, TargetAt(2.0f), true, "vent", false, 93},
        ListCase{"NoAnvilNoAnvilWalk", 13, {92}, TargetAt(4.0f), true, "", false, 0},
        ListCase{"HammerBesideTheBoss", 13, {91}, TargetAt(2.0f), true, "", false, 91},
        ListCase{"HammerNotFarOff", 13, {91}, TargetAt(15.0f), true, "", false, 0},
        // Morrigan: the scythe in the air within its radius + 0.3; the flock within 20.
        ListCase{"ScytheInTheAir", 14, {96}, TargetAt(5.2f), false, "", false, 96},
        ListCase{"FlockWithin20", 14, {99}, TargetAt(19.0f), true, "", false, 99},
        ListCase{"NoFlockPast20", 14, {99}, TargetAt(21.0f), true, "", false, 0},
        ListCase{"BloodMarkNotWithin3", 14, {98}, TargetAt(2.5f), true, "", false, 0},
        ListCase{"ForcedBloodMarkWithin3", 14, {98}, TargetAt(2.5f), true, "blood_mark", false, 98},
        // Vorgrath: the bite in the air along its head; the bone walls beyond half the body + radius + 0.5.
        ListCase{"BoneBiteInTheAir", 15, {100}, TargetAt(3.0f), false, "", false, 100},
        ListCase{"NoBoneBiteBehind", 15, {100}, TargetAt(-3.0f), false, "", false, 0},
        ListCase{"BoneWallsFromAfar", 15, {102}, TargetAt(7.0f), true, "", false, 102},
        ListCase{"NoBoneWallsClose", 15, {102}, TargetAt(6.0f), true, "", false, 0},
        // Golems: the steam at a target beside the boss only.
        ListCase{"SteamBeside", 5, {63}, TargetAt(0.0f, 3.0f), true, "", false, 63},
        ListCase{"SteamNotAhead", 5, {63}, TargetAt(3.0f), true, "", false, 0},
        ListCase{"FrenzyWithin24", 6, {64}, TargetAt(23.0f), true, "", false, 64},
        ListCase{"PickaxeWithinReachPlusOne", 5, {59}, TargetAt(2.6f), true, "", false, 59},
        // Morkath: the cloud waives both its distance and its height when forced.
        ListCase{"CloudWithinRadius", 8, {71}, TargetAt(4.0f), true, "", false, 71},
        ListCase{"NoCloudFarOff", 8, {71}, TargetAt(9.0f, 0.0f, 5.0f), true, "", false, 0},
        ListCase{"ForcedCloudFarOff", 8, {71}, TargetAt(9.0f, 0.0f, 5.0f), true, "cloud", false, 71},
        ListCase{"MusterFirst", 8, {69, 44}, TargetAt(10.0f), true, "", false, 44},
        // Carillon: only on a beat; the tempo within its radius + 1.
        ListCase{"CarillonWaitsForTheBeat", 17, {110}, TargetAt(3.0f), true, "", false, 0},
        ListCase{"TempoOnTheBeat", 17, {110}, TargetAt(3.0f), true, "", true, 110},
        // Ankhor: only on a whole second, or in any step while a move is forced.
        ListCase{"AnkhorWaitsForTheSecond", 25, {141}, TargetAt(3.0f), true, "", false, 0},
        ListCase{"HeartbeatOnTheSecond", 25, {141}, TargetAt(3.0f), true, "", true, 141},
        ListCase{"ForcedHeartbeatBetweenSeconds", 25, {141}, TargetAt(3.0f), true, "heartbeat", false, 141},
        // Kharra, poseidon, rey_enano, golem_origen, demiurgo: one row each.
        ListCase{"RedCoreWithin30", 18, {115}, TargetAt(29.0f), true, "", false, 115},
        ListCase{"StatuePoseWithin30", 19, {117}, TargetAt(29.0f), true, "", false, 117},
        ListCase{"NoStatuePoseInTheAir", 19, {117}, TargetAt(29.0f), false, "", false, 0},
        ListCase{"ExcavateFromItsMin", 20, {121}, TargetAt(9.0f), true, "", false, 121},
        ListCase{"AlphaStoneOnTheGround", 29, {160}, TargetAt(50.0f), true, "", false, 160},
        ListCase{"ElementShiftInTheAir", 29, {159}, TargetAt(50.0f), false, "", false, 159},
        ListCase{"VoidWeaveWithin30", 30, {163}, TargetAt(29.0f), true, "", false, 163},
        // Van_der_meer: its sabre is tried in the air; kinds without a list start nothing here.
        ListCase{"SabreInTheAir", 3, {49}, TargetAt(2.2f), false, "", false, 49},
        ListCase{"WhirlpoolsWithin20", 3, {52}, TargetAt(19.0f), true, "", false, 52},
        ListCase{"KindWithoutAList", 1, {46}, TargetAt(10.0f), true, "", false, 0}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// The running choice reaches the kind lists: an engaged sun priest swings its khopesh at a
// target within reach + 0.8 and leaves a farther one to the ordinary walk.
TEST(KindListsInTheChoice, AnEngagedBossOfAKindStartsFromItsOwnList)
{
    ChoiceScene s({73}, 9);
    s.Boss().boss.bossEngaged = 1;
    EXPECT_FALSE(s.Choose(TargetAt(3.0f)));
    EXPECT_TRUE(s.Choose(TargetAt(2.4f)));
    EXPECT_EQ(s.Boss().attackId, 73);
}

}  // namespace
