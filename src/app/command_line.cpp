/*
 * Turns argv into a CommandLine in one walk from left to right. Each argument is looked up in a
 * constant table, whose kind says whether the option stands alone or takes the next argument, and
 * an apply function then writes the matching field. Bad input does not stop the walk: it leaves a
 * Spanish warning in the record and is skipped. The rule that ties the bot options to noSave runs
 * after the walk, so the order of those options does not matter.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstring>
#include <set>
#include <string_view>

namespace {

enum class OptionKind { kFlag, kValue };

enum class OptionId {
    kExportModels,
    kNoSave,
    kServer,
    kLang,
    kBot,
    kBotName,
    kBotSave,
    kBotPass,
    kBotExplore,
    kSaveDir,
};

struct OptionSpec {
    std::string_view name;
    OptionId id;
    OptionKind kind;
};

// A new option needs a row here, an OptionId and a case in ApplyFlag or ApplyValue, whichever fits
// its kind. Their default branches do nothing, so a forgotten case goes unnoticed. Only
// "--export-models" has no case, because ParseCommandLine handles it itself.
constexpr OptionSpec kOptions[] = {
    {"--export-models", OptionId::kExportModels, OptionKind::kFlag},
    {"--no-save", OptionId::kNoSave, OptionKind::kFlag},
    {"--server", OptionId::kServer, OptionKind::kFlag},
    {"--lang", OptionId::kLang, OptionKind::kValue},
    {"--bot", OptionId::kBot, OptionKind::kValue},
    {"--bot-name", OptionId::kBotName, OptionKind::kValue},
    {"--bot-save", OptionId::kBotSave, OptionKind::kFlag},
    {"--bot-pass", OptionId::kBotPass, OptionKind::kValue},
    {"--bot-explore", OptionId::kBotExplore, OptionKind::kValue},
    {"--save-dir", OptionId::kSaveDir, OptionKind::kValue},
};

// The match is exact and case-sensitive: "--lang=es" finds nothing and returns null.
const OptionSpec* FindOption(std::string_view argument)
{
    for (const OptionSpec& option : kOptions) {
        if (option.name == argument)
            return &option;
    }
    return nullptr;
}

// A whole decimal number in the C locale, nothing before or after it.
bool ParseDegrees(std::string_view text, float& degrees)
{
    float value = 0.0f;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, std::chars_format::fixed);
    // from_chars stops at the first character it cannot use: "90x" yields 90 but leaves end short
    // of last, and so does "1e2", since the fixed format does not read exponents. On failure
    // degrees keeps the value it had.
    if (text.empty() || error != std::errc() || end != last)
        return false;
    degrees = value;
    return true;
}

void ApplyValue(CommandLine& line, OptionId id, std::string_view value)
{
    switch (id) {
    case OptionId::kLang:
        line.language = value;
        break;
    case OptionId::kBot:
        line.botAddress = value;
        break;
    case OptionId::kBotName:
        line.botName = value;
        break;
    case OptionId::kBotPass:
        line.botPassword = value;
        break;
    case OptionId::kBotExplore:
        if (!ParseDegrees(value, line.botHeadingDegrees))
            line.warnings.push_back("La opción --bot-explore necesita un número de grados; se ignora");
        break;
    case OptionId::kSaveDir:
        line.saveDir = value;
        break;
    default:
        break;
    }
}

void ApplyFlag(CommandLine& line, OptionId id)
{
    switch (id) {
    case OptionId::kNoSave:
        line.noSave = true;
        break;
    case OptionId::kServer:
        line.server = true;
        break;
    case OptionId::kBotSave:
        line.botSave = true;
        break;
    default:
        break;
    }
}

}  // namespace

void EraseArgument(char* argument)
{
    // The terminator stays where it was, so the argument reads as an empty string afterwards.
    if (argument != nullptr)
        std::memset(argument, 0, std::strlen(argument));
}

CommandLine ParseCommandLine(int argc, char** argv)
{
    CommandLine line;
    std::set<OptionId> seen;
    for (int i = 1; i < argc; ++i) {
        // A string_view must not be built from a null pointer, so a null entry is read as empty
        // text.
        const std::string_view argument = argv[i] != nullptr ? argv[i] : "";
        const OptionSpec* option = FindOption(argument);
        if (option == nullptr) {
            // Only what looks like an option is quoted back: a stray value may be a secret.
            if (argument.size() > 1 && argument[0] == '-')
                line.warnings.push_back("Opción desconocida, se ignora: «" + std::string(argument) + "»");
            else
                line.warnings.push_back("Argumento " + std::to_string(i) + " sin opción delante, se ignora");
            continue;
        }
        if (option->id == OptionId::kExportModels) {
            // Drops the options and warnings gathered so far; the export runs on defaults alone.
            line = CommandLine{};
            line.exportModels = true;
            return line;
        }
        if (!seen.insert(option->id).second)
            line.warnings.push_back("La opción " + std::string(option->name) + " se repite; vale la última");
        if (option->kind == OptionKind::kFlag) {
            ApplyFlag(line, option->id);
            continue;
        }
        if (i + 1 >= argc) {
            line.warnings.push_back("La opción " + std::string(option->name) +
                                    " necesita un valor detrás; se ignora");
            continue;
        }
        // Steps over the value so that the next turn does not read it as an option: "--lang
        // --server" sets the language to "--server" and starts no server.
        ++i;
        ApplyValue(line, option->id, argv[i] != nullptr ? argv[i] : "");
        // This must follow ApplyValue, which copies the password out of argv; erasing first would
        // store an empty one.
        if (option->id == OptionId::kBotPass)
            EraseArgument(argv[i]);
    }
    // A bot sets noSave unless it was asked to keep its character.
    if (!line.botAddress.empty())
        line.noSave = !line.botSave;
    return line;
}
