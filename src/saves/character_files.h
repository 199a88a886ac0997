// The heroes' character files in the characters folder: one signed JSON file
// per hero, named by the hero's name through SanitizeFileName with ".json".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "saves/character_record.h"

namespace game {
struct ItemRegistry;
}

inline constexpr std::uint32_t kCharacterFormatVersion = 9;

// Writes the hero's file whole, signed, atomically (or queued inside a
// deferred-writes scope). False with the reason in `error`.
bool SaveCharacterFile(const std::string& charactersFolder, const Character& hero, const game::ItemRegistry& registry,
                       std::string& error);

// The character file of that hero name: the folder, the sanitised name and ".json".
std::string CharacterFilePath(const std::string& charactersFolder, const std::string& name);
// The whole signed text of the hero's file, with `savedAt` as its lastSaved.
std::string CharacterFileText(const Character& hero, const game::ItemRegistry& registry, const std::string& savedAt);

// Reads the hero `name`: 0 no file (nothing touched); 1 read, `hero` replaced
// and the repairs appended to `problems`; 2 the file cannot be used, the reason
// in `error` and `hero` left as it was.
std::uint8_t LoadCharacterFile(const std::string& charactersFolder, const std::string& name,
                               const game::ItemRegistry& registry, Character& hero,
                               std::vector<std::string>& problems, std::string& error);
// The same on bytes already read, for a file at `path` (named in messages).
std::uint8_t ReadCharacterText(const std::string& text, const std::string& path, const std::string& name,
                               const game::ItemRegistry& registry, Character& hero,
                               std::vector<std::string>& problems, std::string& error);

// What the heroes screen draws of one character file.
struct CharacterSummary {
    std::string name;  // the file's base name when the file was not read or names no one
    std::string race;
    std::uint8_t hairColor = 0;
    std::vector<std::uint8_t> appearance;
    bool female = false;
    std::int32_t level = 1;
    std::uint64_t xp = 0;
    std::int32_t occupiedSlots = 0;  // of the 117 inventory and 11 equipment slots
    std::int32_t biomesFound = 0;
    std::string lastSaved;
    std::string difficulty;
    bool fallen = false;
    std::uint8_t loadResult = 0;  // of LoadCharacterFile
    std::string loadError;
};

// Every "*.json" of the folder (any case) read in full: readable heroes first,
// newest save first; unreadable ones after them. Empty when the folder is missing.
std::vector<CharacterSummary> ListCharacters(const std::string& charactersFolder, const game::ItemRegistry& registry);
// Deletes the hero's file, then its member of players.json in every world of
// "saves" and "lan" beside the characters folder. False with the reason in `error`.
bool DeleteCharacter(const std::string& charactersFolder, const std::string& name, std::string& error);
