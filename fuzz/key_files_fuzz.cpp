// Input: one byte that picks a key file (the player's server-identity key, or a name file a
// dedicated server keeps for one player name), then that file's bytes. A key file that is no
// key is never taken as one nor lost: the identity key is set aside whole and a new one kept,
// and a name file that holds no verifier or old value refuses the name and is never written over.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "scratch_folder.h"
#include "session/frame/opening/identity_key.h"
#include "session/play/server/server_names.h"

namespace {

using fuzzing::Check;
using fuzzing::Scratch;

constexpr char kPlayerName[] = "Ana";

// The bytes of the one file beside the key whose name starts with the key's, set aside.
std::string SetAsideBytes()
{
    std::string found;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Scratch().File("personajes"))) {
        const std::string name = entry.path().filename().string();
        if (name != kIdentityKeyFileName && name.starts_with(kIdentityKeyFileName)) {
            found = Scratch().Read("personajes/" + name);
            ++count;
        }
    }
    Check(count == 1);
    return found;
}

void CheckIdentityKey(std::string_view bytes)
{
    const std::string relative = std::string("personajes/") + kIdentityKeyFileName;
    Scratch().Write(relative, bytes);
    const IdentityKey key = LoadOrMakeIdentityKey(Scratch().File("personajes"), false);
    const std::string kept = Scratch().Read(relative);
    Check(kept.size() == kIdentityKeyBytes && std::equal(key.begin(), key.end(), kept.begin(), kept.end(),
                                                         [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }));
    if (bytes.size() == kIdentityKeyBytes)
        Check(kept == bytes);
    else
        Check(SetAsideBytes() == bytes);
    Check(LoadOrMakeIdentityKey(Scratch().File("personajes"), false) == key);
}

void CheckNameFile(std::string_view bytes)
{
    const std::string players = Scratch().File("jugadores");
    const std::string path = NameFilePath(players, kPlayerName);
    const std::string relative = std::filesystem::path(path).lexically_relative(Scratch().Path()).string();
    Scratch().Write(relative, bytes);
    NameOwnerRecord owner;
    const ReservedNameStanding standing = LookUpServerName(players, kPlayerName, owner);
    Check(standing != ReservedNameStanding::New);
    NameVerifier other = owner.verifier;
    other[0] ^= 1;
    OldNameValue otherOld = owner.oldValue;
    otherOld[0] ^= 1;
    // Only the kept verifier holds the name; an old value is replaced only once proven, which
    // no call here does.
    Check(!ReserveServerName(players, kPlayerName, other, &otherOld));
    const bool verifierKept = standing == ReservedNameStanding::Known && !owner.oldForm;
    Check(ReserveServerName(players, kPlayerName, owner.verifier, nullptr) == verifierKept);
    Check(Scratch().Read(relative) == bytes);
}

constexpr fuzzing::FileCheck kChecks[] = {CheckIdentityKey, CheckNameFile};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::CheckPickedFile(kChecks, data, size);
    return 0;
}
