// The places the early dungeon bosses keep (nest, sarcophagus, throne, floor, wall, anvil and
// perch): shown only once the boss's record holds the place, built of the right boxes, and
// standing where the record says rather than where the boss happens to be.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "creatures/drawing/boss_kind_effects.h"
#include "models/model_library.h"
#include "creatures/quiet_boss_port.h"

namespace creatures {
namespace {

constexpr std::uint8_t kNoPlace = 0;
const Vector3 kPlace{40.0f, 64.0f, 12.0f};

// One boss situation. The tables fill it by position, so the order of the fields matters: {9, 28,
// 1, 0.5f} is kind 9, attack 28, step 1, 0.5 s in. A new field belongs at the end, with a default.
struct Kept {
    std::uint8_t kind;
    std::uint8_t attack = 0;
    std::uint8_t step = 0;
    float elapsed = 0.5f;
    std::uint8_t kept = 1;  // the flag the kind's record keeps for its place
    float cameraDistance = 10.0f;
};

struct Built {
    std::vector<EffectBlock> boxes;
    std::vector<MeshInstance> markers;
};

// The boss stands far from its place, so a box drawn round the boss shows as misplaced.
Built Build(const Kept& s, float yaw = 0.7f)
{
    game::CreatureSpecies species;
    species.boss.present = true;
    species.dungeon = s.kind;
    species.width = 1.0f;
    species.height = 2.0f;
    Creature boss;
    boss.id = 11;
    boss.position = {0.0f, 64.0f, 0.0f};
    boss.leapTarget = {0.0f, 64.0f, 10.0f};
    boss.attackId = s.attack;
    boss.attackStep = s.step;
    boss.attackElapsed = s.elapsed;
    // With a duration of 1, attackElapsed is also the fraction of the step that has passed.
    boss.attackDuration = 1.0f;
    BossState& state = boss.boss;
    StylePresenceMarks& rest = state.styleMarks.presence;
    // Three records can hold the place: the anvil's state and point for kind 13, the post for kind
    // 14, and the rest point for the others. The tests give one flag and one yaw and leave the
    // choice to this branch.
    if (s.kind == 13) {
        state.anvilState = s.kept;
        state.anvilPoint = kPlace;
        rest.restSet = 1;  // the smith's rest point is fixed before his anvil is looked for
        rest.restPoint = boss.position;
        rest.restYaw = yaw;
    } else if (s.kind == 14) {
        state.postSet = s.kept;
        state.postPoint = kPlace;
        state.postYaw = yaw;
    } else {
        rest.restSet = s.kept;
        rest.restPoint = kPlace;
        rest.restYaw = yaw;
    }
    creatures_testing::QuietBossPort port;
    ModelLibrary library;
    EffectBlockLists lists;
    AddBossKindEffects(lists, boss, species, BossEffectLists{}, port, library, Vector3{}, 0.0f, s.cameraDistance);
    // The sun priest's loose bandages trail his body, not his place.
    constexpr std::uint8_t kTrailingWraps = 45;
    Built built{{}, lists.markers};
    // Only kind 9 loses boxes here. Left in, the wraps would upset the block counts and the
    // distance check, since they follow the boss.
    for (const EffectBlock& box : lists.pass)
        if (s.kind != 9 || box.block != kTrailingWraps)
            built.boxes.push_back(box);
    return built;
}

std::map<int, std::size_t> CountByBlock(const Built& built)
{
    // Indexing starts a missing block at 0, so the map holds just the blocks that were drawn.
    // Comparing whole maps therefore also fails on a block that shouldn't be there.
    std::map<int, std::size_t> counts;
    for (const EffectBlock& box : built.boxes)
        ++counts[box.block];
    return counts;
}

TEST(BossRestingPlaces, EachKindBuildsItsPlaceOfItsBlocksOnlyOnceItsRecordHoldsIt)
{
    struct Case {
        const char* what;
        Kept setup;
        std::map<int, std::size_t> blocks;  // every block drawn, with its count
    };
    // The flag 1 means the place is held; for the anvil, 2 means that none could stand, and it
    // must draw nothing just like 0. Kind 12 has just its empty case here, because the wall's
    // blocks are mixed cell by cell and are checked together with the lid below.
    const Case cases[] = {
        {"the mud nest", {8}, {{130, 16}, {77, 1}}},
        {"no nest beyond 64 blocks of the camera", {8, 0, 0, 0.5f, 1, 64.5f}, {}},
        {"no nest before it is fixed", {8, 0, 0, 0.5f, kNoPlace}, {}},
        {"the sarcophagus", {9}, {{79, 16}, {105, 18}}},
        {"no sarcophagus before his rest is fixed", {9, 0, 0, 0.5f, kNoPlace}, {}},
        {"the throne", {10}, {{106, 9}, {105, 3}, {81, 2}}},
        {"the altar floor", {11}, {{23, 17}, {41, 12}, {101, 1}, {105, 4}}},
        {"no ice wall before his rest is fixed", {12, 0, 0, 0.5f, kNoPlace}, {}},
        {"the anvil", {13}, {{224, 6}, {4, 1}, {190, 2}, {132, 1}}},
        {"no anvil where none could stand", {13, 0, 0, 0.5f, 2}, {}},
        {"no anvil before it is placed", {13, 0, 0, 0.5f, kNoPlace}, {}},
        {"the crow perch", {14}, {{97, 18}, {113, 9}, {172, 1}, {142, 2}}},
        {"no perch before her post is kept", {14, 0, 0, 0.5f, kNoPlace}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CountByBlock(Build(c.setup)), c.blocks);
    }
}

TEST(BossRestingPlaces, ThePlaceStandsAtTheKeptPointAndTurnsWithTheKeptFacing)
{
    for (std::uint8_t kind = 8; kind <= 14; ++kind) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Facing 0 looks along +z; 1.9 lies on no axis, so a swapped or negated sine or cosine
        // shows up.
        for (const float yaw : {0.0f, 1.9f}) {
            const Built built = Build({kind}, yaw);
            // Without boxes the loop below would check nothing and pass.
            ASSERT_FALSE(built.boxes.empty());
            const Vector3 ahead{std::sin(yaw), 0.0f, std::cos(yaw)};
            float farthestAhead = -1e9f;
            float farthestBehind = 1e9f;
            for (const EffectBlock& box : built.boxes) {
                // The x and z of a box are its low corner; half the size gives the centre, here
                // measured from the kept point.
                const float x = box.x + 0.5f * box.size - kPlace.x;
                const float z = box.z + 0.5f * box.size - kPlace.z;
                // A box built round the boss would lie some 42 blocks away and fail here.
                EXPECT_LE(std::hypot(x, z), 9.0f);
                EXPECT_GE(box.y, kPlace.y - 1.0f);
                // The dot product with the facing tells how far in front of the point the box
                // lies; behind it is negative.
                const float along = x * ahead.x + z * ahead.z;
                farthestAhead = std::max(farthestAhead, along);
                farthestBehind = std::min(farthestBehind, along);
            }
            // This kind also pins the direction: a place turned the wrong way round would reach 8
            // ahead and 1 behind.
            if (kind == 9) {
                // The sarcophagus lies behind its point: one end box ahead, eight behind.
                EXPECT_NEAR(farthestAhead, 1.0f, 1e-3f);
                EXPECT_NEAR(farthestBehind, -8.0f, 1e-3f);
            }
        }
    }
}

TEST(BossRestingPlaces, TheSarcophagusLidRisesThroughTheWakingAndTheWallShutsWhileHeWakes)
{
    // Measures the top of the highest box above the kept point. Build has already left out the
    // loose wraps, so they can't be taken for the lid.
    auto lidTop = [](const Kept& s) {
        float top = -1e9f;
        for (const EffectBlock& box : Build(s).boxes)
            top = std::max(top, box.y + box.size);
        return top - kPlace.y;
    };
    struct Lid {
        const char* what;
        Kept setup;
        float top;  // the rows stand 1 high, the lid lies on them and rises by up to 1
    };
    // Rows of 1 plus a lid of 1 give 2.0 when shut. The rise is the elapsed share of step 1 of
    // attack 28, so 0.5 gives 2.5; step 0 adds nothing even at 0.9, and in step 2 the lid stays at
    // 3.0.
    const Lid lids[] = {
        {"shut while he sleeps in the waking's first step", {9, 28, 0, 0.9f}, 2.0f},
        {"halfway up halfway through the waking", {9, 28, 1, 0.5f}, 2.5f},
        {"open through his fight", {9, 73, 0, 0.2f}, 3.0f},
        {"open after the waking", {9, 28, 2, 0.1f}, 3.0f},
    };
    for (const Lid& l : lids) {
        SCOPED_TRACE(l.what);
        EXPECT_NEAR(lidTop(l.setup), l.top, 1e-3f);
    }
    EXPECT_EQ(Build({12, 28, 1}).boxes.size(), 9u * 7u);
    const Built open = Build({12, 28, 2});
    // 63 cells less an opening of 15 leave 48.
    EXPECT_EQ(open.boxes.size(), 9u * 7u - 3u * 5u);
    const std::map<int, std::size_t> stones = CountByBlock(open);
    EXPECT_EQ(stones.size(), 3u) << "ice, snow and frost mixed cell by cell";
    // Three distinct blocks, each out of a set of three, mean that all three occur.
    for (const auto& [block, count] : stones)
        EXPECT_TRUE(block == 129 || block == 102 || block == 231) << block;
}

TEST(BossRestingPlaces, TheHammerRingFollowsWhereTheBlowWillFallNotTheLeap)
{
    // Build isn't used here, because the ring needs a hammer point and Build sets none.
    game::CreatureSpecies species;
    species.boss.present = true;
    species.dungeon = 13;
    Creature boss;
    boss.position = {0.0f, 64.0f, 0.0f};
    // The leap target is a decoy about 8.6 blocks from the hammer point. A ring of radius 6 round
    // it would have markers from about 2.6 to 14.6 blocks off instead of an even 6.
    boss.leapTarget = {0.0f, 64.0f, 10.0f};
    boss.attackId = 91;
    boss.attackStep = 1;
    boss.attackDuration = 1.0f;
    boss.boss.styleMarks.forge.hammerPoint = {-5.0f, 64.0f, 3.0f};
    creatures_testing::QuietBossPort port;
    ModelLibrary library;
    EffectBlockLists lists;
    AddBossKindEffects(lists, boss, species, BossEffectLists{}, port, library, Vector3{}, 0.0f, 10.0f);
    ASSERT_EQ(lists.markers.size(), 72u);
    for (const MeshInstance& m : lists.markers)
        EXPECT_NEAR(std::hypot(m.x + 0.5f * m.w + 5.0f, m.z + 0.5f * m.w - 3.0f), 6.0f, 1e-3f);
}

}  // namespace
}  // namespace creatures
