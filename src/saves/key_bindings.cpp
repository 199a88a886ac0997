/*
 * Holds the table of player actions with their default keys, and translates key codes to and from
 * the names used in the settings and the labels shown to the player. The position of a row in
 * kKeyActions is also the index into Settings::keys, which ties the table, the lookups and the
 * reset together; 0 stands for no key. ReadSettingsKeys applies the parsed `keys` object entry by
 * entry and then lets ResolveRepeatedKeys settle keys that are bound twice. FindKeyAction answers
 * kKeyActionCount for an unknown name, and its callers test for that before indexing.
 */
#include "saves/key_bindings.h"

#include <array>

#include "core/json_value.h"
#include "core/text_encoding.h"
#include "platform/key_codes.h"
#include "saves/settings_file.h"

namespace {

// Virtual-key codes of the keys that have a name of their own.
constexpr std::uint8_t kVkDigit0 = 48;
constexpr std::uint8_t kVkDigit9 = 57;
constexpr std::uint8_t kVkLetterA = 65;
constexpr std::uint8_t kVkLetterZ = 90;
constexpr std::uint8_t kVkF1 = 112;
constexpr std::uint8_t kVkF24 = 135;
// Both ends count: 135 - 112 + 1 = 24 keys.
constexpr std::size_t kFunctionKeyCount = kVkF24 - kVkF1 + 1;

// Takes upper-case letters only, as their codes run in alphabet order from 65: Letter('E') is 65 +
// 4 = 69.
constexpr std::uint8_t Letter(char c)
{
    return static_cast<std::uint8_t>(kVkLetterA + (c - 'A'));
}
constexpr std::uint8_t Digit(char c)
{
    return static_cast<std::uint8_t>(kVkDigit0 + (c - '0'));
}
// Numbers start at 1, hence the subtraction: FunctionKey(5) is 112 + 5 - 1 = 116.
constexpr std::uint8_t FunctionKey(int number)
{
    return static_cast<std::uint8_t>(kVkF1 + number - 1);
}

// These two codes have constants because the default bindings and kNamedKeys both use them.
constexpr std::uint8_t kVkPlus = 187;
constexpr std::uint8_t kVkMinus = 189;

// Row order matters twice: the row number indexes Settings::keys, and when two actions share a key
// the earlier row keeps it. The first text is the name looked up in the settings, so a renamed
// action no longer finds its saved key. Defaults have to differ from one another, except for 0,
// which starts an action without a key. A new row needs a larger kKeyActionCount, since a list
// longer than the array does not compile.
constexpr std::array<KeyAction, kKeyActionCount> kKeyActions = {{
    {"move_forward", "Avanzar", "Movimiento", Letter('W')},
    {"move_back", "Retroceder", "Movimiento", Letter('S')},
    {"move_left", "Izquierda", "Movimiento", Letter('A')},
    {"move_right", "Derecha", "Movimiento", Letter('D')},
    {"jump", "Saltar", "Movimiento", platform::kVkSpace},
    {"sprint", "Correr", "Movimiento", platform::kVkShift},
    {"sneak", "Agacharse (domar)", "Movimiento", platform::kVkControl},
    {"attack", "Golpear y picar", "Acciones", platform::kVkLeftButton},
    {"use_item", "Usar (escudo, comer, pescar)", "Acciones", platform::kVkRightButton},
    {"inventory", "Inventario y fabricar", "Objetos", platform::kVkTab},
    {"place_block", "Colocar bloque", "Objetos", Letter('E')},
    {"skills", "Árbol de habilidades", "Objetos", Letter('N')},
    {"mount", "Montar o bajarse", "Objetos", Letter('R')},
    {"rotate", "Girar el mueble", "Objetos", Letter('T')},
    {"drop_item", "Tirar el objeto de la mano", "Objetos", Letter('Q')},
    {"map", "Mapa del mundo", "Objetos", Letter('M')},
    {"merchant", "Abrir o cerrar la tienda", "Objetos", Letter('O')},
    {"guide", "Mostrar u ocultar la guía", "Objetos", Letter('U')},
    {"codex", "Códice (diario y logros)", "Objetos", Letter('J')},
    {"hotbar_1", "Ranura 1", "Objetos", Digit('1')},
    {"hotbar_2", "Ranura 2", "Objetos", Digit('2')},
    {"hotbar_3", "Ranura 3", "Objetos", Digit('3')},
    {"hotbar_4", "Ranura 4", "Objetos", Digit('4')},
    {"hotbar_5", "Ranura 5", "Objetos", Digit('5')},
    {"hotbar_6", "Ranura 6", "Objetos", Digit('6')},
    {"hotbar_7", "Ranura 7", "Objetos", Digit('7')},
    {"hotbar_8", "Ranura 8", "Objetos", Digit('8')},
    {"hotbar_9", "Ranura 9", "Objetos", Digit('9')},
    {"toggle_view", "Primera o tercera persona", "Cámara y mundo", Letter('V')},
    {"toggle_fly", "Volar o caminar", "Cámara y mundo", Letter('F')},
    {"change_race", "Cambiar de raza", "Cámara y mundo", Letter('C')},
    {"bestiary", "Traer la fauna (bestiario)", "Cámara y mundo", Letter('B')},
    {"weather", "Cambiar el clima", "Cámara y mundo", Letter('L')},
    {"advance_time", "Adelantar 2 horas", "Cámara y mundo", Letter('Y')},
    {"pause_time", "Parar o seguir la hora", "Cámara y mundo", Letter('G')},
    {"view_farther", "Ver más lejos", "Cámara y mundo", kVkPlus},
    {"view_nearer", "Ver más cerca", "Cámara y mundo", kVkMinus},
    {"save", "Guardar partida", "Sistema", FunctionKey(5)},
    {"reload_mods", "Recargar mods", "Sistema", platform::kVkF4},
    {"screenshot", "Captura (con Mayús: con interfaz)", "Sistema", FunctionKey(12)},
    {"switch_backend", "Cambiar DirectX 11 / OpenGL", "Sistema", FunctionKey(11)},
    {"host_lan", "Abrir la partida a la LAN", "Sistema", Letter('H')},
    {"disconnect", "Desconectar de la LAN", "Sistema", Letter('K')},
    {"stickers", "Bailes y stickers (mantener)", "Sistema", Letter('Z')},
    {"fold_errors", "Plegar los problemas al cargar", "Sistema", FunctionKey(2)},
    {"pet_release", "Soltar la mascota", "Sistema", 0},
    {"lock_on", "Fijar al enemigo (Dark Velk)", "Acciones", Letter('I')},
}};

// A key with a name of its own; `shown` is null where the keyboard layout decides
// what the player reads.
struct NamedKey {
    // Rows are searched from the top and the first hit wins, so a code or a stored name must not
    // appear twice.
    std::uint8_t code;
    // Has to be longer than one character, because KeyCodeFromName looks up single characters only
    // among the letters and digits.
    const char* stored;
    const char* shown;
};

// Letters, digits and function keys have no rows, as their names follow from their code ranges.
// Enter has one and can therefore be named, although IsBindableKey refuses it.
constexpr NamedKey kNamedKeys[] = {
    {platform::kVkLeftButton, "MouseLeft", "Clic izquierdo"},
    {platform::kVkRightButton, "MouseRight", "Clic derecho"},
    {platform::kVkMiddleButton, "MouseMiddle", "Rueda (clic)"},
    {platform::kVkExtraButton1, "Mouse4", "Botón lateral 1"},
    {platform::kVkExtraButton2, "Mouse5", "Botón lateral 2"},
    {platform::kVkSpace, "Space", "Espacio"},
    {platform::kVkTab, "Tab", "Tabulador"},
    {platform::kVkEnter, "Enter", "Intro"},
    {platform::kVkBackspace, "Backspace", "Retroceso"},
    {platform::kVkShift, "Shift", "Mayús"},
    {platform::kVkControl, "Ctrl", "Ctrl"},
    {platform::kVkAlt, "Alt", "Alt"},
    {20, "CapsLock", "Bloq Mayús"},
    {38, "Up", "Flecha arriba"},
    {40, "Down", "Flecha abajo"},
    {37, "Left", "Flecha izquierda"},
    {39, "Right", "Flecha derecha"},
    {45, "Insert", "Insert"},
    {46, "Delete", "Supr"},
    {36, "Home", "Inicio"},
    {35, "End", "Fin"},
    {33, "PageUp", "Re Pág"},
    {34, "PageDown", "Av Pág"},
    {96, "Num0", "Num 0"},
    {97, "Num1", "Num 1"},
    {98, "Num2", "Num 2"},
    {99, "Num3", "Num 3"},
    {100, "Num4", "Num 4"},
    {101, "Num5", "Num 5"},
    {102, "Num6", "Num 6"},
    {103, "Num7", "Num 7"},
    {104, "Num8", "Num 8"},
    {105, "Num9", "Num 9"},
    {107, "NumPlus", "Num +"},
    {109, "NumMinus", "Num -"},
    {106, "NumMultiply", "Num *"},
    {111, "NumDivide", "Num /"},
    {110, "NumDecimal", "Num ."},
    {kVkPlus, "Plus", nullptr},
    {kVkMinus, "Minus", nullptr},
    {188, "Comma", nullptr},
    {190, "Period", nullptr},
    {186, "Oem1", nullptr},
    {191, "Oem2", nullptr},
    {192, "Oem3", nullptr},
    {219, "Oem4", nullptr},
    {220, "Oem5", nullptr},
    {221, "Oem6", nullptr},
    {222, "Oem7", nullptr},
    {223, "Oem8", nullptr},
    {226, "Oem102", nullptr},
};
// Stops the build when a row is lost or added by accident; the number has to change together with
// the table.
static_assert(std::size(kNamedKeys) == 51, "the named-key table has 51 rows");

// Index 0 is F1, so a key's index is its code minus kVkF1.
constexpr const char* kFunctionKeyNames[kFunctionKeyCount] = {
    "F1",  "F2",  "F3",  "F4",  "F5",  "F6",  "F7",  "F8",  "F9",  "F10", "F11", "F12",
    "F13", "F14", "F15", "F16", "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24",
};

// A letter's position is its offset from kVkLetterA. KeyStorageName returns views into this text
// and the digits, which works because both are static.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDigits = "0123456789";

// The platform offers no keyboard-layout query, so the layout keys show the
// character the US layout gives them (unshifted, already upper case). 0: none.
struct LayoutCharacter {
    std::uint8_t code;
    char character;
};
// Code 223 has no row, so when the platform gives no character for it either, KeyDisplayName falls
// back to its stored name, "Oem8".
constexpr LayoutCharacter kUsLayoutCharacters[] = {
    {186, ';'}, {187, '='}, {188, ','}, {189, '-'},  {190, '.'}, {191, '/'},
    {192, '`'}, {219, '['}, {220, '\\'}, {221, ']'}, {222, '\''}, {226, '\\'},
};

// The character the key types on the current layout, else on the US layout.
char32_t LayoutCharacterOf(std::uint8_t code)
{
    // The platform's answer comes first; a result of 0 means it has no character for the key, and
    // only then is the US table searched.
    const char32_t typed = platform::LayoutCharacterOfKey(code);
    if (typed != 0) {
        return typed;
    }
    for (const LayoutCharacter& entry : kUsLayoutCharacters) {
        if (entry.code == code) {
            return static_cast<unsigned char>(entry.character);
        }
    }
    return 0;
}

// Upper case of a Latin-1 character, as the system's upper-casing gives it.
char32_t UpperLatin1(char32_t c)
{
    // In these ranges the upper case lies 0x20 below the lower case: 0xF1 (ñ) becomes 0xD1 (Ñ).
    // 0xF7 is the division sign, which has no case.
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return c - 0x20;
    }
    // The upper case of ÿ lies outside Latin-1, at U+0178, so the subtraction cannot give it.
    if (c == 0xFF) {
        return 0x178;
    }
    return c;
}

