#include "session/play/tools/tool_hints.h"

#include "core/translation.h"

namespace {

constexpr float kHintDropWithoutName = 22.0f;
constexpr float kHintBelowName = 32.0f;
constexpr float kHintBelowCrop = 6.0f;

}  // namespace

std::string SituationHint(const HintFacts& facts)
{
    if (facts.seated) return facts.placeKey + " o moverse: levantarse";
    // The verb is translated on its own: the joined line has no entry of its own.
    if (!facts.useVerb.empty()) return facts.placeKey + " " + TranslateString(facts.useVerb);
    return {};
}

float HintLineDrop(bool nameBox, bool cropLine, float lineHeight)
{
    if (!nameBox) return kHintDropWithoutName;
    float drop = kNameBoxScale * lineHeight + kHintBelowName;
    if (cropLine) drop += kCropLineScale * lineHeight + kHintBelowCrop;
    return drop;
}
