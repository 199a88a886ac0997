/*
 * Runs one background version check and leaves its result in a mutex-guarded notice.
 * StartUpdateCheckOnce claims the single start and detaches a thread on RunUpdateCheck, which
 * takes the notice text from a file or the network, passes it through ReadVersionNotice and
 * publishes what comes back. Readers meet the thread only at the mutex, through CopyUpdateNotice.
 * The parsing, comparing and address functions work on their arguments alone, so they need no
 * lock.
 */
#include "net/update_check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "core/game_version.h"
#include "core/json_value.h"
#include "platform/https_get.h"

namespace {

constexpr char kAddressPunctuation[] = "-._~:/?#[]@!&()*+,=%";
constexpr long kHttpOk = 200;

// Plain range tests do not depend on the locale, and the bytes of a non-ASCII UTF-8 character fall
// outside all three ranges.
bool IsAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A non-empty environment value, else nothing.
const char* NonEmptyEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

}  // namespace

UpdateNotice& ProcessUpdateNotice()
{
    // Process-wide: the check's thread writes it once, the menus of every session read it.
    static UpdateNotice notice;
    return notice;
}

UpdateNoticeCopy CopyUpdateNotice(UpdateNotice& notice)
{
    // The returned copy is built before the lock is released, so its three fields belong to the
    // same moment.
    const std::lock_guard<std::mutex> lock(notice.mutex);
    return {notice.available, notice.version, notice.downloadUrl};
}

// Anything that is not a digit only separates numbers: "1.12.3" gives 1, 12, 3 and "v2-beta4"
// gives 2, 4.
std::vector<std::uint32_t> ParseVersionNumbers(std::string_view text)
{
    std::vector<std::uint32_t> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        std::uint32_t value = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            value = value * 10 + static_cast<std::uint32_t>(text[i] - '0');
            // Testing after each digit keeps the arithmetic from wrapping: value is at most
            // 100,000 before the next step, which gives at most 1,000,009. One number over the
            // limit discards the whole list, including those already read.
            if (value > kVersionNumberLimit)
                return {};
        }
        numbers.push_back(value);
    }
    return numbers;
}

bool IsNewerVersion(const std::vector<std::uint32_t>& own, const std::vector<std::uint32_t>& announced)
{
    const std::size_t length = std::max(own.size(), announced.size());
    // Numbers are compared, not text, so 1.10 is newer than 1.9. The shorter list is padded with
    // zeros: 1.2 equals 1.2.0, and 1.2.1 is newer than both.
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint32_t mine = i < own.size() ? own[i] : 0;
        const std::uint32_t theirs = i < announced.size() ? announced[i] : 0;
        if (mine != theirs)
            return theirs > mine;
    }
    return false;
}

bool IsAcceptedDownloadAddress(std::string_view address)
{
    // substr shortens itself to what is there, so an address shorter than the prefix just compares
    // unequal. The prefix ends with the slash after the host, so a longer host name that begins
    // the same way does not match.
    if (address.size() > kDownloadAddressMaxChars || address.substr(0, kUpdateSitePrefix.size()) != kUpdateSitePrefix)
        return false;
    for (const char c : address) {
        // The view over the array ends before its terminating NUL, so a NUL inside the address is
        // not found and rejects it, as do spaces, quotes, backslashes and non-ASCII bytes.
        if (!IsAsciiLetterOrDigit(c) && std::string_view(kAddressPunctuation).find(c) == std::string_view::npos)
            return false;
    }
    return true;
}

