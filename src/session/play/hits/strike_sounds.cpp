#include "session/play/hits/strike_sounds.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "audio/sound_types.h"
#include "models/definitions/creature_species.h"

namespace {

// One kind of attacker, found by a word in its species id, a tag or the insect body.
struct StrikeKind {
    std::array<std::string_view, 6> words;
    std::string_view tag;
    bool insectBody;
    StrikeSound sound;
};

// In order: the first kind the attacker is of gives the sound.
constexpr std::array<StrikeKind, 3> kStrikeKinds = {{
    {{"ogre"}, "ogres", false, {audio::kSoundOgreSmash, 0.95f, 0.95f}},
    {{"zombie", "plague_walker", "ghoul"}, "", false, {audio::kSoundZombieAttack, 0.85f, 1.0f}},
    {{"spider", "scorpion", "centipede", "vespis", "wasp", "beetle"}, "", true, {audio::kSoundInsectAttack, 0.95f, 1.05f}},
}};

bool IsOfKind(const game::CreatureSpecies& species, const StrikeKind& kind)
{
    if (kind.insectBody && species.style == game::BodyStyle::kInsect)
        return true;
    if (!kind.tag.empty() && std::find(species.tags.begin(), species.tags.end(), kind.tag) != species.tags.end())
        return true;
    return std::any_of(kind.words.begin(), kind.words.end(), [&species](std::string_view word) {
        return !word.empty() && species.id.find(word) != std::string::npos;
    });
}

}  // namespace

StrikeSound AttackerStrikeSound(const game::CreatureSpecies& species)
{
    for (const StrikeKind& kind : kStrikeKinds) {
        if (IsOfKind(species, kind))
            return kind.sound;
    }
    return {};
}
