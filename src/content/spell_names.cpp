/*
 * Converts between spell values, file names and display names through one constant table. Values
 * start at 1 and rows at 0, so each conversion shifts by one. The rows must therefore follow the
 * order of SpellId, and a new spell needs its enum value, its row and a higher kLastSpell
 * together.
 */
#include "content/spell_names.h"

#include <array>

namespace game {
namespace {

struct SpellRow {
    std::string_view fileName;
    std::string_view displayName;
};

// By SpellId, from 1.
constexpr std::array<SpellRow, kLastSpell> kSpells = {{
    {"fireball", "Bola de fuego"},
    {"fire_whirl", "Remolino de fuego"},
    {"ice_bolt", "Saeta de hielo"},
    {"ice_nova", "Nova de hielo"},
    {"chain_lightning", "Rayo en cadena"},
    {"thunderstorm", "Tormenta eléctrica"},
    {"spore_cloud", "Nube de esporas"},
    {"bloom", "Floración"},
    {"shadow_drain", "Drenaje sombrío"},
    {"shadow_vortex", "Vórtice de sombras"},
    {"meteor", "Meteoro"},
    {"frost_lance", "Lanza de escarcha"},
    {"ball_lightning", "Rayo globular"},
    {"thorn_ring", "Anillo de espinas"},
    {"shadow_skull", "Calavera sombría"},
    {"arcane_missiles", "Proyectiles arcanos"},
    {"time_stop", "Tiempo detenido"},
    {"star_fall", "Lluvia de estrellas"},
    {"ember_spray", "Rociada de ascuas"},
    {"thorn_volley", "Andanada de espinas"},
    {"blizzard", "Ventisca"},
    {"tesla_orb", "Orbe de Tesla"},
    {"grave_hands", "Manos de la tumba"},
}};

}  // namespace

// The row index plus one is the spell: "ice_bolt" sits at index 2 and gives 3, kIceBolt. Comparing
// lengths first skips most rows without looking at their characters.
SpellId ParseSpellId(std::string_view text)
{
    for (std::size_t i = 0; i < kSpells.size(); ++i) {
        if (kSpells[i].fileName.size() == text.size() && kSpells[i].fileName == text) {
            return static_cast<SpellId>(i + 1);
        }
    }
    return SpellId::kNone;
}

std::string_view SpellFileName(SpellId spell)
{
    const auto value = static_cast<std::size_t>(spell);
    // The lower bound is tested first because kNone is 0, and 0 - 1 in an unsigned type would wrap
    // to a huge index.
    return value >= 1 && value <= kSpells.size() ? kSpells[value - 1].fileName : std::string_view();
}

std::string_view SpellDisplayName(SpellId spell)
{
    const auto value = static_cast<std::size_t>(spell);
    // The same bounds apply as for file names, so a value of 24 gives the placeholder.
    return value >= 1 && value <= kSpells.size() ? kSpells[value - 1].displayName : std::string_view("?");
}

}  // namespace game
