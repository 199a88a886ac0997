// Texts the program builds from tables and pieces before it shows them: each one
// has English in the game's own language files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/missing_data_folder.h"
#include "app/program_paths.h"
#include "core/text_patterns.h"
#include "core/translation.h"
#include "render/graphics_presets.h"
#include "saves/key_bindings.h"
#include "saves/settings.h"
#include "saves/settings_file.h"
#include "screens/join_screen.h"
#include "support/english_expectation.h"
#include "support/temp_folder.h"
#include "world/liquid_simulation.h"
#include "world/liquid_state_files.h"
#include "world/movement_rules.h"

namespace {

// Key names English writes alike: a character, a function key, a keypad or layout key
// without a character of its own, and a few words.
bool ReadsTheSameInEnglish(const std::string& keyName)
{
    // "F12" passes because only digits follow the F, while "Fin" stops at its "i" and must have
    // English. An empty name is false here, since index 0 of an empty string reads as the
    // terminating zero.
    const bool functionKey = keyName.size() <= 3 && keyName[0] == 'F' &&
                             keyName.find_first_not_of("0123456789", 1) == std::string::npos;
    // rfind with position 0 tests for a prefix, so "Num 5" matches but a name with "Num " further
    // in does not.
    return keyName.size() == 1 || functionKey || keyName.rfind("Num ", 0) == 0 || keyName.rfind("Oem", 0) == 0 || keyName == "Ctrl" ||
           keyName == "Alt" || keyName == "Insert";
}

using ShownTextsInEnglish = testing_support::ShippedEnglishTest;

TEST_F(ShownTextsInEnglish, KeyActionsTheirGroupsAndKeyNames)
{
    for (std::size_t index = 0; index < kKeyActionCount; ++index) {
        ExpectEnglish(KeyActionAt(index).shownName);
        ExpectEnglish(KeyActionAt(index).group);
    }
    // The codes run through every value of a uint8_t. The counter is an int because an 8-bit one
    // would wrap from 255 to 0 and the loop would never end.
    for (int code = 0; code < 256; ++code) {
        const std::string name = KeyDisplayName(static_cast<std::uint8_t>(code));
        if (!ReadsTheSameInEnglish(name))
            ExpectEnglish(name);
    }
}

TEST_F(ShownTextsInEnglish, GraphicsPresetNames)
{
    for (unsigned preset = 0; preset <= 7; ++preset) {
        const std::string name = GraphicsPresetName(preset);
        // "Ultra" is spelled alike in English, so it is exempt from the check.
        if (name != "Ultra")
            ExpectEnglish(name);
    }
}

TEST_F(ShownTextsInEnglish, MenuLinesAndTheMissingDataFolderTexts)
{
    Character hero;
    hero.name = "Aren";
    hero.level = 7;
    // Copied after the name and level are set, so the two heroes differ in the fallen flag alone.
    Character fallenHero = hero;
    fallenHero.fallen = true;
    WorldListEntry world;
    world.state = kWorldOpenable;
    world.info.name = "Valle";
    // The world lists hold none, one and three entries, so that wordings that depend on the count
    // are all built.
    const std::vector<std::string> texts = {
        WorldsSummaryLine(true, {}),
        WorldsSummaryLine(false, {}),
        WorldsSummaryLine(false, {world}),
        WorldsSummaryLine(false, {world, world, world}),
        HeroLine(hero),
        HeroLine(fallenHero),
        MissingDataFolderText(false),
        MissingDataFolderText(true),
        std::string(kNoDataFolderProblem),
    };
    for (const std::string& text : texts)
        ExpectEnglish(text);
    // Pins the exact result as well: the name and the level 7 must come through translation
    // unchanged inside the English pattern.
    EXPECT_EQ(TranslateString(HeroLine(hero)), "Aren (Lv. 7)");
}

TEST_F(ShownTextsInEnglish, SettingsProblems)
{
    // Well-formed JSON, so parsing gets past the syntax and reaches the single values; one text
    // can then yield many different problems.
    const std::string faulty = R"({"formatVersion": 1, "guiScale": 9, "maxFps": 7, "mouseSensitivity": 9,
        "language": "fr", "colorFilter": "rojo", "plantLevel": 9, "backend": "vulkan", "viewDistance": 99,
        "fov": 1, "captureMouse": 3, "wheelHotbar": 3, "minimalShading": 3, "meshAO": 3,
        "graphics": {"msaa": 3, "horizonKm": 9, "brillo": true, "sunRays": 5},
        "keys": {"saltar": "Space", "jump": 5, "sprint": "Teletransporte", "sneak": "W"}})";
    // The other texts fail at other levels: an array at the top, another format version, numbers
    // in place of the two nested objects, and a doubled comma that is not JSON.
    for (const std::string& text : {faulty, std::string("[1]"), std::string("{\"formatVersion\": 99}"),
                                    std::string("{\"formatVersion\": 1, \"graphics\": 1, \"keys\": 1}"),
                                    std::string("{\"formatVersion\": 1,,}")}) {
        // Settings and list are new for each text, so the assertion below cannot be met by
        // problems left from the one before.
        Settings settings;
        std::vector<std::string> problems;
        ParseSettings(text, settings, problems);
        // An empty list would let the loop below pass with nothing checked.
        ASSERT_FALSE(problems.empty()) << text;
        for (const std::string& problem : problems)
            ExpectEnglish(problem);
    }
}

