#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "saves/ranking_record.h"

// What the game writes into a character's ranking record while it is played: the commands
// it used, its milestones, the test-cheat switch that Dark Velk worlds obey and the link
// of the character to Dark Velk.

inline constexpr std::size_t kRankingCommandBytes = 24;
inline constexpr char kTestCheatsVariable[] = "VELK_PRUEBAS_TRUCOS";

// "YYYY-MM-DD" of a moment given in seconds since 1970 (UTC, proleptic Gregorian).
std::string DateTextOfSeconds(std::int64_t secondsSince1970);
// Today's date in UTC.
std::string TodayDateText();

// Appends the word (its first 24 bytes, no character split) with the record's play
// seconds while fewer than 200 are kept; beyond that only counts the dropped use.
void RecordCommandUse(RankingRecord& ranking, std::string_view word, bool joined);
// Appends a milestone unless one of that name exists or 64 are kept.
void RecordMilestone(RankingRecord& ranking, std::string_view name, double seconds);
// The milestones "level100" … "level500" the level has reached and "evo1" … for each
// evolution step taken.
void RecordReachedMilestones(RankingRecord& ranking, std::int32_t level, std::size_t evolutionSteps,
                             double seconds);

// Whether the test-cheat switch is set (the variable is read once per run).
bool TestCheatsSwitchSet();
// With the switch set: true, and the first time for a record that is not yet marked it
// becomes tampered and cheated, with its log line. Without it: false.
bool DarkVelkTestCheatsAllowed(RankingRecord& ranking, bool switchSet);
bool DarkVelkTestCheatsAllowed(RankingRecord& ranking);

// Links the character to Dark Velk at this level, now.
void LinkDarkVelk(RankingRecord& ranking, std::int32_t level, std::string_view name);
