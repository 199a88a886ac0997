/*
 * Copies each chat record into the caller's list, then empties the queue.
 */
#include "net/messages/received_queue_handover.h"

#include "net/lan_queues.h"

void TakeReceivedChatMessages(LanReceiveQueues& queues, std::vector<std::vector<std::uint8_t>>& records)
{
    for (const auto& message : queues.chatMessages) records.emplace_back(message.begin(), message.end());
    queues.chatMessages.clear();
}
