#pragma once

#include <cstdint>
#include <string>

// What the menus, the dialogs and the Esc chain ask of rooms that are not built yet, each
// in its plain form; the issue that builds the room fills the body and gives it the records it needs.


struct SessionCommands;

// Whether this joined operator took creative for himself (/creativo); the host's word that
// he is no operator any more takes it away.
bool OperatorCreativeGranted(const SessionCommands& commands);
