// Naming a pet or a menhir: typing (at most 40 bytes) once the short delay after opening
// has run out, so the key that opened it is not typed; Enter names, Esc leaves it as it was.
#pragma once

struct GameSession;
struct NamingEntry;

void RunNamingEntry(GameSession& session);
// Closes the naming without a change; false when it was not open.
bool CloseNamingEntry(NamingEntry& naming);
