#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/json_arena.h"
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

// A number whose digits fit in this many bits and whose decimal exponent is
// within kExactPowersOfTen is converted with one multiplication or division
// of exact doubles, which rounds exactly as from_chars does.
constexpr int kExactMantissaBits = 53;
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPowerOfTen = 22;
// Digits are gathered while the mantissa stays below this; more make the slow path.
constexpr std::uint64_t kMantissaGatherLimit = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;
// Exponents (and decimal counts) this large take the slow path.
constexpr int kExponentSaturation = 100000;

// The parse's arena starts with this many bytes per byte of text, about what
// a dense document needs, so most documents take one block or two.
constexpr std::size_t kArenaBytesPerTextByte = 4;
// Bounds of the usual size of a new chunk of one depth's elements.
constexpr std::size_t kSmallestChunkBytes = 2048;
constexpr std::size_t kLargestUsualChunkBytes = 1024 * 1024;
// Elements exist down to one level below the deepest accepted container: the
// null element that the depth test refuses.
constexpr int kElementDepths = kJsonMaxDepth + 2;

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

// Eight bytes with a 1 in the top bit of each byte that is a quotation mark,
// a backslash or below 0x20; bits above the first such byte may be wrong.
std::uint64_t StringStopBytes(std::uint64_t bytes)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    const std::uint64_t quote = bytes ^ (kOnes * '"');
    const std::uint64_t backslash = bytes ^ (kOnes * '\\');
    const std::uint64_t zeroQuote = (quote - kOnes) & ~quote;
    const std::uint64_t zeroBackslash = (backslash - kOnes) & ~backslash;
    const std::uint64_t control = (bytes - kOnes * 0x20) & ~bytes;
    return (zeroQuote | zeroBackslash | control) & kHighBits;
}

// The elements of one depth of the document (values, or member names) live
// in chunks of the arena. Only one container per depth is open at a time and
// its elements are the last ones of its depth's current chunk, so they are
// built in place and grow at the end; when the chunk is full they move once
// to a chunk at least twice their size. Closing a container only points its
// list at them.
struct DepthRegion {
    char* top = nullptr;
    char* end = nullptr;
    std::size_t chunkBytes = 0;
};

}  // namespace

// State of one parse: one pass over the text, recursion bounded by kJsonMaxDepth.
struct JsonParser {
    const char* text;
    std::size_t size;
    std::size_t cursor;
    JsonError& error;
    // The value parsed into; it owns the arena from the arena's creation on.
    JsonValue& root;
    DepthRegion valueRegions[kElementDepths];
    DepthRegion nameRegions[kElementDepths];

