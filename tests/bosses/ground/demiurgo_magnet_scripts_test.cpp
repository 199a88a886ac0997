// The void architect's attacks and the magnet: who the Genesis sword's line, the sword of light,
// the shadows' lunges and the cross waves catch and spare, and the magnet striking only the
// first player that reaches its chest.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bosses/scripts/one_move_boss.h"
#include "bosses/scripts/probe_lines.h"
#include "bosses/scripts/script_steps.h"
#include "world/block_ids.h"

namespace {

using scripts_testing::kBossFeet;
using scripts_testing::LogHas;
using scripts_testing::OneMoveBoss;
using scripts_testing::StartAttack;
using scripts_testing::StepAttack;
using scripts_testing::StepUntilEnd;
using scripts_testing::StepUntilStep;

constexpr std::uint8_t kGenesisSword = 161;
constexpr std::uint8_t kBlueprint = 162;
constexpr std::uint8_t kVoidWeave = 163;
constexpr std::uint8_t kDivineFury = 164;
constexpr std::uint8_t kMagnet = 165;

// The log keeps its recent lines only, so each case names its own boss and counts its lines.
std::vector<std::string> BossLines(const std::string& boss, const std::string& text)
{
    std::vector<std::string> found;
    for (const std::string& line : GetRecentLogLines()) {
        const bool ofBoss = line.find("SONDA jefe: " + boss + " ") != std::string::npos ||
                            line.find("SONDA jefe: " + boss + ":") != std::string::npos;
        if (ofBoss && line.find(text) != std::string::npos) found.push_back(line);
    }
    return found;
}

TEST(GenesisSwordScript, StrikesAlongTheGoldenLineButNotAtAnotherHeightOrBehindAWall)
{
    struct Case {
        const char* what;
        Vector3 player;
        bool wallBeside;  // a wall along x = 1 from z 3, between the line and the player
        bool hit;
        const char* reason;
    };
    const Case cases[] = {
        {"1.4 from the line, 3.9 above its feet", {1.9f, 67.9f, 5.5f}, false, true, ""},
        {"the same 4.1 above", {1.9f, 68.1f, 5.5f}, false, false, " (a otra altura)"},
        {"beside the line behind a wall", {1.9f, 64.0f, 5.5f}, true, false, " (una pared en medio)"},
        {"1.6 from the line", {2.1f, 64.0f, 5.5f}, false, false, ""},
    };
    for (const Case& c : cases) {
        const std::string id = "demiurgo_tajo_" + std::to_string(&c - cases);
        OneMoveBoss d(id, kGenesisSword);
        d.entry->radius = 10.0f;
        d.entry->push = 7.0f;
        if (c.wallBeside) {
            for (std::int32_t z = 3; z <= 9; ++z) {
                for (std::int32_t y = 64; y <= 68; ++y) d.scene.Put(1, y, z, blocks::kStone);
            }
        }
        auto& boss = d.Spawn();
        d.scene.PlaceLocalPlayer(c.player);
        StartAttack(d.scene, boss, 0, kGenesisSword, 0.3f);
        StepUntilStep(d.scene, boss, {0.5f, 64.0f, 8.5f}, 1);
        const auto& hits = d.scene.creatures.playerHits;
        ASSERT_EQ(hits.size(), c.hit ? 1u : 0u) << c.what;
        if (c.hit) {
            EXPECT_EQ(hits[0].sideEffect, 63) << c.what;
            EXPECT_FLOAT_EQ(hits[0].sideEffectSeconds, 7.0f) << c.what;
            EXPECT_EQ(BossLines(id, "alcanza a un jugador en la línea dorada").size(), 1u) << c.what;
        } else {
            const std::string miss = std::string("pega a 1.5)") + c.reason;
            ASSERT_EQ(BossLines(id, "el tajo no pilla a nadie").size(), 1u) << c.what;
            EXPECT_NE(BossLines(id, "el tajo no pilla a nadie")[0].rfind(miss), std::string::npos)
                << c.what << ": " << BossLines(id, "el tajo no pilla a nadie")[0];
        }
    }
}

TEST(GenesisSwordScript, AWallAheadEndsTheLineBeforeIt)
{
    OneMoveBoss d("demiurgo_linea", kGenesisSword);
    d.entry->radius = 10.0f;
    for (std::int32_t x = -3; x <= 3; ++x) {
        for (std::int32_t y = 64; y <= 68; ++y) d.scene.Put(x, y, 5, blocks::kStone);
    }
    auto& boss = d.Spawn();
    d.scene.PlaceLocalPlayer({0.5f, 64.0f, 7.5f});  // on the line's course, past the wall
    StartAttack(d.scene, boss, 0, kGenesisSword, 0.3f);
    StepUntilStep(d.scene, boss, {0.5f, 64.0f, 7.5f}, 1);
    EXPECT_LT(boss.leapTarget.z, 5.0f);
    EXPECT_GT(boss.leapTarget.z, 3.5f);
    EXPECT_TRUE(d.scene.creatures.playerHits.empty());
}

TEST(BlueprintScript, TheSwordOfLightStrikesInsideTheSquareAndOnItsWallLine)
{
    struct Case {
        const char* what;
        float radius;
        float outside;  // how far outside the wall line the player stands (negative inside)
        bool hit;
        const char* side;
    };
    const Case cases[] = {
        {"radius 20 makes 16 a side; on the wall line", 20.0f, 0.0f, true, "cuadro de 16 bloques de lado"},
        {"0.1 outside", 20.0f, 0.1f, false, "cuadro de 16 bloques de lado"},
        {"radius 1 makes 4 a side; inside", 1.0f, -1.0f, true, "cuadro de 4 bloques de lado"},
        {"radius 1, 0.1 outside", 1.0f, 0.1f, false, "cuadro de 4 bloques de lado"},
    };
    for (const Case& c : cases) {
        const std::string id = "demiurgo_planos_" + std::to_string(&c - cases);
        OneMoveBoss d(id, kBlueprint);
        d.entry->radius = c.radius;
        d.entry->delay = 0.8f;
        auto& boss = d.Spawn();
        const Vector3 centre{0.5f, 64.0f, 20.5f};
        const float half = std::clamp(c.radius, 2.0f, 8.0f);
        d.scene.PlaceLocalPlayer({centre.x + half + c.outside, 64.0f, centre.z});
        StartAttack(d.scene, boss, 0, kBlueprint, 0.3f);
        boss.leapTarget = centre;  // the choice marks the ground under the still player
        StepUntilStep(d.scene, boss, centre, 2);
        EXPECT_EQ(BossLines(id, c.side).size(), 1u) << c.what;
        const auto& hits = d.scene.creatures.playerHits;
        ASSERT_EQ(hits.size(), c.hit ? 1u : 0u) << c.what;
        if (c.hit) {
            EXPECT_EQ(hits[0].sideEffect, 64) << c.what;
        } else {
            EXPECT_EQ(BossLines(id, "a 0.1 bloques fuera del muro").size(), 1u) << c.what;
        }
    }
}

TEST(VoidWeaveScript, SixLungesHalfASecondApartInTheShadowOrder)
{
    OneMoveBoss d("demiurgo_teje", kVoidWeave);
    d.entry->radius = 6.0f;
    d.entry->delay = 0.2f;
    d.entry->recover = 0.4f;
    auto& boss = d.Spawn();
    const Vector3 centre{0.5f, 64.0f, 12.5f};
    d.scene.PlaceLocalPlayer({30.5f, 64.0f, 30.5f});  // far from every lunge
    StartAttack(d.scene, boss, 0, kVoidWeave, 0.6f);
    boss.leapTarget = centre;
    boss.boss.attackStart = boss.position;
    StepUntilStep(d.scene, boss, centre, 1);
    // The glide put the boss on the circle, on its own side of the centre.
    EXPECT_NEAR(std::hypot(boss.position.x - centre.x, boss.position.z - centre.z), 6.0f, 0.05f);
    ASSERT_EQ(BossLines("demiurgo_teje", "atacan una cada 0.5 s").size(), 1u);
    EXPECT_FLOAT_EQ(boss.attackDuration, 0.5f);
    int steps = 0;
    while (boss.attackStep >= 1 && boss.attackStep <= 6) {
        EXPECT_FLOAT_EQ(boss.attackDuration, 0.5f) << "step " << int(boss.attackStep);
        StepAttack(d.scene, boss, centre);
        ++steps;
    }
    EXPECT_EQ(boss.attackStep, 7);
    EXPECT_FLOAT_EQ(boss.attackDuration, 0.4f);
    EXPECT_NEAR(steps * bosses_testing::kStep, 3.0f, 0.1f);
    const std::vector<std::string> lunges = BossLines("demiurgo_teje", "se lanza y no pilla a nadie");
    ASSERT_EQ(lunges.size(), 6u);
    const char* order[] = {"la sombra 1 ", "la sombra 2 ", "la sombra 3 ", "la sombra 1 ", "la sombra 2 ",
                           "la sombra 3 "};
    for (std::size_t i = 0; i < lunges.size(); ++i) EXPECT_NE(lunges[i].find(order[i]), std::string::npos) << i;
    StepUntilEnd(d.scene, boss, centre);
    EXPECT_EQ(boss.attackId, 0);
}

TEST(VoidWeaveScript, AShadowCatchesThePlayerOnItsPath)
{
    OneMoveBoss d("demiurgo_sombra", kVoidWeave);
    d.entry->radius = 6.0f;
    d.entry->delay = 0.5f;
    auto& boss = d.Spawn();
    const Vector3 centre{0.5f, 64.0f, 12.5f};
    // The boss glides to (0.5, 6.5) south of the centre; shadow 2 stands north of it at z 18.5
    // and lunges south through the centre, over a player 1.0 block off its path.
    d.scene.PlaceLocalPlayer({1.5f, 64.0f, 15.5f});
    StartAttack(d.scene, boss, 0, kVoidWeave, 0.6f);
    boss.leapTarget = centre;
    boss.boss.attackStart = boss.position;
    StepUntilEnd(d.scene, boss, centre);
    EXPECT_EQ(BossLines("demiurgo_sombra", "la sombra 2 se lanza y alcanza a un jugador").size(), 2u);
    EXPECT_EQ(BossLines("demiurgo_sombra", "la sombra 1 se lanza y no pilla").size(), 2u);
    ASSERT_EQ(d.scene.creatures.playerHits.size(), 2u);
    EXPECT_EQ(d.scene.creatures.playerHits[0].sideEffect, 65);
}

// The fury lands at the boss's own feet facing +z, so the arms run along +z, +x, −z and −x.
struct FuryRun {
    OneMoveBoss d;
    creatures::Creature* boss = nullptr;

