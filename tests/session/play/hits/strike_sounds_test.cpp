/*
 * Checks how AttackerStrikeSound chooses the sound, volume and pitch of a blow from a creature's
 * id, tags and body style, using species built by hand with nothing else filled in.
 */
#include "session/play/hits/strike_sounds.h"

#include <gtest/gtest.h>

#include "audio/sound_types.h"
#include "models/definitions/creature_species.h"

namespace {

TEST(StrikeSounds, TheAttackersKindPicksItsBlow)
{
    struct Case {
        const char* id;
        const char* tag;
        game::BodyStyle style;
        std::uint16_t sound;
        float volume;
        float pitch;
    };
    using game::BodyStyle;
    // The names match as parts of a longer id, as in plague_walker_elder, while a body style of
    // kInsect is enough with no known name. Tags must match whole: "ogres" makes a giant smash,
    // "ogre" on a wolf does nothing. The id 0xFFFF with volume 0 means that the attacker has no
    // blow sound of its own.
    const Case cases[] = {
        {"ogre_brute", "", BodyStyle::kBiped, audio::kSoundOgreSmash, 0.95f, 0.95f},
        {"hill_giant", "ogres", BodyStyle::kBiped, audio::kSoundOgreSmash, 0.95f, 0.95f},
        {"zombie", "", BodyStyle::kBiped, audio::kSoundZombieAttack, 0.85f, 1.0f},
        {"plague_walker_elder", "", BodyStyle::kBiped, audio::kSoundZombieAttack, 0.85f, 1.0f},
        {"ghoul", "", BodyStyle::kBiped, audio::kSoundZombieAttack, 0.85f, 1.0f},
        {"cave_spider", "", BodyStyle::kBiped, audio::kSoundInsectAttack, 0.95f, 1.05f},
        {"sand_scorpion", "", BodyStyle::kQuadruped, audio::kSoundInsectAttack, 0.95f, 1.05f},
        {"vespis_queen", "", BodyStyle::kFlyer, audio::kSoundInsectAttack, 0.95f, 1.05f},
        {"mantis", "", BodyStyle::kInsect, audio::kSoundInsectAttack, 0.95f, 1.05f},
        // The first kind wins: an ogre with an insect's body still smashes.
        {"ogre_mantis", "", BodyStyle::kInsect, audio::kSoundOgreSmash, 0.95f, 0.95f},
        {"wolf", "ogre", BodyStyle::kQuadruped, 0xFFFF, 0.0f, 1.0f},
        {"bandit", "", BodyStyle::kBiped, 0xFFFF, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        game::CreatureSpecies species;
        species.id = c.id;
        // An empty tag in the table means no tags at all, so the species keeps an empty list and
        // not one blank entry.
        if (*c.tag != '\0')
            species.tags.push_back(c.tag);
        species.style = c.style;
        const StrikeSound sound = AttackerStrikeSound(species);
        EXPECT_EQ(sound.id, c.sound) << c.id;
        EXPECT_FLOAT_EQ(sound.volume, c.volume) << c.id;
        EXPECT_FLOAT_EQ(sound.pitch, c.pitch) << c.id;
    }
}

}  // namespace
