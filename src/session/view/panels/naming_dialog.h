// How the naming of a pet or a menhir is drawn: the one-line dialog with its question, the
// typed text and its caret, and its help line. Reads the naming's record and the pet.
#pragma once

#include <cstdint>
#include <string>

struct ModelAssets;
struct NamingEntry;
struct UiBatch;
namespace creatures {
struct Pet;
}  // namespace creatures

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

// The open naming: the menhir's, or the pet's while a pet is out (with its species' name
// when the models are loaded).
void DrawSessionNaming(UiBatch& batch, float width, float height, const NamingEntry& naming,
                       const creatures::Pet& pet, const ModelAssets* models, double playSeconds);
