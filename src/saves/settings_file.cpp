/*
 * Turns the settings record into JSON text and back, and looks after the file on disk. Loading
 * puts every option at its default first and then overwrites those with a usable value, so one bad
 * member does not cost the others. Text that does not parse, is not an object or has an unfit
 * version leaves the defaults and counts as unusable. LoadSettings records that in the damaged
 * flag, and SaveSettings acts on it by moving the file aside before writing. LoadSettings also
 * sets the path that SaveSettings writes to, so it has to run first.
 */
#include "saves/settings_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <utility>

#include "core/file_read.h"
#include "core/file_write.h"
#include "core/json_value.h"
#include "core/json_writer.h"
#include "core/log.h"
#include "saves/key_bindings.h"

namespace {

constexpr std::string_view kProblemPrefix = "settings.json: ";
// Appended straight after a reason, so it brings its own full stop and the reason must end without
// one.
constexpr std::string_view kDefaultsStand = ". Se usan las opciones por defecto";

// The frame limits a file may ask for; 0 means none.
constexpr double kFrameLimits[] = {30, 60, 90, 120, 144, 0};
// The messages spell these limits out as plain text, so a changed limit needs its message changed
// too.
constexpr double kMinGuiScale = 1.0;
constexpr double kMaxGuiScale = 3.0;
constexpr double kGuiScaleSteps = 4.0;  // quarter steps
constexpr double kMinMouseSensitivity = 0.2;
constexpr double kMaxMouseSensitivity = 3.0;
constexpr std::uint8_t kMaxHorizonKm = 4;

// The position of a name is the value kept in `colorFilter`. Reading and writing both index this
// table, so its order has to stay that of the numbers in Settings.
constexpr const char* kColorFilterNames[] = {"no", "deuteranopia", "protanopia", "tritanopia"};

// The ten switches of the graphics block, by member name; the bytes follow in the
// block's order, then msaa and horizonKm.
constexpr const char* kGraphicsSwitchNames[] = {
    "skyAmbient", "toneMapping",      "blockLight", "leafSway",   "fancyWater",
    "sunReflections", "leafTranslucency", "sunRays", "sunShadows", "farLife",
};
constexpr std::size_t kGraphicsSwitchCount = std::size(kGraphicsSwitchNames);

// NaN gives false, since it equals nothing, but infinity gives true. Callers therefore pair this
// with a range test, or, for formatVersion, with the test for a newer version.
bool IsWholeNumber(double value)
{
    return std::floor(value) == value;
}

// A number member clamped to [min, max] with its fraction cut off toward zero.
std::int32_t ClampToInt(double value, std::int32_t min, std::int32_t max)
{
    // Clamping comes before the cast because converting a double outside the int32 range is
    // undefined. With limits -1 and 3, 9 gives 3, 2.7 gives 2 and -0.5 gives 0, not -1.
    return static_cast<std::int32_t>(std::trunc(std::clamp(value, static_cast<double>(min), static_cast<double>(max))));
}

float ClampToFloat(double value, double min, double max)
{
    return static_cast<float>(std::clamp(value, min, max));
}

// Folds a missing member and one of another kind into the same null. Readers built on it therefore
// keep the field's value without a message in both cases; those that must report a wrong kind call
// Find themselves.
const data::JsonValue* FindOfKind(const data::JsonValue& document, std::string_view key, std::uint8_t kind)
{
    const data::JsonValue* value = document.Find(key);
    return value != nullptr && value->kind == kind ? value : nullptr;
}

// A bool member, or a message (when given) for a present value of another kind.
void ReadBool(const data::JsonValue& document, std::string_view key, bool& field, const char* message,
              std::vector<std::string>& problems)
{
    const data::JsonValue* value = document.Find(key);
    if (value == nullptr) {
        return;
    }
    if (value->kind == data::kJsonBool) {
        // This is the one place the field changes, so after a missing or unusable value it keeps
        // the default set by ParseSettings. That is what makes the "se usa ..." texts of the
        // callers true.
        field = value->boolean;
    } else if (message != nullptr) {
        AddSettingsProblem(problems, message);
    }
}

// A number member clamped into an integer field; anything else is ignored.
void ReadClampedInt(const data::JsonValue& document, std::string_view key, std::int32_t min, std::int32_t max,
                    std::int32_t& field)
{
    if (const data::JsonValue* value = FindOfKind(document, key, data::kJsonNumber)) {
        field = ClampToInt(value->number, min, max);
    }
}

// Out-of-range numbers are pulled to the nearest limit without a message: a volume of 1.5 becomes
// 1. Fractions are kept, unlike in ReadClampedInt.
void ReadClampedFloat(const data::JsonValue& document, std::string_view key, double min, double max, float& field)
{
    if (const data::JsonValue* value = FindOfKind(document, key, data::kJsonNumber)) {
        field = ClampToFloat(value->number, min, max);
    }
}

// The whole-number text of a JSON number, in the C locale's digits.
std::string WholeNumberText(double value)
{
    // The largest double has 309 digits before the point, so 400 bytes hold any finite value.
    // Printing the double itself avoids a cast to an integer type, which a huge version number
    // would overflow.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("?");
}

void ReadGuiScale(const data::JsonValue& document, Settings& settings, std::vector<std::string>& problems)
{
    const data::JsonValue* value = document.Find("guiScale");
    if (value == nullptr) {
        return;
    }
    // 0 has its own test because it means automatic and lies outside the 1 to 3 range. A value
    // such as 0.5 is reported, not raised to 1.
    if (value->kind == data::kJsonNumber &&
        (value->number == 0.0 || (value->number >= kMinGuiScale && value->number <= kMaxGuiScale))) {
        // Rounds to the nearest quarter: 1.2 * 4 = 4.8, rounded to 5, gives 1.25. Both limits are
        // themselves quarters, so rounding cannot leave the range.
        settings.guiScale = static_cast<float>(std::round(value->number * kGuiScaleSteps) / kGuiScaleSteps);
        return;
    }
    AddSettingsProblem(problems, "guiScale debe ser 0 (automático) o estar entre 1 y 3; se usa automático");
}

void ReadMaxFps(const data::JsonValue& document, Settings& settings, std::vector<std::string>& problems)
{
    const data::JsonValue* value = document.Find("maxFps");
    if (value == nullptr) {
        return;
    }
    if (value->kind == data::kJsonNumber) {
        for (double limit : kFrameLimits) {
            // Exact comparison is fine here, as these small whole numbers have exact doubles. 59.9
            // or 75 matches nothing and is reported, not moved to the nearest limit.
            if (value->number == limit) {
                settings.maxFps = static_cast<std::int32_t>(limit);
                return;
            }
        }
    }
    // Nothing is assigned on this path. The 60 in the text is the default in Settings, and the two
    // have to be changed together.
    AddSettingsProblem(problems, "maxFps debe ser 30, 60, 90, 120, 144 o 0 (sin límite); se usa 60");
}

void ReadMouseSensitivity(const data::JsonValue& document, Settings& settings, std::vector<std::string>& problems)
{
    const data::JsonValue* value = document.Find("mouseSensitivity");
    if (value == nullptr) {
        return;
    }
    // Unlike the volumes, a value outside the range is refused and not clamped: 5 leaves the
    // default of 1, not 3.
    if (value->kind == data::kJsonNumber && value->number >= kMinMouseSensitivity &&
        value->number <= kMaxMouseSensitivity) {
        settings.mouseSensitivity = static_cast<float>(value->number);
        return;
    }
    AddSettingsProblem(problems, "mouseSensitivity debe estar entre 0.2 y 3; se usa 1");
}

void ReadLanguage(const data::JsonValue& document, Settings& settings, std::vector<std::string>& problems)
{
    const data::JsonValue* value = document.Find("language");
    if (value == nullptr) {
        return;
    }
    // The match is exact and case-sensitive, so "ES" is reported and "auto" stays.
    if (value->kind == data::kJsonString &&
        (value->text == "auto" || value->text == "es" || value->text == "en")) {
        settings.language = value->text;
        return;
    }
    AddSettingsProblem(problems, "language debe ser \"auto\", \"es\" o \"en\"; se usa \"auto\"");
}

void ReadColorFilter(const data::JsonValue& document, Settings& settings, std::vector<std::string>& problems)
{
    // A value that is not a string is passed over in silence; only a string with an unknown name
    // gets a message.
    const data::JsonValue* value = FindOfKind(document, "colorFilter", data::kJsonString);
    if (value == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < std::size(kColorFilterNames); ++i) {
        if (value->text == kColorFilterNames[i]) {
            settings.colorFilter = static_cast<std::uint8_t>(i);
            return;
        }
    }
    AddSettingsProblem(problems, "colorFilter debe ser no, deuteranopia, protanopia o tritanopia; se usa no");
    settings.colorFilter = 0;
}

void ReadPlantLevel(const data::JsonValue& document, Settings& settings, std::vector<std::string>& problems)
{
    const data::JsonValue* value = document.Find("plantLevel");
    if (value == nullptr) {
        return;
    }
    if (value->kind == data::kJsonNumber) {
        // Any number is accepted here: 9 becomes 3 and -4 becomes -1 without a message. Only a
        // value that is not a number is reported.
        settings.plantLevel = ClampToInt(value->number, -1, 3);
        return;
    }
    AddSettingsProblem(problems, "plantLevel debe ser un número de -1 a 3; se usa -1 (lo de serie)");
}

// The message promises Direct3D 11, so that is what a bad value gets; the device
// factory then falls back to OpenGL as it does for any Direct3D 11 request here.
void ReadBackend(const data::JsonValue& document, Settings& settings, std::vector<std::string>& problems)
{
    // A missing member and a bad one end differently: without the member the OpenGL default of
    // Settings stays, while an unknown value selects Direct3D 11.
    const data::JsonValue* value = document.Find("backend");
    if (value == nullptr) {
        return;
    }
    if (value->kind == data::kJsonString && value->text == "d3d11") {
        settings.backend = kBackendD3D11;
    } else if (value->kind == data::kJsonString && value->text == "opengl") {
        settings.backend = kBackendOpenGL;
    } else {
        AddSettingsProblem(problems, "backend debe ser \"d3d11\" u \"opengl\"; se usa d3d11");
        settings.backend = kBackendD3D11;
    }
}

// Each volume is read on its own, so a file holding only "music" leaves the other four at their
// defaults. A missing or non-object "audio" changes nothing.
void ReadAudio(const data::JsonValue& document, Settings& settings)
{
    const data::JsonValue* audio = FindOfKind(document, "audio", data::kJsonObject);
    if (audio == nullptr) {
        return;
    }
    ReadClampedFloat(*audio, "master", 0.0, 1.0, settings.master);
    ReadClampedFloat(*audio, "music", 0.0, 1.0, settings.music);
    ReadClampedFloat(*audio, "sfx", 0.0, 1.0, settings.sfx);
    ReadClampedFloat(*audio, "creatures", 0.0, 1.0, settings.creatures);
    ReadClampedFloat(*audio, "environment", 0.0, 1.0, settings.environment);
}

// Members in file order, so for a repeated name the last usable value wins.
void ReadGraphics(const data::JsonValue& document, Settings& settings, std::vector<std::string>& problems)
{
    const data::JsonValue* graphics = document.Find("graphics");
    if (graphics == nullptr) {
        return;
    }
    if (graphics->kind != data::kJsonObject) {
        AddSettingsProblem(problems, "graphics debe ser un objeto {...}; se usa la calidad alta");
        return;
    }
    // The switches are set through this byte view, where byte i belongs to
    // kGraphicsSwitchNames[i]. A switch added to the block needs its name at the same position in
    // the table, or the bytes after it would be read and written under the wrong names.
    std::uint8_t* bytes = GraphicsOptionBytes(settings.graphics);
    // Names and values are parallel arrays, so the index is checked against both.
    for (std::size_t i = 0; i < graphics->keys.size() && i < graphics->values.size(); ++i) {
        const std::string& name = graphics->keys[i];
        const data::JsonValue& value = graphics->values[i];
        const bool isNumber = value.kind == data::kJsonNumber;
        if (name == "msaa") {
            // The kind is tested first, and only these four exact values reach the cast, so it can
            // neither cut a fraction nor overflow a byte.
            if (isNumber && (value.number == 0 || value.number == 2 || value.number == 4 || value.number == 8)) {
                settings.graphics.msaa = static_cast<std::uint8_t>(value.number);
            } else {
                AddSettingsProblem(problems, "graphics.msaa debe ser 0, 2, 4 u 8; se deja en 0");
            }
            continue;
        }
        if (name == "horizonKm") {
            // A fraction such as 2.5 is refused, not cut to 2. As with msaa, a refused value
            // leaves the field as it was.
            if (isNumber && IsWholeNumber(value.number) && value.number >= 0 && value.number <= kMaxHorizonKm) {
                settings.graphics.horizonKm = static_cast<std::uint8_t>(value.number);
            } else {
                AddSettingsProblem(problems, "graphics.horizonKm debe ser un entero de 0 a 4; se deja en 0");
            }
            continue;
        }
        // The two numeric members have already gone on to the next round, so a name that gets here
        // is either a switch or unknown.
        const auto* found = std::find_if(std::begin(kGraphicsSwitchNames), std::end(kGraphicsSwitchNames),
                                         [&name](const char* known) { return name == known; });
        if (found == std::end(kGraphicsSwitchNames)) {
            // An unknown name does no harm to the rest of the block. It is not kept anywhere, so
            // the next save writes the file without it.
            AddSettingsProblem(problems, "el efecto gráfico " + QuoteName(name) + " no existe; se ignora");
            continue;
        }
        // The distance from the start of the name table is the index of the switch's byte.
        std::uint8_t& byte = bytes[found - std::begin(kGraphicsSwitchNames)];
        if (value.kind == data::kJsonBool) {
            byte = value.boolean ? 1 : 0;
        } else {
            AddSettingsProblem(problems, "graphics." + name + " debe ser true o false; se deja encendido");
            // A switch with a wrong kind of value is turned on, whatever it held before, as the
            // message says.
            byte = 1;
        }
    }
}

// "name": and nothing else; the value that follows writes no separator.
void WriteKey(data::JsonTextWriter& writer, std::string_view name)
{
    data::WriteJsonSeparator(writer);
    data::WriteJsonQuoted(writer, name);
    writer.output.append(": ");
    writer.afterKey = true;
}

void WriteKeyFloat(data::JsonTextWriter& writer, std::string_view name, float value)
{
    WriteKey(writer, name);
    data::WriteJsonFloat(writer, value);
}

void BeginKeyObject(data::JsonTextWriter& writer, std::string_view name)
{
    // The value is opened right after its key, so the caller must write the members and then close
    // it with EndJsonContainer.
    WriteKey(writer, name);
    data::BeginJsonObject(writer, false);
}

}  // namespace

