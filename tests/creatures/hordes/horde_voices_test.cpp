/*
 * Checks how a creature species is sorted into a voice family and which sounds that family makes.
 * VoiceFamilyOf reads the id, faction and body style; its result is what AttackVoiceOf and
 * HurtVoiceOf take, the latter with a flag that chooses death over hurt. Both tests are tables, so
 * a new family or word needs a row in each that it affects.
 */
#include <gtest/gtest.h>

#include <string>

#include "audio/sound_types.h"
#include "creatures/hordes/horde_voices.h"
#include "models/definitions/creature_species.h"

namespace creatures {
namespace {

using F = HordeVoiceFamily;

game::CreatureSpecies Species(const std::string& id, const std::string& faction = {},
                              game::BodyStyle style = game::BodyStyle::kBiped)
{
    // The initializer runs first, so that these three fields are laid over the values it sets.
    game::CreatureSpecies species;
    game::InitCreatureSpecies(species);
    species.id = id;
    species.factionId = faction;
    species.style = style;
    return species;
}

TEST(HordeVoices, TheFirstMatchingFamilyWins)
{
    struct Case {
        game::CreatureSpecies species;
        F family;
    };
    // The spider is an insect by its id although its body is a biped, while the mantis has no
    // telling word and gets there by body style alone.
    const Case cases[] = {
        {Species("ogre_shaman", "bandits"), F::kOgre},   // "ogre" anywhere in the id, whatever the faction
        {Species("brute", "ogres"), F::kOgre},           // the ogres' faction without the word
        {Species("brute", "ogres_del_norte"), F::kOther},  // the faction must be exactly "ogres"
        {Species("zombie_ogre"), F::kOgre},              // ogres are tested first
        {Species("plague_walker"), F::kZombie},
        {Species("ghoul"), F::kZombie},
        {Species("skeleton_archer"), F::kSkeleton},
        {Species("undead_knight"), F::kSkeleton},
        {Species("bone_golem"), F::kSkeleton},
        {Species("cave_spider"), F::kInsect},
        {Species("mantis", "", game::BodyStyle::kInsect), F::kInsect},
        {Species("wolf"), F::kOther},
    };
    for (const Case& c : cases) EXPECT_EQ(VoiceFamilyOf(c.species), c.family) << c.species.id;
}

TEST(HordeVoices, EachFamilyHasItsSoundsAndSomeAreSilent)
{
    struct Case {
        F family;
        std::uint16_t attack;
        // Wider than the 16-bit attack sound so that -1 fits beside the sound ids.
        std::int32_t hurt;   // -1: silent
        std::int32_t death;  // -1: silent
        float deathPitch;
    };
    const Case cases[] = {
        {F::kOgre, audio::kSoundOgreSmash, audio::kSoundOgreRoar, audio::kSoundOgreSmash, 0.75f},
        {F::kZombie, audio::kSoundZombieAttack, audio::kSoundZombieHurt, -1, 0.0f},
        {F::kSkeleton, audio::kSoundSkeletonRattle, audio::kSoundSkeletonRattle, audio::kSoundSkeletonRattle, 1.15f},
        {F::kInsect, audio::kSoundInsectAttack, audio::kSoundInsectChitter, audio::kSoundInsectChitter, 0.8f},
        {F::kOther, audio::kSoundMeleeSwing, -1, -1, 0.0f},
    };
    for (const Case& c : cases) {
        const HordeVoice attack = AttackVoiceOf(c.family);
        EXPECT_TRUE(attack.Plays());
        EXPECT_EQ(attack.sound, c.attack);
        const HordeVoice hurt = HurtVoiceOf(c.family, false);
        const HordeVoice death = HurtVoiceOf(c.family, true);
        EXPECT_EQ(hurt.Plays(), c.hurt >= 0);
        EXPECT_EQ(death.Plays(), c.death >= 0);
        // The sound is compared only for a voice that plays; what a silent one holds in that field
        // is left open.
        if (c.hurt >= 0) EXPECT_EQ(hurt.sound, c.hurt);
        if (c.death >= 0) {
            EXPECT_EQ(death.sound, c.death);
            EXPECT_FLOAT_EQ(death.pitch, c.deathPitch);
        }
    }
}

}  // namespace
}  // namespace creatures