// Letters, digits and function keys give null here as well, so callers test those ranges first.
const NamedKey* FindNamedKey(std::uint8_t code)
{
    for (const NamedKey& key : kNamedKeys) {
        if (key.code == code) {
            return &key;
        }
    }
    return nullptr;
}

bool IsLetter(std::uint8_t code)
{
    return code >= kVkLetterA && code <= kVkLetterZ;
}
bool IsDigit(std::uint8_t code)
{
    return code >= kVkDigit0 && code <= kVkDigit9;
}
bool IsFunctionKey(std::uint8_t code)
{
    return code >= kVkF1 && code <= kVkF24;
}

// Gives back to later actions that share a key with an earlier one their own
// default, or no key when that default is taken too. The earlier action keeps it.
void ResolveRepeatedKeys(Settings& settings, std::vector<std::string>& problems)
{
    // When the loop reaches m, the actions before it already hold different keys or none. A
    // fallback is given only if no other action holds it, so a change never makes a new repeat and
    // one pass is enough.
    auto& keys = settings.keys;
    for (std::size_t m = 0; m < kKeyActionCount; ++m) {
        const std::uint8_t key = keys[m];
        // Any number of actions may be without a key; that is not a repeat.
        if (key == 0) {
            continue;
        }
        std::size_t earlier = 0;
        while (earlier < m && keys[earlier] != key) {
            ++earlier;
        }
        if (earlier == m) {
            continue;
        }
        const std::uint8_t fallback = kKeyActions[m].defaultKey;
        bool fallbackTaken = false;
        // Looks at all other actions, not just the earlier ones, so the fallback cannot take a key
        // that a later action was given. With move_forward set to S and move_back still on its
        // default S, move_back finds S held by move_forward and ends without a key. With jump set
        // to W beside move_forward, jump returns to Space if nothing else uses it.
        for (std::size_t other = 0; other < kKeyActionCount && fallback != 0; ++other) {
            if (other != m && keys[other] == fallback) {
                fallbackTaken = true;
                break;
            }
        }
        const bool gotFallback = fallback != 0 && !fallbackTaken;
        keys[m] = gotFallback ? fallback : 0;
        const std::string shownLater = QuoteName(kKeyActions[m].shownName);
        std::string text = QuoteName(kKeyActions[earlier].shownName) + " y " + shownLater +
                           " tenían la misma tecla (" + KeyDisplayName(key) + "); " + shownLater;
        // An action whose default is 0 has returned to its default too, so it gets this wording,
        // with "Sin tecla" as the key. The other text is for a default that another action holds.
        if (gotFallback || fallback == 0) {
            text += " vuelve a " + KeyDisplayName(fallback);
        } else {
            text += " queda sin tecla";
        }
        AddSettingsProblem(problems, text);
    }
}

}  // namespace

