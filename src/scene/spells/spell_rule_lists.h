#pragma once

#include <vector>

#include "rules/area_hits.h"
#include "scene/spells/spell_drawing.h"
#include "scene/spells/spell_effect_system.h"

// The spell effects' two reports in the form the rules read them: the step's hits as spell
// impacts (the scale becomes the impact's power) and the damage areas as spell areas (the
// intensity becomes the area's power). Both append.
void AppendSpellImpacts(const std::vector<SpellHit>& hits, std::vector<game::SpellImpact>& impacts);
void AppendSpellAreas(const std::vector<SpellDamageArea>& areas, std::vector<game::SpellArea>& spellAreas);
