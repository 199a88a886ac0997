/*
 * Provides the 32-byte identity key kept in the characters folder and derives from it a token for
 * one host's world seed. LoadOrMakeIdentityKey returns a full key on every path, stored or new,
 * and a failed save only logs. DeriveIdentityToken touches no state, so the same key and seed give
 * the same token each time.
 */
#include "session/frame/opening/identity_key.h"

#include <vector>

#include "core/file_read.h"
#include "core/file_write.h"
#include "core/log.h"
#include "platform/frame_pacing.h"
#include "platform/random_bytes.h"
#include "platform/world_files.h"
#include "saves/character_signature.h"

namespace {

// Without the system's random source the key still differs per start: the
// steady clock and the process's entropy bits are mixed in byte by byte.
void FillFallbackKey(IdentityKey& key)
{
    const platform::SeedEntropy entropy = platform::ReadSeedEntropy();
    std::uint64_t state = entropy.counter ^ (entropy.milliseconds << 21) ^ (entropy.processId << 43) ^
                          static_cast<std::uint64_t>(platform::SteadyNanoseconds());
    // The state carries over from one byte to the next, so each byte depends on the mixing done
    // for those before it.
    for (std::uint8_t& byte : key) {
        state ^= state >> 33;
        state *= 0xff51afd7ed558ccdull;
        state ^= state >> 29;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
}

// Reads eight bytes, lowest first, whatever the machine's byte order: 01 02 followed by six zeros
// gives 0x0201.
std::uint64_t LittleEndianLane(const std::uint8_t* bytes)
{
    std::uint64_t lane = 0;
    for (int i = 7; i >= 0; --i)
        lane = (lane << 8) | bytes[i];
    return lane;
}

}  // namespace

IdentityKey LoadOrMakeIdentityKey(const std::string& charactersFolder, bool noSave)
{
    const std::string path = charactersFolder + "/" + kIdentityKeyFileName;
    IdentityKey key{};
    std::vector<std::uint8_t> bytes;
    if (ReadBinaryFile(path, bytes, kIdentityKeyReadCapBytes) && bytes.size() == kIdentityKeyBytes) {
        std::copy(bytes.begin(), bytes.end(), key.begin());
        return key;
    }
    if (!platform::FillRandomBytes(key))
        FillFallbackKey(key);
    // Returning here leaves the disk untouched: a damaged key file keeps its name and no folder is
    // made.
    if (noSave)
        return key;
    // A file that is there but is no key is kept under its damaged name.
    if (FileExists(path) && MoveDamagedFileAside(path).empty()) {
        LogPrintf("Servidor: no se pudo guardar la clave invisible (%s)",
                  (path + ": no se pudo apartar").c_str());
        // The unreadable file still holds the name, and writing now would replace it, so this key
        // lasts only for the session.
        return key;
    }
    std::string error;
    bool written = false;
    if (!CreateFolders(charactersFolder))
        error = "no se pudo crear " + charactersFolder;
    else
        written = WritePrivateFileAtomic(path, key.data(), key.size(), error);
    if (!written)
        LogPrintf("Servidor: no se pudo guardar la clave invisible (%s)", error.c_str());
    return key;
}

IdentityToken DeriveIdentityToken(const IdentityKey& key, std::uint32_t hostWorldSeed)
{
    char seedBytes[4];
    // Seed 0x01020304 becomes the bytes 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        seedBytes[i] = static_cast<char>((hostWorldSeed >> (8 * i)) & 0xFFu);
    const std::array<std::uint8_t, 32> digest = HmacSha256Bytes(key, std::string_view(seedBytes, 4));
    return IdentityToken{LittleEndianLane(digest.data()), LittleEndianLane(digest.data() + 8)};
}
