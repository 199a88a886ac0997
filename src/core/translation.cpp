/*
 * Finds the translation of a text from exact entries, patterns with captures, pieces around
 * separators and single lines. TranslateTemplate holds that order and is called again by
 * MatchTranslationPattern, TranslateSegments and TranslateLines for the parts, with a depth that
 * rises each time and so ends the recursion. TranslateText puts the draw cache and the miss shapes
 * in front of it, TranslateString serves built strings, and TranslateKeyed only fills arguments
 * into a template. They all share the table from GetLanguageTable, whose caches and known outputs
 * they update as they go.
 */
#include "core/translation.h"

#include <array>
#include <fstream>

namespace {

// Translatable pieces are joined by these separators, tried in this order.
constexpr std::array<std::string_view, 5> kSeparators = {" \xC2\xB7 ", ": ", " - ", ", ", "  "};
// Separators are split up to this depth; captures are translated below kMaxCaptureDepth.
constexpr int kMaxSeparatorDepth = 2;
constexpr int kMaxCaptureDepth = 3;
// "1,5" is the shortest text with a comma between two digits.
constexpr std::size_t kShortestNumberCaptureBytes = 3;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool ContainsDigit(std::string_view text)
{
    for (char c : text) {
        if (IsDigit(c))
            return true;
    }
    return false;
}

// "Mundo 12" -> "Mundo #": a run of digits, and digits right after a '#', fold into one '#'.
std::string DigitShape(std::string_view text)
{
    std::string shape;
    shape.reserve(text.size());
    for (char c : text) {
        if (!IsDigit(c))
            shape += c;
        else if (shape.empty() || shape.back() != '#')
            shape += '#';
    }
    return shape;
}

// "1,5" -> "1.5": English writes a decimal point.
std::string DecimalCommaToPoint(std::string_view text)
{
    std::string result(text);
    // Starts at 1 and stops before the last byte because a comma needs a digit on both sides: "1,
    // 5" keeps its comma. This holds for a comma between thousands too.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == ',' && IsDigit(text[i - 1]) && IsDigit(text[i + 1]))
            result[i] = '.';
    }
    return result;
}

// A whole text (depth 0) is noted whatever its language, unless it is a known output. Parts count
// only when they look Spanish, since a captured name or code may rightly have no entry.
void NoteMissingText(LanguageTable& table, std::string_view text, int depth)
{
    if (!table.missingTextsMode)
        return;
    const bool spanish = LooksSpanish(text);
    if ((depth != 0 && !spanish) || IsKnownOutput(text))
        return;
    // The set lets each text through once, and the list keeps the order in which they turned up.
    if (!table.missingTextSet.emplace(text).second)
        return;
    table.missingTextList.emplace_back(text);
    if (table.missingTextsFile.empty())
        return;
    std::string line = spanish ? "[es] " : "[??] ";
    // A line break inside the text becomes '|', so that one text stays one line of the file.
    for (char c : text)
        line += c == '\n' ? '|' : c;
    line += '\n';
    // Opened per line so the file is complete whenever the program stops.
    std::ofstream out(table.missingTextsFile, std::ios::binary | std::ios::app);
    if (out)
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

// Splits at every separator occurrence and translates each segment's core (its
// text without surrounding spaces). False when no core changed.
bool TranslateSegments(std::string_view text, std::string_view separator, int depth, std::string& result)
{
    result.clear();
    bool changed = false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // On the last segment the count is npos, which makes substr take the rest of the text.
        const std::string_view segment = text.substr(start, end == std::string_view::npos ? end : end - start);
        const std::size_t coreStart = segment.find_first_not_of(' ');
        if (coreStart == std::string_view::npos) {
            result += segment;
        } else {
            const std::size_t coreEnd = segment.find_last_not_of(' ') + 1;
            const std::string_view core = segment.substr(coreStart, coreEnd - coreStart);
            // The key is looked up without its padding, and the spaces are put back around the
            // result: "  Vida " searches for "Vida" and keeps two spaces before and one after.
            const std::string translated = TranslateTemplate(core, depth + 1);
            // Judged by content, so an entry that translates to itself counts as no change, and
            // the caller goes on to the next separator.
            changed = changed || translated != core;
            result += segment.substr(0, coreStart);
            result += translated;
            result += segment.substr(coreEnd);
        }
        if (end == std::string_view::npos)
            break;
        result += separator;
        start = end + separator.size();
    }
    return changed;
}

