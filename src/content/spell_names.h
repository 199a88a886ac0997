// The spells of the game as one byte, with their file names and display names.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class SpellId : std::uint8_t {
    kNone,
    kFireball,
    kFireWhirl,
    kIceBolt,
    kIceNova,
    kChainLightning,
    kThunderstorm,
    kSporeCloud,
    kBloom,
    kShadowDrain,
    kShadowVortex,
    kMeteor,
    kFrostLance,
    kBallLightning,
    kThornRing,
    kShadowSkull,
    kArcaneMissiles,
    kTimeStop,
    kStarFall,
    kEmberSpray,
    kThornVolley,
    kBlizzard,
    kTeslaOrb,
    kGraveHands,
};

// The highest spell value; every value from 1 to this names a spell.
inline constexpr std::uint8_t kLastSpell = 23;

// The spell whose file name ("fireball") is exactly the text; kNone for any other text.
SpellId ParseSpellId(std::string_view text);
// The file name of a spell; empty for kNone and for values past the table.
std::string_view SpellFileName(SpellId spell);
// The Spanish name the tooltips show ("Bola de fuego"); "?" for kNone and unknown values.
std::string_view SpellDisplayName(SpellId spell);

}  // namespace game
