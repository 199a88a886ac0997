/*
 * Checks the sights, sounds and pushes of the ceremony around a player on a stone floor. The three
 * Play calls get their targets through one bundle of records, change the player's grace timer and
 * the creatures directly, and only queue their sounds. A sound is heard once PlaySoundRequests
 * drains the queue into the offline engine, so Listen has to place the ear first and the drain has
 * to come before any check of what is playing.
 */
#include "session/play/progression/ceremony_effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "audio/sound_requests.h"
#include "creatures/world/creature_world.h"
#include "session/offline_audio.h"
#include "session/view/sound/sound_request_drain.h"
#include "rules/combat_stats.h"
#include "world/particle_system.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kFloor = 70;

// The values double as indexes into the species list, and the last one sizes it, so a new species
// goes before kSpeciesCount.
enum SpeciesSlot : std::uint32_t { kDeer, kBandit, kSpeciesCount };

// The player on a stone floor with a passive deer and hostile bandits round him.
struct CeremonyRig {
    World world;
    creatures::SpeciesList species;
    creatures::CreatureWorld creatures;
    ParticleSystem particles;
    audio::SoundRequests sounds;
    game::CombatStats playerCombat;
    const Vector3 feet{8.5f, kFloor + 1.0f, 8.5f};

    CeremonyRig()
    {
        species.resize(kSpeciesCount);
        for (game::CreatureSpecies& kind : species) game::InitCreatureSpecies(kind);
        species[kDeer].id = "deer";
        species[kBandit].id = "bandido";
        species[kBandit].temper = game::Temper::kHostile;
        world_testing::AddColumn(world, 0, 0, [](std::int32_t y) {
            return y <= kFloor ? blocks::kStone : blocks::kAir;
        });
        // The creature world keeps a pointer to the rig's list, so the list must stay in place
        // while creatures live.
        creatures.species = &species;
    }

    // The bundle refers to the rig's own members, so effects show up in the rig and the bundle is
    // of use only while the rig exists.
    CeremonyEffectRecords Records() { return {feet, playerCombat, particles, &creatures, &sounds}; }
    // The player hears from his own eye.
    void Listen(audio_testing::OfflineAudio& offline)
    {
        offline.Engine().Update(0.0f, feet + Vector3{0.0f, 1.6f, 0.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f}, {},
                                nullptr);
    }

    std::int32_t SpawnAt(std::uint32_t kind, float dx)
    {
        const Vector3 at = feet + Vector3{dx, 0.0f, 0.0f};
        const std::int32_t id = creatures.SpawnCreature(species, world, kind, at, 0.0f, 1, 1.0f, false);
        creatures::Creature* creature = creatures.FindCreatureById(id);
        EXPECT_NE(creature, nullptr);
        // EXPECT_NE does not stop the function, and an ASSERT cannot be used in one that returns a
        // value, so the pointer is tested again before use.
        if (creature != nullptr) {
            // All three positions are set, so the distance from the player is dx whichever of them
            // the burst reads.
            creature->position = at;
            creature->prevPosition = at;
            creature->body.position = at;
        }
        return id;
    }
    // The id must belong to a living creature, since the lookup is not checked for null.
    Vector3 Push(std::int32_t id) const { return creatures.FindCreatureById(id)->pushVelocity; }
};

TEST(CeremonyEffects, TheBurstPushesOnlyTheCreaturesThatAreNotPassiveWithinItsReach)
{
    audio_testing::OfflineAudio offline;
    CeremonyRig rig;
    rig.Listen(offline);
    // The deer is nearer than the bandit and well within reach, so its lack of a push can only
    // come from being passive.
    const std::int32_t deer = rig.SpawnAt(kDeer, 2.0f);
    const std::int32_t bandit = rig.SpawnAt(kBandit, 3.0f);
    const std::int32_t farBandit = rig.SpawnAt(kBandit, 5.5f);  // beyond 6 × 0.6
    EXPECT_FALSE(IsNonPassiveCreature(rig.creatures, deer));
    EXPECT_TRUE(IsNonPassiveCreature(rig.creatures, bandit));
    EXPECT_FALSE(IsNonPassiveCreature(rig.creatures, 12345)) << "nobody";

    // Tier 0 has a strength of 0.6, which scales everything: a reach of 3.6 takes in the bandit at
    // 3 but not the one at 5.5, the push is 5.4, and the particles are 30 × 0.6 = 18 plus 16 × 0.6
    // = 9.6, rounded to 10.
    PlayCeremonyBurst(rig.Records(), CeremonyStrength(0));
    PlaySoundRequests(offline.Engine(), rig.sounds);
    EXPECT_NEAR(rig.Push(bandit).x, 9.0f * 0.6f, 1e-4f) << "away from the player";
    EXPECT_EQ(rig.Push(deer).Length(), 0.0f);
    EXPECT_EQ(rig.Push(farBandit).Length(), 0.0f);
    EXPECT_FLOAT_EQ(rig.playerCombat.graceTimer, 0.6f);
    EXPECT_EQ(rig.particles.particles.size(), 18u + 10u) << "30 and 16 particles per unit of strength";
    EXPECT_EQ(offline.Playing(audio::kSoundLevelUp), 1u);
    EXPECT_EQ(offline.Playing(audio::kSoundSpellCast), 1u);
}

TEST(CeremonyEffects, TheRiseKeepsThePlayerUntouchableAndSparksGoldOnTheGroundRoundHim)
{
    audio_testing::OfflineAudio offline;
    CeremonyRig rig;
    rig.Listen(offline);
    PlayCeremonyStart(rig.Records());
    PlaySoundRequests(offline.Engine(), rig.sounds);
    EXPECT_EQ(offline.Playing(audio::kSoundSpellCharge), 1u);

    // The rise lifts the timer to at least 0.2 and never shortens it: 0.1 becomes 0.2, and 5.0
    // stays.
    rig.playerCombat.graceTimer = 0.1f;
    PlayCeremonyRise(rig.Records());
    EXPECT_FLOAT_EQ(rig.playerCombat.graceTimer, 0.2f);
    rig.playerCombat.graceTimer = 5.0f;
    // With the call above this makes 200 frames, so about 120 sparks are expected. They are thrown
    // at random, hence the wide bounds of 90 and 150.
    for (int frame = 0; frame < 199; ++frame) PlayCeremonyRise(rig.Records());
    EXPECT_FLOAT_EQ(rig.playerCombat.graceTimer, 5.0f) << "a longer immunity is kept";

    const std::vector<Particle>& sparks = rig.particles.particles;
    EXPECT_GT(sparks.size(), 90u) << "about six frames in ten";
    EXPECT_LT(sparks.size(), 150u);
    for (const Particle& spark : sparks) {
        EXPECT_EQ(spark.block, blocks::kGoldOre);
        // 1.2 to 2.7 blocks out and 0.1 up, before the burst's own scatter of 0.3 on each axis.
        const float across = std::hypot(spark.x - rig.feet.x, spark.z - rig.feet.z);
        // A scatter of 0.3 on both x and z can move a spark 0.3 × √2, about 0.424, across the
        // ground, which 0.43 just covers.
        EXPECT_GT(across, 1.2f - 0.43f);
        EXPECT_LT(across, 2.7f + 0.43f);
        EXPECT_NEAR(spark.y, rig.feet.y + 0.1f, 0.31f);
    }
}

}  // namespace
