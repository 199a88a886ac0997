// Input: a first byte picking the file, then its bytes: the hero copy a keeping host sends,
// the save counter of the per-server folder, or the hero file the session loads. A host's
// copy is kept byte for byte unless it is older than the counter, and then the copy played
// here stays as it was; the counter written back is a number; the record telling the host of
// an older copy keeps its fields ended by zero bytes; a hero file is only read, never written
// over, and one that does not read is not saved at the end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "saves/character_files.h"
#include "saves/save_folders.h"
#include "scratch_folder.h"
#include "session/frame/opening/character_load.h"
#include "shipped_content.h"

namespace {

using fuzzing::Check;
using fuzzing::Scratch;

constexpr std::string_view kPlayer = "Fuzz";
constexpr std::string_view kLocalCopy = "{\"name\": \"Fuzz\", \"copia\": \"la de aquí\"}";
constexpr std::string_view kCountedCopy = "{\"serverSaves\": 3}";
constexpr std::uint32_t kHostSeed = 7;
constexpr char kHostName[] = "Anfitrión";

bool AllDigits(const std::string& text)
{
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

HostCopyRequest RequestWith(std::string_view hostCopy)
{
    HostCopyRequest request;
    request.dataRoot = Scratch().Path();
    request.hostName = kHostName;
    request.hostWorldSeed = kHostSeed;
    request.playerName = std::string(kPlayer);
    request.hostCharacterJson = std::string(hostCopy);
    return request;
}

// The per-server folder's files, relative to the scratch folder.
std::string Kept(std::string_view suffix)
{
    return "servidores/" + ServerFolderName(kHostSeed, kHostName) + "/" + std::string(kPlayer) + std::string(suffix);
}

void CheckKeeping(std::string_view hostCopy, std::string_view counter)
{
    Scratch().Write(Kept(".json"), kLocalCopy);
    Scratch().Write(Kept(".contador"), counter);
    const HostCopyRequest request = RequestWith(hostCopy);
    const auto record = OlderCopyRecordFor(request);
    Check(record[8] == 0 && record[32] == 0 && record[kOlderCopyRecordBytes - 1] == 0);
    Check(std::string_view(reinterpret_cast<const char*>(record.data() + 9)) == kPlayer);

    std::string folder;
    std::vector<std::string> problems;
    std::string notice;
    const HostCopyResult result = KeepHostCopy(request, folder, problems, notice);
    const std::string kept = Scratch().Read(Kept(".json"));
    if (result == HostCopyResult::OlderCopy) {
        Check(kept == kLocalCopy && !notice.empty());
    } else {
        Check(result == HostCopyResult::Kept && !folder.empty());
        Check(kept == (hostCopy.empty() ? kLocalCopy : hostCopy));
    }
    Check(hostCopy.empty() || AllDigits(Scratch().Read(Kept(".contador"))));
}

void CheckHostCopy(std::string_view bytes) { CheckKeeping(bytes, "5"); }

void CheckCounter(std::string_view bytes) { CheckKeeping(kCountedCopy, bytes); }

void CheckHeroFile(std::string_view bytes)
{
    const std::string root = Scratch().Path();
    const std::string file = "characters/" + std::string(kPlayer) + ".json";
    Scratch().Write(file, bytes);
    CharacterLoadRequest request;
    request.dataRoot = root;
    request.playerName = std::string(kPlayer);
    SessionCharacter character;
    std::vector<std::string> problems;
    LoadSessionCharacter(request, fuzzing::Shipped().items, character, problems);
    Check(Scratch().Read(file) == bytes);
    Character hero;
    std::vector<std::string> ignored;
    std::string error;
    const std::uint8_t read =
        LoadCharacterFile(CharactersFolder(root), std::string(kPlayer), fuzzing::Shipped().items, hero, ignored, error);
    Check(read == 1 || !character.load.saveCharacterAtExit);
    Check(character.hero.inventory.selectedSlot < 9);
}

const fuzzing::FileCheck kChecks[] = {CheckHostCopy, CheckCounter, CheckHeroFile};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::CheckPickedFile(kChecks, data, size);
    return 0;
}