bool TranslateLines(std::string_view text, std::string& result)
{
    result.clear();
    bool changed = false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        // Depth 1 still allows patterns and separators within the line, but it keeps single lines
        // from being recorded as known outputs.
        const std::string translated = TranslateTemplate(line, 1);
        changed = changed || translated != line;
        result += translated;
        if (end == std::string_view::npos)
            break;
        result += '\n';
        start = end + 1;
    }
    return changed;
}

}  // namespace

bool MatchTranslationPattern(const TranslationPattern& pattern, std::string_view text, int depth,
                             std::string& result)
{
    // Needs at least one piece, which a successful ParseTranslationPattern provides.
    const std::string& first = pattern.pieces.front();
    const std::string& last = pattern.pieces.back();
    // The size test keeps the two ends from overlapping: "aba" starts with "ab" and ends with "ba"
    // but is too short to hold both.
    if (text.size() < first.size() + last.size() || !text.starts_with(first) || !text.ends_with(last))
        return false;

    // Each middle piece is searched one byte past the capture's start, so no capture is empty.
    const std::size_t lastStart = text.size() - last.size();
    std::vector<std::string_view> captures;
    captures.reserve(pattern.argumentNumbers.size());
    std::size_t start = first.size();
    for (std::size_t k = 1; k + 1 < pattern.pieces.size(); ++k) {
        // Takes the leftmost hit and does not try a later one. "Nivel 3 de 10" against "Nivel ", "
        // de ", "" has start 6 and finds 7, so the first capture is "3"; start becomes 11, and the
        // last capture is "10".
        const std::size_t found = text.find(pattern.pieces[k], start + 1);
        if (found == std::string_view::npos || found > lastStart)
            return false;
        captures.push_back(text.substr(start, found - start));
        start = found + pattern.pieces[k].size();
    }
    // Refuses an empty last capture, and also a middle piece that reaches into the last one.
    if (start >= lastStart)
        return false;
    captures.push_back(text.substr(start, lastStart - start));

    const bool english = GetLanguageTable().language == 1;
    std::vector<std::string> translated;
    translated.reserve(captures.size());
    for (std::string_view capture : captures) {
        // Captures go through the whole lookup themselves until the depth limit, where they are
        // taken over as they are.
        std::string value = depth < kMaxCaptureDepth ? TranslateTemplate(capture, depth + 1) : std::string(capture);
        // Tested on the translated value: one with letters keeps its commas, as they may be
        // punctuation.
        if (english && value.size() >= kShortestNumberCaptureBytes && !ContainsLetterByte(value))
            value = DecimalCommaToPoint(value);
        translated.push_back(std::move(value));
    }

    // Placeholders are matched by number and not by position, so a translation may reorder, repeat
    // or drop them. A number missing from the key inserts nothing; one that the key uses twice
    // gives its first capture. The views point into `translated`, which outlives the call.
    result = SubstitutePlaceholders(pattern.translation, [&](std::int32_t number, std::string_view& value) {
        for (std::size_t k = 0; k < pattern.argumentNumbers.size(); ++k) {
            if (pattern.argumentNumbers[k] == number) {
                value = translated[k];
                return true;
            }
        }
        return false;
    });
    return true;
}