void AddSettingsProblem(std::vector<std::string>& problems, std::string_view text)
{
    std::string line(kProblemPrefix);
    line.append(text);
    problems.push_back(std::move(line));
}

std::string QuoteName(std::string_view text)
{
    std::string quoted = "«";
    quoted.append(text);
    quoted.append("»");
    return quoted;
}

// The strict counterpart of ReadClampedInt: a fraction or an out-of-range number is refused and
// reported. The message quotes the field as it stands, so the field must hold its default on
// entry. A viewDistance of 20 stays 12 and gives "viewDistance debe ser un entero entre 2 y 16; se
// usa 12".
void ReadSettingsInt(const data::JsonValue& document, std::string_view key, std::int32_t min, std::int32_t max,
                     std::int32_t& field, std::vector<std::string>& problems)
{
    const data::JsonValue* value = document.Find(key);
    if (value == nullptr) {
        return;
    }
    if (value->kind == data::kJsonNumber && IsWholeNumber(value->number) && value->number >= min &&
        value->number <= max) {
        field = static_cast<std::int32_t>(value->number);
        return;
    }
    std::string text(key);
    text += " debe ser un entero entre " + std::to_string(min) + " y " + std::to_string(max) + "; se usa " +
            std::to_string(field);
    AddSettingsProblem(problems, text);
}

