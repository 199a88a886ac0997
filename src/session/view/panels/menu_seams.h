#pragma once

#include <cstdint>
#include <string>

struct GameSession;

// What the menus, the dialogs and the Esc chain ask of rooms that are not built yet, each
// in its plain form; the issue that builds the room fills the body.

// Closes the guide's conversation once «Villages and town life» lands; false while none was open.
bool CloseGuideConversation(GameSession& session);

// Closes the travel menhirs' list once «Getting around: vehicles, carts, balloon, carriage and travel menhirs»
// lands; false while none was open.
bool CloseMenhirList(GameSession& session);
// Names the menhir the player stands at,
// once «Getting around: vehicles, carts, balloon, carriage and travel menhirs» lands.
void NameMenhir(GameSession& session, const std::string& name);

// Whether the host granted this joined operator creative,
// once «Multiplayer II: playing together and the dedicated server» lands.
bool OperatorCreativeGranted(const GameSession& session);
