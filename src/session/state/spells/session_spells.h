#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "rules/area_hits.h"
#include "scene/spells/spell_drawing.h"
#include "scene/spells/spell_effect_system.h"

// The session's two spell effect systems: the local player's, whose hits and lingering areas
// go through the session's combat context, and the remote one that replays the other
// players' spells for show and never breaks blocks.
struct SessionSpells {
    SpellEffectSystem local;
    SpellEffectSystem remote;
    // The damage of one unit of power of each spell, noted when the player casts it.
    game::SpellPowerTable damage{};
    float lastSpellCharge = 0.0f;  // the charge of the last charged cast
    // Working lists of the step and the frame, kept to avoid allocating each time.
    std::vector<game::SpellImpact> impacts;
    std::vector<SpellDamageArea> damageAreas;
    std::vector<game::SpellArea> areas;
    std::vector<std::int32_t> cloudIds;
    std::vector<game::PendingDamageNumber> pendingNumbers;
    std::vector<EffectLight> lights;

    SessionSpells() { remote.remote = 1; }
    SessionSpells(const SessionSpells&) = delete;
    SessionSpells& operator=(const SessionSpells&) = delete;
};
