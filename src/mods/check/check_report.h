// The check report the Mods screen shows after "Revisar": a summary, the errors with their
// hints, the warnings and the notes, with the counts and the time the check took.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mods/check/check_findings.h"
#include "mods/mod_info.h"
#include "mods/mod_paths.h"

namespace mods {

// The screen picks colour and prefix by kind.
enum class ReportLineKind : std::uint8_t {
    AllClear = 0,      // the summary when there are no errors
    ErrorSummary = 1,  // the summary when there are errors
    Error = 2,
    Hint = 3,  // advice for the error line right above it
    Warning = 4,
    Note = 5,  // a note, and the line that says how many errors were left out
};

struct CheckReportLine {
    ReportLineKind kind = ReportLineKind::AllClear;
    std::string text;
};

struct CheckReport {
    std::vector<CheckReportLine> lines;  // in display order
    std::uint32_t errorCount = 0;        // all errors, also those not listed
    std::uint32_t warningCount = 0;
    std::uint32_t noteCount = 0;
    double seconds = 0.0;  // wall time of the whole check
};

// Errors listed before the "more errors" line.
inline constexpr std::size_t kMaxListedErrors = 60;

// Runs the pack check, times it, builds the report and logs it. Writes no file but the log.
CheckReport RunModCheck(const ModPaths& paths, const ModInfo& mod);

// The report of a finished check (seconds left at 0).
CheckReport BuildCheckReport(const ModCheckFindings& findings);
// The hint for an error text in the interface language; empty when no row applies.
std::string ErrorHint(std::string_view errorText);

}  // namespace mods
