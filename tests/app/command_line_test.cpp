/*
 * Checks how ParseCommandLine turns an argument vector into a CommandLine, by comparing the parsed
 * fields and the texts of the warnings. Parse wraps the words of a case in an Arguments, which
 * adds the program name and the closing null, and hands back the parsed result by value. The
 * password test builds its own Arguments instead, because it has to look at the argument memory
 * after the parser has run.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Owns writable copies of the arguments, as the process's own argv would be.
struct Arguments {
    explicit Arguments(std::vector<std::string> values) : texts(std::move(values))
    {
        // The name goes in before the pointers are taken: inserting can move the strings, and a
        // short string may keep its characters inside the object, so earlier pointers would
        // dangle.
        texts.insert(texts.begin(), "VelkOrvane");
        for (std::string& text : texts)
            pointers.push_back(text.data());
        // argv[argc] is null by the language's rules. Count() leaves this entry out because it
        // counts the texts.
        pointers.push_back(nullptr);
    }
    int Count() const { return static_cast<int>(texts.size()); }
    char** Vector() { return pointers.data(); }

    std::vector<std::string> texts;
    std::vector<char*> pointers;
};

CommandLine Parse(std::vector<std::string> values)
{
    Arguments arguments(std::move(values));
    return ParseCommandLine(arguments.Count(), arguments.Vector());
}

bool HasWarning(const CommandLine& line, const std::string& part)
{
    for (const std::string& warning : line.warnings) {
        if (warning.find(part) != std::string::npos)
            return true;
    }
    return false;
}

TEST(CommandLine, OptionsTakeTheirValuesAndTheLastRepeatWins)
{
    const CommandLine line = Parse({"--server", "--lang", "en", "--save-dir", "/a", "--lang", "es", "--save-dir",
                                    "/b c", "--no-save"});
    EXPECT_TRUE(line.server);
    EXPECT_TRUE(line.noSave);
    EXPECT_EQ(line.language, "es");
    EXPECT_EQ(line.saveDir, "/b c");
    EXPECT_TRUE(HasWarning(line, "La opción --lang se repite; vale la última"));
    EXPECT_TRUE(HasWarning(line, "La opción --save-dir se repite; vale la última"));
}

TEST(CommandLine, AConsumedValueIsNeverReadAsAnOption)
{
    // --lang takes the next word whatever it looks like, so "--server" becomes the language and
    // the walk goes on at "--bot-name".
    const CommandLine line = Parse({"--lang", "--server", "--bot-name", "--export-models"});
    EXPECT_EQ(line.language, "--server");
    EXPECT_FALSE(line.server);
    EXPECT_EQ(line.botName, "--export-models");
    EXPECT_FALSE(line.exportModels);
}

TEST(CommandLine, UnknownArgumentsAndMissingValuesAreIgnoredWithAWarning)
{
    const CommandLine line = Parse({"--frobnicar", "suelto", "--lang"});
    EXPECT_TRUE(line.language.empty());
    ASSERT_EQ(line.warnings.size(), 3u);
    // The second warning says 2 because "--frobnicar" is argument 1: the program name is not
    // counted.
    EXPECT_EQ(line.warnings[0], "Opción desconocida, se ignora: «--frobnicar»");
    // A stray value is not quoted back: it might be a mistyped password.
    EXPECT_EQ(line.warnings[1], "Argumento 2 sin opción delante, se ignora");
    EXPECT_EQ(line.warnings[2], "La opción --lang necesita un valor detrás; se ignora");
}

TEST(CommandLine, ExportModelsEndsTheWalkWhereverItStands)
{
    // The second row has options on both sides of --export-models. Those before it are dropped as
    // well, so the result looks as if nothing else had been given.
    for (const std::vector<std::string>& values :
         {std::vector<std::string>{"--export-models", "--server"},
          std::vector<std::string>{"--server", "--lang", "en", "--export-models", "--bot", "1.2.3.4"}}) {
        const CommandLine line = Parse(values);
        EXPECT_TRUE(line.exportModels);
        EXPECT_FALSE(line.server);
        EXPECT_TRUE(line.language.empty());
        EXPECT_TRUE(line.botAddress.empty());
        EXPECT_TRUE(line.warnings.empty());
    }
}

TEST(CommandLine, BotAddressDecidesNoSave)
{
    struct Case {
        std::vector<std::string> values;
        bool noSave;
        std::string address;
    };
    // An address turns saving off unless --bot-save is there too, and then saving stays on even
    // beside --no-save. Without an address --bot-save changes nothing, so --no-save holds.
    const Case cases[] = {
        {{"--bot", "10.0.0.5"}, true, "10.0.0.5"},
        {{"--bot", "10.0.0.5", "--bot-save"}, false, "10.0.0.5"},
        {{"--bot-save", "--no-save", "--bot", "10.0.0.5:27015"}, false, "10.0.0.5:27015"},
        {{"--no-save", "--bot-save"}, true, ""},
        {{"--bot"}, false, ""},
        {{"--bot-save"}, false, ""},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.values);
        EXPECT_EQ(line.noSave, c.noSave) << c.values.front();
        EXPECT_EQ(line.botAddress, c.address) << c.values.front();
    }
}

TEST(CommandLine, BotHeadingIsADecimalNumberOfDegrees)
{
    struct Case {
        const char* text;
        float degrees;
        bool warned;
    };
    // The number is not brought into one turn: 450 stays 450 and -1 stays -1. Text after the
    // digits refuses the whole value, so "45grados" does not become 45.
    const Case cases[] = {
        {"450", 450.0f, false}, {"-1", -1.0f, false}, {"12.5", 12.5f, false},
        {"norte", kNoBotHeading, true}, {"45grados", kNoBotHeading, true}, {"", kNoBotHeading, true},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse({"--bot-explore", c.text});
        EXPECT_FLOAT_EQ(line.botHeadingDegrees, c.degrees) << c.text;
        EXPECT_EQ(HasWarning(line, "--bot-explore"), c.warned) << c.text;
    }
}

TEST(CommandLine, BotPasswordIsKeptButErasedFromTheArguments)
{
    Arguments arguments({"--bot", "10.0.0.5", "--bot-pass", "clave secreta", "--bot-name", "Rhea"});
    const CommandLine line = ParseCommandLine(arguments.Count(), arguments.Vector());
    EXPECT_EQ(line.botPassword, "clave secreta");
    EXPECT_EQ(line.botName, "Rhea");
    // texts[0] is the program name, so the word after --bot-pass is texts[4]. The parser wrote to
    // this same memory through the char pointers.
    const std::string& erased = arguments.texts[4];
    // A std::string keeps its own length, so wiping through the pointer leaves 13 characters, now
    // zeros.
    EXPECT_EQ(erased.size(), std::strlen("clave secreta"));
    EXPECT_EQ(erased.find_first_not_of('\0'), std::string::npos);
    EXPECT_EQ(std::string(arguments.texts[3]), "--bot-pass");
    EXPECT_EQ(std::string(arguments.texts[5]), "--bot-name");
}

}  // namespace
