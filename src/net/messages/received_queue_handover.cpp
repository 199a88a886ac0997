#include "net/messages/received_queue_handover.h"

#include "net/lan_queues.h"

void TakeReceivedChatMessages(LanReceiveQueues& queues, std::vector<std::vector<std::uint8_t>>& records)
{
    for (const auto& message : queues.chatMessages) records.emplace_back(message.begin(), message.end());
    queues.chatMessages.clear();
}

void EmptyReceivedLooks(LanReceiveQueues& queues)
{
    queues.appearances.clear();
    queues.secondaryStates.clear();
    queues.sculptures.clear();
}

void EmptyReceivedBoats(LanReceiveQueues& queues) { queues.boatStates.clear(); }

void EmptyReceivedChests(LanReceiveQueues& queues)
{
    queues.containerUpdates.clear();
    queues.itemDetails.clear();
}

void EmptyReceivedStalls(LanReceiveQueues& queues)
{
    queues.stallListings.clear();
    queues.stallPurchases.clear();
}

void EmptyReceivedShots(LanReceiveQueues& queues) { queues.spellEffects.clear(); }

void EmptyReceivedObjects(LanReceiveQueues& queues) { queues.groundObjects.clear(); }

void EmptyReceivedCreatures(LanReceiveQueues& queues)
{
    queues.creatureAttacks.clear();
    queues.creatureDeaths.clear();
    queues.hordeUnitTable.clear();
}

void EmptyReceivedHits(LanReceiveQueues& queues)
{
    queues.clientHits.clear();
    queues.statusEffects.clear();
    queues.pvpHits.clear();
}

void EmptyReceivedCommands(LanReceiveQueues& queues) { queues.commandTexts.clear(); }

void EmptyReceivedModelPacks(LanReceiveQueues& queues) { queues.receivedModelPacks.clear(); }

void HandOverReceivedQueues(LanReceiveQueues& queues, std::vector<std::vector<std::uint8_t>>& chatRecords)
{
    TakeReceivedChatMessages(queues, chatRecords);
    EmptyReceivedLooks(queues);
    EmptyReceivedBoats(queues);
    EmptyReceivedChests(queues);
    EmptyReceivedStalls(queues);
    EmptyReceivedShots(queues);
    EmptyReceivedObjects(queues);
    EmptyReceivedCreatures(queues);
    EmptyReceivedHits(queues);
    EmptyReceivedCommands(queues);
    EmptyReceivedModelPacks(queues);
}
