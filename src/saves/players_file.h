#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_value.h"

// players.json of a world folder: where each hero stands in that world, its bed,
// what it discovered and the bounties it took there, one member per hero name.

inline constexpr const char* kPlayersFileName = "players.json";
inline constexpr unsigned kPlayersFormatVersion = 1;

struct PlayerBounty {
    std::string unique;  // the unique creature's id
    std::int32_t level = 1;
    std::uint32_t day = 0;
    bool done = false;
};

struct PlayerWorldRecord {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float yaw = 0.0f;
    float pitch = 0.35f;
    std::vector<std::uint64_t> discovered;  // keys whose meaning the session gives
    bool hasBed = false;
    std::int32_t bedX = 0;
    std::int32_t bedY = 0;
    std::int32_t bedZ = 0;
    std::vector<PlayerBounty> bounties;
    bool airborne = false;
    float fallSpeed = 0.0f;  // -60 to 30
    bool gliding = false;
    float gliderSpeed = 0.0f;  // 0 to 64
};

struct PlayerRecordEntry {
    std::string name;
    PlayerWorldRecord record;
    // A member that did not read as a record: written back exactly as it was read,
    // so that one hero's save never drops another's.
    std::optional<data::JsonValue> asRead;
};

// Results of LoadPlayersJson.
inline constexpr std::uint8_t kPlayerRecordNone = 0;
inline constexpr std::uint8_t kPlayerRecordRead = 1;
inline constexpr std::uint8_t kPlayerRecordUnusable = 2;

// Reads one hero's member value into `record`; false when it cannot serve (no
// position of three finite numbers, or a yaw or pitch that is not finite).
bool ParsePlayerRecord(const data::JsonValue& member, PlayerWorldRecord& record);

// The hero's record in the world folder's players.json. A file that cannot be read
// is set aside under its ".damaged-" name and a newer file is refused, each with a
// line in `problems`; both give kPlayerRecordUnusable.
std::uint8_t LoadPlayersJson(const std::string& worldFolder, std::string_view heroName, PlayerWorldRecord& record,
                             std::vector<std::string>& problems);

// The whole file's text for the list, in list order.
std::string BuildPlayersJson(const std::vector<PlayerRecordEntry>& entries);

// Writes the whole file (queued during a deferred save).
bool SavePlayersJson(const std::string& worldFolder, const std::vector<PlayerRecordEntry>& entries,
                     std::string& error);

// Stores this hero's record last and keeps every other member. A newer file is
// refused unchanged; a file that cannot be read is set aside first (a line in
// `problems`), and nothing is written while that fails.
bool StorePlayerRecord(const std::string& worldFolder, std::string_view heroName, const PlayerWorldRecord& record,
                       std::vector<std::string>& problems, std::string& error);

// Drops this hero's member; a missing file or member is nothing to do. A file that
// cannot be read or is newer is refused and left unchanged.
bool RemovePlayerRecord(const std::string& worldFolder, std::string_view heroName, std::string& error);
