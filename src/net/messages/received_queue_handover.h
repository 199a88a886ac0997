// The chat lines the game session takes from the receive queue each frame.
#pragma once

#include <cstdint>
#include <vector>

struct LanReceiveQueues;

// The chat messages received since the last frame join `records`, as the chat drain reads
// them (157 bytes each); the queue is emptied.
void TakeReceivedChatMessages(LanReceiveQueues& queues, std::vector<std::vector<std::uint8_t>>& records);