// An index past the table gives an empty row without a key, so callers need no range check. The
// reference is to static storage in both cases.
const KeyAction& KeyActionAt(std::size_t index)
{
    static constexpr KeyAction kNoAction = {"", "", "", 0};
    return index < kKeyActionCount ? kKeyActions[index] : kNoAction;
}

// Undoes KeyCodeFromName for every code that has a name: 87 gives "W", 116 gives "F5" and 96 gives
// "Num0". Code 0 and codes without a name give an empty view.
std::string_view KeyStorageName(std::uint8_t code)
{
    if (IsLetter(code)) {
        return kLetters.substr(code - kVkLetterA, 1);
    }
    if (IsDigit(code)) {
        return kDigits.substr(code - kVkDigit0, 1);
    }
    if (IsFunctionKey(code)) {
        return kFunctionKeyNames[code - kVkF1];
    }
    if (code != 0) {
        if (const NamedKey* key = FindNamedKey(code)) {
            return key->stored;
        }
    }
    return {};
}

// Compares case exactly: "W" gives 65 + 22 = 87, while "w" gives 0, the answer for an unknown
// name. "5" is the digit key 53 and "Num5" the keypad key 101.
std::uint8_t KeyCodeFromName(std::string_view name)
{
    if (name.size() == 1) {
        const std::size_t letter = kLetters.find(name[0]);
        if (letter != std::string_view::npos) {
            return static_cast<std::uint8_t>(kVkLetterA + letter);
        }
        const std::size_t digit = kDigits.find(name[0]);
        if (digit != std::string_view::npos) {
            return static_cast<std::uint8_t>(kVkDigit0 + digit);
        }
        return 0;
    }
    for (std::size_t i = 0; i < kFunctionKeyCount; ++i) {
        if (name == kFunctionKeyNames[i]) {
            return static_cast<std::uint8_t>(kVkF1 + i);
        }
    }
    for (const NamedKey& key : kNamedKeys) {
        if (name == key.stored) {
            return key.code;
        }
    }
    return 0;
}

