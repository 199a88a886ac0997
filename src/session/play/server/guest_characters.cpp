/*
 * Keeps a server's copies of its players' characters. A joining player's snapshot gets one
 * character block, made from the kept copy, from a grant text or left empty. An uploaded character
 * goes the other way: it is written to a check folder, loaded back and checked for its signature,
 * and only then stored as the kept copy that the next join reads.
 */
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

// A failure without text still needs a reason, because CheckUploadedCopy reports success as an
// empty string.
std::string ReasonOf(const std::string& error) { return error.empty() ? "no se lee" : error; }

// The first failing step of the check, with its error text; empty when the copy is good.
std::string CheckUploadedCopy(const std::string& playersFolder, const CharacterUpload& upload,
                              const game::ItemRegistry& items)
{
    const std::string checkFolder = JoinPath(playersFolder, kCheckFolderName);
    if (!CreateFolders(checkFolder)) return "no se pudo crear " + checkFolder;
    std::string error;
    // The loader reads a character from a folder by name, so the upload is first put in the check
    // folder, where a bad one does not touch the kept copy.
    if (!WriteFileAtomicOrQueue(KeptCopyPath(checkFolder, upload.playerName), upload.bytes.data(), upload.bytes.size(),
                                error))
        return ReasonOf(error);
    Character hero;
    std::vector<std::string> problems;
    // The load serves only as a test: `hero` is discarded, and entries in `problems` alone do not
    // reject the upload.
    if (LoadCharacterFile(checkFolder, upload.playerName, items, hero, problems, error) != 1) return ReasonOf(error);
    const std::string_view text(reinterpret_cast<const char*>(upload.bytes.data()), upload.bytes.size());
    // The signature is checked over the uploaded bytes as they came, the same bytes that are
    // stored next, not over the loaded hero.
    if (CheckCharacterSignature(text) != 1) return "la firma no cuadra";
    if (!StoreServerCharacterCopy(KeptCopyPath(playersFolder, upload.playerName), upload.bytes, error)) return ReasonOf(error);
    return {};
}

// A kept copy that cannot serve as the hero goes aside under its damaged name, never
// over the player's own copy: the player then plays the hero his game keeps.
void SetUnreadableCopyAside(const std::string& path, const std::string& name, const char* what)
{
    const std::string aside = SetAsideDamagedFile(path);
    if (aside.empty())
        LogPrintf("Servidor: la copia del personaje de %s %s y no se pudo apartar (%s); entra con la suya",
                  name.c_str(), what, path.c_str());
    else
        LogPrintf("Servidor: la copia del personaje de %s %s; apartada como %s; entra con la suya", name.c_str(),
                  what, aside.c_str());
}

}  // namespace

// Each way through appends exactly one block, even an empty one.
void AppendJoiningCharacter(const std::string& playersFolder, const std::string& name, std::uint64_t startCoins,
                            std::vector<std::uint8_t>& snapshot)
{
    const std::string path = KeptCopyPath(playersFolder, name);
    std::vector<std::uint8_t> kept;
    const KeptCopyState state = ReadKeptCharacterCopy(path, kept);
    // A copy that was read but is not an object falls through to the damaged case below.
    if (state == KeptCopyState::Read && KeptCopyReadsAsObject(kept)) {
        AppendCharacterBlock(snapshot, kept);
        // The size is rounded up, so 1025 bytes are logged as 2 KB.
        LogPrintf("Servidor: %s entra con su personaje del servidor (%zu KB)", name.c_str(),
                  (kept.size() + kKibibyte - 1) / kKibibyte);
        return;
    }
    // Anything but a missing file is set aside first, and the player gets a different grant text
    // from a new player's.
    if (state != KeptCopyState::Missing) {
        SetUnreadableCopyAside(path, name, state == KeptCopyState::Read ? "está dañada" : "no se lee");
        const std::string grant = SetAsideCopyGrantText(startCoins);
        AppendCharacterBlock(snapshot, {reinterpret_cast<const std::uint8_t*>(grant.data()), grant.size()});
        return;
    }
    // With zero starting coins the text stays empty, and so does the block appended for the new
    // player.
    std::string grant;
    if (startCoins != 0) grant = NewPlayerGrantText(startCoins);
    AppendCharacterBlock(snapshot, {reinterpret_cast<const std::uint8_t*>(grant.data()), grant.size()});
    LogPrintf("Servidor: %s entra con un personaje nuevo", name.c_str());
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
