/*
 * Checks how another player's shots are read and shown again here. ReadShot takes the encoded
 * message and the local player's position and gives nothing for a shot it refuses; ReplayShot then
 * puts an accepted one into the scene, arrows into the projectile list and spells into the effect
 * system. StepRemoteArrows moves the arrows on afterwards. A shown impact also marks its shooter
 * in the cast table, which is indexed by player slot.
 */
#include "session/play/network/shared_shots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "session/play/combat/effect_message.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kFloor = 70;
// The floor block fills y 70 to 71, so the player's feet rest on its upper face.
const Vector3 kPlayer{16.0f, kFloor + 1.0f, 16.0f};

// Builds a message that ReadShot accepts for a spell below 24 and an origin near the player; tests
// then spoil the one value they are about. first is the origin, second the target and third the
// direction.
EffectMessage Shot(EffectKind kind, std::uint8_t spell, const Vector3& origin)
{
    EffectMessage message;
    message.senderSlot = 2;
    message.kind = kind;
    message.spell = spell;
    message.first = origin;
    message.second = origin + Vector3{0.0f, -1.0f, 6.0f};
    message.third = {0.0f, 0.0f, 1.0f};
    message.power = 1.0f;
    message.parameter = 40.0f;  // the speed
    return message;
}

// Goes through the encoded bytes, so the tests also cover the way to the wire and back. The result
// is empty for a refused shot and must then not be dereferenced.
std::optional<RemoteSpellEffect> Read(const EffectMessage& message)
{
    return ReadShot(EncodeEffectMessage(message), kPlayer);
}

// True once anything at all has been added to the effect system. It does not turn false again by
// itself, so a test that expects nothing must ask before it replays something that shows.
bool Touched(const SpellEffectSystem& system)
{
    return !system.particles.empty() || !system.flashes.empty() || !system.zones.empty() ||
           !system.groundMarks.empty() || !system.arcs.empty() || !system.projectiles.empty() ||
           !system.graveHands.empty() || !system.pendingHits.empty();
}

struct ShotStage : ::testing::Test {
    World world;
    SpellEffectSystem spells;
    game::ProjectileList arrows;
    std::array<std::uint8_t, 32> castMarks{};
    // Refers to the members above it and therefore has to be declared after them.
    ShotScene scene{spells, &world, arrows, castMarks};

    ShotStage()
    {
        spells.remote = 1;
        world_testing::AddColumn(world, 0, 0, [](std::int32_t y) {
            return y <= kFloor ? blocks::kStone : blocks::kAir;
        });
    }
};

TEST(SharedShots, ShotsFromAfarOrWithBrokenValuesAreIgnored)
{
    struct Case {
        const char* what;
        EffectMessage message;
        bool read;
    };
    EffectMessage infinite = Shot(EffectKind::kSpellFlight, 3, kPlayer);
    infinite.third.y = std::numeric_limits<float>::infinity();
    EffectMessage huge = Shot(EffectKind::kSpellFlight, 3, kPlayer);
    huge.second.x = 2e6f;
    // An origin 100 blocks off passes and one 300 off does not, so the reach ends between them.
    // The huge target starts at the player's own place, which shows that the target is checked
    // apart from the origin.
    const Case cases[] = {
        {"beside the player", Shot(EffectKind::kSpellFlight, 3, kPlayer + Vector3{100.0f, 0.0f, 0.0f}), true},
        {"its origin 300 blocks away", Shot(EffectKind::kSpellFlight, 3, kPlayer + Vector3{300.0f, 0.0f, 0.0f}),
         false},
        {"a direction that is not finite", infinite, false},
        {"a target two million blocks out", huge, false},
        {"a spell kind of 24", Shot(EffectKind::kSpellFlight, 24, kPlayer), false},
    };
    for (const Case& test : cases) EXPECT_EQ(Read(test.message).has_value(), test.read) << test.what;
}

TEST(SharedShots, TheSpeedIsHeldAtThreeHundred)
{
    EffectMessage fast = Shot(EffectKind::kWeaponProjectile, 0, kPlayer);
    fast.parameter = 1000.0f;
    const std::optional<RemoteSpellEffect> shot = Read(fast);
    ASSERT_TRUE(shot.has_value());
    EXPECT_FLOAT_EQ(shot->speed, kShotSpeedMax);
    fast.parameter = -5.0f;
    // Speeds out of range are held and not refused: 1000 becomes the maximum and -5 becomes 0.
    // That is why the result can be dereferenced here.
    EXPECT_FLOAT_EQ(Read(fast)->speed, 0.0f);
}

