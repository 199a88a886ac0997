#include "session/play/server/server_names.h"

#include <vector>

#include "core/file_read.h"
#include "core/file_write.h"
#include "core/log.h"
#include "net/password_key.h"
#include "saves/character_signature.h"
#include "saves/save_files.h"

namespace {

int HexValue(std::uint8_t c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Exactly 2 N lower-case hex digits, nothing before or after them.
template <std::size_t N>
bool ParseDigits(const std::vector<std::uint8_t>& bytes, std::array<std::uint8_t, N>& value)
{
    if (bytes.size() != 2 * N) return false;
    for (std::size_t i = 0; i < N; ++i) {
        const int high = HexValue(bytes[2 * i]);
        const int low = HexValue(bytes[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        value[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return true;
}

// A verifier's 64 digits, or an old value's 32.
bool ParseNameFile(const std::vector<std::uint8_t>& bytes, NameOwnerRecord& owner)
{
    owner = NameOwnerRecord{};
    if (ParseDigits(bytes, owner.verifier)) return true;
    owner.oldForm = ParseDigits(bytes, owner.oldValue);
    return owner.oldForm;
}

// A name file that holds the name but no owner's value keeps refusing the name; the operator
// reads what is wrong with it and how to free the name.
void LogDamagedNameFile(const std::string& path, const char* fault)
{
    LogPrintf("Servidor: el archivo de nombre %s %s; el nombre queda reservado hasta que se aparte ese archivo",
              path.c_str(), fault);
}

ReservedNameStanding ReadNameFile(const std::string& path, NameOwnerRecord& owner)
{
    std::vector<std::uint8_t> bytes;
    if (ReadBinaryFile(path, bytes, kNameFileReadCapBytes)) {
        if (ParseNameFile(bytes, owner)) return ReservedNameStanding::Known;
        LogDamagedNameFile(path, bytes.empty() ? "está vacío"
                                               : "no guarda las cifras hexadecimales de su dueño (64, o 32 las de antes)");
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

// Writes the verifier in place of what the file holds (nothing, or a proven old value).
bool WriteNameFile(const std::string& path, const std::string& name, const NameVerifier& verifier, bool replacing)
{
    const std::string digits = HexDigits(verifier);
    std::string error;
    if (!WritePrivateFileAtomic(path, digits.data(), digits.size(), error)) {
        LogPrintf("Servidor: no se pudo reservar el nombre «%s» (%s)", name.c_str(), error.c_str());
        return false;
    }
    if (replacing)
        LogPrintf("Servidor: el nombre «%s» guarda ya la clave pública de su dueño en lugar de su valor de antes",
                  name.c_str());
    else
        LogPrintf("Servidor: «%s» estrena su nombre en este servidor", name.c_str());
    return true;
}

}  // namespace

std::string NameFilePath(const std::string& playersFolder, const std::string& name)
{
    return JoinPath(playersFolder, SanitizeFileName(name) + kNameFileExtension);
}

ReservedNameStanding LookUpServerName(const std::string& playersFolder, const std::string& name,
                                      NameOwnerRecord& owner)
{
    return ReadNameFile(NameFilePath(playersFolder, name), owner);
}

bool ReserveServerName(const std::string& playersFolder, const std::string& name, const NameVerifier& verifier,
                       const OldNameValue* provenOldValue)
{
    const std::string path = NameFilePath(playersFolder, name);
    NameOwnerRecord kept;
    switch (ReadNameFile(path, kept)) {
    case ReservedNameStanding::Known:
        if (!kept.oldForm) return SameBytes(kept.verifier, verifier);
        // The file is read again here, so only the value the join proved is ever replaced.
        if (provenOldValue == nullptr || !SameBytes(kept.oldValue, *provenOldValue)) return false;
        return WriteNameFile(path, name, verifier, true);
    case ReservedNameStanding::New:
        return WriteNameFile(path, name, verifier, false);
    case ReservedNameStanding::Refused:
        break;
    }
    return false;
}