std::uint8_t ParseSettings(std::string_view text, Settings& settings, std::vector<std::string>& problems)
{
    // Resetting first gives every member missing from the text its default, and drops options left
    // from an earlier load. CopyOptions, unlike plain assignment, leaves the path and the damaged
    // flag alone.
    settings.CopyOptions(Settings());
    data::JsonValue document;
    data::JsonError error;
    if (!data::ParseJson(text, document, error)) {
        AddSettingsProblem(problems, "línea " + std::to_string(error.line) + ", columna " +
                                         std::to_string(error.column) + ": " + error.message +
                                         std::string(kDefaultsStand));
        return kSettingsUnusable;
    }
    if (document.kind != data::kJsonObject) {
        AddSettingsProblem(problems, "se esperaba un objeto {...}" + std::string(kDefaultsStand));
        return kSettingsUnusable;
    }
    const data::JsonValue* version = document.Find("formatVersion");
    // A missing version is refused here, whereas CheckFormatVersion takes it as 1. Fractions such
    // as 1.5 and numbers below 1 are refused too.
    if (version == nullptr || version->kind != data::kJsonNumber || !IsWholeNumber(version->number) ||
        version->number < 1) {
        AddSettingsProblem(problems, "falta formatVersion o no es válido" + std::string(kDefaultsStand));
        return kSettingsUnusable;
    }
    // Refused before any option is read, so a newer file never gets loaded in part. As it counts
    // as unusable, LoadSettings marks it damaged and the next save moves it aside instead of
    // replacing it.
    if (version->number > kSettingsFormatVersion) {
        AddSettingsProblem(problems, "es de una versión más nueva del juego (formato " +
                                         WholeNumberText(version->number) + ")" + std::string(kDefaultsStand));
        return kSettingsUnusable;
    }

    // From here on nothing makes the file unusable: each reader changes its own fields or leaves
    // them, and the result is kSettingsLoaded even when problems were added.
    ReadSettingsInt(document, "viewDistance", 2, 16, settings.viewDistance, problems);
    ReadSettingsInt(document, "fov", 50, 110, settings.fov, problems);
    ReadGuiScale(document, settings, problems);
    ReadMaxFps(document, settings, problems);
    ReadMouseSensitivity(document, settings, problems);
    ReadBool(document, "captureMouse", settings.captureMouse, "captureMouse debe ser true o false; se usa true",
             problems);
    ReadBool(document, "wheelHotbar", settings.wheelHotbar, "wheelHotbar debe ser true o false; se usa true",
             problems);
    ReadLanguage(document, settings, problems);
    ReadBool(document, "gpuBackendChecked", settings.gpuBackendChecked, nullptr, problems);
    ReadBool(document, "discordPresence", settings.discordPresence, nullptr, problems);
    ReadBool(document, "blockNames", settings.blockNames, nullptr, problems);
    ReadColorFilter(document, settings, problems);
    ReadClampedFloat(document, "colorFilterStrength", 0.1, 1.0, settings.colorFilterStrength);
    ReadClampedInt(document, "lodFrom", -1, 32, settings.lodFrom);
    ReadClampedInt(document, "lodFarFrom", -1, 32, settings.lodFarFrom);
    ReadBool(document, "caveCulling", settings.caveCulling, nullptr, problems);
    ReadBool(document, "minimalShading", settings.minimalShading, "minimalShading debe ser true o false; se usa false",
             problems);
    ReadBool(document, "meshAO", settings.meshAO, "meshAO debe ser true o false; se usa true", problems);
    ReadPlantLevel(document, settings, problems);
    ReadClampedInt(document, "creatureRange", -1, 2, settings.creatureRange);
    ReadBool(document, "critters", settings.critters, nullptr, problems);
    ReadClampedInt(document, "particles", 0, 1, settings.particles);
    ReadBool(document, "clouds", settings.clouds, nullptr, problems);
    ReadClampedInt(document, "terrainLoad", -1, 1, settings.terrainLoad);
    ReadClampedFloat(document, "renderScale", 0.5, 1.0, settings.renderScale);
    ReadBool(document, "devMode", settings.devMode, "devMode debe ser true o false; se usa false", problems);
    ReadBackend(document, settings, problems);
    ReadAudio(document, settings);
    ReadGraphics(document, settings, problems);
    // The result of Find is passed on unchecked and is null for a file without "keys", so
    // ReadSettingsKeys has to accept null.
    ReadSettingsKeys(document.Find("keys"), settings, problems);
    return kSettingsLoaded;
}

