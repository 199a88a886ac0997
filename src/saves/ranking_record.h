// The facts that decide whether and how a hero counts for the ranking of the
// hard challenge: play time, cheats, milestones, worlds played and the hero's
// link to the hard challenge. Kept as the member "ranking" of the character file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace data {
class JsonValue;
struct JsonTextWriter;
}  // namespace data

struct RankingCommand {
    std::string text;  // "c"
    double seconds = 0.0;  // "s": play seconds when entered
    bool net = false;
};

struct RankingWorld {
    std::string id;
    std::string challenge;
    bool net = false;
    double seconds = 0.0;
};

struct RankingRecord {
    bool present = false;   // read from a file; never written
    bool tampered = false;  // the file was changed outside the game; never cleared
    bool legacy = false;
    std::int32_t legacyLevel = 0;
    std::string legacyDate;
    double seconds = 0.0;
    // Play seconds in worlds of each challenge: novice, adventurer, darkvelk.
    std::array<double, 3> secondsBy{};
    bool cheated = false;
    bool cheatWorld = false;
    bool creative = false;
    std::vector<RankingCommand> commands;
    std::uint32_t commandsDropped = 0;
    std::vector<std::pair<std::string, double>> milestones;
    std::vector<RankingWorld> worlds;
    bool hardLinkPresent = false;
    std::int32_t hardLinkLevel = 0;
    double hardLinkSeconds = 0.0;
    std::string hardLinkDate;
};

inline constexpr std::size_t kRankingMaxCommands = 200;
inline constexpr std::size_t kRankingMaxMilestones = 64;
inline constexpr std::size_t kRankingMaxWorlds = 64;

// Writes the member "ranking" into the writer's open root object.
void WriteRankingRecord(data::JsonTextWriter& writer, const RankingRecord& record);
// Reads the member "ranking" of the character file's root into the record,
// appending to its lists; the record is left as it was without a "ranking" object.
void ReadRankingRecord(const data::JsonValue& root, RankingRecord& record);
