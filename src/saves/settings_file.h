// settings.json in the data root: the player's options read, checked and written. Touches
// only the settings record it is handed and its file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "saves/settings.h"

namespace data {
class JsonValue;
}

// The settings file's name in the data root.
inline constexpr std::string_view kSettingsFileName = "settings.json";
// settings.json is read whole under this cap.
inline constexpr std::uint64_t kSettingsFileCapBytes = 262144;  // 256 KiB
inline constexpr std::int64_t kSettingsFormatVersion = 1;

// Results of LoadSettings, ReadSettingsFile and ParseSettings.
inline constexpr std::uint8_t kSettingsLoaded = 0;    // the file was used (single values may have been replaced)
inline constexpr std::uint8_t kSettingsNoFile = 1;    // no file, or no path: the defaults stand
inline constexpr std::uint8_t kSettingsUnusable = 2;  // the file was refused: the defaults stand

// Stores the path, resets the options to the defaults and clears the damaged flag;
// with a path, reads the file and sets the damaged flag when it is unusable.
// An empty path (nothing may be saved) returns kSettingsNoFile at once.
std::uint8_t LoadSettings(Settings& settings, const std::string& path, std::vector<std::string>& problems);
// Resets the options, then reads the file at `path` under the cap.
std::uint8_t ReadSettingsFile(const std::string& path, Settings& settings, std::vector<std::string>& problems);
// Resets the options, then reads the text of a settings file into them.
std::uint8_t ParseSettings(std::string_view text, Settings& settings, std::vector<std::string>& problems);
// The whole text of settings.json for these options, members in their fixed order.
std::string WriteSettingsJson(const Settings& settings);
// Writes the file at the stored path (nothing, and true, for an empty path). A file
// marked damaged is first moved aside as "settings.json.damaged-YYYYMMDD-HHMMSS" in
// the same folder, with a log line naming it; when that move fails nothing is written,
// `error` says why and false comes back.
bool SaveSettings(Settings& settings, std::string& error);

// Appends "settings.json: " and the text.
void AddSettingsProblem(std::vector<std::string>& problems, std::string_view text);
// Takes the member `key` into `field` when it is a whole number from min to max;
// otherwise, when present, reports it and leaves the field.
void ReadSettingsInt(const data::JsonValue& document, std::string_view key, std::int32_t min, std::int32_t max,
                     std::int32_t& field, std::vector<std::string>& problems);
// The text framed by "«" and "»".
std::string QuoteName(std::string_view text);
