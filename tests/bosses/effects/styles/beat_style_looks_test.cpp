// The bell, blood caster, trident and dwarf king styles shown near the local player: their
// rows fire in the whole pass, and the bell's beat ticks even across its wrap.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "bosses/effects/attack_look_scene.h"
#include "bosses/effects/styles/beat_styles_scene.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::AttackLookScene;
using effects_testing::kCarillonStyle;
using effects_testing::kKharraStyle;
using effects_testing::kPoseidonStyle;
using effects_testing::kReyEnanoStyle;

constexpr float kFloor = AttackLookScene::kFloor;

using Shown = std::function<bool(AttackLookScene&)>;

// One attack step of one style. The predicate is asked once, after the last of the passes, so it
// judges what has gathered in the scene by then and not what a single pass added.
struct LookCase {
    const char* what;
    std::uint8_t style;
    std::uint8_t attack;
    std::uint8_t step;
    std::int32_t passes;
    Shown shown;  // what the rows leave
};

// Particles of the colour farther ahead of the boss (+z) than the distance.
Shown ParticlesAhead(BlockId colour, float beyond)
{
    // Both values are captured by copy because the returned function outlives this call;
    // references to the parameters would dangle by the time a case asks it. One matching particle
    // is enough.
    return [=](AttackLookScene& scene) {
        return scene.CountParticles([&](const Particle& p) { return p.block == colour && p.z > beyond; }) > 0;
    };
}

// All four styles' moves get the same numbers, so the cases differ in style, attack, step and
// passes alone. The entry is filled before the next one is added, since growing the list may move
// the entries already in it.
void AddEntries(game::CreatureSpecies& kind)
{
    for (const std::uint8_t move : {108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123}) {
        game::BossAttack& entry = AddAttack(kind, move);
        entry.count = 3;
        entry.radius = 12.0f;
        entry.delay = 0.3f;
        entry.seconds = 1.0f;
        entry.angle = 40.0f;
    }
}

TEST(BeatStyleLooks, EachStylesRowsShowInThePass)
{
    const auto shakes = [](AttackLookScene& s) { return !s.Lists().shakes.empty(); };
    const auto debris = [](AttackLookScene& s) { return !s.Lists().debris.empty(); };
    // The distances are plain world z, with the aim at z = 10.5: a bound of 8 accepts nothing that
    // stays more than 2.5 blocks short of the aimed point. Rows with one pass want a look that is
    // there at once, while 60 or 90 passes leave time for looks that come later in the step.
    const LookCase cases[] = {
        {"the toll at the heart", kCarillonStyle, 108, 1, 1, ParticlesAhead(blocks::kRoofTilesStairs, -2.0f)},
        {"the staff's shards up the line", kCarillonStyle, 109, 1, 90, ParticlesAhead(blocks::kResonantAmethyst, 4.0f)},
        {"the tempo's tolls shake", kCarillonStyle, 110, 1, 1, shakes},
        {"the blood circle erupts", kKharraStyle, 113, 1, 1, ParticlesAhead(blocks::kIronBlood, 8.0f)},
        {"the orbs burst in their row", kKharraStyle, 112, 1, 60, ParticlesAhead(blocks::kRoofTilesSlab, 8.0f)},
        {"the trident's thunder", kPoseidonStyle, 116, 2, 1, ParticlesAhead(blocks::kStoneSlab, 8.0f)},
        {"the rays' tips", kPoseidonStyle, 118, 1, 60, ParticlesAhead(blocks::kStoneSlab, 3.0f)},
        {"the whirlpools' crash", kPoseidonStyle, 119, 1, 1, shakes},
        {"the shells land", kReyEnanoStyle, 122, 1, 90, ParticlesAhead(blocks::kLimestoneBricksSlab, 6.0f)},
        {"the seismic fronts", kReyEnanoStyle, 123, 1, 1, shakes},
        {"the digging heaves the ground", kReyEnanoStyle, 121, 2, 1, debris},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each case, so particles, shakes or debris left by an earlier row
        // cannot satisfy a later one.
        AttackLookScene scene;
        scene.kind->dungeon = c.style;
        AddEntries(*scene.kind);
        scene.PlaceBoss();
        scene.PlaceLocalPlayer({6.5f, kFloor, 0.5f});
        scene.Attack(c.attack, c.step, 0.0f, 1.5f);
        scene.Aim({0.5f, kFloor, 10.5f});
        scene.RunAttack(c.passes);
        EXPECT_TRUE(c.shown(scene));
    }
}