// Tries the labels in order: the plain name of a letter, digit or function key, the fixed text of
// a named key, the character the layout gives, and last the stored name. A code without a row in
// kNamedKeys shows as "?".
std::string KeyDisplayName(std::uint8_t code)
{
    if (code == 0) {
        return "Sin tecla";
    }
    if (IsLetter(code) || IsDigit(code) || IsFunctionKey(code)) {
        return std::string(KeyStorageName(code));
    }
    const NamedKey* key = FindNamedKey(code);
    if (key == nullptr) {
        return "?";
    }
    if (key->shown != nullptr) {
        return key->shown;
    }
    const char32_t character = LayoutCharacterOf(code);
    // Keeps out the control characters below 32, the space and the delete character 127, which
    // would leave a label with nothing to read, and anything above 255, which UpperLatin1 does not
    // convert. Such keys show their stored name.
    if (character >= 33 && character <= 255 && character != 127) {
        std::string shown;
        AppendUtf8(shown, UpperLatin1(character));
        return shown;
    }
    return key->stored;
}

bool IsBindableKey(std::uint8_t code)
{
    // Enter has a row in kNamedKeys, so it has to be refused before that lookup accepts it.
    if (code == platform::kVkEnter) {
        return false;
    }
    return IsLetter(code) || IsDigit(code) || IsFunctionKey(code) || (code != 0 && FindNamedKey(code) != nullptr);
}

