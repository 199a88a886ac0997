#pragma once

#include <cstdint>
#include <string>

// What the menus, the dialogs and the Esc chain ask of rooms that are not built yet, each
// in its plain form; the issue that builds the room fills the body and gives it the records it needs.

// Closes the travel menhirs' list once «Getting around: vehicles, carts, balloon, carriage and travel menhirs»
// lands; false while none was open.
bool CloseMenhirList();
// Names the menhir the player stands at,
// once «Getting around: vehicles, carts, balloon, carriage and travel menhirs» lands.
void NameMenhir(const std::string& name);

struct SessionCommands;

// Whether this joined operator took creative for himself (/creativo); the host's word that
// he is no operator any more takes it away.
bool OperatorCreativeGranted(const SessionCommands& commands);
