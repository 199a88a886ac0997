// The receive queues the game session takes each frame: the chat lines it shows now, and the
// queues whose players' side comes later, emptied so that they never grow stale.
#pragma once

#include <cstdint>
#include <vector>

struct LanReceiveQueues;

// The chat messages received since the last frame join `records`, as the chat drain reads
// them (157 bytes each); the queue is emptied.
void TakeReceivedChatMessages(LanReceiveQueues& queues, std::vector<std::vector<std::uint8_t>>& records);

// Drained by «Multiplayer II: playing together and the dedicated server»; emptied each frame
// until then. The other players' looks: appearances, secondary states, sculptures.
void EmptyReceivedLooks(LanReceiveQueues& queues);
// Drained by «Multiplayer II: playing together and the dedicated server»; emptied until then.
void EmptyReceivedBoats(LanReceiveQueues& queues);
// Drained by «Multiplayer II: playing together and the dedicated server»; emptied until then.
// The containers' contents and their items' sculpt details.
void EmptyReceivedChests(LanReceiveQueues& queues);
// Drained by «Multiplayer II: playing together and the dedicated server»; emptied until then.
// The stall listings and purchases.
void EmptyReceivedStalls(LanReceiveQueues& queues);
// Drained by «Multiplayer II: playing together and the dedicated server»; emptied until then.
// The spell effects other players cast.
void EmptyReceivedShots(LanReceiveQueues& queues);
// Drained by «Multiplayer II: playing together and the dedicated server»; emptied until then.
// The shared ground objects.
void EmptyReceivedObjects(LanReceiveQueues& queues);
// Drained by «Multiplayer II: playing together and the dedicated server»; emptied until then.
// The creatures' attacks and deaths and the horde units (the creature states stay a whole
// batch: each new batch replaces them).
void EmptyReceivedCreatures(LanReceiveQueues& queues);
// Drained by «Multiplayer II: playing together and the dedicated server»; emptied until then.
// The guests' hits and status effects on creatures and the hits between players.
void EmptyReceivedHits(LanReceiveQueues& queues);
// Drained by «Multiplayer II: playing together and the dedicated server»; emptied until then.
// The guests' command lines and the host's replies.
void EmptyReceivedCommands(LanReceiveQueues& queues);
// Drained by «Multiplayer II: playing together and the dedicated server», where the skins of
// other players are put on; emptied until then.
void EmptyReceivedModelPacks(LanReceiveQueues& queues);

// Every one of the above, once per frame.
void HandOverReceivedQueues(LanReceiveQueues& queues, std::vector<std::vector<std::uint8_t>>& chatRecords);