std::uint8_t FindKeyAction(std::string_view name)
{
    for (std::size_t i = 0; i < kKeyActionCount; ++i) {
        if (name == kKeyActions[i].fileName) {
            return static_cast<std::uint8_t>(i);
        }
    }
    // The not-found answer passes through std::uint8_t, so kKeyActionCount must not exceed 255; a
    // count of 256 would turn into 0, the index of the first action.
    return static_cast<std::uint8_t>(kKeyActionCount);
}

// Without settings the default key is the answer. An unknown action gives 0, which the caller
// cannot tell from an action without a key.
std::uint8_t BoundKey(const Settings* settings, std::string_view action)
{
    const std::uint8_t index = FindKeyAction(action);
    if (index >= kKeyActionCount)
        return 0;
    return settings != nullptr ? settings->keys[index] : kKeyActions[index].defaultKey;
}

std::string BoundKeyName(const Settings* settings, std::string_view action)
{
    return KeyDisplayName(BoundKey(settings, action));
}

// Needs no check for repeats afterwards, because the defaults in the table differ from one
// another.
void ResetKeyBindings(Settings& settings)
{
    for (std::size_t i = 0; i < kKeyActionCount; ++i) {
        settings.keys[i] = kKeyActions[i].defaultKey;
    }
}

// Sets only the actions that the object names; the others keep what `settings` held on entry,
// unless a repeated key has to be resolved. A missing or wrongly typed `keys` changes nothing at
// all, so the defaults have to be in place before the call, as ResetKeyBindings puts them.
void ReadSettingsKeys(const data::JsonValue* keys, Settings& settings, std::vector<std::string>& problems)
{
    if (keys == nullptr) {
        return;
    }
    if (keys->kind != data::kJsonObject) {
        AddSettingsProblem(problems,
                           "keys debe ser un objeto {\"acción\": \"tecla\"}; se usan las teclas por defecto");
        return;
    }
    // Indexed by action, to report a name that is written twice; the later entry then overwrites
    // the earlier one.
    std::array<bool, kKeyActionCount> seen {};
    for (std::size_t i = 0; i < keys->keys.size() && i < keys->values.size(); ++i) {
        const std::string& name = keys->keys[i];
        const data::JsonValue& value = keys->values[i];
        const std::uint8_t action = FindKeyAction(name);
        if (action >= kKeyActionCount) {
            AddSettingsProblem(problems, "la acción " + QuoteName(name) + " no existe; se ignora");
            continue;
        }
        if (seen[action]) {
            AddSettingsProblem(problems, QuoteName(name) + " aparece dos veces; vale la última");
        }
        seen[action] = true;
        const KeyAction& row = kKeyActions[action];
        if (value.kind != data::kJsonString) {
            AddSettingsProblem(problems, "la tecla de " + QuoteName(row.shownName) + " debe ser un texto; se deja " +
                                             KeyDisplayName(row.defaultKey));
            // The default is set again rather than assumed, because an earlier entry of the same
            // name may have put another key here.
            settings.keys[action] = row.defaultKey;
            continue;
        }
        // An empty text is the way to leave an action without a key on purpose, so it is not
        // reported as a problem.
        if (value.text.empty()) {
            settings.keys[action] = 0;
            continue;
        }
        const std::uint8_t code = KeyCodeFromName(value.text);
        if (code == 0) {
            AddSettingsProblem(problems, "la tecla " + QuoteName(value.text) + " de " + QuoteName(row.shownName) +
                                             " no existe o no se puede usar; se deja " +
                                             KeyDisplayName(row.defaultKey));
            settings.keys[action] = row.defaultKey;
            continue;
        }
        settings.keys[action] = code;
    }
    // Has to wait until every entry is applied. When move_forward is set to S and move_back to W,
    // both hold S after the first entry, yet the finished bindings have no repeat.
    ResolveRepeatedKeys(settings, problems);
}
