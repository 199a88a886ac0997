#include "session/play/server/server_names.h"

#include <vector>

#include "core/file_read.h"
#include "core/file_write.h"
#include "core/log.h"
#include "saves/character_signature.h"
#include "saves/save_files.h"

namespace {

int HexValue(std::uint8_t c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Exactly 32 lower-case hex digits, nothing before or after them.
bool ParseNameFile(const std::vector<std::uint8_t>& bytes, NameValue& value)
{
    if (bytes.size() != kNameFileDigits) return false;
    for (std::size_t i = 0; i < kNameValueBytes; ++i) {
        const int high = HexValue(bytes[2 * i]);
        const int low = HexValue(bytes[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        value[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return true;
}

// A name file that holds the name but no owner's value keeps refusing the name; the operator
// reads what is wrong with it and how to free the name.
void LogDamagedNameFile(const std::string& path, const char* fault)
{
    LogPrintf("Servidor: el archivo de nombre %s %s; el nombre queda reservado hasta que se aparte ese archivo",
              path.c_str(), fault);
}

ReservedNameStanding ReadNameFile(const std::string& path, NameValue& value)
{
    std::vector<std::uint8_t> bytes;
    if (ReadBinaryFile(path, bytes, kNameFileReadCapBytes)) {
        if (ParseNameFile(bytes, value)) return ReservedNameStanding::Known;
        LogDamagedNameFile(path, bytes.empty() ? "está vacío" : "no guarda las 32 cifras hexadecimales de su dueño");
        return ReservedNameStanding::Refused;
    }
    // Anything at that path that cannot be read as a file holds the name.
    if (FolderExists(path)) {
        LogDamagedNameFile(path, "es una carpeta");
        return ReservedNameStanding::Refused;
    }
    if (FileExists(path)) {
        LogDamagedNameFile(path, "no se puede leer");
        return ReservedNameStanding::Refused;
    }
    return ReservedNameStanding::New;
}

// Compares without stopping at the first difference, so the time says nothing of the value.
bool SameValue(const NameValue& a, const NameValue& b)
{
    std::uint8_t difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<std::uint8_t>(a[i] ^ b[i]);
    return difference == 0;
}

bool WriteNewNameFile(const std::string& path, const std::string& name, const NameValue& value)
{
    const std::string digits = HexDigits(value);
    std::string error;
    if (!WritePrivateFileAtomic(path, digits.data(), digits.size(), error)) {
        LogPrintf("Servidor: no se pudo reservar el nombre «%s» (%s)", name.c_str(), error.c_str());
        return false;
    }
    LogPrintf("Servidor: «%s» estrena su nombre en este servidor", name.c_str());
    return true;
}

}  // namespace

std::string NameFilePath(const std::string& playersFolder, const std::string& name)
{
    return JoinPath(playersFolder, SanitizeFileName(name) + kNameFileExtension);
}

ReservedNameStanding LookUpServerName(const std::string& playersFolder, const std::string& name, NameValue& value)
{
    return ReadNameFile(NameFilePath(playersFolder, name), value);
}

bool ReserveServerName(const std::string& playersFolder, const std::string& name, const NameValue& value)
{
    const std::string path = NameFilePath(playersFolder, name);
    NameValue kept{};
    switch (ReadNameFile(path, kept)) {
    case ReservedNameStanding::Known: return SameValue(kept, value);
    case ReservedNameStanding::New: return WriteNewNameFile(path, name, value);
    case ReservedNameStanding::Refused: break;
    }
    return false;
}
