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
// when 0). A kept copy that exists but does not read as a JSON object within the cap (cut,
// huge, a folder) is moved aside as <name>.json.damaged-<date>-<time> with a log line, and
// the player gets the set-aside grant, so his game plays the copy it keeps.
void AppendJoiningCharacter(const std::string& playersFolder, const std::string& name, std::uint64_t startCoins,
                            std::vector<std::uint8_t>& snapshot);

// Checks an uploaded copy in the check folder (written, loaded as a character, its
// signature good) and then stores it as the kept copy. On any failure logs "Servidor: la
// copia del personaje de %s no vale (%s); se queda la anterior" and keeps the old copy.
bool AcceptGuestCharacterCopy(const std::string& playersFolder, const CharacterUpload& upload,
                              const game::ItemRegistry& items);
