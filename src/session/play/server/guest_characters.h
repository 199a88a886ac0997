// A dedicated server's side of its players' heroes: the character block that goes to a
// joining player with the world, and the check an uploaded copy passes before it replaces
// the kept one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/lan_queues.h"

namespace game {
struct ItemRegistry;
}

inline constexpr char kCheckFolderName[] = "_comprobar";

// Appends the kept hero of `name` as the character block, logging "Servidor: %s entra con
// %s". A player new to the server gets the grant of `startCoins` copper (an empty block
// when 0). A kept copy that exists but cannot be read sends no block at all, so the player
// plays his own hero and the copy stays untouched: false, with the reason logged.
bool AppendJoiningCharacter(const std::string& playersFolder, const std::string& name, std::uint64_t startCoins,
                            std::vector<std::uint8_t>& snapshot);

// Checks an uploaded copy in the check folder (written, loaded as a character, its
// signature good) and then stores it as the kept copy. On any failure logs "Servidor: la
// copia del personaje de %s no vale (%s); se queda la anterior" and keeps the old copy.
bool AcceptGuestCharacterCopy(const std::string& playersFolder, const CharacterUpload& upload,
                              const game::ItemRegistry& items);
