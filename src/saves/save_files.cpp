/*
 * Gives the save code its shared checks on JSON files, numbers and names. A JSON document goes
 * from text to parsed value to object check in LoadJsonFile; the caller can then pass it to
 * CheckFormatVersion and take bounded numbers from it with GetWholeNumber. Region names are built
 * and parsed by a matching pair of functions, the parser working on the last path component with a
 * strict integer reader. Nothing is kept between calls, so the one order to respect is loading a
 * document before checking it.
 */
#include "saves/save_files.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/file_read.h"
#include "core/file_write.h"
#include "platform/file_system.h"

namespace {

// Compared with the upper-cased part of a name before its first dot, so entries must stay in
// capitals and without an extension.
constexpr const char* kReservedDeviceNames[] = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9",
};
constexpr std::size_t kSafeNameMaxBytes = 64;
constexpr char kUnnamed[] = "sin_nombre";

// An optional '-' and at least one digit, within int32; `at` moves past it.
bool ReadInt32(std::string_view text, std::size_t& at, std::int32_t& out)
{
    bool negative = false;
    if (at < text.size() && text[at] == '-') {
        negative = true;
        ++at;
    }
    const std::size_t first = at;
    std::int64_t value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        // Tested after each digit, so the 64-bit value cannot overflow however long the digit run
        // is. The limit is one above the int32 maximum because "-2147483648" has to get through.
        if (value > 2147483648LL)
            return false;
        ++at;
    }
    // Refuses an empty text and a lone '-'.
    if (at == first)
        return false;
    if (negative)
        value = -value;
    // With the sign applied, only +2147483648 can still be out of range here.
    if (value > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

void TrimTrailingDotsAndBlanks(std::string& text)
{
    while (!text.empty() && (text.back() == '.' || text.back() == ' '))
        text.pop_back();
}

}  // namespace

bool LoadJsonFile(const std::string& path, data::JsonValue& out, std::string& error)
{
    std::string text;
    if (!ReadTextFile(path, text, kSaveFileCapBytes)) {
        error = path + ": no se pudo leer";
        return false;
    }
    data::JsonValue parsed;
    data::JsonError parseError;
    if (!data::ParseJson(text, parsed, parseError)) {
        char position[48];
        std::snprintf(position, sizeof position, ":%u:%u: ", static_cast<unsigned>(parseError.line),
                      static_cast<unsigned>(parseError.column));
        error = path + position + parseError.message;
        return false;
    }
    if (parsed.kind != data::kJsonObject) {
        error = path + ": se esperaba un objeto {...}";
        return false;
    }
    // Reached only after every check, so a failed load leaves the caller's document as it was.
    out = std::move(parsed);
    return true;
}

bool CheckFormatVersion(const data::JsonValue& document, unsigned newest, std::string& error, const std::string& path)
{
    const data::JsonValue* member = document.Find("formatVersion");
    const double version = member != nullptr && member->kind == data::kJsonNumber ? member->number : 1.0;
    // The negated comparison makes NaN count as not newer. With `newest` 3, version 3 goes on and
    // 3.5 is refused, shown rounded down as 3.
    if (!(version > static_cast<double>(newest)))
        return false;
    // Clamped in double before the cast, so a huge number cannot overflow it.
    const double shown = std::fmin(std::floor(version), 4294967295.0);
    error = path + ": guardado con una versión más nueva del juego (formato " +
            std::to_string(static_cast<std::uint32_t>(shown)) + ")";
    return true;
}

bool GetWholeNumber(const data::JsonValue& object, std::string_view key, double min, double max, double& out)
{
    const data::JsonValue* member = object.Find(key);
    if (member == nullptr || member->kind != data::kJsonNumber)
        return false;
    const double value = member->number;
    // Infinity equals its own floor, so it is the range test that stops it, given finite limits.
    if (std::isnan(value) || std::floor(value) != value || value < min || value > max)
        return false;
    out = value;
    return true;
}

std::string LocalDateTimeText()
{
    const platform::LocalDateTime now = platform::LocalDateTimeNow();
    char text[40];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u", static_cast<unsigned>(now.year),
                  static_cast<unsigned>(now.month), static_cast<unsigned>(now.day), static_cast<unsigned>(now.hour),
                  static_cast<unsigned>(now.minute));
    return text;
}

// The result is a view into `path` and lives no longer than the text behind it. A path ending in a
// separator gives an empty view.
std::string_view PathLastComponent(std::string_view path)
{
    for (std::size_t i = path.size(); i > 0; --i) {
        if (IsPathSeparator(path[i - 1]))
            return path.substr(i);
    }
    return path;
}

std::string SetAsideDamagedFile(const std::string& path)
{
    return MoveDamagedFileAside(path, ".damaged-");
}

std::string RegionFileName(std::int32_t x, std::int32_t z)
{
    return "r." + std::to_string(x) + "." + std::to_string(z) + ".bin";
}

bool ParseRegionFileName(std::string_view path, std::int32_t& x, std::int32_t& z)
{
    const std::string_view name = PathLastComponent(path);
    constexpr std::string_view kEnding = ".bin";
    // The shortest name is "r.0.0.bin", 9 characters; testing the size first also keeps the
    // subtraction from wrapping below zero.
    if (name.size() < 9 || name.substr(0, 2) != "r." || name.substr(name.size() - kEnding.size()) != kEnding)
        return false;
    const std::size_t endingAt = name.size() - kEnding.size();
    const std::string_view body = name.substr(0, endingAt);
    std::size_t at = 2;
    if (!ReadInt32(body, at, x) || at >= body.size() || body[at] != '.')
        return false;
    ++at;
    // `z` is set only once the whole name has matched, but `x` is written as soon as its own
    // digits parse, so neither should be used after a false.
    std::int32_t zValue = 0;
    if (!ReadInt32(body, at, zValue) || at != body.size())
        return false;
    z = zValue;
    return true;
}

// Different names can end up equal: "a:b" and "a?b" both become "a_b". A caller that needs
// distinct files has to check for that itself.
std::string SanitizeFileName(std::string_view name)
{
    std::string result;
    result.reserve(name.size());
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const bool forbidden = byte < 0x20 || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos;
        result.push_back(forbidden ? '_' : c);
    }
    TrimTrailingDotsAndBlanks(result);
    std::size_t lead = 0;
    while (lead < result.size() && result[lead] == ' ')
        ++lead;
    result.erase(0, lead);
    if (result.size() > kSafeNameMaxBytes) {
        result.resize(kSafeNameMaxBytes);
        // Drop a multi-byte character cut at the limit whole.
        while (!result.empty() && (static_cast<unsigned char>(result.back()) & 0xC0u) == 0x80u)
            result.pop_back();
        if (!result.empty() && static_cast<unsigned char>(result.back()) >= 0xC0u)
            result.pop_back();
        // The cut can leave a dot or blank at the end that was in the middle of the name at the
        // first trim.
        TrimTrailingDotsAndBlanks(result);
    }
    if (result.empty())
        result = kUnnamed;
    // Only the part before the first dot counts, so "con.txt" has the stem "CON" and becomes
    // "_con.txt".
    std::string stem = result.substr(0, result.find('.'));
    for (char& c : stem) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    for (const char* reserved : kReservedDeviceNames) {
        if (stem == reserved) {
            result.insert(result.begin(), '_');
            break;
        }
    }
    return result;
}
