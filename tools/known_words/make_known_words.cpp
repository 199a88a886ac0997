// Lists the identifier-like string literals of the game's sources, sorted bytewise, one C++
// string literal per line, for the pack check's table of words the program knows. Run by the
// build: make_known_words <source folder> <output file>. The output is rewritten only when
// its contents change, so nothing recompiles after an edit that adds no word.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// The table keeps words, not sentences or formats.
constexpr std::size_t kMaxWordBytes = 29;

bool IsIdentifierChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A key, an id, a file or folder name or a single word: no blank, no punctuation but the
// parts of names ('_', '.', '-', '/'), letters of any language.
bool IsWordLike(std::string_view text)
{
    if (text.empty() || text.size() > kMaxWordBytes) return false;
    if (!IsAsciiLetter(text.front()) && text.front() != '_') return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return IsIdentifierChar(c) || c == '.' || c == '-' || c == '/' || static_cast<unsigned char>(c) >= 0x80;
    });
}

// Walks one source file's tokens far enough to find its string literals, skipping comments,
// character literals, numbers with digit separators and #include lines.
class LiteralScanner {
public:
    LiteralScanner(std::string_view text, std::set<std::string>& words) : text_(text), words_(words) {}

    void Run()
    {
        while (pos_ < text_.size()) Step();
    }

private:
    std::string_view text_;
    std::set<std::string>& words_;
    std::size_t pos_ = 0;
    bool lineStart_ = true;  // only blanks since the last line end

    char At(std::size_t index) const { return index < text_.size() ? text_[index] : '\0'; }

    void Keep(std::string_view literal)
    {
        if (IsWordLike(literal)) words_.emplace(literal);
    }

    void Step()
    {
        const char c = text_[pos_];
        if (c == '\n') {
            lineStart_ = true;
            ++pos_;
            return;
        }
        if (c == ' ' || c == '\t' || c == '\r') {
            ++pos_;
            return;
        }
        const bool atLineStart = lineStart_;
        lineStart_ = false;
        if (c == '/' && At(pos_ + 1) == '/') {
            SkipTo("\n", false);
        } else if (c == '/' && At(pos_ + 1) == '*') {
            pos_ += 2;
            SkipTo("*/", true);
        } else if (c == '#' && atLineStart && text_.substr(pos_, 8) == "#include") {
            SkipTo("\n", false);
        } else if (c == '"') {
            ReadString();
        } else if (c == '\'') {
            SkipQuoted('\'');
        } else if (c >= '0' && c <= '9') {
            SkipNumber();
        } else if (IsIdentifierChar(c)) {
            ReadIdentifier();
        } else {
            ++pos_;
        }
    }

    // Moves past the next `end` (or to the end of the text); with consume false a line end stays.
    void SkipTo(std::string_view end, bool consume)
    {
        const std::size_t found = text_.find(end, pos_);
        if (found == std::string_view::npos) {
            pos_ = text_.size();
        } else {
            pos_ = consume ? found + end.size() : found;
        }
    }

    void SkipQuoted(char quote)
    {
        ++pos_;
        while (pos_ < text_.size() && text_[pos_] != quote && text_[pos_] != '\n') {
            pos_ += text_[pos_] == '\\' ? 2 : 1;
        }
        ++pos_;
    }

    // An ordinary string literal; one holding an escape is no word.
    void ReadString()
    {
        const std::size_t start = ++pos_;
        bool escaped = false;
        while (pos_ < text_.size() && text_[pos_] != '"' && text_[pos_] != '\n') {
            if (text_[pos_] == '\\') {
                escaped = true;
                ++pos_;
            }
            ++pos_;
        }
        if (!escaped && At(pos_) == '"') Keep(text_.substr(start, pos_ - start));
        ++pos_;
    }

    // R"delimiter( ... )delimiter"
    void ReadRawString()
    {
        const std::size_t open = text_.find('(', pos_);
        if (open == std::string_view::npos) {
            pos_ = text_.size();
            return;
        }
        const std::string close = ")" + std::string(text_.substr(pos_ + 1, open - pos_ - 1)) + "\"";
        const std::size_t end = text_.find(close, open + 1);
        if (end == std::string_view::npos) {
            pos_ = text_.size();
            return;
        }
        Keep(text_.substr(open + 1, end - open - 1));
        pos_ = end + close.size();
    }

    // Numbers may hold digit separators (1'000) and signed exponents (1e+5).
    void SkipNumber()
    {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            const char previous = text_[pos_ - 1];
            if (IsIdentifierChar(c) || c == '.' || (c == '\'' && IsIdentifierChar(At(pos_ + 1))) ||
                ((c == '+' || c == '-') && (previous == 'e' || previous == 'E' || previous == 'p' || previous == 'P'))) {
                ++pos_;
            } else {
                break;
            }
        }
    }

    void ReadIdentifier()
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsIdentifierChar(text_[pos_])) ++pos_;
        if (At(pos_) != '"') return;
        const std::string_view prefix = text_.substr(start, pos_ - start);
        if (prefix == "R" || prefix == "u8R" || prefix == "uR" || prefix == "UR" || prefix == "LR") {
            ReadRawString();
        } else if (prefix == "u8" || prefix == "u" || prefix == "U" || prefix == "L") {
            ReadString();
        }
        // A user-defined literal suffix or a macro glued to a string: the string is read next step.
    }
};

bool IsSourceFile(const std::filesystem::path& path)
{
    const std::string extension = path.extension().string();
    return extension == ".cpp" || extension == ".h";
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "uso: make_known_words <carpeta de fuentes> <archivo de salida>\n");
        return 2;
    }
    std::set<std::string> words;  // std::string orders bytes as unsigned values
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[1], error)) {
        if (entry.is_regular_file() && IsSourceFile(entry.path())) {
            const std::string text = ReadFile(entry.path());
            LiteralScanner(text, words).Run();
        }
    }
    if (error || words.empty()) {
        std::fprintf(stderr, "make_known_words: no se pudo leer %s\n", argv[1]);
        return 1;
    }
    std::ostringstream table;
    table << "// Made by make_known_words from the literals of src/; not kept by hand.\n";
    for (const std::string& word : words) table << "\"" << word << "\",\n";
    const std::string output = argv[2];
    if (ReadFile(output) == table.str()) return 0;
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << table.str();
    return out ? 0 : 1;
}
