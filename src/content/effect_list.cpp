#include "content/effect_list.h"

bool ParseEffectList(const data::JsonValue&, game::EffectList& list, std::string& message)
{
    list.clear();
    message = "'effects' debe ser una lista [{...}]";
    return false;
}

std::string DescribeEffects(const game::EffectSpec&)
{
    return std::string();
}

float RangedGuardFraction(const game::EffectList&)
{
    return 0.0f;
}
