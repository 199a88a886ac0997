/*
 * Draws the text and gauges around the screen's centre in one pass. The aimed block's name is
 * refreshed and drawn first, because whether its box appeared decides how far down the hint line
 * goes. An active fishing state draws its gauges and may supply the hint; when it gives none, the
 * situation's hint is used. The dodge flash is drawn last and independently of the others.
 */
#include "session/view/tools/crosshair_hints.h"

#include <algorithm>
#include <string>

#include "platform/key_codes.h"
#include "render/ui_batch.h"
#include "content/fishing_set.h"
#include "saves/key_bindings.h"
#include "session/view/hud/fishing_gauges.h"
#include "session/state/hud/block_display_names.h"
#include "session/state/tools/session_tools.h"
#include "session/state/use/session_use.h"
#include "session/play/tools/tool_hints.h"

namespace {

constexpr float kHintScale = 0.9f;
constexpr float kDodgeFadeSeconds = 0.3f;

// Gathers the bound key names and the seated, aimed and vehicle facts into one record;
// SituationHint alone decides which of them matter, and an empty result means no line.
std::string SituationHintOf(const ToolHintsView& view)
{
    HintFacts facts;
    facts.seated = view.use.seatedOnFurniture;
    facts.useVerb = view.use.useVerb;
    facts.placeKey = BoundKeyName(view.settings, "place_block");
    facts.mountKey = BoundKeyName(view.settings, "mount");
    facts.forwardKey = BoundKeyName(view.settings, "move_forward");
    facts.backKey = BoundKeyName(view.settings, "move_back");
    facts.leftKey = BoundKeyName(view.settings, "move_left");
    facts.rightKey = BoundKeyName(view.settings, "move_right");
    facts.vehicle = view.vehicle;
    return SituationHint(facts);
}

// The name box under the crosshair at (cx, cy) when `shown`; true when it was drawn.
bool DrawAimedBlockName(const AimedBlockNames& names, bool shown, UiBatch& batch, float cx, float cy)
{
    const std::string& name = names.aimed;
    if (name.empty() || !shown) return false;
    const float line = batch.LineAdvance(1.0f);
    const float w = batch.MeasureText(name.c_str(), kNameBoxScale);
    // The box is five units wider than the text on each side: a name 100 wide centred at 400 gets
    // a box from 345 to 455, with its text starting at 350.
    batch.FillRect(cx - w * 0.5f - 5.0f, cy + 21.0f, w + 10.0f, kNameBoxScale * line + 4.0f,
                   PackRgba(10, 14, 20, 140));
    batch.DrawText(cx - w * 0.5f, cy + 23.0f, name.c_str(), PackRgba(255, 244, 214, 235), kNameBoxScale);
    return true;
}

}  // namespace

void DrawToolHints(const ToolHintsView& view, UiBatch& batch, float screenWidth, float screenHeight)
{
    const float cx = screenWidth * 0.5f;
    const float cy = screenHeight * 0.5f;
    // The view is const, but its tools member is a reference, so the stored name can still be
    // updated here. This must come before the draw, which reads that stored name.
    RefreshAimedBlockName(view.tools.blockNames, view.aimed);
    const bool nameBox = DrawAimedBlockName(view.tools.blockNames, view.aimed.shown, batch, cx, cy);
    const float hintBelow = HintLineDrop(nameBox, false, batch.LineAdvance(1.0f));
    std::string hint;
    const FishingState& fishing = view.tools.fishing;
    // Both conditions are needed, since the gauges read the rules through the fishing pointer.
    if (fishing.state != kFishingIdle && view.fishing != nullptr) {
        FishingHintKeys keys;
        const std::uint8_t attack = BoundKey(view.settings, "attack");
        // Key names are filled in only when the binding differs from the usual mouse button;
        // otherwise the defaults of FishingHintKeys stand.
        if (attack != platform::kVkLeftButton) keys.attack = KeyDisplayName(attack);
        const std::uint8_t use = BoundKey(view.settings, "use_item");
        if (use != platform::kVkRightButton) keys.useBite = keys.useHold = KeyDisplayName(use);
        DrawFishingGauges(batch, cx, cy, fishing, view.fishing->rules, keys, static_cast<float>(view.realTime));
        hint = FishingHintLine(fishing, keys);
    }
    if (hint.empty()) hint = SituationHintOf(view);
    if (!hint.empty()) {
        const float w = batch.MeasureText(hint.c_str(), kHintScale);
        batch.DrawText(cx - w * 0.5f, cy + hintBelow, hint.c_str(), PackRgba(255, 255, 255, 190), kHintScale);
    }
    const float dodge = view.dodgeFlash;
    if (dodge > 0.0f) {
        constexpr const char* kDodged = "¡Esquivado!";
        constexpr float kDodgeScale = 1.3f;
        // The flash stays opaque until 0.3 seconds remain, then fades: 0.15 seconds left gives
        // 127.5, cast to 127. The clamp also keeps the value within a byte.
        const float alpha = std::clamp(dodge / kDodgeFadeSeconds, 0.0f, 1.0f) * 255.0f;
        const float w = batch.MeasureText(kDodged, kDodgeScale);
        batch.DrawText(cx - w * 0.5f, cy - 48.0f, kDodged, PackRgba(150, 230, 255, static_cast<std::uint8_t>(alpha)),
                       kDodgeScale);
    }
}
