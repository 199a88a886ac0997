#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "core/json_value.h"
#include "core/text_encoding.h"

namespace data {

namespace {

// The parser's messages are matched by other code (the pack checker): never reword them.
constexpr std::string_view kTrailingContent = "contenido sobrante tras el valor raíz";
constexpr std::string_view kTooDeep = "anidamiento demasiado profundo";
constexpr std::string_view kUnexpectedEnd = "fin de archivo inesperado";
constexpr std::string_view kUnknownValue = "valor no reconocido";
constexpr std::string_view kUnknownLiteral = "literal no reconocido";
constexpr std::string_view kBadNumber = "número mal formado";
constexpr std::string_view kMissingDecimals = "faltan decimales tras el punto";
constexpr std::string_view kBadExponent = "exponente mal formado";
constexpr std::string_view kNumberOutOfRange = "número fuera de rango";
constexpr std::string_view kUnclosedString = "cadena sin cerrar";
constexpr std::string_view kControlInString = "carácter de control dentro de una cadena";
constexpr std::string_view kIncompleteEscape = "escape incompleto";
constexpr std::string_view kUnknownEscape = "secuencia de escape desconocida";
constexpr std::string_view kIncompleteUnicodeEscape = "escape \\u incompleto";
constexpr std::string_view kNonHexUnicodeEscape = "escape \\u con dígito no hexadecimal";
constexpr std::string_view kExpectedArraySeparator = "se esperaba ',' o ']' en el array";
constexpr std::string_view kExpectedKey = "se esperaba el nombre de una clave entre comillas";
constexpr std::string_view kExpectedColon = "se esperaba ':' tras la clave";
constexpr std::string_view kExpectedObjectSeparator = "se esperaba ',' o '}' en el objeto";

constexpr unsigned char kBom[] = {0xEF, 0xBB, 0xBF};
constexpr std::size_t kHexDigitsPerEscape = 4;
constexpr std::uint32_t kHighSurrogateFirst = 0xD800;
constexpr std::uint32_t kLowSurrogateFirst = 0xD800 + 0x400;
constexpr std::uint32_t kLowSurrogateLast = 0xDFFF;
constexpr std::uint32_t kSupplementaryFirst = 0x10000;
constexpr std::uint32_t kReplacementCharacter = 0xFFFD;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Value of a hexadecimal digit, or -1.
int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::int32_t SaturateToInt32(std::size_t value)
{
    constexpr auto kMax = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(value < kMax ? value : kMax);
}

}  // namespace

// State of one parse: one pass over the text, recursion bounded by kJsonMaxDepth.
struct JsonParser {
    const char* text;
    std::size_t size;
    std::size_t cursor;
    JsonError& error;

    bool AtEnd() const { return cursor >= size; }

    // Records the error at byte position `position`; line and column are
    // found only now, by scanning the text from its start.
    bool Fail(std::string_view message, std::size_t position)
    {
        std::size_t line = 1;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < position; ++i) {
            if (text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        error.line = SaturateToInt32(line);
        error.column = SaturateToInt32(position - lineStart + 1);
        error.message.assign(message);
        return false;
    }

    void SkipSpace()
    {
        while (cursor < size) {
            const char c = text[cursor];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
                return;
            }
            ++cursor;
        }
    }

    bool ParseDocument(JsonValue& out)
    {
        cursor = 0;
        if (size >= sizeof(kBom) && std::memcmp(text, kBom, sizeof(kBom)) == 0) {
            cursor = sizeof(kBom);
        }
        SkipSpace();
        if (!ParseValue(out, 0)) {
            return false;
        }
        SkipSpace();
        if (!AtEnd()) {
            return Fail(kTrailingContent, cursor);
        }
        return true;
    }

    bool ParseValue(JsonValue& value, int depth)
    {
        if (depth > kJsonMaxDepth) {
            return Fail(kTooDeep, cursor);
        }
        if (AtEnd()) {
            return Fail(kUnexpectedEnd, size);
        }
        const char c = text[cursor];
        switch (c) {
        case '"':
            value.kind = kJsonString;
            return ParseString(value.text);
        case '[':
            return ParseArray(value, depth);
        case '{':
            return ParseObject(value, depth);
        case 't':
        case 'f':
        case 'n':
            return ParseLiteral(value);
        default:
            if (c == '-' || IsDigit(c)) {
                return ParseNumber(value);
            }
            return Fail(kUnknownValue, cursor);
        }
    }