TEST_F(ShownTextsInEnglish, MovementRulesProblems)
{
    testing_support::TempFolder folder;
    const std::string path = folder.File("movement.json");
    for (const std::string& text : {std::string(R"({"swimming": {"speed": 40}, "climbing": 3})"),
                                    std::string(R"({"swimming": 1})"), std::string("{,}")}) {
        // The same file is overwritten for each text, then read by both loaders. They add to one
        // list, so a text passes the assertion when either of them reports something.
        ASSERT_TRUE(testing_support::WriteBytes(path, text));
        SwimmingRules swimming;
        ClimbingRules climbing;
        std::vector<std::string> problems;
        LoadSwimmingRules(path, swimming, problems);
        LoadClimbingRules(path, climbing, problems);
        ASSERT_FALSE(problems.empty()) << text;
        for (const std::string& problem : problems)
            ExpectEnglish(problem);
    }
    std::vector<std::string> problems;
    SwimmingRules swimming;
    // The same path is loaded twice: first while nothing exists there, then as a directory. The
    // directory must be created between the two loads to keep the cases apart.
    LoadSwimmingRules(folder.File("folder"), swimming, problems);
    std::filesystem::create_directory(folder.File("folder"));
    LoadSwimmingRules(folder.File("folder"), swimming, problems);
    for (const std::string& problem : problems)
        ExpectEnglish(problem);
}

TEST_F(ShownTextsInEnglish, RejectedWaterAndLavaFiles)
{
    testing_support::TempFolder folder;
    const std::string water = folder.File("agua.bin");
    const std::string lava = folder.File("lava.bin");
    // Messages are gathered here and checked together at the end. The byte strings with zeros in
    // them are given their length of 12, as a plain literal would be cut at its first zero.
    std::vector<std::string> messages;
    // Not ours; a newer version; cut short.
    for (const std::string& bytes : {std::string("XXXXXXXXXXXXXXXX"), std::string("VOWF\x02\0\0\0\0\0\0\0", 12),
                                     std::string("VOWF\x01\0\0\0\x09\0\0\0", 12)}) {
        ASSERT_TRUE(testing_support::WriteBytes(water, bytes));
        // A new simulation for each file, so no rejected load can affect the next.
        WaterSimulation simulation;
        std::string message;
        EXPECT_FALSE(LoadWaterState(simulation, water, message));
        messages.push_back(message);
    }
    ASSERT_TRUE(testing_support::WriteBytes(lava, "XXXXXXXXXXXXXXXX"));
    LavaSimulation simulation;
    std::string message;
    EXPECT_FALSE(LoadLavaState(simulation, lava, message));
    messages.push_back(message);
    for (const std::string& text : messages) {
        // A rejection has to say why: an empty message fails before its English is looked up.
        ASSERT_FALSE(text.empty());
        ExpectEnglish(text);
    }
}

}  // namespace
