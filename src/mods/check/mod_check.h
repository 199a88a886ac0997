// The pack check: what the game will make of one pack of mis_mods, as errors, warnings and notes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mods/check/check_findings.h"
#include "mods/mod_info.h"
#include "mods/mod_paths.h"

namespace mods {

// Runs every step of one check; every problem it meets becomes a finding.
ModCheckFindings CheckModFolder(const ModPaths& paths, const ModInfo& mod);

// The numbers of a version text from its first decimal digit on: each run of digits one
// number, a single '.' leads to the next, anything else ends the list.
std::vector<unsigned long long> ParseVersionNumber(std::string_view text);
// The first two numbers joined by '.'; empty with fewer than two.
std::string MajorMinorText(std::string_view text);
// The warning when the pack was made for a newer game (major, minor) than this one; else empty.
std::string GameVersionWarning(std::string_view packVersion, std::string_view gameVersion);

}  // namespace mods
