/*
 * Reads the JSON side files of a world folder and moves unusable ones out of the way. A read goes
 * through a size cap, the parser and a check that the root is an object; a failure at any step
 * sends the file to be set aside, and one error line collects both the reason and the outcome. The
 * position helpers turn saved coordinates and packed keys back into block positions.
 */
#include "saves/world_file_support.h"

#include "core/file_read.h"
#include "saves/save_files.h"

std::string WorldFilePath(const std::string& worldFolder, std::string_view name)
{
    return JoinPath(worldFolder, name);
}

bool CreateWorldFolder(const std::string& worldFolder, std::string& error)
{
    if (CreateFolders(worldFolder)) return true;
    error = "no se pudo crear " + worldFolder;
    return false;
}

bool WorldFileThere(const std::string& path) { return FileExists(path) || FolderExists(path); }

bool SetDamagedWorldFileAside(const std::string& path, std::string& line)
{
    const std::string moved = SetAsideDamagedFile(path);
    if (moved.empty()) {
        line += "; no se pudo apartar y no se escribirá encima";
        return false;
    }
    line += "; apartado como " + moved;
    return true;
}

bool ParseWorldFileText(const std::string& text, const std::string& source, data::JsonValue& document,
                        std::string& error)
{
    data::JsonError parseError;
    if (data::ParseJson(text, document, parseError) && document.kind == data::kJsonObject) return true;
    // The message is empty when the text parsed but its root is, say, an array; `document` then
    // holds that value, so use it only after true.
    error = source + ": " + (parseError.message.empty() ? std::string("se esperaba un objeto") : parseError.message);
    return false;
}

bool ReadWorldFileOrSetAside(const std::string& path, std::uint64_t capBytes, data::JsonValue& document,
                             std::string& error)
{
    std::string text;
    if (!ReadTextFile(path, text, capBytes)) {
        error = path + ": no se pudo leer";
    } else if (ParseWorldFileText(text, path, document, error)) {
        return true;
    }
    // Runs after `error` holds the reason, because the outcome is appended to it. The result stays
    // false even when the move succeeds.
    SetDamagedWorldFileAside(path, error);
    return false;
}

bool ReadSavedBlockPosition(const data::JsonValue& object, std::int32_t& x, std::int32_t& y, std::int32_t& z)
{
    // Locals hold the values until all three pass, so a bad z cannot leave a new x behind.
    double vx = 0.0;
    double vy = 0.0;
    double vz = 0.0;
    if (!GetWholeNumber(object, "x", -kMaxSavedBlockXZ, kMaxSavedBlockXZ, vx) ||
        !GetWholeNumber(object, "y", kMinSavedBlockY, kMaxSavedBlockY, vy) ||
        !GetWholeNumber(object, "z", -kMaxSavedBlockXZ, kMaxSavedBlockXZ, vz)) {
        return false;
    }
    x = static_cast<std::int32_t>(vx);
    y = static_cast<std::int32_t>(vy);
    z = static_cast<std::int32_t>(vz);
    return true;
}

Vector3i DecodeBlockPosKey(BlockPosKey key)
{
    const auto signExtend24 = [](std::uint64_t bits) {
        // Bit 23 is the sign: 0xFFFFFF is 16777215, less 16777216 gives -1.
        const std::int32_t value = static_cast<std::int32_t>(bits & 0xFFFFFFu);
        return (value & 0x800000) != 0 ? value - 0x1000000 : value;
    };
    // The low 16 bits store y plus 32768, so 0x8000 decodes to 0. Above them lie z, then x in the
    // top 24 bits.
    const std::int32_t y = static_cast<std::int32_t>(key & 0xFFFFu) - 32768;
    return {signExtend24(key >> 40), y, signExtend24(key >> 16)};
}
