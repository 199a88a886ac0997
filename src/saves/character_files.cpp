#include "saves/character_files.h"

// Least form kept until the reader and writer land: no file is read or written yet.

bool SaveCharacterFile(const std::string&, const Character&, const game::ItemRegistry&, std::string& error)
{
    error = "los personajes aún no se pueden guardar";
    return false;
}

std::uint8_t LoadCharacterFile(const std::string&, const std::string&, const game::ItemRegistry&, Character&,
                               std::vector<std::string>&, std::string&)
{
    return 0;
}

std::vector<CharacterSummary> ListCharacters(const std::string&, const game::ItemRegistry&)
{
    return {};
}