    JsonParser(std::string_view source, JsonValue& out, JsonError& errorOut)
        : text(source.data()), size(source.size()), cursor(0), error(errorOut), root(out)
    {
    }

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
        std::size_t at = cursor;
        while (at < size) {
            const char c = text[at];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
                break;
            }
            ++at;
        }
        cursor = at;
    }

    bool ParseDocument()
    {
        cursor = 0;
        if (size >= sizeof(kBom) && std::memcmp(text, kBom, sizeof(kBom)) == 0) {
            cursor = sizeof(kBom);
        }
        SkipSpace();
        if (!ParseValue(root, 0)) {
            return false;
        }
        SkipSpace();
        if (!AtEnd()) {
            return Fail(kTrailingContent, cursor);
        }
        return true;
    }

    JsonArena& Arena()
    {
        if (root.arena_ == nullptr) {
            root.arena_ = CreateJsonArena(size * kArenaBytesPerTextByte);
        }
        return *root.arena_;
    }

    // Room for one more element after the `count` elements from `first` at
    // the end of `region`. A full chunk grows in place while nothing was taken
    // from the arena after it and its block has room; otherwise the elements
    // move to a chunk twice their size.
    template <typename Element>
    Element* AddElement(DepthRegion& region, Element*& first, std::size_t count)
    {
        if (static_cast<std::size_t>(region.end - region.top) < sizeof(Element)) {
            GrowRegion(region, first, count);
        }
        // Default-initialised: the members' initialisers only, without clearing the whole object first.
        auto* element = new (region.top) Element;
        region.top += sizeof(Element);
        if (count == 0) {
            first = element;
        }
        return element;
    }

    // Kept out of line so that AddElement, called for every element, is inlined.
    template <typename Element>
    [[gnu::noinline]] void GrowRegion(DepthRegion& region, Element*& first, std::size_t count)
    {
        const std::size_t containerBytes = count * sizeof(Element);
        const std::size_t usual = std::clamp(region.chunkBytes, kSmallestChunkBytes, kLargestUsualChunkBytes);
        const std::size_t growth = RoundUpToArenaAlignment(std::max(containerBytes + sizeof(Element), usual));
        if (region.end != nullptr) {
            const std::size_t added = ExtendJsonArenaAllocation(Arena(), region.end, growth);
            region.end += added;
            region.chunkBytes += added;
            if (added >= sizeof(Element)) {
                return;
            }
        }
        const std::size_t chunkBytes = RoundUpToArenaAlignment(containerBytes) + growth;
        auto* chunk = static_cast<Element*>(AllocateFromJsonArena(Arena(), 1, chunkBytes));
        for (std::size_t i = 0; i < count; ++i) {
            RelocateJsonElement(first + i, chunk + i);
        }
        first = chunk;
        region.top = reinterpret_cast<char*>(chunk + count);
        region.end = reinterpret_cast<char*>(chunk) + chunkBytes;
        region.chunkBytes = chunkBytes;
    }

    // Gives back the member name taken last from `region`.
    static void DropLastName(DepthRegion& region, std::string* name)
    {
        name->~basic_string();
        region.top -= sizeof(std::string);
    }

    // The elements (and member names) parsed so far become the container's
    // lists, also when the parse stops inside it.
    static void CloseContainer(JsonValue& container, JsonValue* elements, std::size_t count, std::string* names,
                               std::size_t nameCount)
    {
        container.values.data_ = count == 0 ? nullptr : elements;
        container.values.size_ = static_cast<std::uint32_t>(count);
        container.keys.data_ = nameCount == 0 ? nullptr : names;
        container.keys.size_ = static_cast<std::uint32_t>(nameCount);
    }

    // Parses one value into `value`, which is null.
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

    // Skips the digits from `at`, gathering them into `mantissa` while it has
    // room; returns false when a digit did not fit.
    bool GatherDigits(std::size_t& at, std::uint64_t& mantissa) const
    {
        std::size_t next = at;
        std::uint64_t gathered = mantissa;
        bool fits = true;
        while (next < size) {
            const auto digit = static_cast<unsigned>(static_cast<unsigned char>(text[next])) - '0';
            if (digit > 9) {
                break;
            }
            if (gathered <= kMantissaGatherLimit) {
                gathered = gathered * 10 + digit;
            } else {
                fits = false;
            }
            ++next;
        }
        at = next;
        mantissa = gathered;
        return fits;
    }

    bool ParseNumber(JsonValue& value)
    {
        const std::size_t start = cursor;
        std::size_t at = cursor;
        const bool negative = text[at] == '-';
        if (negative) {
            ++at;
        }
        // The digits without the dot, while they fit; `digitsFit` says they all
        // did, and `exact` also that the exponent is small enough to use them.
        std::uint64_t mantissa = 0;
        bool digitsFit = true;
        bool exact = true;
        int decimalExponent = 0;
        if (at < size && text[at] == '0') {
            ++at;
        } else if (at < size && text[at] >= '1' && text[at] <= '9') {
            digitsFit = GatherDigits(at, mantissa);
        } else {
            cursor = at;
            return Fail(kBadNumber, at);
        }
        if (at < size && text[at] == '.') {
            ++at;
            if (at >= size || !IsDigit(text[at])) {
                cursor = at;
                return Fail(kMissingDecimals, at);
            }
            const std::size_t firstDecimal = at;
            digitsFit = GatherDigits(at, mantissa) && digitsFit;
            const std::size_t decimals = at - firstDecimal;
            if (decimals >= static_cast<std::size_t>(kExponentSaturation)) {
                exact = false;
            } else {
                decimalExponent = -static_cast<int>(decimals);
            }
        }
        if (at < size && (text[at] == 'e' || text[at] == 'E')) {
            ++at;
            bool negativeExponent = false;
            if (at < size && (text[at] == '+' || text[at] == '-')) {
                negativeExponent = text[at] == '-';
                ++at;
            }
            if (at >= size || !IsDigit(text[at])) {
                cursor = at;
                return Fail(kBadExponent, at);
            }
            int exponent = 0;
            while (at < size && IsDigit(text[at])) {
                exponent = std::min(exponent * 10 + (text[at] - '0'), kExponentSaturation);
                ++at;
            }
            if (exponent == kExponentSaturation) {
                exact = false;
            }
            decimalExponent += negativeExponent ? -exponent : exponent;
        }
        cursor = at;
        exact = exact && digitsFit;
        // Digits stop fitting only once the mantissa is not zero.
        const bool nonZero = !digitsFit || mantissa != 0;
        if (exact && !nonZero) {
            // Only zero digits: zero with the number's sign.
            value.kind = kJsonNumber;
            value.number = negative ? -0.0 : 0.0;
            return true;
        }
        if (exact && mantissa <= (std::uint64_t{1} << kExactMantissaBits) &&
            decimalExponent >= -kLargestExactPowerOfTen && decimalExponent <= kLargestExactPowerOfTen) {
            // The sign goes on before the one rounding step, which is symmetric.
            const auto magnitude = static_cast<double>(static_cast<std::int64_t>(mantissa));
            const double digits = negative ? -magnitude : magnitude;
            value.kind = kJsonNumber;
            value.number = decimalExponent < 0 ? digits / kExactPowersOfTen[-decimalExponent]
                                               : digits * kExactPowersOfTen[decimalExponent];
            return true;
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

    // Moves the cursor to the first quotation mark, backslash or control byte
    // at or after it, or to the end of the text; 16 or 8 bytes at a time.
    void SkipOrdinaryBytes()
    {
        std::size_t at = cursor;
#if defined(__SSE2__)
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        const __m128i lastControl = _mm_set1_epi8(0x1F);
        while (size - at >= sizeof(__m128i)) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
            // A byte is a control byte when the unsigned maximum with 0x1F is 0x1F.
            const __m128i control = _mm_cmpeq_epi8(_mm_max_epu8(bytes, lastControl), lastControl);
            const __m128i stops =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)), control);
            const auto mask = static_cast<unsigned>(_mm_movemask_epi8(stops));
            if (mask != 0) {
                cursor = at + static_cast<std::size_t>(std::countr_zero(mask));
                return;
            }
            at += sizeof(__m128i);
        }
