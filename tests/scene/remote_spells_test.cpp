/*
 * Feeds spell effects received from elsewhere into an effect system and checks that bad values
 * cannot harm it. A record first passes through ReplayRemoteEffect, which refuses malformed ones,
 * and then reaches the spawn functions, which limit power and drop non-finite points themselves.
 * The tests cover refusal, then clamping on both routes, then a flood of records against the size
 * caps and the blocks of a world.
 */
#include "scene/spells/remote_spells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "scene/spells/spell_casting.h"
#include "scene/spells/spell_ground.h"
#include "scene/spell_fixture.h"

namespace {

using game::SpellId;
using spell_testing::BallCreatures;
using spell_testing::Prepare;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A valid record with finite points and a non-zero direction; tests vary the spell, the power or
// one field at a time.
RemoteSpellEffect Ground(SpellId spell, float power)
{
    return {kRemoteGroundSpell, SpellKind(spell), {0, 61, 0}, {2, 61, 2}, {1, 0, 0}, 30.0f, power};
}

void ExpectWithinCaps(const SpellEffectSystem& system)
{
    EXPECT_LE(system.particles.size(), kSpellParticleCap);
    EXPECT_LE(system.whirlParticles.size(), kWhirlParticleCap);
    EXPECT_LE(system.projectiles.size(), kSpellProjectileCap);
    // An exact size, unlike the limits around it: fire whirls live in a fixed set of slots.
    EXPECT_EQ(system.fireWhirls.size(), kFireWhirlSlots);
    EXPECT_LE(system.flashes.size(), kEffectFlashCap);
    EXPECT_LE(system.groundMarks.size(), kGroundMarkCap);
    EXPECT_LE(system.arcs.size(), kLightningArcCap);
    EXPECT_LE(system.zones.size(), kSpellZoneCap);
    EXPECT_LE(system.graveHands.size(), kGraveHandCap);
    EXPECT_LE(system.pendingHits.size(), kSpellHitReserve);
    EXPECT_TRUE(system.blasts.empty()) << "the remote system never breaks blocks";
}

TEST(RemoteSpells, HostileRecordsAreRefused)
{
    // Each bad record below is this one with a single field changed, so its refusal can only come
    // from that field. The good record is replayed at the end to show that the base itself is
    // accepted.
    const RemoteSpellEffect good = Ground(SpellId::kIceNova, 1.0f);
    RemoteSpellEffect kind = good;
    kind.kind = 200;
    RemoteSpellEffect spell = good;
    spell.spell = 255;
    RemoteSpellEffect spell24 = good;
    spell24.spell = 24;
    RemoteSpellEffect nanPower = good;
    nanPower.power = kNaN;
    RemoteSpellEffect nanPoint = good;
    nanPoint.to.y = kNaN;
    RemoteSpellEffect infSpeed = good;
    infSpeed.speed = kInf;
    RemoteSpellEffect farAway = good;
    // Finite, yet still refused: a coordinate has to be within range as well as a real number.
    farAway.from.x = 3.0e7f;
    RemoteSpellEffect noDirection = good;
    noDirection.direction = {};
    for (const RemoteSpellEffect& effect : {kind, spell, spell24, nanPower, nanPoint, infSpeed, farAway, noDirection}) {
        SpellEffectSystem remote;
        Prepare(remote, true);
        EXPECT_FALSE(ReplayRemoteEffect(remote, effect, nullptr, nullptr));
        EXPECT_TRUE(remote.particles.empty() && remote.zones.empty() && remote.pendingHits.empty());
    }
    SpellEffectSystem remote;
    Prepare(remote, true);
    EXPECT_TRUE(ReplayRemoteEffect(remote, good, nullptr, nullptr));
    EXPECT_FALSE(remote.pendingHits.empty());
}

TEST(RemoteSpells, APowerOfABillionIsHeldToOne)
{
    const struct {
        SpellId spell;
        float radius;  // of the zone or hit the power sets
    } cases[] = {{SpellId::kIceNova, 6.0f}, {SpellId::kTimeStop, 12.0f}, {SpellId::kThunderstorm, 7.0f},
                 {SpellId::kBlizzard, 6.5f}, {SpellId::kGraveHands, 6.0f}};
    for (const auto& c : cases) {
        SpellEffectSystem remote;
        Prepare(remote, true);
        ASSERT_TRUE(ReplayRemoteEffect(remote, Ground(c.spell, 1.0e9f), nullptr, nullptr));
        // Some spells leave a zone and others only a pending hit, so the radius is read from
        // whichever exists. If neither does, at(0) throws instead of reading past the end.
        const float radius = !remote.zones.empty() ? remote.zones[0].radius : remote.pendingHits.at(0).radius;
        EXPECT_EQ(radius, c.radius) << int(c.spell);
        for (const SpellZone& zone : remote.zones) EXPECT_EQ(zone.power, 1.0f);
    }
    // Called directly too: the remote system clamps whatever reaches it.
    SpellEffectSystem remote;
    Prepare(remote, true);
    // These calls go round ReplayRemoteEffect, so its checks cannot help and the spawn functions
    // must clamp power and reject NaN or infinite coordinates alone.
    SpawnGroundSpellEffect(remote, SpellKind(SpellId::kFireWhirl), nullptr, {0, 61, 0}, {1, 0, 0}, 1.0e9f);
    EXPECT_EQ(remote.fireWhirls[0].radius, 2.6f);
    SpawnGroundSpellEffect(remote, SpellKind(SpellId::kIceNova), nullptr, {kNaN, 61, 0}, {1, 0, 0}, 1.0f);
    SpawnSpellEffect(remote, SpellKind(SpellId::kFireball), {0, 61, 0}, {0, 61, kInf}, 30.0f, 1.0f, nullptr);
    EXPECT_TRUE(remote.pendingHits.empty());
    EXPECT_TRUE(remote.projectiles.empty());
}

TEST(RemoteSpells, AFloodOfHostileRecordsStaysWithinEveryCap)
{
    World world;
    spell_testing::AddStoneGround(world);
    BallCreatures creatures;
    // Integer division lays the 50 creatures out in five rows of ten, x from -5 to 4 and z from 0
    // to 4, around the line the spells travel.
    for (int i = 0; i < 50; ++i) creatures.Add({static_cast<float>(i % 10) - 5.0f, 61.5f, static_cast<float>(i / 10)});
    SpellEffectSystem remote;
    Prepare(remote, true);
    for (int round = 0; round < 20; ++round) {
        for (std::uint8_t spell = 0; spell <= 30; ++spell) {
            for (const float power : {1.0e9f, -1.0e9f, kNaN, 3.0e38f}) {
                for (const std::uint8_t kind : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{200}}) {
                    // Power doubles as speed, so both are extreme. A round sends 31 * 4 * 4 = 496
                    // records, some refused and some not, which is why the result is ignored.
                    RemoteSpellEffect effect{kind, spell, {0, 62, -8}, {0, 61, 4}, {0, 0, 1}, power, power};
                    ReplayRemoteEffect(remote, effect, &world, &creatures);
                }
            }
        }
        // Checked before the update as well, while the hits of the whole round are freshly queued.
        EXPECT_LE(remote.pendingHits.size(), kSpellHitReserve);
        UpdateParticles(remote, spell_testing::kStep, &world, nullptr, &creatures);
        ExpectWithinCaps(remote);
    }
    // The row of ground under the target point must still be stone after all 20 rounds.
    for (int x = -8; x <= 8; ++x) EXPECT_EQ(world.GetBlock(x, 59, 4), blocks::kStone);
}

}  // namespace
