/*
 * Draws frames of a CharacterRig session through DrawSessionCharacters and then reads what the
 * character effects left in it. Particles go to the session's upkeep, surface rings to its
 * liquids, and wetness and step state to one entry per remote slot, besides the local player's.
 * The same draw installs callbacks in the seams of the character models, so a test draws at least
 * once before it calls one. It also renews the frame's particle budget, which splashes and mount
 * dust share. Ending the session empties the seams again.
 */
#include "session/state/fx/session_character_fx.h"

#include <gtest/gtest.h>

#include "session/character_rig.h"
#include "models/draw/remote_slots.h"
#include "session/frame/drawing/drawing_seams.h"
#include "session/view/fx/character_fx_frame.h"
#include "support/lan_loopback.h"

namespace {

using character_testing::CharacterRig;

constexpr std::int32_t kPoolTop = 41;  // water in rows 40 and 41 over the stone

// The rig with a pool two rows deep in the column at (x, z) and the water's splash frames
// known to the liquid effects.
void AddPool(CharacterRig& rig, std::int32_t x, std::int32_t z)
{
    for (std::int32_t y = kPoolTop - 1; y <= kPoolTop; ++y)
        world_testing::PutBlock(*rig.session->world.world, x, y, z, blocks::kWater);
    rig.session->ambient.liquids.splashModelIds[0].fill(0);
}

TEST(SessionCharacterFx, AFallIntoWaterSplashesWithinTheFrameBudgetAndRingsTheSurface)
{
    CharacterRig rig;
    AddPool(rig, 5, 5);
    GameSession& session = *rig.session;
    PhysicsBody& body = session.player.playerBody;
    // No physics runs here: the loop places the body by hand, so the airborne state is set by hand
    // too.
    body.onGround = 0;
    const ParticleSystem& particles = session.upkeep.particles;
    bool splashed = false;
    // The fall ends at the first frame that adds particles, or at 40.4 if none does, which is at
    // most about 66 frames.
    for (float y = 47.0f; y > kPoolTop - 0.6f && !splashed; y -= 0.1f) {  // 6 blocks a second
        body.position = {5.5f, y, 5.5f};
        const std::size_t before = particles.particles.size();
        DrawSessionCharacters(session);
        const std::size_t added = particles.particles.size() - before;
        EXPECT_LE(added, static_cast<std::size_t>(kCharacterParticleBudget));
        // Frames before the splash add nothing and must show the full budget, so the draw renews
        // it each time and takes off only what this frame spent.
        EXPECT_EQ(session.characterFx.frame.particleBudget, kCharacterParticleBudget - static_cast<int>(added));
        splashed = added > 0;
    }
    EXPECT_TRUE(splashed);
    ASSERT_EQ(session.ambient.liquids.rings.size(), 1u) << "the liquid effects made their own splash";
    // The ring lies at 41 + 1 - 0.16 + 0.02 = 41.86, a little under the top face of the upper
    // water block.
    EXPECT_NEAR(session.ambient.liquids.rings[0].y, kPoolTop + 1.0f - 0.16f + 0.02f, 1e-4f);
    EXPECT_GT(session.characterFx.local.wetness, 0.0f);
}

TEST(SessionCharacterFx, AnEmptiedSlotStartsAfresh)
{
    CharacterRig rig;
    AddPool(rig, 9, 9);
    LanPlayerListEntry& remote = rig.session->lanSession.playerList[3];
    remote.used = true;
    remote.position = {9.5f, kPoolTop - 1.0f, 9.5f};
    DrawSessionCharacters(*rig.session);
    // A reference into the slot's own entry, so the checks after the second draw see the reset
    // made in place.
    const CharacterEffectsState& state = rig.session->characterFx.remote[3];
    EXPECT_EQ(state.initialised, 1);
    EXPECT_GT(state.wetness, 0.0f);
    ASSERT_TRUE(rig.Characters().seams.shade);
    // The shading callback takes the slot number and must report the wetness kept for that same
    // slot.
    EXPECT_GT(rig.Characters().seams.shade(rig.models.assets, 3).wetness, 0.0f);

    // Clearing the flag is the only change; the position stays in the pool, so wetness can reach 0
    // only through the reset.
    remote.used = false;
    DrawSessionCharacters(*rig.session);
    EXPECT_EQ(state.initialised, 0);
    EXPECT_EQ(state.wetness, 0.0f);
    // A fresh state has -1 here, not 0.
    EXPECT_EQ(state.lastStepSide, -1);
}

TEST(SessionCharacterFx, RareWornGearGlowsInItsTiersColourAndSparkles)
{
    struct Case {
        std::uint8_t rarity;
        bool glows;
        std::uint32_t colour;
    };
    // Rarity 2 lies just under the threshold and 3 on it. Each case builds its own rig, so no glow
    // or sparkle carries over.
    for (const Case c : {Case{2, false, 0}, Case{3, true, 0xA855F7u}, Case{9, true, 0xEF4444u}}) {
        CharacterRig rig;
        LanPlayerListEntry& remote = rig.session->lanSession.playerList[4];
        remote.used = true;
        remote.position = {9.5f, 40.0f, 9.5f};
        AppearanceMessage looks = character_test::Looks(4);
        character_test::PutStack(looks, 0, rig.models.helmet, 0, c.rarity);
        ASSERT_TRUE(SetRemoteAppearance(rig.models.assets, 4, looks, rig.models.items));
        // Ten frames leave time for sparkles to appear. The glow list still holds one entry
        // afterwards, so each draw rebuilds it instead of adding to it.
        for (int frame = 0; frame < 10; ++frame) {
            DrawSessionCharacters(*rig.session);
            DrawSessionCharacterSparkles(rig.session->characterFx, rig.session->app.models, rig.session->device->get(),
                                         rig.session->timing.frameDt);
        }
        const SessionCharacterFx& fx = rig.session->characterFx;
        ASSERT_EQ(fx.glows.size(), c.glows ? 1u : 0u) << int(c.rarity);
        EXPECT_EQ(fx.sparkles.sparkles.empty(), !c.glows) << int(c.rarity);
        // Without a glow the list is empty and must not be indexed below.
        if (!c.glows)
            continue;
        EXPECT_EQ(fx.glows[0].colour, c.colour);
    }
}

TEST(SessionCharacterFx, AMountsDustIsABudgetedSpeckInTheGroundsColour)
{
    CharacterRig rig;
    DrawSessionCharacters(*rig.session);
    const CharacterDrawSeams& seams = rig.Characters().seams;
    ASSERT_TRUE(seams.mountEvents && seams.mountDust);
    PoseState pet;
    pet.mountEvents = 2;
    pet.rearKind = 1;
    const MountEvents events = seams.mountEvents(pet);
    EXPECT_EQ(events.events, 2);
    EXPECT_EQ(events.rearKind, 1);

    // Read after the draw, which renews the budget; the single speck below must lower it by
    // exactly one.
    const int budget = rig.session->characterFx.frame.particleBudget;
    const std::vector<Particle>& particles = rig.session->upkeep.particles.particles;
    const std::size_t before = particles.size();
    seams.mountDust(rig.models.assets, DustParticle{{5.5f, 40.05f, 5.5f}, {1.0f, 0.6f, 0.0f}, blocks::kGrass});
    ASSERT_EQ(particles.size(), before + 1);
    // Dust raised from grass takes the look of dirt, so the particle's block differs from the one
    // passed in.
    EXPECT_EQ(particles.back().block, blocks::kDirt);
    EXPECT_EQ(rig.session->characterFx.frame.particleBudget, budget - 1);
}

TEST(SessionCharacterFx, TheSeamsAreEmptiedWithTheSession)
{
    CharacterRig rig;
    DrawSessionCharacters(*rig.session);
    EXPECT_TRUE(rig.Characters().seams.groundEffects);
    EXPECT_TRUE(rig.Characters().seams.mountDust);
    // The models outlive the session, so callbacks into it must be gone once it is destroyed.
    rig.session.reset();
    EXPECT_FALSE(rig.Characters().seams.groundEffects);
    EXPECT_FALSE(rig.Characters().seams.staffEffects);
    EXPECT_EQ(rig.models.assets.world, nullptr) << "the world is lent only while the characters are drawn";
}

}  // namespace
