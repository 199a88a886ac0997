// The new-world form of the worlds screen: name, seed, mode, challenge and
// minimum difficulty, and "Crear y jugar".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "render/menu_list.h"
#include "render/text_field.h"
#include "saves/world_info.h"

struct MenuInput;
struct UiBatch;
struct GlyphAtlas;

namespace screens {

struct WorldsLayout;

inline constexpr std::uint64_t kWorldNameMaxBytes = 32;
inline constexpr std::uint64_t kSeedTextMaxBytes = 32;
inline constexpr std::uint8_t kFocusName = 0;
inline constexpr std::uint8_t kFocusSeed = 1;
inline constexpr std::uint8_t kFocusOptions = 2;

// The options list's rows.
inline constexpr std::int32_t kOptionCreate = 0;
inline constexpr std::int32_t kOptionMode = 1;
inline constexpr std::int32_t kOptionChallenge = 2;
inline constexpr std::int32_t kOptionMinDifficulty = 3;
inline constexpr std::int32_t kOptionCancel = 4;

inline constexpr char kChallengeVariable[] = "VELK_DIFICULTAD";

struct NewWorldForm {
    TextField name{std::string(), kWorldNameMaxBytes};
    TextField seed{std::string(), kSeedTextMaxBytes};
    bool creative = false;
    std::uint8_t challenge = 0;
    std::uint8_t minDifficulty = 0;
    std::uint8_t focus = kFocusName;
    MenuList options;
};

// "Mundo N" for the first N from 1 to 999 whose folder is free (neither a folder
// nor one of the redirected data view); "Mundo nuevo" when all are taken.
std::string DefaultWorldName(const std::string& savesFolder);

// Fresh fields: the default name, no seed, survival, Aventurero (or the
// challenge VELK_DIFICULTAD names), focus on the name, "Crear y jugar" selected.
void OpenNewWorldForm(NewWorldForm& form, const std::string& savesFolder);

// Rewrites the texts of the mode, challenge and minimum-difficulty rows.
void RefreshFormEntries(NewWorldForm& form);
void ToggleCreative(NewWorldForm& form);
void CycleChallenge(NewWorldForm& form);
void CycleMinDifficulty(NewWorldForm& form);

// The name typed when it holds more than blanks and tabs, else the default name.
std::string EffectiveWorldName(const NewWorldForm& form, const std::string& savesFolder);
// The record "Crear y jugar" creates; the random seed is only drawn when the seed field is empty.
WorldInfo NewWorldInfo(const NewWorldForm& form, const std::string& savesFolder);
// "Semilla: al azar", or "Semilla: N" with ", calculada a partir del texto" unless the text is N.
std::string SeedLine(std::string_view seedText);
// "Se guardará en saves/" + the folder the world would get.
std::string FolderLine(const NewWorldForm& form, const std::string& savesFolder);

enum class FormOutcome : std::uint8_t { Stays, Cancelled, Created };

// One frame of the form. On Created `createdFolder` holds the new world's folder;
// a failed creation sets `message` (and keeps every field).
FormOutcome UpdateNewWorldForm(NewWorldForm& form, const MenuInput& input, std::u16string_view typed,
                               const WorldsLayout& layout, const std::string& savesFolder, std::string& createdFolder,
                               std::string& message);

void DrawNewWorldForm(const NewWorldForm& form, UiBatch& batch, const WorldsLayout& layout, float lineHeight,
                      const std::string& savesFolder, double runningSeconds);

}  // namespace screens