    bool ParseLiteral(JsonValue& value)
    {
        struct Literal {
            std::string_view word;
            std::uint8_t kind;
            bool boolean;
        };
        static constexpr Literal kLiterals[] = {
            {"true", kJsonBool, true},
            {"false", kJsonBool, false},
            {"null", kJsonNull, false},
        };
        const std::string_view rest(text + cursor, size - cursor);
        for (const Literal& literal : kLiterals) {
            if (literal.word[0] != rest[0]) {
                continue;
            }
            if (rest.substr(0, literal.word.size()) != literal.word) {
                break;
            }
            cursor += literal.word.size();
            value.kind = literal.kind;
            value.boolean = literal.boolean;
            return true;
        }
        return Fail(kUnknownLiteral, cursor);
    }

    // Skips digits; returns whether any of them was not '0'.
    bool SkipDigits()
    {
        bool nonZero = false;
        while (cursor < size && IsDigit(text[cursor])) {
            nonZero = nonZero || text[cursor] != '0';
            ++cursor;
        }
        return nonZero;
    }

    bool ParseNumber(JsonValue& value)
    {
        const std::size_t start = cursor;
        if (text[cursor] == '-') {
            ++cursor;
        }
        bool nonZero = false;
        if (cursor < size && text[cursor] == '0') {
            ++cursor;
        } else if (cursor < size && text[cursor] >= '1' && text[cursor] <= '9') {
            nonZero = SkipDigits();
        } else {
            return Fail(kBadNumber, cursor);
        }
        if (cursor < size && text[cursor] == '.') {
            ++cursor;
            if (AtEnd() || !IsDigit(text[cursor])) {
                return Fail(kMissingDecimals, cursor);
            }
            nonZero = SkipDigits() || nonZero;
        }
        if (cursor < size && (text[cursor] == 'e' || text[cursor] == 'E')) {
            ++cursor;
            if (cursor < size && (text[cursor] == '+' || text[cursor] == '-')) {
                ++cursor;
            }
            if (AtEnd() || !IsDigit(text[cursor])) {
                return Fail(kBadExponent, cursor);
            }
            SkipDigits();
        }
        // from_chars rounds correctly and reports overflow and underflow to zero;
        // subnormal results come back as ordinary values.
        double result = 0.0;
        const auto [end, status] = std::from_chars(text + start, text + cursor, result);
        if (status != std::errc() || end != text + cursor || !std::isfinite(result) ||
            (result == 0.0 && nonZero)) {
            return Fail(kNumberOutOfRange, start);
        }
        value.kind = kJsonNumber;
        value.number = result;
        return true;
    }

    bool ParseHex4(std::uint32_t& codeUnit)
    {
        if (size - cursor < kHexDigitsPerEscape) {
            return Fail(kIncompleteUnicodeEscape, cursor);
        }
        std::uint32_t result = 0;
        for (std::size_t i = 0; i < kHexDigitsPerEscape; ++i) {
            const int digit = HexDigitValue(text[cursor + i]);
            if (digit < 0) {
                return Fail(kNonHexUnicodeEscape, cursor);
            }
            result = result * 16 + static_cast<std::uint32_t>(digit);
        }
        cursor += kHexDigitsPerEscape;
        codeUnit = result;
        return true;
    }

    // Reads the digits after "\u" (and a following low-surrogate escape) and
    // appends the code point; lone or mismatched surrogates become U+FFFD.
    bool ParseUnicodeEscape(std::string& out)
    {
        std::uint32_t first = 0;
        if (!ParseHex4(first)) {
            return false;
        }
        std::uint32_t codePoint = first;
        if (first >= kHighSurrogateFirst && first < kLowSurrogateFirst) {
            codePoint = kReplacementCharacter;
            if (size - cursor >= 2 && text[cursor] == '\\' && text[cursor + 1] == 'u') {
                cursor += 2;
                std::uint32_t second = 0;
                if (!ParseHex4(second)) {
                    return false;
                }
                if (second >= kLowSurrogateFirst && second <= kLowSurrogateLast) {
                    codePoint = kSupplementaryFirst + (first - kHighSurrogateFirst) * 0x400 +
                                (second - kLowSurrogateFirst);
                }
            }
        } else if (first >= kLowSurrogateFirst && first <= kLowSurrogateLast) {
            codePoint = kReplacementCharacter;
        }
        AppendUtf8(out, static_cast<char32_t>(codePoint));
        return true;
    }

