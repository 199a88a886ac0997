/*
 * Draws the texts about the crosshair in an order that matters: the name box goes first, since
 * whether it appeared decides how far down the hint line sits. While fishing is under way its hint
 * has first claim on that line, and the situation's hint fills in when there is none. The dodge
 * flash is independent of both.
 */
#include "session/frame/tools/crosshair_hints.h"

#include <algorithm>
#include <string>

#include "platform/key_codes.h"
#include "render/ui_batch.h"
#include "content/fishing_set.h"
#include "saves/key_bindings.h"
#include "session/view/hud/fishing_gauges.h"
#include "session/state/tools/session_tools.h"
#include "session/state/use/session_use.h"
#include "session/play/tools/tool_hints.h"

namespace {

constexpr float kHintScale = 0.9f;
constexpr float kDodgeFadeSeconds = 0.3f;

std::string SituationHintOf(const ToolHintsView& view)
{
    HintFacts facts;
    facts.seated = view.use.seatedOnFurniture;
    facts.useVerb = view.use.useVerb;
    facts.placeKey = BoundKeyName(view.settings, "place_block");
    return SituationHint(facts);
}

}  // namespace

void DrawToolHints(const ToolHintsView& view, UiBatch& batch, float screenWidth, float screenHeight)
{
    const float cx = screenWidth * 0.5f;
    const float cy = screenHeight * 0.5f;
    RefreshAimedBlockName(view.tools.blockNames, view.aimed);
    const bool nameBox = DrawAimedBlockName(view.tools.blockNames, view.aimed.shown, batch, cx, cy);
    const float hintBelow = HintLineDrop(nameBox, false, batch.LineAdvance(1.0f));
    std::string hint;
    const FishingState& fishing = view.tools.fishing;
    if (fishing.state != kFishingIdle && view.fishing != nullptr) {
        FishingHintKeys keys;
        const std::uint8_t attack = BoundKey(view.settings, "attack");
        // The default mouse button leaves the key's text at its preset wording; only a rebound key
        // is named. The use key below follows the same rule for both its bite and hold texts.
        if (attack != platform::kVkLeftButton) keys.attack = KeyDisplayName(attack);
        const std::uint8_t use = BoundKey(view.settings, "use_item");
        if (use != platform::kVkRightButton) keys.useBite = keys.useHold = KeyDisplayName(use);
        DrawFishingGauges(batch, cx, cy, fishing, view.fishing->rules, keys, static_cast<float>(view.realTime));
        hint = FishingHintLine(fishing, keys);
    }
    // Also reached while fishing, when that state has no line of its own.
    if (hint.empty()) hint = SituationHintOf(view);
    if (!hint.empty()) {
        const float w = batch.MeasureText(hint.c_str(), kHintScale);
        batch.DrawText(cx - w * 0.5f, cy + hintBelow, hint.c_str(), PackRgba(255, 255, 255, 190), kHintScale);
    }
    const float dodge = view.dodgeFlash;
    if (dodge > 0.0f) {
        constexpr const char* kDodged = "¡Esquivado!";
        constexpr float kDodgeScale = 1.3f;
        // Full strength until 0.3 s remain, then a linear fade: 0.15 s left gives half, an alpha
        // of 127.
        const float alpha = std::clamp(dodge / kDodgeFadeSeconds, 0.0f, 1.0f) * 255.0f;
        const float w = batch.MeasureText(kDodged, kDodgeScale);
        batch.DrawText(cx - w * 0.5f, cy - 48.0f, kDodged, PackRgba(150, 230, 255, static_cast<std::uint8_t>(alpha)),
                       kDodgeScale);
    }
}
