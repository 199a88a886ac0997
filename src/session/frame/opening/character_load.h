// Loading the session's hero: from the player's own characters folder, or, for
// a host that keeps its visitors' heroes, from the per-server folder where the
// host's last copy, its save counter and any backups are kept.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "session/state/opening/session_character.h"

namespace game {
struct ItemRegistry;
}

inline constexpr std::size_t kServerFolderNameLimit = 60;

// The seed in decimal, "_", then the host's name with every byte that is not an
// ASCII letter or digit as "_", appended only while the name is under 60 characters.
// KeepHostCopy keeps a joining player's hero copy in this folder.
std::string ServerFolderName(std::uint32_t hostWorldSeed, std::string_view hostName);

// The record that tells the host it sent an older copy: 157 bytes, zero but the
// player name at byte 9 (24 bytes) and the warning at byte 33 (124 bytes), each
// cut to its field and ended by a zero byte.
inline constexpr std::size_t kOlderCopyRecordBytes = 157;
// KeepHostCopy answers with it when the local copy is newer.
std::array<std::uint8_t, kOlderCopyRecordBytes> OlderCopyRecord(std::string_view playerName, std::uint64_t hostSaves,
                                                                 std::uint64_t localSaves);

// The host's copy and what the per-server folder makes of it.
struct HostCopyRequest {
    std::string dataRoot;
    std::string hostName;
    std::uint32_t hostWorldSeed = 0;
    std::string playerName;
    std::string hostCharacterJson;  // the copy the host sent; empty: none
    bool playLocalCopy = false;     // the host's copy is unusable: the one kept here is played
};

// Beside a hero copy kept for a host: that copy was saved while the host could not take its
// upload (it had closed or was lost), so it is newer than the host's own.
inline constexpr char kNotUploadedSuffix[] = ".sin_subir";

enum class HostCopyResult : std::uint8_t {
    Kept,         // the copy (if any) is in the per-server folder
    LocalNewer,   // the copy here was saved after the host's last upload: it is played, the host's is not written
    OlderCopy,    // the host sent an older copy than the one played here: the join ends
    NotWritable,  // the copy could not be written; this session does not save the hero
};

// Keeps the host's copy in the per-server folder: an older copy (fewer host saves
// than the counter says) is refused, the local copy backed up and the notice set;
// otherwise the counter takes the copy's saves and the copy is written. With
// `playLocalCopy` nothing is written over the kept copy and the counter starts again from
// 0, as the host's count of a copy it set aside does. A copy here marked as saved without
// its upload is newer than the host's: it stays, and LocalNewer says to play it.
// `serverFolder` is set, or emptied when the folder or copy could not be written.
// The join phase keeps the host's copy with it.
HostCopyResult KeepHostCopy(const HostCopyRequest& request, std::string& serverFolder,
                            std::vector<std::string>& problems, std::string& notice);

// The record that tells the host of `request` it sent an older copy than the counter of
// its per-server folder says was played here.
std::array<std::uint8_t, kOlderCopyRecordBytes> OlderCopyRecordFor(const HostCopyRequest& request);

struct CharacterLoadRequest {
    std::string dataRoot;
    std::string dataFolder;  // empty: no starting kit
    std::string playerName;
    bool noSave = false;
    bool dedicatedServer = false;
    std::string hostCharacterJson;
    std::uint64_t startingCoins = 0;  // a keeping host's gift to a new hero
    bool playLocalCopy = false;       // the host's copy is unusable: the per-server copy is played
};

// Loads the hero into `character.hero` and the live inventory; a damaged file
// is never written over and the hero starts with the starting kit.
void LoadSessionCharacter(const CharacterLoadRequest& request, const game::ItemRegistry& items,
                          SessionCharacter& character, std::vector<std::string>& problems);