std::uint8_t ReadSettingsFile(const std::string& path, Settings& settings, std::vector<std::string>& problems)
{
    // ParseSettings resets the options as well, but the two early returns below never reach it and
    // must also leave defaults.
    settings.CopyOptions(Settings());
    // A folder in the file's place cannot be read: it is an unusable file, not a missing one.
    if (!FileExists(path) && !FolderExists(path)) {
        return kSettingsNoFile;
    }
    std::string text;
    if (!ReadTextFile(path, text, kSettingsFileCapBytes)) {
        AddSettingsProblem(problems, "no se pudo leer" + std::string(kDefaultsStand));
        return kSettingsUnusable;
    }
    return ParseSettings(text, settings, problems);
}

std::uint8_t LoadSettings(Settings& settings, const std::string& path, std::vector<std::string>& problems)
{
    settings.path = path;
    // Needed here for an empty path, which returns before ReadSettingsFile can reset anything. The
    // flag is cleared apart because CopyOptions keeps it.
    settings.CopyOptions(Settings());
    settings.damaged = false;
    if (path.empty()) {
        return kSettingsNoFile;
    }
    const std::uint8_t result = ReadSettingsFile(path, settings, problems);
    // A missing file is not damaged, so the first save can create it directly. Only an unusable
    // one has to be moved out of the way.
    if (result == kSettingsUnusable) {
        settings.damaged = true;
    }
    return result;
}