TEST_F(ShotStage, AnArrowFliesAtTheCappedSpeedAlongItsDirectionAndHitsNobody)
{
    EffectMessage arrow = Shot(EffectKind::kWeaponProjectile, 0, kPlayer + Vector3{0.0f, 5.0f, 0.0f});
    arrow.third = {0.0f, 0.0f, 2.0f};  // not normalised by the sender
    arrow.parameter = 1000.0f;
    ReplayShot(scene, *Read(arrow));
    ASSERT_EQ(arrows.projectiles.size(), 1u);
    // The direction is 2 long; unless it were brought to length 1 first, the arrow would fly at
    // twice the maximum.
    EXPECT_FLOAT_EQ(arrows.projectiles[0].velocity.z, kShotSpeedMax);
    EXPECT_FLOAT_EQ(arrows.projectiles[0].damage, 0.0f);
    EXPECT_FALSE(Touched(spells)) << "an arrow is no spell";
    // Shot down into the floor it sticks there.
    arrow.third = {0.0f, -1.0f, 0.0f};
    // The arrow starts at y 76, 5 blocks above the floor's surface. At 60 blocks a second the 30
    // steps last half a second, ample time to land.
    arrow.parameter = 60.0f;
    arrows.projectiles.clear();
    ReplayShot(scene, *Read(arrow));
    for (int step = 0; step < 30; ++step) StepRemoteArrows(arrows, world, 1.0f / 60.0f);
    // A stuck arrow stays in the list; it is not dropped on landing.
    ASSERT_EQ(arrows.projectiles.size(), 1u);
    EXPECT_EQ(arrows.projectiles[0].stuck, 1u);
}

TEST_F(ShotStage, OnlyTheSpellsWithAnImpactShowOne)
{
    const Vector3 at = kPlayer + Vector3{0.0f, 0.0f, 4.0f};
    // Spell 5 has to come first, since the effects of spell 6 would already make Touched true.
    ReplayShot(scene, *Read(Shot(EffectKind::kGroundImpact, 5, at)));
    EXPECT_FALSE(Touched(spells)) << "spell 5 has no impact";
    ReplayShot(scene, *Read(Shot(EffectKind::kGroundImpact, 6, at)));
    EXPECT_TRUE(Touched(spells)) << "the thunderstorm strikes where it lands";
}

TEST_F(ShotStage, AFlyingSpellNeedsASpellAndARingAlwaysShows)
{
    // Spell 0 in flight shows nothing, while the ring below carries the same 0 and still shows.
    ReplayShot(scene, *Read(Shot(EffectKind::kSpellFlight, 0, kPlayer)));
    EXPECT_FALSE(Touched(spells));
    ReplayShot(scene, *Read(Shot(EffectKind::kLevelUpRing, 0, kPlayer)));
    EXPECT_TRUE(Touched(spells));
}

// An impact that shows marks its shooter as casting, so his character is drawn casting it;
// nothing else does, and a slot past the table marks nobody.
TEST_F(ShotStage, AShownImpactMarksItsShooterAsCasting)
{
    const Vector3 at = kPlayer + Vector3{0.0f, 0.0f, 4.0f};
    struct Case {
        const char* what;
        EffectKind kind;
        std::uint8_t spell;
        std::uint8_t slot;
        bool marked;
    };
    const Case cases[] = {
        {"a thunderstorm's impact", EffectKind::kGroundImpact, 6, 2, true},
        {"an impact of a spell that has none", EffectKind::kGroundImpact, 5, 2, false},
        {"a flying fireball", EffectKind::kSpellFlight, 3, 2, false},
        {"an arrow", EffectKind::kWeaponProjectile, 0, 2, false},
        {"an impact from slot 40", EffectKind::kGroundImpact, 6, 40, false},
    };
    for (const Case& c : cases) {
        // Replaying only sets marks, so the mark of an earlier case would otherwise be counted in
        // the next.
        castMarks.fill(0);
        EffectMessage message = Shot(c.kind, c.spell, at);
        message.senderSlot = c.slot;
        ReplayShot(scene, *Read(message));
        EXPECT_EQ(castMarks[2], c.marked ? 1 : 0) << c.what;
        // Counting the whole table also catches a mark set for the wrong slot. Slot 40 lies past
        // the 32 entries and must write nowhere.
        EXPECT_EQ(std::count(castMarks.begin(), castMarks.end(), 1), c.marked ? 1 : 0) << c.what;
    }
    // Without the model assets there is nothing to mark.
    ShotScene bare{spells, &world, arrows, {}};
    ReplayShot(bare, *Read(Shot(EffectKind::kGroundImpact, 6, at)));
    EXPECT_TRUE(CastMarksOf(nullptr).empty());
}

}  // namespace