    explicit FuryRun(const std::string& id) : d(id, kDivineFury)
    {
        d.entry->radius = 8.0f;
        d.entry->seconds = 0.8f;
        boss = &d.Spawn();
    }
    void Run()
    {
        StartAttack(d.scene, *boss, 0, kDivineFury, 0.3f);
        boss->leapTarget = kBossFeet;
        StepUntilEnd(d.scene, *boss, kBossFeet + Vector3{0.0f, 0.0f, 4.0f});
    }
};

TEST(DivineFuryScript, EachArmCatchesAPlayerOnItsAxisOnceAndNobodyBetweenTwoArms)
{
    struct Case {
        const char* what;
        Vector3 offset;  // from the landing point
        std::size_t hits;
        int arm;  // the arm of the first hit, -1 none
    };
    const Case cases[] = {
        {"on the first arm's axis", {0.0f, 0.0f, 5.0f}, 1, 0},
        {"on the second arm's axis, 1.4 off it", {5.0f, 0.0f, 1.4f}, 1, 1},
        {"on the diagonal, 3.5 from both axes", {3.5f, 0.0f, 3.5f}, 0, -1},
        // Behind the first arm's start: the third arm and, so near the centre, the two side arms.
        {"0.5 behind the landing on the first axis", {0.0f, 0.0f, -0.5f}, 3, 1},
        {"on an axis past the reach", {0.0f, 0.0f, 9.5f}, 0, -1},
    };
    for (const Case& c : cases) {
        const std::string id = "demiurgo_furia_" + std::to_string(&c - cases);
        FuryRun run(id);
        run.d.scene.PlaceLocalPlayer(kBossFeet + c.offset);
        run.Run();
        const auto& hits = run.d.scene.creatures.playerHits;
        ASSERT_EQ(hits.size(), c.hits) << c.what;
        if (c.hits == 0) {
            EXPECT_EQ(BossLines(id, "las ondas de la furia no pillan a nadie").size(), 1u) << c.what;
            continue;
        }
        EXPECT_EQ(hits[0].sideEffect, 66) << c.what;
        EXPECT_FLOAT_EQ(hits[0].sideEffectSeconds, static_cast<float>(c.arm)) << c.what;
    }
}

TEST(DivineFuryScript, EveryPlayerOnAnArmIsCaughtOnceHoweverManyThereAre)
{
    FuryRun run("demiurgo_furia_muchos");
    // Twelve players in a row across the first arm, 5 blocks out: the eighth and later ones
    // are caught like the first.
    run.d.scene.PlaceLocalPlayer(kBossFeet + Vector3{-1.2f, 0.0f, 5.0f});
    for (int i = 1; i < 12; ++i) run.d.scene.AddRemotePlayer(kBossFeet + Vector3{-1.2f + 0.2f * i, 0.0f, 5.0f});
    run.Run();
    const auto& hits = run.d.scene.creatures.playerHits;
    ASSERT_EQ(hits.size(), 12u);
    for (const auto& hit : hits) EXPECT_FLOAT_EQ(hit.sideEffectSeconds, 0.0f);
    EXPECT_EQ(BossLines("demiurgo_furia_muchos", "la onda 1 de la furia pilla a un jugador").size(), 12u);
}

TEST(MagnetScript, StrikesOnlyTheFirstPlayerAtItsChest)
{
    OneMoveBoss d("coloso_iman", kMagnet);
    d.entry->seconds = 1.0f;
    d.entry->damage = 2.0f;
    auto& boss = d.Spawn();
    d.scene.PlaceLocalPlayer({30.5f, 64.0f, 30.5f});  // far away: the remote ones come first
    d.scene.AddRemotePlayer({0.5f, 64.0f, 1.5f});
    d.scene.AddRemotePlayer({0.5f, 64.0f, -0.5f});
    StartAttack(d.scene, boss, 0, kMagnet, 0.4f);
    StepUntilStep(d.scene, boss, {0.5f, 64.0f, 1.5f}, 1);
    EXPECT_TRUE(LogHas("SONDA jefe: coloso_iman: el imán: tira 1.0 s hacia su pecho"));
    StepUntilEnd(d.scene, boss, {0.5f, 64.0f, 1.5f});
    EXPECT_EQ(boss.position.x, kBossFeet.x);
    EXPECT_EQ(boss.position.z, kBossFeet.z);
    const auto& hits = d.scene.creatures.playerHits;
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_GT(hits[0].point.z, 0.7f);  // the first of the two in order, in front of it
    EXPECT_EQ(hits[0].sideEffect, 0);
    EXPECT_FLOAT_EQ(hits[0].damage, 2.0f * boss.stats.damage);
    EXPECT_EQ(BossLines("coloso_iman", "te ha traído hasta su pecho: golpe").size(), 1u);
}

}  // namespace
