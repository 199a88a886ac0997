// The background look for a newer version of the program: the version notice
// is fetched over HTTPS (or read from the file VELK_VERSION_JSON names), its
// entry for this program compared with the own version, and a newer version
// with a sound download address published in the update notice that the main
// menu reads every frame.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The project's site: the notice's host and the prefix every download address must have.
inline constexpr std::string_view kUpdateSiteHost = "velkorvane.net";
inline constexpr std::string_view kUpdateSitePrefix = "https://velkorvane.net/";
inline constexpr std::string_view kVersionNoticePath = "/version.json";
inline constexpr std::string_view kUpdateUserAgent = "VelkOrvane";
// The notice's member that holds this program's entry.
inline constexpr std::string_view kVersionNoticeEntry = "linux";
inline constexpr std::size_t kVersionNoticeMaxBytes = 16384;
inline constexpr std::size_t kVersionFilePieceBytes = 4096;
inline constexpr std::uint32_t kVersionNumberLimit = 100000;
inline constexpr std::size_t kDownloadAddressMaxChars = 300;
inline constexpr long kNameResolveMilliseconds = 5000;
inline constexpr long kConnectMilliseconds = 5000;
inline constexpr long kSendMilliseconds = 8000;
inline constexpr long kReceiveMilliseconds = 8000;

// The process-wide notice. The thread writes the last three fields once, all
// together; the main menu copies them. Every field only under `mutex`.
struct UpdateNotice {
    std::mutex mutex;
    bool started = false;
    bool available = false;
    std::string version;      // UTF-8, as the notice gave it
    std::string downloadUrl;  // UTF-8
};

// The one notice of the process.
UpdateNotice& ProcessUpdateNotice();

// What the menu copies once a frame.
struct UpdateNoticeCopy {
    bool available = false;
    std::string version;
    std::string downloadUrl;
};
UpdateNoticeCopy CopyUpdateNotice(UpdateNotice& notice);

// A newer version found in a notice.
struct AnnouncedUpdate {
    std::string version;
    std::string downloadUrl;
};

// Every maximal run of decimal digits, left to right; empty when a number
// would pass 100,000 while it is read.
std::vector<std::uint32_t> ParseVersionNumbers(std::string_view text);
// Position by position, a missing one counting as 0: true when `announced` is
// the larger at the first position where they differ.
bool IsNewerVersion(const std::vector<std::uint32_t>& own, const std::vector<std::uint32_t>& announced);
// Begins with the site prefix, at most 300 characters, each an ASCII letter,
// digit or one of "-._~:/?#[]@!&()*+,=%".
bool IsAcceptedDownloadAddress(std::string_view address);
// The notice text against the own version text: the newer version and its
// address, or nothing (not an object, no entry, no digits, not newer, a
// rejected address).
std::optional<AnnouncedUpdate> ReadVersionNotice(std::string_view noticeText, std::string_view ownVersion);

// Appends the file's bytes in pieces of 4,096, stopping before a piece once
// 16,384 or more are held. False only when the file cannot be opened.
bool ReadVersionFile(const std::string& path, std::string& text);
// Fetches the notice from the project's site; true when the status was 200
// (the body, possibly cut at 16,384 bytes, is then appended to `text`).
bool FetchVersionJson(std::string& text);

// The thread body: reads or fetches the notice and publishes a newer version
// into `notice`. Every failure ends it silently.
void RunUpdateCheck(UpdateNotice& notice);

// True when VELK_SIN_AVISO_VERSION's value (null when unset) stops the check:
// it is not empty and does not begin with '0'.
bool UpdateCheckSuppressed(const char* value);
// The main menu's start, at most once per process: under the mutex tests and
// sets the started flag; the first time, unless VELK_SIN_AVISO_VERSION stops
// it, starts RunUpdateCheck on `notice` in a detached thread. True when a
// thread was started.
bool StartUpdateCheckOnce(UpdateNotice& notice);
