/*
 * Takes the program down from the users of a resource to the resource itself; the client's path
 * wraps the server's.
 */
#include "app/program_paths.h"

#include "audio/audio_engine.h"
#include "models/draw/model_device_resources.h"
#include "models/assets/model_assets.h"
#include "mods/restart_request.h"
#include "net/discord_presence.h"
#include "platform/app_window.h"
#include "platform/process_spawn.h"
#include "render/render_device.h"

void ShutDownServer(const ShutdownTargets& targets)
{
    audio::GetAudioEngine().Shutdown();
    IRenderDevice* device = targets.device != nullptr ? targets.device->get() : nullptr;
    if (device != nullptr) {
        // The release goes through the device, so it must come before the device's Shutdown.
        if (targets.models != nullptr)
            ReleaseModelGpuResources(*targets.models, device);
        device->Shutdown();
    }
    // Closing also frees a captured cursor and clears the running flag.
    if (targets.window != nullptr)
        targets.window->Close();
}

void ShutDownClient(const ShutdownTargets& targets, bool restartAllowed, const std::vector<std::string>& arguments)
{
    StopDiscordPresence();
    ShutDownServer(targets);
    // When restarts are not allowed, the short circuit leaves the request untaken. The new process
    // starts only after this one's window is closed.
    if (restartAllowed && TakeProgramRestartRequest())
        platform::SpawnOwnProgram(arguments);
}
