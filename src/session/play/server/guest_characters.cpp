#include "session/play/server/guest_characters.h"

#include <string_view>

#include "core/file_read.h"
#include "core/file_write.h"
#include "core/log.h"
#include "saves/character_files.h"
#include "saves/character_signature.h"
#include "saves/save_files.h"
#include "session/play/server/server_character_copy.h"

namespace {

constexpr std::size_t kKibibyte = 1024;

std::string ReasonOf(const std::string& error) { return error.empty() ? "no se lee" : error; }

// The first failing step of the check, with its error text; empty when the copy is good.
std::string CheckUploadedCopy(const std::string& playersFolder, const CharacterUpload& upload,
                              const game::ItemRegistry& items)
{
    const std::string checkFolder = JoinPath(playersFolder, kCheckFolderName);
    if (!CreateFolders(checkFolder)) return "no se pudo crear " + checkFolder;
    std::string error;
    if (!WriteFileAtomicOrQueue(KeptCopyPath(checkFolder, upload.playerName), upload.bytes.data(), upload.bytes.size(),
                                error))
        return ReasonOf(error);
    Character hero;
    std::vector<std::string> problems;
    if (LoadCharacterFile(checkFolder, upload.playerName, items, hero, problems, error) != 1) return ReasonOf(error);
    const std::string_view text(reinterpret_cast<const char*>(upload.bytes.data()), upload.bytes.size());
    if (CheckCharacterSignature(text) != 1) return "la firma no cuadra";
    if (!StoreServerCharacterCopy(KeptCopyPath(playersFolder, upload.playerName), upload.bytes, error)) return ReasonOf(error);
    return {};
}

}  // namespace

bool AppendJoiningCharacter(const std::string& playersFolder, const std::string& name, std::uint64_t startCoins,
                            std::vector<std::uint8_t>& snapshot)
{
    std::vector<std::uint8_t> kept;
    switch (ReadKeptCharacterCopy(KeptCopyPath(playersFolder, name), kept)) {
    case KeptCopyState::Unreadable:
        LogPrintf("Servidor: %s entra sin personaje del servidor (su copia no se lee; se deja como está)", name.c_str());
        return false;
    case KeptCopyState::Read:
        AppendCharacterBlock(snapshot, kept);
        LogPrintf("Servidor: %s entra con su personaje del servidor (%zu KB)", name.c_str(),
                  (kept.size() + kKibibyte - 1) / kKibibyte);
        return true;
    case KeptCopyState::Missing: break;
    }
    std::string grant;
    if (startCoins != 0) grant = NewPlayerGrantText(startCoins);
    AppendCharacterBlock(snapshot, {reinterpret_cast<const std::uint8_t*>(grant.data()), grant.size()});
    LogPrintf("Servidor: %s entra con un personaje nuevo", name.c_str());
    return true;
}

bool AcceptGuestCharacterCopy(const std::string& playersFolder, const CharacterUpload& upload,
                              const game::ItemRegistry& items)
{
    std::string error = CheckUploadedCopy(playersFolder, upload, items);
    if (error.empty()) return true;
    LogPrintf("Servidor: la copia del personaje de %s no vale (%s); se queda la anterior", upload.playerName.c_str(),
              error.c_str());
    return false;
}
