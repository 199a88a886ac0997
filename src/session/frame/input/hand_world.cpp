/*
 * Turns the camera and the player's eye into the ray the hand aims along, and shows hand hints at
 * a limited rate. The shorter hint overloads end in the last one, which checks and restarts the
 * cooldown kept in the session's hand.
 */
#include "session/frame/input/hand_world.h"

#include "core/translation.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/input/hand_state.h"
#include "session/state/shared_records.h"

HandAim AimFromCamera(const Camera& camera, const Vector3& eye)
{
    HandAim aim;
    aim.direction = ForwardFromYawPitch(camera);
    aim.eye = eye;
    aim.origin = camera.position;
    // A camera behind the player starts its ray level with the eye, so blocks behind
    // the player are never picked.
    const float ahead = Dot(eye - camera.position, aim.direction);
    if (ahead > 0.0f) aim.origin = camera.position + aim.direction * ahead;
    aim.rayLength = (eye - camera.position).Length() + kBlockReach;
    return aim;
}

void PushHandHint(HandWorld& world, SessionHand& hand, const std::string& text)
{
    PushHandHint(world.messages, hand, text);
}

void PushHandHint(HudMessageList& messages, SessionHand& hand, const std::string& text)
{
    PushHandHint(messages, hand, text, kHintSeconds);
}

void PushHandHint(HudMessageList& messages, SessionHand& hand, const std::string& text, float cooldownSeconds)
{
    // A hint that comes while the cooldown runs is dropped, not queued, even when its text
    // differs, because the hints pushed here share one timer.
    if (hand.hintCooldown > 0.0f) return;
    PushHudMessage(messages, TranslateString(text));
    hand.hintCooldown = cooldownSeconds;
}