    bool ParseString(std::string& out)
    {
        ++cursor;
        out.clear();
        for (;;) {
            // Copy the run of ordinary bytes in one append.
            const std::size_t runStart = cursor;
            while (cursor < size) {
                const auto c = static_cast<unsigned char>(text[cursor]);
                if (c == '"' || c == '\\' || c < 0x20) {
                    break;
                }
                ++cursor;
            }
            out.append(text + runStart, cursor - runStart);
            if (AtEnd()) {
                return Fail(kUnclosedString, size);
            }
            const auto c = static_cast<unsigned char>(text[cursor]);
            if (c == '"') {
                ++cursor;
                return true;
            }
            if (c < 0x20) {
                return Fail(kControlInString, cursor);
            }
            ++cursor;
            if (AtEnd()) {
                return Fail(kIncompleteEscape, size);
            }
            const char escape = text[cursor];
            char plain = 0;
            switch (escape) {
            case '"': plain = '"'; break;
            case '\\': plain = '\\'; break;
            case '/': plain = '/'; break;
            case 'b': plain = '\b'; break;
            case 'f': plain = '\f'; break;
            case 'n': plain = '\n'; break;
            case 'r': plain = '\r'; break;
            case 't': plain = '\t'; break;
            case 'u':
                ++cursor;
                if (!ParseUnicodeEscape(out)) {
                    return false;
                }
                continue;
            default:
                return Fail(kUnknownEscape, cursor);
            }
            out.push_back(plain);
            ++cursor;
        }
    }

    bool ParseArray(JsonValue& value, int depth)
    {
        value.kind = kJsonArray;
        ++cursor;
        SkipSpace();
        if (cursor < size && text[cursor] == ']') {
            ++cursor;
            return true;
        }
        for (;;) {
            SkipSpace();
            if (!ParseValue(value.PushBack(), depth + 1)) {
                return false;
            }
            SkipSpace();
            if (AtEnd()) {
                return Fail(kExpectedArraySeparator, size);
            }
            const char c = text[cursor];
            ++cursor;
            if (c == ']') {
                return true;
            }
            if (c != ',') {
                return Fail(kExpectedArraySeparator, cursor - 1);
            }
        }
    }

    bool ParseObject(JsonValue& value, int depth)
    {
        value.kind = kJsonObject;
        ++cursor;
        SkipSpace();
        if (cursor < size && text[cursor] == '}') {
            ++cursor;
            return true;
        }
        for (;;) {
            SkipSpace();
            if (AtEnd() || text[cursor] != '"') {
                return Fail(kExpectedKey, cursor);
            }
            // The name is parsed in place; it is taken back out when no value
            // follows, so keys and values stay the same length.
            if (!ParseString(value.keys.emplace_back())) {
                value.keys.pop_back();
                return false;
            }
            SkipSpace();
            if (AtEnd() || text[cursor] != ':') {
                value.keys.pop_back();
                return Fail(kExpectedColon, cursor);
            }
            ++cursor;
            SkipSpace();
            if (!ParseValue(value.PushBack(), depth + 1)) {
                return false;
            }
            SkipSpace();
            if (AtEnd() || (text[cursor] != ',' && text[cursor] != '}')) {
                return Fail(kExpectedObjectSeparator, cursor);
            }
            const char c = text[cursor];
            ++cursor;
            if (c == '}') {
                return true;
            }
        }
    }
};

bool ParseJson(std::string_view text, JsonValue& out, JsonError& error)
{
    out = JsonValue();
    error = JsonError();
    JsonParser parser{text.data(), text.size(), 0, error};
    return parser.ParseDocument(out);
}

}  // namespace data
