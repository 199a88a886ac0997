#pragma once

#include "content/effect_list.h"

// One effect entry for the equipment and tooltip tests, its tag and spell left empty.
inline game::EffectSpec MakeEffect(game::EffectTrigger on, game::EffectType type, float chance, float value,
                                   float seconds = 0.0f)
{
    game::EffectSpec effect;
    effect.on = on;
    effect.type = type;
    effect.chance = chance;
    effect.value = value;
    effect.seconds = seconds;
    return effect;
}
