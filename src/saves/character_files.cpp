#include "saves/character_files.h"

std::vector<std::string> ListCharacters(const std::string&, const game::ItemRegistry&)
{
    return {};
}

int LoadCharacterFile(const std::string&, const std::string&, const game::ItemRegistry&, Character&,
                      std::vector<std::string>&, std::string& error)
{
    error = "los personajes aún no se pueden leer";
    return 0;
}
