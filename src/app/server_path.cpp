#include "app/program_paths.h"

#include "core/file_read.h"
#include "core/log.h"
#include "net/server_config.h"
#include "net/server_console.h"
#include "net/server_input.h"
#include "saves/save_folders.h"
#include "session/state/app_context.h"
#include "session/frame/saving/save_session.h"

namespace {

constexpr std::int32_t kServerViewDistance = 4;
constexpr int kWorldNotOpenedExitCode = 1;
constexpr int kFinalSaveFailedExitCode = 1;

}  // namespace

int RunServerPath(AppContext& context, ServerConfig& config, std::int32_t& viewDistance, const std::string& dataRoot,
                  const SessionRunner& runSession)
{
    context.serverConfig = &config;
    viewDistance = kServerViewDistance;

    GameStart start;
    start.mode = kGameModeHost;
    start.worldFolder = JoinPath(SavesFolder(dataRoot), config.world);
    start.playerName = kServerPlayerName;

    StartServerInputThreads(JoinPath(dataRoot, kServerOrdersFileName));
    if (runSession(start) == GameExit::Quit) {
        // A script must see that the world was not written at the end.
        if (!IsSaveFailureText(context.notice))
            return 0;
        LogPrintf("Servidor: el guardado final falló (%s)", context.notice.c_str());
        return kFinalSaveFailedExitCode;
    }
    // The operator reads why before the console closes; a script sees the failure in the exit code.
    LogPrintf("Servidor: no se pudo abrir el mundo «%s» (mira servidor.json)", config.world.c_str());
    ConsoleWrite("Pulsa Intro para cerrar.\n");
    WaitForServerConsoleLine();
    return kWorldNotOpenedExitCode;
}