// The same style, attack, step and aim as the blood circle case above, which must show with the
// player at x = 6.5. Here the player stands at x = 97, so distance alone accounts for the empty
// result.
TEST(BeatStyleLooks, NothingShowsBeyondTheReachOfTheLocalPlayer)
{
    AttackLookScene scene;
    scene.kind->dungeon = kKharraStyle;
    AddEntries(*scene.kind);
    scene.PlaceBoss();
    scene.PlaceLocalPlayer({97.0f, kFloor, 0.5f});
    scene.Attack(113, 1, 0.0f, 1.5f);
    scene.Aim({0.5f, kFloor, 10.5f});
    scene.RunAttack(1);
    // Counted at any position, not just past z = 8 as in the near case, so even a stray particle
    // by the boss fails.
    EXPECT_EQ(scene.CountParticlesOf(blocks::kIronBlood), 0u);
}

TEST(BeatStyleLooks, TheSacrificeAuraShowsWhileTheWindowIsOpenOrTheSpellIsFed)
{
    struct Case {
        const char* what;
        float window;
        bool empowered;
        bool aura;
    };
    const Case cases[] = {{"window open", 6.0f, false, true}, {"fed", 0.0f, true, false}, {"neither", 0.0f, false,
                                                                                           false}};
    // Fed is only kept through a blood spell; between attacks it ends at once, so no aura.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AttackLookScene scene;
        scene.kind->dungeon = kKharraStyle;
        AddAttack(*scene.kind, 114);
        scene.PlaceBoss();
        scene.Boss().boss.auraTime = c.window;
        scene.Boss().boss.auraOn = c.empowered ? 1 : 0;
        // No attack is started in this test, which is why the fed row expects nothing. The long
        // run gives the open window time to show its aura, and makes the two empty rows stay empty
        // throughout.
        scene.RunAttack(120);
        EXPECT_EQ(scene.CountParticlesOf(blocks::kRoofTilesSlab) > 0, c.aura);
    }
}

// A joined client moving the bell's beat on itself: with the tight tempo, 4095.98 wraps to
// about 0.013 in one pass, and the presentation counts that as a beat.
TEST(BeatStyleLooks, TheBellTicksOnEveryNewBeatAndAcrossTheWrap)
{
    struct Case {
        const char* what;
        float beat;
        bool tick;
    };
    // One pass at the tight tempo adds about 0.033 beats. 9.99 becomes 10.023 and enters a new
    // whole beat, while 9.5 becomes 9.533 and stays in the same one.
    const Case cases[] = {{"across the wrap", 4095.98f, true}, {"into the next beat", 9.99f, true},
                          {"within a beat", 9.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AttackLookScene scene;
        scene.kind->dungeon = kCarillonStyle;
        // This entry together with the half health set below gives the tight tempo; the step of
        // 0.033 that the cases count on needs both.
        AddAttack(*scene.kind, 110).from = 1;
        // A joined client moves the beat clock in the hazard pass. On a host the clock is left to
        // the boss's script, and no case here would reach a new beat.
        scene.creatures.joinedClient = 1;
        scene.PlaceBoss();
        scene.Boss().stats.health = 0.5f * scene.Boss().stats.maxHealth;
        scene.Boss().velocity = {1.0f, 0.0f, 0.0f};
        scene.Boss().boss.beatClock = c.beat;
        // The beat last shown starts level with the clock, so the pass can see no difference but
        // its own small step. A mark left elsewhere could make the "within a beat" row tick.
        scene.Boss().boss.styleMarks.beat.shownBeat = c.beat;
        scene.Pass();
        EXPECT_EQ(scene.CountParticlesOf(blocks::kStone) > 0, c.tick);
    }
}

}  // namespace
