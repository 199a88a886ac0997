// The forced move of the boss probe: the kind lists' phase lookup returns a cooling entry
// only for the forced move; the probe never reaches the generic list; the stun probe turns the
// first charge of the process, and only that one, into the stunned state.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <cstdlib>
#include <string>

#include "bosses/choice/charge_stun_probe.h"
#include "bosses/choice/choice_scene.h"
#include "bosses/choice/forced_move.h"
#include "bosses/state/attack_cycle.h"

namespace {

using choice_testing::ChoiceScene;

constexpr std::uint8_t kLash = 24;

struct PhaseCase {
    const char* name;
    std::string forced;
    float firstCooldown;  // the first lash entry
    std::int32_t firstFrom;
    std::int32_t found;
};
void PrintTo(const PhaseCase& c, std::ostream* out) { *out << c.name; }

class PhaseAttack : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(PhaseAttack, ACoolingEntryIsFoundOnlyWhenItIsTheForcedMove)
{
    const PhaseCase& c = GetParam();
    ChoiceScene s({1, kLash, kLash});
    s.Entry(1).from = c.firstFrom;
    s.Boss().boss.attackCooldowns[1] = c.firstCooldown;
    const game::BossMoveSelector selector{c.forced};
    EXPECT_EQ(game::FindPhaseAttack(s.scene.StepOf(s.Boss()), selector, kLash, "lash"), c.found);
}

// A later entry of the same move is never taken in place of the first one of the phase.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhaseAttack,
    ::testing::Values(PhaseCase{"Ready", "", 0.0f, 0, 1}, PhaseCase{"CoolingNotForced", "", 3.0f, 0, -1},
                      PhaseCase{"CoolingForced", "lash", 3.0f, 0, 1},
                      PhaseCase{"CoolingOtherForced", "bite", 3.0f, 0, -1},
                      PhaseCase{"CoolingForcedByAnotherCase", "Lash", 3.0f, 0, -1},
                      PhaseCase{"FirstNotYetInPhase", "", 0.0f, 1, 2},
                      PhaseCase{"FirstNotYetInPhaseForced", "lash", 0.0f, 1, 2}),
    [](const ::testing::TestParamInfo<PhaseCase>& info) { return std::string(info.param.name); });

TEST(ForcedMove, OnlyTheWholeNameMatchesWhenAMoveIsForced)
{
    struct Case {
        const char* forced;
        const char* name;
        bool matches;
    };
    for (const Case& c : {Case{"", "lash", true}, Case{"lash", "lash", true}, Case{"lash", "lash_", false},
                          Case{"lash", "las", false}, Case{"ring_roll", "lash", false}}) {
        EXPECT_EQ(game::MatchesForcedAttack(game::BossMoveSelector{c.forced}, c.name), c.matches)
            << c.forced << " / " << c.name;
    }
}

TEST(ForcedMove, TheStunLatchIsTakenOnce)
{
    std::atomic<bool> armed{true};
    EXPECT_TRUE(game::TakeChargeStun(armed));
    EXPECT_FALSE(game::TakeChargeStun(armed));
    std::atomic<bool> unset{false};
    EXPECT_FALSE(game::TakeChargeStun(unset));
}

// The probes are read once per process: these run in a process of their own.
class ProbeProcess : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Two bosses charge in turn: the first charge of the process is stunned for `stun` + 0.6 s
// with its cool-down started in full; the second charges.
int ChargeTwice()
{
    int wrong = 0;
    for (int boss = 0; boss < 2; ++boss) {
        ChoiceScene s({3});
        s.Entry(0).min = 8.0f;
        s.Entry(0).max = 25.0f;
        s.Entry(0).stun = 1.0f;
        s.Entry(0).cooldown = 7.0f;
        if (!s.Choose(ChoiceScene::Ahead(12.0f))) wrong |= 1;
        const creatures::Creature& b = s.Boss();
        if (boss == 0) {
            if (b.attackId != 6 || b.attackVariant != 255) wrong |= 2;
            if (std::abs(b.attackDuration - 1.6f) > 1e-5f) wrong |= 4;
            if (b.boss.attackCooldowns[0] != 7.0f) wrong |= 8;
        } else if (b.attackId != 3 || b.attackVariant != 0 || b.boss.attackCooldowns[0] != 0.0f) {
            wrong |= 16;
        }
    }
    return wrong;
}

TEST_F(ProbeProcess, OnlyTheFirstChargeOfTheProcessIsStunned)
{
    EXPECT_EXIT(
        {
            setenv("VELK_SONDA_JEFE_ATURDIDA", "1", 1);
            std::exit(ChargeTwice());
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ProbeProcess, WithoutTheStunProbeEveryChargeCharges)
{
    EXPECT_EXIT(
        {
            unsetenv("VELK_SONDA_JEFE_ATURDIDA");
            std::exit(ChargeTwice() == 2 + 4 + 8 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A forced charge does not take a boss without a kind past its close blow, nor lets a
// cooling charge start: its list never asks the probe.
int ForcedChargeOnABossOfNoKind()
{
    int wrong = 0;
    ChoiceScene s({1, 3});
    s.Entry(1).min = 0.0f;
    s.Entry(1).max = 25.0f;
    s.Boss().boss.attackCooldowns[1] = 3.0f;
    if (!s.Choose(ChoiceScene::Ahead(1.0f)) || s.Boss().attackId != 1) wrong |= 1;
    if (game::ForcedBossAttackName() != "charge") wrong |= 2;
    return wrong;
}

TEST_F(ProbeProcess, AForcedMoveLeavesABossOfNoKindAsItWas)
{
    EXPECT_EXIT(
        {
            setenv("VELK_SONDA_JEFE_GOLPE", "charge", 1);
            std::exit(ForcedChargeOnABossOfNoKind());
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
