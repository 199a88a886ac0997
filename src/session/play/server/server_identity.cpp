/*
 * Loads the server's identity from disk or draws a new one, and gives up when something unusable
 * is already at the path. Every failure is logged through LogIdentityFault and leaves `out`
 * untouched.
 */
#include "session/play/server/server_identity.h"

#include <algorithm>
#include <vector>

#include "core/file_read.h"
#include "core/file_write.h"
#include "core/log.h"
#include "platform/random_bytes.h"

namespace {

void LogIdentityFault(const std::string& path, const std::string& fault)
{
    LogPrintf("Servidor: la identidad del servidor %s %s; sin ella no se guardan nombres. Si se aparta ese archivo "
              "se hace otra, y los nombres guardados con la de antes ya no dejan entrar a sus dueños",
              path.c_str(), fault.c_str());
}

}  // namespace

bool LoadOrMakeServerIdentity(const std::string& playersFolder, ServerIdentity& out)
{
    const std::string path = JoinPath(playersFolder, kServerIdentityFileName);
    std::vector<std::uint8_t> bytes;
    // The exact size is also the read cap: a longer file fails the read and is caught by the
    // existence check below, while a shorter one reads and fails the size test.
    if (ReadBinaryFile(path, bytes, kServerIdentityBytes)) {
        if (bytes.size() == kServerIdentityBytes) {
            std::copy(bytes.begin(), bytes.end(), out.begin());
            return true;
        }
        LogIdentityFault(path, "no tiene 32 bytes");
        return false;
    }
    if (FileExists(path) || FolderExists(path)) {
        LogIdentityFault(path, "no se puede leer como archivo de 32 bytes");
        return false;
    }
    ServerIdentity made{};
    if (!platform::FillRandomBytes(made)) {
        LogIdentityFault(path, "no se pudo sacar del azar del sistema");
        return false;
    }
    std::string error;
    if (!WritePrivateFileAtomic(path, made.data(), made.size(), error)) {
        LogIdentityFault(path, "no se pudo escribir (" + error + ")");
        return false;
    }
    // Handed out only after the write succeeded, so the server does not run under an identity that
    // was never stored.
    out = made;
    return true;
}
