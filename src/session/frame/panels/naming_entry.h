// The naming line in the frame: typing a pet's or a menhir's name from the window's text
// and handing it to the pet or the menhir list. Touches the naming record and its target.
#pragma once

struct GameSession;
struct NamingEntry;

// Naming a pet or a menhir: typing (at most 40 bytes) once the short delay after opening
// has run out, so the key that opened it is not typed; Enter names, Esc leaves it as it was.
void RunNamingEntry(GameSession& session);
// Closes the naming without a change; false when it was not open.
bool CloseNamingEntry(NamingEntry& naming);
