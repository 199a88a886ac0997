// The effect boxes of the behemoth, the kraken, the origin golem and the demiurge: which
// attack and step shows how many boxes, of which blocks, and how far out they reach.
#include "creatures/drawing/boss_kind_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "creatures/world/creature_record.h"
#include "models/model_library.h"
#include "quiet_boss_port.h"

namespace creatures {
namespace {

const Vector3 kBoss{0.0f, 64.0f, 0.0f};

// A port whose arena lets every heading reach at most `wall` blocks (0: no wall).
class WalledPort : public creatures_testing::QuietBossPort {
public:
    float wall = 0.0f;
    float ClampToClearance(const Creature&, float, float distance) const override
    {
        return wall > 0.0f ? std::min(wall, distance) : distance;
    }
};

struct Case {
    const char* name;
    std::uint8_t kind;
    std::uint8_t attack;
    std::uint8_t step;
    float progress;  // of a 2 s step
    bool roused;
    bool striking;   // the strike point is raised
    float wall;
    std::size_t boxes;
    std::set<std::uint8_t> blocks;
    float reach;     // the farthest box centre from `from`, horizontally (negative: not checked)
    bool fromTarget; // measured from the strike point, else from the boss
};

game::CreatureSpecies KindSpecies(std::uint8_t kind)
{
    game::CreatureSpecies species;
    species.dungeon = kind;
    species.width = 2.0f;
    species.height = 3.0f;
    species.boss.present = true;
    auto add = [&](std::uint8_t id, float radius, std::uint32_t count, float seconds, float delay, float pool) {
        game::BossAttack entry;
        entry.kind = id;
        entry.radius = radius;
        entry.count = count;
        entry.seconds = seconds;
        entry.delay = delay;
        entry.pool = pool;
        species.boss.attacks.push_back(entry);
    };
    add(146, 6.0f, 4, 2.0f, 1.0f, 2.0f);
    add(154, 10.0f, 4, 2.0f, 1.0f, 8.0f);
    add(155, 8.0f, 2, 1.0f, 1.0f, 8.0f);
    add(156, 1.5f, 4, 0.4f, 0.6f, 8.0f);
    add(160, 12.0f, 4, 2.0f, 1.0f, 8.0f);
    add(164, 12.0f, 4, 2.0f, 1.0f, 8.0f);
    return species;
}

struct Built {
    std::vector<EffectBlock> boxes;
    Vector3 target;
};

Built Build(const Case& c, Creature boss, const Vector3& player = {0.0f, 63.0f, 8.0f})
{
    const game::CreatureSpecies species = KindSpecies(c.kind);
    WalledPort port;
    port.wall = c.wall;
    boss.position = kBoss;
    boss.attackId = c.attack;
    boss.attackStep = c.step;
    boss.attackDuration = 2.0f;
    boss.attackElapsed = 2.0f * c.progress;
    boss.boss.roused = c.roused ? 1 : 0;
    if (c.striking) {
        boss.attackAnimating = 1;
        boss.leapStart = kBoss;
        boss.leapTarget = {0.0f, 64.0f, 4.0f};
    }
    EffectBlockLists lists;
    const ModelLibrary library;
    const BossEffectLists effects;
    AddBossKindEffects(lists, boss, species, effects, port, library, player, 0.37f, 0.0f);
    return {lists.pass, boss.leapTarget};
}

Creature FreshBoss()
{
    Creature boss;
    InitCreatureDefaults(boss);
    boss.awake = 1;
    return boss;
}

Vector3 CentreOf(const EffectBlock& box)
{
    return {box.x + box.size * 0.5f, box.y + box.size * 0.5f, box.z + box.size * 0.5f};
}

float Flat(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(BossKindEffects, EachAttackAndStepShowsItsBoxes)
{
    // The board of 146 with cells of 2 out to 6: the 29 cell centres within 3 cells.
    // The origins: 7 of the 24 headings lie in a quarter; a 10-block line has 13 boxes and
    // its end box, a 4.4-block one 6 and its end box.
    const std::vector<Case> cases = {
        {"lying in wait, the magma wall", 26, 0, 0, 0.0f, false, false, 0.0f, 14, {132}, -1.0f, false},
        {"roused, no wall", 26, 0, 0, 0.0f, true, false, 0.0f, 0, {}, -1.0f, false},
        {"the board warns in both colours", 26, 146, 0, 0.5f, true, true, 0.0f, 29, {247, 238}, 6.0f, true},
        {"the first colour opens", 26, 146, 1, 0.5f, true, true, 0.0f, 29, {239, 238}, 6.0f, true},
        {"the second colour opens", 26, 146, 2, 0.5f, true, true, 0.0f, 29, {247, 228}, 6.0f, true},
        {"no board after its steps", 26, 146, 3, 0.5f, true, true, 0.0f, 0, {}, -1.0f, true},
        {"no board without a strike point", 26, 146, 1, 0.5f, true, false, 0.0f, 0, {}, -1.0f, true},
        {"magma strikes its quarter", 28, 154, 1, 1.0f, true, true, 0.0f, 98, {132, 242}, 10.0f, false},
        {"ice", 28, 154, 2, 1.0f, true, true, 0.0f, 98, {230, 228}, 10.0f, false},
        {"storm", 28, 154, 3, 1.0f, true, true, 0.0f, 98, {232, 233}, 10.0f, false},
        {"void", 28, 154, 4, 1.0f, true, true, 0.0f, 98, {239, 247}, 10.0f, false},
        {"the arena wall stops the origin", 28, 154, 1, 1.0f, true, true, 4.4f, 49, {132, 242}, 4.4f, false},
        {"no origin while it gathers", 28, 154, 0, 1.0f, true, true, 0.0f, 0, {}, -1.0f, false},
        {"the tentacle line", 28, 155, 1, 0.5f, true, true, 0.0f, 11, {247, 238}, 8.0f, false},
        {"no line while it winds up", 28, 155, 0, 0.5f, true, true, 0.0f, 0, {}, -1.0f, false},
        {"the roused kraken watches the player", 28, 0, 0, 0.0f, true, false, 0.0f, 9, {241}, 8.0f, false},
        {"asleep it watches nobody", 28, 0, 0, 0.0f, false, false, 0.0f, 0, {}, -1.0f, false},
        {"the alpha stone gathers", 29, 160, 0, 0.5f, true, false, 0.0f, 24, {241, 96}, 6.0f, false},
        {"the ring step shows none", 29, 160, 1, 0.5f, true, true, 0.0f, 0, {}, -1.0f, false},
        {"after the ring, its full reach", 29, 160, 2, 0.5f, true, true, 0.0f, 24, {241, 96}, 12.0f, false},
        {"the stone within the arena", 29, 160, 0, 1.0f, true, false, 5.0f, 24, {241, 96}, 5.0f, false},
        {"the fury's four element waves", 30, 164, 2, 0.5f, true, true, 0.0f, 24,
         {132, 242, 228, 230, 232, 233, 236, 235}, 6.0f, true},
        {"the fury's waves within the arena", 30, 164, 2, 1.0f, true, true, 4.0f, 16,
         {132, 242, 228, 230, 232, 233, 236, 235}, 4.0f, true},
        {"no waves while it leaps", 30, 164, 1, 0.5f, true, true, 0.0f, 0, {}, -1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Built built = Build(c, FreshBoss());
        ASSERT_EQ(built.boxes.size(), c.boxes);
        std::set<std::uint8_t> blocks;
        float farthest = 0.0f;
        for (const EffectBlock& box : built.boxes) {
            blocks.insert(box.block);
            farthest = std::max(farthest, Flat(CentreOf(box), c.fromTarget ? built.target : kBoss));
        }
        EXPECT_EQ(blocks, c.blocks);
        if (c.reach >= 0.0f) {
            EXPECT_NEAR(farthest, c.reach, 0.05f);
        }
    }
}

TEST(BossKindEffects, TheOriginsStrikeTheQuarterTheStepNames)
{
    // The strike point lies ahead (+z): magma's quarter is ahead, ice's to +x, storm's behind.
    struct Quarter {
        std::uint8_t step;
        Vector3 heading;
    };
    for (const Quarter q : {Quarter{1, {0.0f, 0.0f, 1.0f}}, Quarter{2, {1.0f, 0.0f, 0.0f}},
                            Quarter{3, {0.0f, 0.0f, -1.0f}}, Quarter{4, {-1.0f, 0.0f, 0.0f}}}) {
        SCOPED_TRACE(static_cast<int>(q.step));
        const Built built = Build({"", 28, 154, q.step, 1.0f, true, true, 0.0f, 0, {}, 0.0f, false}, FreshBoss());
        ASSERT_FALSE(built.boxes.empty());
        for (const EffectBlock& box : built.boxes) {
            const Vector3 c = CentreOf(box) - kBoss;
            const float length = std::hypot(c.x, c.z);
            if (length < 0.5f)
                continue;
            // Within 45 degrees of the quarter's heading.
            EXPECT_GE((c.x * q.heading.x + c.z * q.heading.z) / length, std::cos(0.7854f) - 1e-3f);
        }
    }
}

TEST(BossKindEffects, TheTentacleLineTurnsWithTheSweepAndReachesOutAtItsStart)
{
    // Sweeps of 1 s crossing 2.8 rad: the first runs from yaw - 1.4 to yaw + 1.4.
    const Case line{"", 28, 155, 1, 0.0f, true, true, 0.0f, 0, {}, 0.0f, false};
    Creature boss = FreshBoss();
    boss.view.yaw = 0.5f;
    struct Moment {
        float elapsed;
        float heading;
        std::size_t boxes;
    };
    for (const Moment m : {Moment{0.15f, 0.5f - 1.4f + 0.42f, 6}, Moment{0.5f, 0.5f, 11}, Moment{1.5f, 0.5f, 11}}) {
        SCOPED_TRACE(m.elapsed);
        Case c = line;
        c.progress = m.elapsed / 2.0f;
        const Built built = Build(c, boss);
        ASSERT_EQ(built.boxes.size(), m.boxes);
        const Vector3 tip = CentreOf(built.boxes.back()) - kBoss;
        EXPECT_NEAR(std::atan2(tip.x, tip.z), m.heading, 1e-3f);
    }
}

TEST(BossKindEffects, OnlyTheOpenPlasmaColumnsShowAndEachRisesBeforeItBoils)
{
    // Columns at 0.6 s + 0.4 s apart; 0 and 2 open. At 0.7 s the first has risen whole and the
    // third (at 1.4 s) not yet; at 1.3 s the first is past and the third 0.8 of the way up.
    Creature boss = FreshBoss();
    boss.boss.seaScripts.openColumns = 0b0101u;
    struct Moment {
        float elapsed;
        std::size_t boxes;
    };
    for (const Moment m : {Moment{0.7f, 16 + 12 + 16}, Moment{1.3f, 16 + 10}, Moment{2.0f, 0}}) {
        SCOPED_TRACE(m.elapsed);
        const Built built = Build({"", 28, 156, 1, m.elapsed / 2.0f, true, true, 0.0f, 0, {}, 0.0f, false}, boss);
        EXPECT_EQ(built.boxes.size(), m.boxes);
        for (const EffectBlock& box : built.boxes)
            EXPECT_TRUE(box.block == 240 || box.block == 247 || box.block == 249) << static_cast<int>(box.block);
    }
}

TEST(BossKindEffects, TheBloodCastersSacrificeShowsWhileItsWindowIsOpenOrItsPowerHeld)
{
    struct Sacrifice {
        const char* what;
        float window;
        std::uint8_t empowered;
        std::size_t spiral;  // boxes of 243 and 244 round the body
        std::size_t hand;    // boxes of 240 round the raised hand
    };
    const Sacrifice cases[] = {
        {"window open", 3.0f, 0, 16, 6},
        {"power held after the window", 0.0f, 1, 16, 6},
        {"neither", 0.0f, 0, 0, 0},
    };
    const Case idle{"kharra idle", 18, 0, 0, 0.0f, false, false, 0.0f, 0, {}, -1.0f, false};
    for (const Sacrifice& c : cases) {
        SCOPED_TRACE(c.what);
        Creature boss = FreshBoss();
        boss.boss.auraTime = c.window;
        boss.boss.auraOn = c.empowered;
        const Built built = Build(idle, boss);
        std::size_t spiral = 0;
        std::size_t hand = 0;
        for (const EffectBlock& box : built.boxes) {
            if (box.block == 243 || box.block == 244) ++spiral;
            if (box.block == 240) {
                ++hand;
                EXPECT_NEAR(Flat(CentreOf(box), kBoss), 0.35f, 1e-3f);
            }
        }
        EXPECT_EQ(spiral, c.spiral);
        EXPECT_EQ(hand, c.hand);
    }
}

}  // namespace
}  // namespace creatures
