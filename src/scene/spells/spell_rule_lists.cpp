/*
 * Translates the hits and damage areas of the spell effects into the rules' own types, skipping
 * kinds that name no spell.
 */
#include "scene/spells/spell_rule_lists.h"

// Adds to what impacts already holds and leaves hits untouched, so passing the same hits twice
// lists them twice.
void AppendSpellImpacts(const std::vector<SpellHit>& hits, std::vector<game::SpellImpact>& impacts)
{
    for (const SpellHit& hit : hits) {
        if (hit.kind == 0 || hit.kind > game::kLastSpell) continue;
        impacts.push_back({static_cast<game::SpellId>(hit.kind), hit.point, hit.radius,
                           static_cast<std::uint32_t>(hit.targetId), hit.scale});
    }
}

void AppendSpellAreas(const std::vector<SpellDamageArea>& areas, std::vector<game::SpellArea>& spellAreas)
{
    for (const SpellDamageArea& area : areas) {
        // Checked before the cast, so only 1 to kLastSpell becomes a SpellId.
        if (area.kind == 0 || area.kind > game::kLastSpell) continue;
        game::SpellArea out;
        out.spell = static_cast<game::SpellId>(area.kind);
        out.position = area.centre;
        out.radius = area.radius;
        out.height = area.height;
        out.power = area.intensity;
        out.targetId = area.targetId;
        spellAreas.push_back(out);
    }
}
