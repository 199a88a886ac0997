#pragma once

#include <span>

#include "session/play/trade/stall_message.h"
#include "session/play/trade/trade_context.h"

// The stall trade between players, run every frame in the network section: requests to
// the own stall and their answers, answers to the player's purchases, sales that never
// reached their buyer, the wait for absent sellers, and the own stall's list.

inline constexpr float kSellerAbsentSeconds = 5.0f;

// Sends one purchase message when the network lets it.
void SendStallPurchase(TradeContext& context, const StallMessage& message);

// Each received message in order, by the first rule that applies: an undelivered sale,
// an answer to a pending purchase, a request to the own stall (always answered).
void HandleStallMessages(TradeContext& context, std::span<const StallMessage> received);

// Another player's stall list: an empty one removes that player's stall, any other
// replaces it, each line a unit (checked as it is unpacked) and its unit price.
void ApplyStallList(TradeContext& context, std::uint8_t slot, const std::vector<StallListLine>& lines);

// Pending purchases whose seller stays away kSellerAbsentSeconds get their money back.
void WaitForStallSellers(TradeContext& context, float frameSeconds);

// While the stall is open: the first eight entries go out when they changed or the
// resend time ran out.
void SendStallListWhenDue(TradeContext& context, float frameSeconds);
