/*
 * Loading reads the whole file before parsing it, and saving builds the whole text before touching
 * the disk.
 */
#include <string>

#include "core/file_read.h"
#include "core/file_write.h"
#include "core/json_document.h"

namespace data {

bool LoadJsonDocument(const std::string& path, JsonNode& node, std::string* message)
{
    std::string text;
    if (!ReadTextFile(path, text, kJsonFileCapBytes)) {
        if (message != nullptr) {
            *message = "no se puede leer";
        }
        return false;
    }
    JsonError error;
    // A failed parse leaves the node alone, so after either false return the caller keeps its old
    // document.
    if (!ParseJsonNode(text, node, error)) {
        if (message != nullptr) {
            *message = "línea " + std::to_string(error.line) + ", columna " + std::to_string(error.column) +
                       ": " + error.message;
        }
        return false;
    }
    return true;
}

bool SaveJsonDocument(const std::string& path, const JsonNode& node)
{
    const std::string text = SerializeJsonDocument(node);
    const std::size_t separator = path.find_last_of("/\\");
    // A bare file name has no folder to make, and cutting at index 0 ("/a.json") would leave an
    // empty name.
    if (separator != std::string::npos && separator > 0) {
        // A folder that cannot be made shows up as a failed write below.
        CreateFolders(path.substr(0, separator));
    }
    std::string message;
    return WriteFileAtomicOrQueue(path, text.data(), text.size(), message);
}

}  // namespace data
