// The narrow views that the rooms of progression, commands, loot, saving, trade, the pet and the received block events take, each
// built from the whole session for one call.
#pragma once

#include "session/frame/events/received_block_events.h"
#include "session/play/pet/pet_step.h"
#include "session/play/commands/session_commands.h"
#include "session/play/loot/item_hand_over.h"
#include "session/play/progression/progression_world.h"
#include "session/play/saving/save_context.h"
#include "session/view/trade/session_trade.h"

struct GameSession;

ProgressionWorld ProgressionOf(GameSession& session);
CommandWorld CommandsOf(GameSession& session);
ItemHandOver HandOverOf(GameSession& session);
SavingWorld SavingOf(GameSession& session);
TradeWorld TradeOf(GameSession& session);
PetWorld PetWorldOf(GameSession& session);
BlockEventsWorld BlockEventsWorldOf(GameSession& session);
// The stall's input of this frame: the moves, the merchant key (taken when no panel is in
// front), the body's state and the view.
StallFrameInput StallInputOf(GameSession& session);
