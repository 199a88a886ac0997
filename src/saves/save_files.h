#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/json_value.h"

// Small routines every save file shares: reading one JSON save file with a
// one-line error, the format-version gate, bounded whole numbers, the
// `lastSaved` time text, setting a damaged file aside, region file names and
// safe file names. They hold no state and never write to the log.
//
// Paths are UTF-8. Every error text is one line that starts with the file's
// path and replaces what the caller's string held.

// Cap of a JSON save file read by LoadJsonFile.
inline constexpr std::uint64_t kSaveFileCapBytes = 1048576;

// Reads and parses a whole save file; true only when it parsed to an object.
bool LoadJsonFile(const std::string& path, data::JsonValue& out, std::string& error);

// True when the document's `formatVersion` (1 when missing or not a number) is
// newer than `newest` and the file must be refused; the error is then set.
bool CheckFormatVersion(const data::JsonValue& document, unsigned newest, std::string& error,
                        const std::string& path);

// True (and `out` set) when the member is a number, whole and within [min, max].
bool GetWholeNumber(const data::JsonValue& object, std::string_view key, double min, double max, double& out);

// The local time as "YYYY-MM-DD HH:MM", 16 characters.
std::string LocalDateTimeText();

// Moves a damaged file to path + ".damaged-YYYYMMDD-HHMMSS" without replacing
// anything; the new path, or empty when the move failed (the file then stays).
std::string SetAsideDamagedFile(const std::string& path);

// "r.X.Z.bin", the bare name of a region file.
std::string RegionFileName(std::int32_t x, std::int32_t z);
// True when the last component of `path` is a region file name; x and z then hold it.
bool ParseRegionFileName(std::string_view path, std::int32_t& x, std::int32_t& z);

// The part of a path after its last '/' or '\\' (the whole path when it has none).
std::string_view PathLastComponent(std::string_view path);

// A world or hero name turned into a file or folder name (without extension)
// that is safe on every system: at most 64 bytes, never empty, never a device name.
std::string SanitizeFileName(std::string_view name);
