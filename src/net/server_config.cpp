#include "net/server_config.h"

#include <algorithm>

#include "core/file_read.h"
#include "core/file_write.h"
#include "core/json_value.h"
#include "core/json_writer.h"
#include "net/password_key.h"
#include "net/server_console.h"

namespace {

constexpr double kMinPort = 1024.0;
constexpr double kMaxPort = 65535.0;
constexpr double kMinPlayers = 1.0;
constexpr double kMaxPlayers = 30.0;
constexpr double kMinSleepPercent = 1.0;
constexpr double kMaxSleepPercent = 100.0;
constexpr double kMaxStartCoins = 1000000000000.0;
// Tells whoever opens the file what each key means.
constexpr char kFileComment[] =
    "Servidor de Velk Orvane (servidor). Bórralo para que vuelva a preguntar. world = carpeta en saves/; "
    "maxPlayers 1-30; password vacío = sin contraseña; difficulty = la mínima del mundo (peaceful, normal, medium, "
    "hard, hardcore); pvp = combate entre jugadores que lo acepten; sleepPercent = cuántos de los conectados, en %, "
    "tienen que dormir para pasar la noche (100 = todos); startCoins = el dinero, en cobre (100 de cobre = 1 de "
    "plata; 10 000 = 1 de oro), con el que empieza un personaje nuevo en este servidor (0 = nada); challenge = la "
    "dificultad del mundo (novato, aventurero o darkvelk; vacío = la del mundo, la que se eligió al crearlo; "
    "darkvelk exige como mínimo hard); port = el puerto UDP (27015 si no está; otro para tener varios servidores en "
    "la misma máquina).";

// The file's keys besides the explanation, in its order.
constexpr const char* kFileKeys[] = {"world",        "maxPlayers",        "password",     "difficulty", "challenge",
                                     "pvp",          "bossesBreakBlocks", "sleepPercent", "startCoins", "port"};
constexpr char kCommentKey[] = "_comment";

// The world must name one folder inside saves: no separator, no "." or "..".
bool IsPlainFolderName(const std::string& name)
{
    return IsSafeRelativeName(name) && name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

std::string StringOr(const data::JsonValue& document, const char* key, const char* fallback)
{
    const data::JsonValue* value = document.Find(key);
    return value != nullptr && value->kind == data::kJsonString ? value->text : std::string(fallback);
}

// A number clamped to its range before it is cut to a whole value; the fallback when the key
// is missing or not a number.
double ClampedNumberOr(const data::JsonValue& document, const char* key, double fallback, double low, double high)
{
    const data::JsonValue* value = document.Find(key);
    if (value == nullptr || value->kind != data::kJsonNumber)
        return fallback;
    return std::clamp(value->number, low, high);
}

// The two switches keep the record's value when the key is missing.
bool BoolOr(const data::JsonValue& document, const char* key, bool current)
{
    const data::JsonValue* value = document.Find(key);
    return value != nullptr && value->kind == data::kJsonBool ? value->boolean : current;
}

// The password as the file keeps it: never the text, only its stretched key.
bool SealedPassword(const std::string& password, std::uint32_t rounds, std::string& sealed)
{
    PasswordKey key;
    if (password.empty() || LooksLikePasswordKey(password)) {
        sealed = password;
        return true;
    }
    if (!JoinPasswordKey(password, key, rounds)) return false;
    sealed = FormatPasswordKey(key);
    return true;
}

// A file worth writing back in full: some key is missing, and nothing the operator wrote would
// change by it (no key of their own, no value clamped or replaced by its default).
bool MissesKeysOnly(const data::JsonValue& document, const ServerConfig& config)
{
    const auto isFileKey = [](std::string_view key) {
        return key == kCommentKey || std::find_if(std::begin(kFileKeys), std::end(kFileKeys), [key](const char* known) {
                                         return key == known;
                                     }) != std::end(kFileKeys);
    };
    for (const std::string& key : document.Keys())
        if (!isFileKey(key)) return false;
    const bool missing = std::any_of(std::begin(kFileKeys), std::end(kFileKeys),
                                     [&document](const char* key) { return document.Find(key) == nullptr; });
    const auto textKept = [&document](const char* key, const std::string& inForce) {
        const data::JsonValue* value = document.Find(key);
        return value == nullptr || (value->kind == data::kJsonString && value->text == inForce);
    };
    const auto numberKept = [&document](const char* key, double inForce) {
        const data::JsonValue* value = document.Find(key);
        return value == nullptr || (value->kind == data::kJsonNumber && value->number == inForce);
    };
    const auto switchKept = [&document](const char* key) {
        const data::JsonValue* value = document.Find(key);
        return value == nullptr || value->kind == data::kJsonBool;
    };
    const data::JsonValue* password = document.Find("password");
    return missing && textKept("world", config.world) && numberKept("maxPlayers", config.maxPlayers) &&
           (password == nullptr || password->kind == data::kJsonString) &&
           textKept("difficulty", config.difficulty) && textKept("challenge", config.challenge) &&
           switchKept("pvp") && switchKept("bossesBreakBlocks") && numberKept("sleepPercent", config.sleepPercent) &&
           numberKept("startCoins", static_cast<double>(config.startCoins)) && numberKept("port", config.port);
}

}  // namespace

bool ValidateServerConfig(const std::string& path, ServerConfig& config, std::string& error,
                          std::uint32_t passwordRounds)
{
    std::string text;
    if (!ReadTextFile(path, text, kJsonFileCapBytes)) {
        error = "no existe";
        return false;
    }
    data::JsonValue document;
    data::JsonError parseError;
    if (!data::ParseJson(text, document, parseError)) {
        error = parseError.message;
        return false;
    }
    if (document.kind != data::kJsonObject) {
        error = "se esperaba un objeto";
        return false;
    }
    // Every field is set before the world is checked, so that the first-run questions keep
    // what a file without a usable world still said (its port, its share of sleepers...).
    config.world = StringOr(document, "world", "");
    config.maxPlayers =
        static_cast<std::int32_t>(ClampedNumberOr(document, "maxPlayers", kDefaultMaxPlayers, kMinPlayers, kMaxPlayers));
    config.password = StringOr(document, "password", "");
    config.difficulty = StringOr(document, "difficulty", kDefaultServerDifficulty);
    config.challenge = StringOr(document, "challenge", "");
    config.pvp = BoolOr(document, "pvp", config.pvp);
    config.bossesBreakBlocks = BoolOr(document, "bossesBreakBlocks", config.bossesBreakBlocks);
    config.sleepPercent = static_cast<std::int32_t>(
        ClampedNumberOr(document, "sleepPercent", kDefaultSleepPercent, kMinSleepPercent, kMaxSleepPercent));
    config.startCoins = static_cast<std::uint64_t>(ClampedNumberOr(document, "startCoins", 0.0, 0.0, kMaxStartCoins));
    config.port = static_cast<std::uint16_t>(ClampedNumberOr(document, "port", kDefaultGamePort, kMinPort, kMaxPort));
    if (config.world.empty()) {
        error = "falta 'world'";
        return false;
    }
    if (!IsPlainFolderName(config.world)) {
        config.world.clear();
        error = "'world' debe ser el nombre de una carpeta de saves";
        return false;
    }
    PasswordKey kept;
    if (LooksLikePasswordKey(config.password) && !ParsePasswordKey(config.password, kept)) {
        error = "'password' no es una clave que se pueda leer";
        return false;
    }
    // A password typed into the file is replaced there by its key at the first read; a file
    // missing keys gets every one, so the operator sees what is in force (maxPlayers above all).
    bool writeBack = MissesKeysOnly(document, config);
    if (!config.password.empty() && !LooksLikePasswordKey(config.password)) {
        if (!SealedPassword(config.password, passwordRounds, config.password)) {
            error = "no se pudo proteger la contraseña";
            return false;
        }
        writeBack = true;
    }
    std::string writeError;
    if (writeBack && !SaveServerConfig(path, config, writeError))
        ConsoleWrite("No se pudo guardar servidor.json: " + writeError + "\n");
    return true;
}

bool SaveServerConfig(const std::string& path, const ServerConfig& config, std::string& error)
{
    std::string password;
    if (!SealedPassword(config.password, kPasswordKeyRounds, password)) {
        error = "no se pudo proteger la contraseña";
        return false;
    }
    data::JsonTextWriter writer;
    data::BeginJsonObject(writer, false);
    data::WriteJsonKeyString(writer, "_comment", kFileComment);
    data::WriteJsonKeyString(writer, "world", config.world);
    data::WriteJsonKeyInteger(writer, "maxPlayers", config.maxPlayers);
    data::WriteJsonKeyString(writer, "password", password);
    data::WriteJsonKeyString(writer, "difficulty", config.difficulty);
    data::WriteJsonKeyString(writer, "challenge", config.challenge);
    data::WriteJsonKeyBool(writer, "pvp", config.pvp);
    data::WriteJsonKeyBool(writer, "bossesBreakBlocks", config.bossesBreakBlocks);
    data::WriteJsonKeyInteger(writer, "sleepPercent", config.sleepPercent);
    data::WriteJsonKeyInteger(writer, "startCoins", static_cast<std::int64_t>(config.startCoins));
    data::WriteJsonKeyInt(writer, "port", config.port);
    data::EndJsonContainer(writer, '}');
    return WritePrivateFileAtomic(path, writer.output.data(), writer.output.size(), error);
}
