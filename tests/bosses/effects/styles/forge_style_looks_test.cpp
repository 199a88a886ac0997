// The forge styles' looks fire on their moments: the anvil rings on its beats, the hammer's
// blow throws magma, the shards climb leviatan's body one by one, vorgrath's landing throws
// bone; and morrigan's rest point becomes the post her script keeps her to.
#include <gtest/gtest.h>

#include <cstdint>

#include "bosses/effects/attack_look_scene.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::AttackLookScene;

constexpr std::uint8_t kVulcanus = 13;
constexpr std::uint8_t kMorrigan = 14;
constexpr std::uint8_t kVorgrath = 15;
constexpr std::uint8_t kLeviatan = 16;
constexpr std::uint8_t kHammer = 91;
constexpr std::uint8_t kAnvil = 92;
constexpr std::uint8_t kScythe = 96;
constexpr std::uint8_t kBrokenFlight = 101;
constexpr std::uint8_t kShards = 106;
constexpr float kFloor = AttackLookScene::kFloor;

// Counts the shakes at a point with exactly this strength. The comparison of x, z and strength is
// exact, so it finds a shake only if the look copies the position unchanged and uses the same
// strength value. Height is left out, so a shake raised above the point still counts.
std::size_t ShakesAt(const AttackLookScene& scene, const Vector3& at, float strength)
{
    std::size_t n = 0;
    for (const creatures::ShakeSource& shake : scene.creatures.bossEffects.shakes)
        n += shake.position.x == at.x && shake.position.z == at.z && shake.strength == strength ? 1 : 0;
    return n;
}

