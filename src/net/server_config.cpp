#include "net/server_config.h"

#include "core/file_read.h"
#include "core/file_write.h"
#include "core/json_value.h"
#include "core/json_writer.h"
#include "net/server_console.h"

namespace {

constexpr char kFileLabel[] = "servidor.json";
constexpr double kMinPort = 1.0;
constexpr double kMaxPort = 65535.0;

// The world must name one folder inside saves: no separator, no "." or "..".
bool IsPlainFolderName(const std::string& name)
{
    return IsSafeRelativeName(name) && name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

}  // namespace

bool ValidateServerConfig(const std::string& path, ServerConfig& config, std::string& error)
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
    ServerConfig read;
    read.world = world->text;
    if (const data::JsonValue* port = document.Find("port")) {
        const double value = port->kind == data::kJsonNumber ? port->number : -1.0;
        if (value < kMinPort || value > kMaxPort || value != static_cast<double>(static_cast<std::int64_t>(value))) {
            error = std::string(kFileLabel) + ": 'port' debe estar entre 1 y 65535";
            return false;
        }
        read.port = static_cast<std::uint16_t>(value);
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
    data::JsonTextWriter writer;
    data::BeginJsonObject(writer, false);
    data::WriteJsonKeyString(writer, "world", config.world.c_str());
    data::WriteJsonKeyInt(writer, "port", config.port);
    data::EndJsonContainer(writer, '}');
    return WriteFileAtomic(path, writer.output.data(), writer.output.size(), error);
}

void StartServerInputThreads(const std::string&) {}
