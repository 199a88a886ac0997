#include "net/server_config.h"

#include <algorithm>

#include "core/file_read.h"
#include "core/file_write.h"
#include "core/json_value.h"
#include "core/json_writer.h"
#include "net/password_key.h"
#include "net/server_console.h"

namespace {

constexpr char kFileLabel[] = "servidor.json";
constexpr double kMinPort = 1.0;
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

}  // namespace

bool ValidateServerConfig(const std::string& path, ServerConfig& config, std::string& error,
                          std::uint32_t passwordRounds)
{
    std::string text;
    if (!ReadTextFile(path, text, kJsonFileCapBytes)) {
        error = std::string(kFileLabel) + ": no existe o no se puede leer";
        return false;
    }
    data::JsonValue document;
    data::JsonError parseError;
    if (!data::ParseJson(text, document, parseError)) {
        error = std::string(kFileLabel) + ": " + parseError.message + " (línea " + std::to_string(parseError.line) +
                ", columna " + std::to_string(parseError.column) + ")";
        return false;
    }
    if (document.kind != data::kJsonObject) {
        error = std::string(kFileLabel) + ": debe ser un objeto";
        return false;
    }
    const data::JsonValue* world = document.Find("world");
    if (world == nullptr || world->kind != data::kJsonString || world->text.empty()) {
        error = std::string(kFileLabel) + ": falta 'world', el nombre del mundo";
        return false;
    }
    if (!IsPlainFolderName(world->text)) {
        error = std::string(kFileLabel) + ": 'world' debe ser el nombre de una carpeta de saves";
        return false;
    }
    ServerConfig read = config;
    read.world = world->text;
    read.maxPlayers =
        static_cast<std::int32_t>(ClampedNumberOr(document, "maxPlayers", kDefaultMaxPlayers, kMinPlayers, kMaxPlayers));
    read.password = StringOr(document, "password", "");
    read.difficulty = StringOr(document, "difficulty", kDefaultServerDifficulty);
    read.challenge = StringOr(document, "challenge", "");
    read.pvp = BoolOr(document, "pvp", read.pvp);
    read.bossesBreakBlocks = BoolOr(document, "bossesBreakBlocks", read.bossesBreakBlocks);
    read.sleepPercent = static_cast<std::int32_t>(
        ClampedNumberOr(document, "sleepPercent", kDefaultSleepPercent, kMinSleepPercent, kMaxSleepPercent));
    read.startCoins = static_cast<std::uint64_t>(ClampedNumberOr(document, "startCoins", 0.0, 0.0, kMaxStartCoins));
    read.port = kDefaultGamePort;
    if (const data::JsonValue* port = document.Find("port")) {
        const double value = port->kind == data::kJsonNumber ? port->number : -1.0;
        if (value < kMinPort || value > kMaxPort || value != static_cast<double>(static_cast<std::int64_t>(value))) {
            error = std::string(kFileLabel) + ": 'port' debe estar entre 1 y 65535";
            return false;
        }
        read.port = static_cast<std::uint16_t>(value);
    }
    PasswordKey kept;
    if (LooksLikePasswordKey(read.password) && !ParsePasswordKey(read.password, kept)) {
        error = std::string(kFileLabel) + ": 'password' no es una clave que se pueda leer";
        return false;
    }
    // A password typed into the file is replaced there by its key at the first read.
    if (!read.password.empty() && !LooksLikePasswordKey(read.password)) {
        if (!SealedPassword(read.password, passwordRounds, read.password)) {
            error = std::string(kFileLabel) + ": no se pudo proteger la contraseña";
            return false;
        }
        std::string writeError;
        if (!SaveServerConfig(path, read, writeError))
            ConsoleWrite("No se pudo guardar servidor.json: " + writeError + "\n");
    }
    config = read;
    return true;
}

bool RunServerSetup(const std::string&, ServerConfig&)
{
    ConsoleWrite("Falta servidor.json o no vale: escríbelo en la carpeta de datos con \"world\" (el nombre del "
                 "mundo) y, si quieres, \"port\", y vuelve a arrancar el servidor.\n");
    return false;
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