TEST(VulcanusLooks, TheAnvilRingsTwiceASecondTheMiddleOfEveryThreeStruckHard)
{
    // Beats fall on the half seconds. The window 0.45 to 0.52 holds the one at 0.5 and the window
    // 0.98 to 1.03 the one at 1.0, while 0.60 to 0.65 holds none. The last row repeats the strong
    // window with another anvil state, so its silence comes from the state and not from the time.
    struct Row {
        const char* what;
        std::uint8_t anvilState;
        float from;
        float to;
        std::size_t strongShakes;
        std::size_t ringBursts;  // stone slab bursts of the ring: 30 strong, 10 weak
    };
    const Row rows[] = {
        {"0.45 to 0.52: the strong beat", 1, 0.45f, 0.52f, 1, 30},
        {"0.98 to 1.03: a weak beat", 1, 0.98f, 1.03f, 0, 10},
        {"0.60 to 0.65: between beats", 1, 0.60f, 0.65f, 0, 0},
        {"no anvil: silent", 2, 0.45f, 0.52f, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        AttackLookScene scene;
        scene.kind->dungeon = kVulcanus;
        AddAttack(*scene.kind, kAnvil);
        creatures::Creature& boss = scene.PlaceBoss();
        boss.boss.anvilState = row.anvilState;
        boss.boss.anvilPoint = {3.5f, kFloor, 3.5f};
        scene.Attack(kAnvil, 2, row.from, 3.0f);
        scene.Pass();  // the step's first pass
        // Whatever the step's opening pass threw is dropped here, so the burst count below belongs
        // to the one pass that crosses the window.
        scene.particles.particles.clear();
        // The clock is moved by hand and the pass gets the same jump as its dt. A look that takes
        // elapsed minus dt as the previous time then gets row.from back: 0.52 - 0.07 = 0.45, and
        // the beat at 0.5 lies between. Changing one without the other would shift the window.
        boss.attackElapsed = row.to;
        scene.Pass(row.to - row.from);
        EXPECT_EQ(ShakesAt(scene, boss.boss.anvilPoint, 0.3f), row.strongShakes);
        // The sparks raining down share the colour; the ring's burst rises from the anvil's top.
        const std::size_t ring = scene.CountParticles([](const Particle& p) {
            return p.block == blocks::kStoneSlab && p.y > 65.0f && p.y < 67.6f && p.x > 3.0f && p.x < 4.0f &&
                   p.z > 3.0f && p.z < 4.0f;
        });
        EXPECT_EQ(ring, row.ringBursts);
    }
}

// The same attack is run through step 1 and then step 2 for ten passes each; the ring may appear
// only in step 2.
TEST(VulcanusLooks, TheHammersBlowThrowsMagmaOnlyWhenItComesDown)
{
    AttackLookScene scene;
    scene.kind->dungeon = kVulcanus;
    AddAttack(*scene.kind, kHammer).radius = 4.0f;
    scene.PlaceBoss();
    scene.Aim({0.5f, kFloor, 3.5f});
    // The blow's ring runs 0.3 above the ground, above the embers of the glowing cracks.
    const auto ringMagma = [&] {
        return scene.CountParticles(
            [](const Particle& p) { return p.block == blocks::kMagma && p.y > 64.22f && p.y < 64.4f; });
    };
    scene.Attack(kHammer, 1);
    scene.RunAttack(10);
    EXPECT_EQ(ringMagma(), 0u);
    // The particles are not cleared between the steps. That works because step 1 has just been
    // found to leave no ring magma, so the 16 counted at the end all come from step 2.
    scene.Attack(kHammer, 2);
    scene.RunAttack(10);
    EXPECT_EQ(ringMagma(), 16u) << "every other burst of the ring of 32";
}

TEST(LeviatanLooks, OneShardClimbsTheBodyForEachOfTheEntrysCount)
{
    AttackLookScene scene;
    scene.kind->dungeon = kLeviatan;
    AddAttack(*scene.kind, kShards).count = 4;
    scene.PlaceBoss();
    scene.Attack(kShards, 1, 0.0f, 1.0f);
    // This pass shows the step at elapsed 0, and the 59 that follow bring the clock to about 0.98
    // of the one-second step. The run therefore covers nearly the whole climb without leaving the
    // step.
    scene.Pass();
    scene.RunAttack(59);
    // Six particles for each of the four shards, 24 in all. A shard left out or shown twice would
    // change the total by six.
    EXPECT_EQ(scene.CountParticlesOf(blocks::kLimestoneBricksStairs), 4u * 6u);
}

TEST(VorgrathLooks, TheBrokenFlightLandsInARingOfBoneAndAShake)
{
    AttackLookScene scene;
    scene.kind->dungeon = kVorgrath;
    AddAttack(*scene.kind, kBrokenFlight).radius = 5.0f;
    creatures::Creature& boss = scene.PlaceBoss();
    scene.Attack(kBrokenFlight, 2);
    scene.Pass();
    // The landing throws two groups of bone, 18 and 24 particles, 42 together on its first pass.
    EXPECT_EQ(scene.CountParticlesOf(blocks::kBone), 18u + 24u);
    EXPECT_EQ(ShakesAt(scene, boss.position, 1.3f), 1u);
    scene.particles.particles.clear();
    // The attack and its step stay as they were, so this pass sees the same landing again and must
    // not repeat the bone.
    scene.Pass();
    EXPECT_EQ(scene.CountParticlesOf(blocks::kBone), 0u) << "once per landing";
}

// The post is taken from where she stands on an early pass and then held. The far row has the
// player 122 blocks away (120.5 against her -1.5), past the 96-block limit, so no post is set.
TEST(MorriganLooks, HerRestPointBecomesThePostHerScriptKeepsHerTo)
{
    struct Row {
        const char* what;
        Vector3 player;
        std::uint8_t postSet;
    };
    const Row rows[] = {{"near the player", {0.5f, kFloor, 4.5f}, 1}, {"beyond 96 blocks", {0.5f, kFloor, 120.5f}, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        AttackLookScene scene;
        scene.kind->dungeon = kMorrigan;
        AddAttack(*scene.kind, kScythe);
        // She starts 0.3 above the floor so that the test can tell a height brought down to the
        // ground from a plain copy of her position.
        creatures::Creature& boss = scene.PlaceBoss({2.5f, kFloor + 0.3f, -1.5f});
        boss.view.yaw = 1.2f;
        scene.PlaceLocalPlayer(row.player);
        scene.Pass();
        // Moving her after the post is set shows that it is not taken again: the second pass must
        // leave it at 2.5, -1.5 and not follow her to 8.5, 8.5.
        boss.position = {8.5f, kFloor, 8.5f};
        scene.Pass();
        const creatures::BossState& state = boss.boss;
        EXPECT_EQ(state.postSet, row.postSet);
        // Without a post the point and the yaw carry no meaning, so the far row ends here.
        if (row.postSet == 0) continue;
        EXPECT_FLOAT_EQ(state.postPoint.x, 2.5f);
        EXPECT_FLOAT_EQ(state.postPoint.y, kFloor) << "on the ground she stood on";
        EXPECT_FLOAT_EQ(state.postPoint.z, -1.5f);
        EXPECT_FLOAT_EQ(state.postYaw, 1.2f);
    }
}

}  // namespace