std::string TranslateTemplate(std::string_view text, int depth)
{
    LanguageTable& table = GetLanguageTable();
    // Comes before the letter test so that a key without letters can still have an entry.
    if (const auto exact = table.exact.find(text); exact != table.exact.end())
        return exact->second;
    // Texts such as "12/30" stop here, which also keeps them out of the missing texts.
    if (!ContainsLetterByte(text))
        return std::string(text);

    std::string result;
    // The first match wins, so the order of table.patterns decides between overlapping patterns.
    for (const TranslationPattern& pattern : table.patterns) {
        if (MatchTranslationPattern(pattern, text, depth, result)) {
            if (depth == 0)
                RecordKnownOutput(table, result);
            return result;
        }
    }
    if (depth <= kMaxSeparatorDepth) {
        for (std::string_view separator : kSeparators) {
            // A separator counts only if it changed a segment; otherwise the next one starts
            // afresh on the whole text. In "A: B - C" the ": " is tried first, and "B - C" is then
            // split one level deeper.
            if (text.find(separator) != std::string_view::npos && TranslateSegments(text, separator, depth, result)) {
                if (depth == 0)
                    RecordKnownOutput(table, result);
                return result;
            }
        }
    }
    if (depth == 0 && text.find('\n') != std::string_view::npos && TranslateLines(text, result))
        return result;

    NoteMissingText(table, text, depth);
    return std::string(text);
}

// Returns either the caller's own pointer or one into drawCache. Further insertions leave earlier
// results valid, because unordered_map does not move its elements when it grows; erasing the entry
// ends them.
const char* TranslateText(const char* text)
{
    LanguageTable& table = GetLanguageTable();
    if (text == nullptr || text[0] == '\0' || table.language == 0 || table.suspensionCount > 0)
        return text;
    const std::string_view view(text);
    // Untranslated texts are cached as their own translation, so this also answers repeated
    // misses.
    if (const auto cached = table.drawCache.find(view); cached != table.drawCache.end())
        return cached->second.c_str();

    // An exact entry wins over a known miss shape: "Mundo 2" may be translated although "Mundo 1" was not.
    if (const auto exact = table.exact.find(view); exact != table.exact.end())
        return table.drawCache.emplace(std::string(view), exact->second).first->second.c_str();

    const bool hasDigit = ContainsDigit(view);
    std::string shape;
    if (hasDigit) {
        shape = DigitShape(view);
        // Returns without a cache entry, so a running counter neither repeats the full search nor
        // adds an entry for each value.
        if (table.missShapes.find(shape) != table.missShapes.end())
            return text;
    }
    std::string translated = TranslateTemplate(view, 0);
    const std::string& stored = table.drawCache.emplace(std::string(view), std::move(translated)).first->second;
    // `translated` has been moved from, so the comparison uses the stored copy. Equal means no
    // translation was found; at the limit new shapes are no longer learned, but lookups go on as
    // before.
    if (hasDigit && stored == view && table.missShapes.size() < kMissShapeLimit)
        table.missShapes.insert(std::move(shape));
    return stored.c_str();
}

std::string TranslateString(std::string_view text)
{
    LanguageTable& table = GetLanguageTable();
    if (table.language == 0 || text.empty() || table.suspensionCount > 0)
        return std::string(text);
    std::string result = TranslateTemplate(text, 0);
    // Drawing this result later must not count as a missing text.
    RecordKnownOutput(table, result);
    return result;
}

std::string TranslateKeyed(std::string_view text, const std::vector<std::string_view>& arguments)
{
    LanguageTable& table = GetLanguageTable();
    std::string_view pattern = text;
    // Has no language test in front, unlike the other entry points. `pattern` is a view into the
    // table or into `text`, so neither may change before the substitution below.
    if (const auto exact = table.exact.find(text); exact != table.exact.end()) {
        pattern = exact->second;
    } else if (text.starts_with('@')) {
        // Cuts at the first colon, so the template may hold more: "@hud:Vida: {0}" leaves "Vida:
        // {0}". Without a colon the name itself serves as the text.
        const std::size_t colon = text.find(':');
        pattern = colon == std::string_view::npos ? text.substr(1) : text.substr(colon + 1);
    }
    std::string result = SubstitutePlaceholders(pattern, [&](std::int32_t number, std::string_view& value) {
        // A placeholder beyond the given arguments vanishes: with two arguments, {2} inserts
        // nothing.
        if (number < 0 || static_cast<std::size_t>(number) >= arguments.size())
            return false;
        value = arguments[static_cast<std::size_t>(number)];
        return true;
    });
    if (table.language != 0)
        RecordKnownOutput(table, result);
    return result;
}
