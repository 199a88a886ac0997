/*
 * Draws the companion in two passes: DrawCompanion poses and draws the body in the world, and
 * DrawCompanionOverlay puts the name plate, the status line and the speech bubble on the screen
 * above it. Both read the record that the behaviour step fills. The body pass also advances the
 * pose kept in that record, by the frame time, so it belongs once in each frame, while the overlay
 * changes nothing in it.
 */
#include "creatures/companion/companion_drawing.h"

#include <algorithm>
#include <cstdint>
#include <numbers>
#include <string>

#include "content/item_registry.h"
#include "core/translation.h"
#include "creatures/companion/companion.h"
#include "models/assets/model_assets.h"
#include "models/draw/character_pose_inputs.h"
#include "models/draw/gear_appearance.h"
#include "models/draw/posed_model_drawing.h"
#include "models/pose/pose_dispatcher.h"
#include "models/races/model_sets.h"
#include "models/races/race_forms.h"
#include "render/ui_batch.h"

namespace creatures {
namespace {

constexpr float kOverlayReach = 35.0f;
constexpr float kPlateHeight = 2.2f;  // above the feet
constexpr float kPlateSidePad = 8.0f;
constexpr float kPlateTopPad = 4.0f;
constexpr float kPlateExtraHeight = 6.0f;
constexpr std::uint32_t kPlateFill = 0xD21A120Au;
constexpr std::uint32_t kPlateOutline = 0xF082C83Cu;
constexpr float kPlateOutlineWidth = 1.0f;
constexpr std::uint32_t kShadow = 0xBE000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr float kStatusScale = 0.85f;
constexpr float kStatusGap = 4.0f;
constexpr std::uint32_t kStatusColour = 0xDCFFDC8Cu;
constexpr float kBubbleFadeSeconds = 0.6f;
constexpr float kBubblePadX = 12.0f;
constexpr float kBubblePadY = 6.0f;
constexpr float kBubbleRise = 2.8f;  // plate lines above the screen point
constexpr float kBubbleLift = 14.0f;
// Without an alpha byte, unlike the plate colours, because WithAlpha adds one that follows the
// fade.
constexpr std::uint32_t kBubbleFill = 0x20160Fu;
constexpr float kBubbleFillAlpha = 230.0f;
constexpr std::uint32_t kBubbleOutline = 0xA0E65Au;
constexpr float kBubbleOutlineWidth = 1.5f;

std::uint32_t WithAlpha(std::uint32_t rgb, float alpha)
{
    // Clamped before the cast, as converting a negative or too large float to an integer is
    // undefined. Half faded, the bubble fill has alpha 0.5 * 230 = 115, or 0x73 in the top byte.
    const auto a = static_cast<std::uint32_t>(std::clamp(alpha, 0.0f, 255.0f));
    return a << 24 | (rgb & 0xFFFFFFu);
}

void ShadowedText(UiBatch& batch, float x, float y, const std::string& text, std::uint32_t shadow,
                  std::uint32_t colour, float scale)
{
    // The shadow goes first, one unit right and down, so the text covers it.
    batch.DrawText(x + 1.0f, y + 1.0f, text.c_str(), shadow, scale);
    batch.DrawText(x, y, text.c_str(), colour, scale);
}

}  // namespace

std::string CompanionPlateText(const Companion& c) { return "[LPC] " + c.name; }

// After two logs and one stone, a companion watching the player reads "Observando al jugador | M:2
// P:1".
std::string CompanionStatusText(const Companion& c)
{
    return std::string(CompanionTaskLabel(c.task)) + " | M:" + std::to_string(c.logsCut) +
           " P:" + std::to_string(c.stonesMined);
}

// Translated at drawing time; the record keeps the line as it was spoken.
std::string CompanionSpeechText(const Companion& c) { return "\"" + TranslateString(c.speech) + "\""; }

void DrawCompanion(Companion& c, IRenderDevice* device, const ModelAssets& assets, const game::ItemRegistry& items,
                   float frameSeconds)
{
    if (!c.active || device == nullptr)
        return;
    // A race index without a species draws no body at all, so the pose does not advance either.
    const game::CreatureSpecies* race = game::RaceByIndex(assets, c.race);
    if (race == nullptr)
        return;
    const game::ItemDefinition* held = items.Get(c.heldItem);
    PoseParams p;
    InitPoseParams(p);
    // Falling and climbing are left out, so only movement over the ground reaches the pose as
    // speed.
    p.velocity = {c.velocity.x, 0.0f, c.velocity.z};
    // Its yaw looks along (-sin, -cos); a model looks along (sin, cos) of its facing.
    p.facingYaw = c.yaw + std::numbers::pi_v<float>;
    p.lookPitch = -c.pitch;  // a model's pitch grows looking down
    p.onGround = c.onGround ? 1 : 0;
    p.holdPose = HeldItemGrip(held);
    p.attacking = c.aiming ? 1 : 0;
    p.attackStart = c.swing ? 1 : 0;
    p.swingTime = HeldItemSwingTime(held);
    // Shifted by one so that 0 can mean an empty hand: item 0 is passed as 1. The cast to 32 bits
    // comes first, which leaves room for the addition.
    p.heldItem = held != nullptr ? static_cast<std::int32_t>(c.heldItem) + 1 : 0;
    PoseModel(*race, p, frameSeconds, c.poseState, c.pose);
    DrawPosedModel(device, assets.library, *race, c.pose, c.position, game::HeldItemModel(assets, c.heldItem), 0,
                   HeldModel{}, 1.0f, GearAppearance{});
}

void DrawCompanionOverlay(const Companion& c, UiBatch& batch, const Matrix4& viewProjection,
                          const Vector3& cameraPosition, float screenWidth, float screenHeight)
{
    // Measured from the camera to the feet, not to the plate.
    if (!c.active || (c.position - cameraPosition).Length() > kOverlayReach)
        return;
    const Vector3 head{c.position.x, c.position.y + kPlateHeight, c.position.z};
    float sx = 0.0f;
    float sy = 0.0f;
    // Without a screen position for the head there is nothing to anchor to, so plate, status and
    // bubble are all left out.
    if (!ProjectToScreen(viewProjection, head, screenWidth, screenHeight, sx, sy))
        return;
    const float h = batch.lineHeight + 2.0f;

    const std::string plate = CompanionPlateText(c);
    const float plateWidth = batch.MeasureText(plate.c_str(), 1.0f);
    const float plateX = sx - plateWidth * 0.5f;
    // The plate stands on the projected point and the status hangs below it. With a line height of
    // 16, h is 18: the plate box runs from sy - 22 to sy + 2 and the status starts at sy + 4.
    const float plateY = sy - h;
    batch.FillRect(plateX - kPlateSidePad, plateY - kPlateTopPad, plateWidth + 2.0f * kPlateSidePad,
                   h + kPlateExtraHeight, kPlateFill);
    batch.DrawRectOutline(plateX - kPlateSidePad, plateY - kPlateTopPad, plateWidth + 2.0f * kPlateSidePad,
                          h + kPlateExtraHeight, kPlateOutlineWidth, kPlateOutline);
    ShadowedText(batch, plateX, plateY, plate, kShadow, kWhite, 1.0f);

    const std::string status = CompanionStatusText(c);
    // Measured at the scale it is drawn with, otherwise the line would sit off centre.
    const float statusWidth = batch.MeasureText(status.c_str(), kStatusScale);
    ShadowedText(batch, sx - statusWidth * 0.5f, sy + kStatusGap, status, kShadow, kStatusColour, kStatusScale);

    if (c.speechTimer <= 0.0f || c.speech.empty())
        return;
    const std::string said = CompanionSpeechText(c);
    // Stays at 1 until the last 0.6 s, then falls evenly to 0; with 0.3 s left it is 0.5.
    const float fade = std::min(c.speechTimer / kBubbleFadeSeconds, 1.0f);
    const float bubbleWidth = batch.MeasureText(said.c_str(), 1.0f) + 2.0f * kBubblePadX;
    const float bubbleHeight = h + 2.0f * kBubblePadY;
    const float bubbleX = sx - bubbleWidth * 0.5f;
    // For the same h of 18 the bubble starts at sy - 50.4 - 14 = sy - 64.4 and is 30 high, so it
    // ends at sy - 34.4, clear of the plate's top edge at sy - 22.
    const float bubbleY = sy - h * kBubbleRise - kBubbleLift;
    batch.FillRect(bubbleX, bubbleY, bubbleWidth, bubbleHeight, WithAlpha(kBubbleFill, fade * kBubbleFillAlpha));
    batch.DrawRectOutline(bubbleX, bubbleY, bubbleWidth, bubbleHeight, kBubbleOutlineWidth,
                          WithAlpha(kBubbleOutline, fade * 255.0f));
    ShadowedText(batch, bubbleX + kBubblePadX, bubbleY + kBubblePadY, said, kShadow, WithAlpha(0xFFFFFFu, fade * 255.0f),
                 1.0f);
}

}  // namespace creatures
