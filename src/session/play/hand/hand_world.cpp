/*
 * Lets callers that hold a HandWorld push a hint through its message list.
 */
#include "session/play/hand/hand_world.h"

#include "session/state/hud/hud_messages.h"
#include "session/state/input/hand_state.h"

void PushHandHint(HandWorld& world, SessionHand& hand, const std::string& text)
{
    PushHandHint(world.messages, hand, text);
}
