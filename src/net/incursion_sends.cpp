/*
 * Sends incursion notices from a host and hands over the received ones from the session's queue.
 */
#include "net/incursion_sends.h"

#include "net/messages/lan_routes.h"

void LanSendIncursionNotice(LanSession& lan, const std::array<std::uint8_t, kIncursionNoticeBytes>& bytes,
                            bool reliable)
{
    if (lan.Role() != LanRole::kHost) return;
    LanSendToOtherSide(lan, bytes, reliable);
}

std::vector<std::array<std::uint8_t, kIncursionNoticeBytes>> TakeReceivedIncursionNotices(LanSession& lan)
{
    std::vector<std::array<std::uint8_t, kIncursionNoticeBytes>> notices;
    // The swap leaves the queue empty, so each notice is handed out once.
    notices.swap(lan.queues.worldEvents);
    return notices;
}