#endif
        if constexpr (std::endian::native == std::endian::little) {
            while (size - at >= sizeof(std::uint64_t)) {
                std::uint64_t bytes = 0;
                std::memcpy(&bytes, text + at, sizeof(bytes));
                const std::uint64_t stops = StringStopBytes(bytes);
                if (stops != 0) {
                    cursor = at + static_cast<std::size_t>(std::countr_zero(stops)) / 8;
                    return;
                }
                at += sizeof(bytes);
            }
        }
        while (at < size) {
            const auto c = static_cast<unsigned char>(text[at]);
            if (c == '"' || c == '\\' || c < 0x20) {
                break;
            }
            ++at;
        }
        cursor = at;
    }

    // Parses a string into `out`, which is empty.
    bool ParseString(std::string& out)
    {
        ++cursor;
        // Most strings have no escape: one scan, and the text is built with its bytes.
        const std::size_t firstRun = cursor;
        SkipOrdinaryBytes();
        if (cursor < size && text[cursor] == '"') {
            std::destroy_at(&out);
            std::construct_at(&out, text + firstRun, cursor - firstRun);
            ++cursor;
            return true;
        }
        out.assign(text + firstRun, cursor - firstRun);
        return ParseRestOfString(out);
    }

    // Goes on with a string at the first escape, control byte or end of the
    // text after its first run, which `out` holds. Out of line, so that the
    // common case above is inlined.
    [[gnu::noinline]] bool ParseRestOfString(std::string& out)
    {
        for (;;) {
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
                break;
            default:
                return Fail(kUnknownEscape, cursor);
            }
            if (escape != 'u') {
                out.push_back(plain);
                ++cursor;
            }
            // Copy the run of ordinary bytes up to the next stop in one append.
            const std::size_t runStart = cursor;
            SkipOrdinaryBytes();
            out.append(text + runStart, cursor - runStart);
        }
    }

    bool ParseArray(JsonValue& array, int depth)
    {
        array.kind = kJsonArray;
        ++cursor;
        SkipSpace();
        if (cursor < size && text[cursor] == ']') {
            ++cursor;
            return true;
        }
        DepthRegion& region = valueRegions[depth + 1];
        JsonValue* elements = nullptr;
        std::size_t count = 0;
        for (;;) {
            SkipSpace();
            JsonValue* element = AddElement(region, elements, count);
            ++count;
            if (!ParseValue(*element, depth + 1)) {
                CloseContainer(array, elements, count, nullptr, 0);
                return false;
            }
            SkipSpace();
            if (AtEnd()) {
                CloseContainer(array, elements, count, nullptr, 0);
                return Fail(kExpectedArraySeparator, size);
            }
            const char c = text[cursor];
            ++cursor;
            if (c == ']') {
                CloseContainer(array, elements, count, nullptr, 0);
                return true;
            }
            if (c != ',') {
                CloseContainer(array, elements, count, nullptr, 0);
                return Fail(kExpectedArraySeparator, cursor - 1);
            }
        }
    }

    bool ParseObject(JsonValue& object, int depth)
    {
        object.kind = kJsonObject;
        ++cursor;
        SkipSpace();
        if (cursor < size && text[cursor] == '}') {
            ++cursor;
            return true;
        }
        DepthRegion& region = valueRegions[depth + 1];
        DepthRegion& nameRegion = nameRegions[depth];
        JsonValue* elements = nullptr;
        std::string* names = nullptr;
        std::size_t count = 0;
        for (;;) {
            SkipSpace();
            if (AtEnd() || text[cursor] != '"') {
                CloseContainer(object, elements, count, names, count);
                return Fail(kExpectedKey, cursor);
            }
            // A name is kept only once a value follows it, so keys and values
            // stay the same length.
            std::string* name = AddElement(nameRegion, names, count);
            if (!ParseString(*name)) {
                DropLastName(nameRegion, name);
                CloseContainer(object, elements, count, names, count);
                return false;
            }
            SkipSpace();
            if (AtEnd() || text[cursor] != ':') {
                DropLastName(nameRegion, name);
                CloseContainer(object, elements, count, names, count);
                return Fail(kExpectedColon, cursor);
            }
            ++cursor;
            SkipSpace();
            JsonValue* element = AddElement(region, elements, count);
            ++count;
            if (!ParseValue(*element, depth + 1)) {
                CloseContainer(object, elements, count, names, count);
                return false;
            }
            SkipSpace();
            if (AtEnd() || (text[cursor] != ',' && text[cursor] != '}')) {
                CloseContainer(object, elements, count, names, count);
                return Fail(kExpectedObjectSeparator, cursor);
            }
            const char c = text[cursor];
            ++cursor;
            if (c == '}') {
                CloseContainer(object, elements, count, names, count);
                return true;
            }
        }
    }
};

bool ParseJson(std::string_view text, JsonValue& out, JsonError& error)
{
    out = JsonValue();
    error = JsonError();
    JsonParser parser(text, out, error);
    return parser.ParseDocument();
}

}  // namespace data