std::optional<AnnouncedUpdate> ReadVersionNotice(std::string_view noticeText, std::string_view ownVersion)
{
    data::JsonValue root;
    data::JsonError error;
    if (!data::ParseJson(noticeText, root, error) || !root.IsObject())
        return std::nullopt;
    const data::JsonValue* entry = root.Find(kVersionNoticeEntry);
    if (entry == nullptr || !entry->IsObject())
        return std::nullopt;
    const data::JsonValue* version = entry->Find("version");
    const data::JsonValue* url = entry->Find("url");
    AnnouncedUpdate update;
    // A missing member or one of another type becomes an empty string, which the checks below turn
    // down: an empty version has no numbers and an empty address lacks the prefix.
    update.version = version != nullptr && version->IsString() ? version->Text() : std::string();
    update.downloadUrl = url != nullptr && url->IsString() ? url->Text() : std::string();
    const std::vector<std::uint32_t> announced = ParseVersionNumbers(update.version);
    // An announced version without numbers, or with one over the limit, stops here. An own version
    // without numbers counts as all zeros, so any announced number above 0 makes the notice newer.
    if (announced.empty() || !IsNewerVersion(ParseVersionNumbers(ownVersion), announced) ||
        !IsAcceptedDownloadAddress(update.downloadUrl))
        return std::nullopt;
    return update;
}

bool ReadVersionFile(const std::string& path, std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    char piece[kVersionFilePieceBytes];
    // The size is tested before each piece, not within it: starting from an empty text, four full
    // pieces of 4,096 bytes reach 16,384 and end the loop.
    while (text.size() < kVersionNoticeMaxBytes) {
        const std::size_t read = std::fread(piece, 1, sizeof piece, file);
        if (read == 0)
            break;
        text.append(piece, read);
    }
    std::fclose(file);
    return true;
}

bool FetchVersionJson(std::string& text)
{
    platform::HttpsGetRequest request;
    request.host = kUpdateSiteHost;
    request.path = kVersionNoticePath;
    request.userAgent = kUpdateUserAgent;
    request.resolveAndConnectMilliseconds = kNameResolveMilliseconds + kConnectMilliseconds;
    // The stall limit is in whole seconds, so the larger of the two 8,000 ms limits becomes 8.
    request.stallSeconds = std::max(kSendMilliseconds, kReceiveMilliseconds) / 1000;
    // 5,000 + 5,000 + 8,000 + 8,000 allows 26,000 ms for the whole request.
    request.wholeRequestMilliseconds =
        kNameResolveMilliseconds + kConnectMilliseconds + kSendMilliseconds + kReceiveMilliseconds;
    request.maxBodyBytes = kVersionNoticeMaxBytes;
    long status = 0;
    return platform::HttpsGet(request, text, status) && status == kHttpOk;
}

void RunUpdateCheck(UpdateNotice& notice)
{
    std::string text;
    const char* file = NonEmptyEnvironment("VELK_VERSION_JSON");
    // A named file replaces the fetch entirely; if it cannot be opened, the check ends without
    // turning to the network.
    const bool read = file != nullptr ? ReadVersionFile(file, text) : FetchVersionJson(text);
    if (!read || text.empty())
        return;
    const char* ownOverride = NonEmptyEnvironment("VELK_VERSION_PROPIA");
    const std::string_view ownVersion = ownOverride != nullptr ? std::string_view(ownOverride) : kGameVersionText;
    const std::optional<AnnouncedUpdate> update = ReadVersionNotice(text, ownVersion);
    if (!update)
        return;
    // The lock is taken only after the slow reading and parsing, so a menu copying the notice each
    // frame does not wait for the network.
    const std::lock_guard<std::mutex> lock(notice.mutex);
    notice.version = update->version;
    notice.downloadUrl = update->downloadUrl;
    notice.available = true;
}

// Only the first character counts: unset, "" and "0" let the check run, while "1" or "false" stop
// it.
bool UpdateCheckSuppressed(const char* value)
{
    return value != nullptr && value[0] != '\0' && value[0] != '0';
}

bool StartUpdateCheckOnce(UpdateNotice& notice)
{
    {
        const std::lock_guard<std::mutex> lock(notice.mutex);
        if (notice.started)
            return false;
        // Set before the suppression test, so a suppressed call also uses up the one start and
        // later calls return false.
        notice.started = true;
    }
    if (UpdateCheckSuppressed(std::getenv("VELK_SIN_AVISO_VERSION")))
        return false;
    // The thread holds the notice by reference and is never joined, so the caller's notice must
    // outlive it; a local one would not do.
    std::thread([&notice] { RunUpdateCheck(notice); }).detach();
    return true;
}
