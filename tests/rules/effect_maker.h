#pragma once

#include "content/effect_list.h"

// One effect entry for the rules tests and benchmarks, its tag and spell left empty.
inline game::EffectSpec MakeEffect(game::EffectTrigger on, game::EffectType type, float value, float seconds = 0.0f,
                                   float chance = 1.0f)
{
    game::EffectSpec effect;
    effect.on = on;
    effect.type = type;
    effect.value = value;
    effect.seconds = seconds;
    effect.chance = chance;
    return effect;
}
