/*
 * Pins down the fixed tables of key names and key actions, then how the "keys" member of a
 * settings text becomes one key code per action. The table tests call the lookup functions
 * directly. The file tests send a JSON fragment through ParseKeys, which wraps it in a settings
 * text and gathers result, settings and problems; Binding then reads single actions back. Key code
 * 0 stands for "no key" throughout.
 */
#include "saves/key_bindings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "saves/settings_file.h"

namespace {

struct Parsed {
    Settings settings;
    std::vector<std::string> problems;
    std::uint8_t result = 255;
};

Parsed ParseKeys(const std::string& keysJson)
{
    Parsed parsed;
    // The fragment is spliced in as it is, so a case can also pass something other than an object,
    // such as the array ["jump"].
    parsed.result = ParseSettings("{\"formatVersion\": 1, \"keys\": " + keysJson + "}", parsed.settings,
                                  parsed.problems);
    return parsed;
}

std::uint8_t Binding(const Settings& settings, const char* action)
{
    const std::uint8_t index = FindKeyAction(action);
    // EXPECT_LT records a failure but lets the function run on. An unknown action has the index
    // kKeyActionCount, so the read below goes through at(), which checks the bounds.
    EXPECT_LT(index, kKeyActionCount) << action;
    return settings.keys.at(index);
}

TEST(KeyNames, StoredNamesAndCodes)
{
    const struct {
        const char* name;
        std::uint8_t code;
    } cases[] = {
        {"A", 65}, {"Z", 90},           {"0", 48},        {"9", 57},          {"F1", 112},      {"F24", 135},
        {"F12", 123}, {"Mouse4", 5},    {"MouseLeft", 1}, {"Space", 32},      {"Enter", 13},    {"Plus", 187},
        {"Oem102", 226}, {"NumDecimal", 110},
        // Names of no key.
        {"a", 0}, {"F0", 0}, {"F25", 0}, {"F01", 0}, {"space", 0}, {"Esc", 0}, {"", 0}, {"!", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyCodeFromName(c.name), c.code) << c.name;
        // Many wrong names give code 0, so those rows cannot be read back to a name. They are
        // checked in one direction only.
        if (c.code != 0) {
            EXPECT_EQ(KeyStorageName(c.code), c.name);
        }
    }
    EXPECT_EQ(KeyStorageName(0), "");
    EXPECT_EQ(KeyStorageName(27), "");  // Esc has no name
}

// Every code that has a stored name reads back to itself, and names are unique.
TEST(KeyNames, EveryStoredNameReadsBackToItsCode)
{
    std::set<std::string> names;
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end.
    for (int code = 1; code < 256; ++code) {
        const std::string_view name = KeyStorageName(static_cast<std::uint8_t>(code));
        if (name.empty()) {
            continue;
        }
        EXPECT_EQ(KeyCodeFromName(name), code) << name;
        EXPECT_TRUE(names.insert(std::string(name)).second) << name;
    }
    // The loop skips codes without a name, so a lost entry shows only in this total: letters,
    // digits, F1 to F24 and 51 others, 111 names in all.
    EXPECT_EQ(names.size(), 26u + 10u + 24u + 51u);
}

TEST(KeyNames, ShownNames)
{
    const struct {
        std::uint8_t code;
        const char* shown;
    } cases[] = {
        {0, "Sin tecla"},     {65, "A"},          {55, "7"},         {123, "F12"},   {1, "Clic izquierdo"},
        {16, "Mayús"},        {33, "Re Pág"},     {107, "Num +"},    {27, "?"},      {200, "?"},
        // Layout keys show the character of the US layout.
        {186, ";"},           {187, "="},         {222, "'"},        {226, "\\"},
        // No character on that layout: the stored name.
        {223, "Oem8"},
    };
    for (const auto& c : cases) {
        // The cast makes a failure print the number; a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(KeyDisplayName(c.code), c.shown) << int(c.code);
    }
}

TEST(KeyNames, BindableKeys)
{
    for (std::uint8_t code : {65, 48, 112, 135, 1, 6, 32, 16, 226}) {
        EXPECT_TRUE(IsBindableKey(code)) << int(code);
    }
    // Enter (13) has a stored name and is still refused here, while a settings file that names it
    // is accepted, as BadMembersAndValues shows. Code 136 is the first one after F24.
    for (std::uint8_t code : {0, 13, 27, 91, 136, 255}) {
        EXPECT_FALSE(IsBindableKey(code)) << int(code);
    }
}

TEST(KeyActions, TableAndLookup)
{
    EXPECT_EQ(FindKeyAction("move_forward"), 0);
    EXPECT_EQ(FindKeyAction("hotbar_9"), 27);
    EXPECT_EQ(FindKeyAction("lock_on"), 46);
    // Lookup is case-sensitive, and a miss gives the action count, one past the last valid index.
    EXPECT_EQ(FindKeyAction("Jump"), kKeyActionCount);
    EXPECT_EQ(FindKeyAction(""), kKeyActionCount);
    EXPECT_STREQ(KeyActionAt(35).shownName, "Ver más lejos");
    EXPECT_STREQ(KeyActionAt(40).group, "Sistema");
    // The defaults share no key, so a fresh record needs no resolving.
    std::set<std::uint8_t> keys;
    for (std::size_t i = 0; i < kKeyActionCount; ++i) {
        const std::uint8_t key = KeyActionAt(i).defaultKey;
        // Several actions may start without a key, so 0 is let through before the insert that
        // detects repeats.
        EXPECT_TRUE(key == 0 || keys.insert(key).second) << KeyActionAt(i).fileName;
    }
    Settings settings;
    // A new Settings already holds the defaults; without clearing them first the comparison would
    // pass even if the reset did nothing.
    settings.keys.fill(0);
    ResetKeyBindings(settings);
    EXPECT_EQ(settings.keys, Settings().keys);
}

TEST(KeyBindingsFile, BadMembersAndValues)
{
    const struct {
        const char* keys;
        std::vector<std::string> problems;
        const char* action;
        std::uint8_t binding;
    } cases[] = {
        {R"({"jump": "space"})",
         {"settings.json: la tecla «space» de «Saltar» no existe o no se puede usar; se deja Espacio"}, "jump", 32},
        {R"({"jump": 32})", {"settings.json: la tecla de «Saltar» debe ser un texto; se deja Espacio"}, "jump", 32},
        {R"({"jump": ""})", {}, "jump", 0},
        {R"({"jump": "Enter"})", {}, "jump", 13},
        {R"({"fly": "F"})", {"settings.json: la acción «fly» no existe; se ignora"}, "toggle_fly", 'F'},
        {R"({"jump": "X", "jump": "Alt"})", {"settings.json: «jump» aparece dos veces; vale la última"}, "jump", 18},
        {R"(["jump"])",
         {"settings.json: keys debe ser un objeto {\"acción\": \"tecla\"}; se usan las teclas por defecto"}, "jump",
         32},
    };
    // A bad entry costs only itself: the result stays kSettingsLoaded and the action keeps its
    // default. An empty string is no mistake but the way to leave an action without a key, so it
    // gives 0 and no problem.
    for (const auto& c : cases) {
        const Parsed parsed = ParseKeys(c.keys);
        EXPECT_EQ(parsed.result, kSettingsLoaded) << c.keys;
        EXPECT_EQ(parsed.problems, c.problems) << c.keys;
        EXPECT_EQ(Binding(parsed.settings, c.action), c.binding) << c.keys;
    }
}

TEST(KeyBindingsFile, LaterActionsGiveUpARepeatedKey)
{
    const struct {
        const char* keys;
        std::string problem;
        const char* action;
        std::uint8_t binding;
        const char* keeper;
        std::uint8_t kept;
    } cases[] = {
        // sprint's own default is the repeated key itself: no key.
        {R"({"jump": "Shift"})",
         "settings.json: «Saltar» y «Correr» tenían la misma tecla (Mayús); «Correr» queda sin tecla", "sprint", 0,
         "jump", 16},
        {R"({"save": "F5", "reload_mods": "F5"})",
         "settings.json: «Guardar partida» y «Recargar mods» tenían la misma tecla (F5); «Recargar mods» vuelve a F4",
         "reload_mods", 115, "save", 116},
        {R"({"pet_release": "W"})",
         "settings.json: «Avanzar» y «Soltar la mascota» tenían la misma tecla (W); «Soltar la mascota» vuelve a Sin "
         "tecla",
         "pet_release", 0, "move_forward", 'W'},
        // The earlier action keeps the key even when the file names it second.
        {R"({"lock_on": "W", "move_forward": "W"})",
         "settings.json: «Avanzar» y «Fijar al enemigo (Dark Velk)» tenían la misma tecla (W); «Fijar al enemigo "
         "(Dark Velk)» vuelve a I",
         "lock_on", 'I', "move_forward", 'W'},
        // The default is taken by a later action: no key, and that action keeps it.
        {R"({"jump": "W", "lock_on": "Space"})",
         "settings.json: «Avanzar» y «Saltar» tenían la misma tecla (W); «Saltar» queda sin tecla", "jump", 0,
         "lock_on", 32},
    };
    // The action with the lower table index keeps the key. The other returns to its default if
    // that is free, else to 0. In the last row jump loses W to move_forward, and its default Space
    // (32) is already held by lock_on, so jump ends with 0.
    for (const auto& c : cases) {
        const Parsed parsed = ParseKeys(c.keys);
        EXPECT_EQ(parsed.problems, std::vector<std::string> {c.problem}) << c.keys;
        EXPECT_EQ(Binding(parsed.settings, c.action), c.binding) << c.keys;
        EXPECT_EQ(Binding(parsed.settings, c.keeper), c.kept) << c.keys;
    }
}

}  // namespace
