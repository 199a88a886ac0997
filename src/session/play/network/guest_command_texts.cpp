/*
 * Copies each received text into a byte vector of its own behind the records already waiting.
 */
#include "session/play/network/guest_command_texts.h"

#include "net/lan_queues.h"

void TakeReceivedCommandTexts(LanReceiveQueues& queues, std::vector<std::vector<std::uint8_t>>& records)
{
    for (const auto& text : queues.commandTexts) records.emplace_back(text.begin(), text.end());
    queues.commandTexts.clear();
}