std::string WriteSettingsJson(const Settings& settings)
{
    data::JsonTextWriter writer;
    data::BeginJsonObject(writer, false);
    data::WriteJsonKeyInteger(writer, "formatVersion", kSettingsFormatVersion);
    data::WriteJsonKeyInteger(writer, "viewDistance", settings.viewDistance);
    WriteKeyFloat(writer, "mouseSensitivity", settings.mouseSensitivity);
    data::WriteJsonKeyInteger(writer, "fov", settings.fov);
    data::WriteJsonKeyBool(writer, "captureMouse", settings.captureMouse);
    data::WriteJsonKeyBool(writer, "wheelHotbar", settings.wheelHotbar);
    data::WriteJsonKeyString(writer, "language", settings.language);
    data::WriteJsonKeyBool(writer, "devMode", settings.devMode);
    data::WriteJsonKeyBool(writer, "meshAO", settings.meshAO);
    // The built-in choices (-1) are left out, so a later default takes their place.
    if (settings.lodFrom >= 0) {
        data::WriteJsonKeyInteger(writer, "lodFrom", settings.lodFrom);
    }
    if (settings.lodFarFrom >= 0) {
        data::WriteJsonKeyInteger(writer, "lodFarFrom", settings.lodFarFrom);
    }
    if (settings.plantLevel >= 0) {
        data::WriteJsonKeyInteger(writer, "plantLevel", settings.plantLevel);
    }
    // Written even at -1, as is terrainLoad; the omission above covers only the two lod options
    // and plantLevel.
    data::WriteJsonKeyInteger(writer, "creatureRange", settings.creatureRange);
    data::WriteJsonKeyBool(writer, "critters", settings.critters);
    data::WriteJsonKeyInteger(writer, "particles", settings.particles);
    data::WriteJsonKeyBool(writer, "clouds", settings.clouds);
    data::WriteJsonKeyInteger(writer, "terrainLoad", settings.terrainLoad);
    WriteKey(writer, "renderScale");
    data::WriteJsonDouble(writer, static_cast<double>(settings.renderScale));
    data::WriteJsonKeyBool(writer, "minimalShading", settings.minimalShading);
    WriteKeyFloat(writer, "guiScale", settings.guiScale);
    data::WriteJsonKeyInteger(writer, "maxFps", settings.maxFps);
    data::WriteJsonKeyBool(writer, "gpuBackendChecked", settings.gpuBackendChecked);
    data::WriteJsonKeyBool(writer, "discordPresence", settings.discordPresence);
    data::WriteJsonKeyBool(writer, "blockNames", settings.blockNames);
    // The field is a plain byte that could hold more than 3, so it is checked before it indexes
    // the name table. Anything beyond the table is saved as "no".
    const std::uint8_t filter = settings.colorFilter < std::size(kColorFilterNames) ? settings.colorFilter : 0;
    data::WriteJsonKeyString(writer, "colorFilter", kColorFilterNames[filter]);
    WriteKeyFloat(writer, "colorFilterStrength", settings.colorFilterStrength);
    // Any value other than OpenGL is written as "d3d11", so the member always holds one of the two
    // names ReadBackend accepts.
    data::WriteJsonKeyString(writer, "backend", settings.backend == kBackendOpenGL ? "opengl" : "d3d11");

    BeginKeyObject(writer, "audio");
    WriteKeyFloat(writer, "master", settings.master);
    WriteKeyFloat(writer, "music", settings.music);
    WriteKeyFloat(writer, "sfx", settings.sfx);
    WriteKeyFloat(writer, "creatures", settings.creatures);
    WriteKeyFloat(writer, "environment", settings.environment);
    data::EndJsonContainer(writer, '}');

    BeginKeyObject(writer, "graphics");
    const std::uint8_t* bytes = GraphicsOptionBytes(settings.graphics);
    // Every switch is written, on or off, in table order; any byte other than 0 counts as on.
    for (std::size_t i = 0; i < kGraphicsSwitchCount; ++i) {
        data::WriteJsonKeyBool(writer, kGraphicsSwitchNames[i], bytes[i] != 0);
    }
    data::WriteJsonKeyInteger(writer, "msaa", settings.graphics.msaa);
    data::WriteJsonKeyInteger(writer, "horizonKm", settings.graphics.horizonKm);
    data::EndJsonContainer(writer, '}');

    BeginKeyObject(writer, "keys");
    // All 47 actions are written, including those with no key.
    for (std::size_t i = 0; i < kKeyActionCount; ++i) {
        const std::string stored(KeyStorageName(settings.keys[i]));
        data::WriteJsonKeyString(writer, KeyActionAt(i).fileName, stored);
    }
    data::EndJsonContainer(writer, '}');

    data::EndJsonContainer(writer, '}');
    return std::move(writer.output);
}

bool SaveSettings(Settings& settings, std::string& error)
{
    if (settings.path.empty()) {
        // An empty path means nothing may be saved. That counts as success, so callers show no
        // error for it.
        return true;
    }
    if (settings.damaged) {
        // The unusable file stays as it was: it is moved aside, never written over.
        if (FileExists(settings.path) || FolderExists(settings.path)) {
            const std::string aside = MoveDamagedFileAside(settings.path);
            if (aside.empty()) {
                error = "no se pudo apartar el settings.json dañado; no se escribe encima";
                // The flag is still set at this point, so the next save tries the move again
                // before it writes anything.
                return false;
            }
            LogPrintf("settings.json: no se podía leer; apartado como %s", aside.c_str());
        }
        // Cleared before the write, because the old file is out of the way by now. If the write
        // then fails, the next save goes straight to writing.
        settings.damaged = false;
    }
    const std::string text = WriteSettingsJson(settings);
    return WriteFileAtomicOrQueue(settings.path, text.data(), text.size(), error);
}
