/*
 * Gives null both when the owning pointer is missing and when it holds no device.
 */
#include "session/frame/session_device.h"

#include "session/frame/game_session.h"

IRenderDevice* Device(const GameSession& session)
{
    return session.device != nullptr ? session.device->get() : nullptr;
}
