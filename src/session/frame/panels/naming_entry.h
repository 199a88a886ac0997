#pragma once

#include <cstdint>
#include <string>

struct GameSession;
struct NamingEntry;
class UiBatch;

// Naming a pet or a menhir: typing (at most 40 bytes) once the short delay after opening
// has run out, so the key that opened it is not typed; Enter names, Esc leaves it as it was.
void RunNamingEntry(GameSession& session);
// Closes the naming without a change; false when it was not open.
bool CloseNamingEntry(GameSession& session);

// How a naming dialog looks: its box width, outline, question and help line.
struct NamingDialogLook {
    float width = 460.0f;
    std::uint32_t outline = 0;
    std::uint32_t questionColour = 0;
    std::string question;
    const char* help = "";
};

// The menhir's naming, or a freshly tamed pet's with its species name.
NamingDialogLook MenhirNamingLook();
NamingDialogLook PetNamingLook(const std::string& speciesName);

// The one-line dialog centred across the width at 0.3 of the height, in UI units; the
// caret shows while the whole half-seconds of `playSeconds` are even.
void DrawNamingDialog(UiBatch& batch, float width, float height, const NamingDialogLook& look,
                      const std::string& text, double playSeconds);

// The open naming of the session: the menhir's, or the pet's while a pet is out.
void DrawSessionNaming(GameSession& session, UiBatch& batch, float width, float height);
