// The command texts the network session received, handed to the commands' drain.
#pragma once

#include <cstdint>
#include <vector>

struct LanReceiveQueues;

// The command texts received since the last frame join `records` in arrival order (169
// bytes each, as the drain reads them); the queue is emptied.
void TakeReceivedCommandTexts(LanReceiveQueues& queues, std::vector<std::vector<std::uint8_t>>& records);
