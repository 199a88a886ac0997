/*
 * Replaces the running render device with another backend without ending the session. The key
 * handler picks the other backend and hands it to the switch, which frees the session's objects on
 * the old device, shuts that device down, builds the next one, moves it into the shared owner and
 * makes the objects again. That order matters because the objects belong to the device that made
 * them. The outcome is then read by comparing the kind that started with the kind asked for and
 * the kind that ran before.
 */
#include "session/frame/drawing/graphics_switch.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/log.h"
#include "creatures/drawing/effect_blocks.h"
#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "models/draw/model_device_resources.h"
#include "platform/app_window.h"
#include "render/glyph_atlas.h"
#include "render/null_render_device.h"
#include "render/render_device.h"
#include "scene/weather_drawing.h"
#include "session/frame/game_session.h"
#include "session/frame/loop/room_device_release.h"
#include "session/frame/opening/world_building.h"
#include "session/frame/saving/save_session.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/ambient/ambient_frame.h"
#include "session/play/input/action_queries.h"
#include "session/play/spells/spell_frame.h"
#include "session/view/drawing/world_effects_drawing.h"
#include "session/view/drawing/world_events_drawing.h"
#include "world/mesh_uploads.h"
#include "session/view/vehicles/vehicle_drawing.h"
#include "world/world.h"

namespace {

// Used just for the null device when no backend starts; the ordinary path takes its options from
// the settings.
constexpr std::uint8_t kSwitchVsync = 1;
constexpr float kSwitchNoticeSeconds = 6.0f;

const char* BackendName(std::uint8_t kind)
{
    switch (kind) {
    case kBackendD3D11: return "DirectX 11";
    case kBackendOpenGL: return "OpenGL";
    default: return "otro motor";
    }
}

// Everything the session and the program's models keep on the device, released while the
// old device still runs; the world keeps its blocks and loses only its meshes.
void ReleaseSessionDeviceObjects(GameSession& session, IRenderDevice* device)
{
    // Needs the old device still in the session's owner, since this call receives the session and
    // no device pointer.
    ReleaseRoomDeviceResources(session);
    if (session.app.models != nullptr)
        ReleaseModelGpuResources(*session.app.models, device);
    if (session.world.world != nullptr)
        ReleaseDeviceMeshes(*session.world.world, session.world.drawing, device);
    if (session.world.creatureWorld != nullptr)
        creatures::ReleaseEffectBlockMeshes(session.world.creatureWorld->effectBlocks, device);
}

// The same objects made on the new device. The clouds, distant tiles, ground-drop blocks and
// the forge's marks are made by their next draw; the world's meshes come back through the
// streaming's mesh requests.
void CreateSessionDeviceObjects(GameSession& session, IRenderDevice* device)
{
    CreateWorldEffectMeshes(session.upkeep, device);
    if (session.app.models != nullptr)
        CreateModelGpuResources(*session.app.models, device);
    CreateWeatherGpuResources(session.world.sky.weather, device);
    CreateSessionSpellResources(session.spells, device);
    CreateVehicleParticleMeshes(session.rules.vehicles, device);
    CreateWorldEventMeshes(session.world, device);
    std::vector<std::string> problems;
    CreateAmbientResources(session.ambient, device, session.app.models, session.settings, problems);
    for (const std::string& line : problems)
        LogPrintf("%s", line.c_str());
    // The texture is uploaded again from the pixels the atlas keeps in memory, so the glyphs need
    // not be drawn anew.
    if (session.app.atlas != nullptr)
        device->CreateGlyphTexture(session.app.atlas->pixels.data(), kGlyphAtlasSize, kGlyphAtlasSize);
    // Options applied to the old device do not carry over, so the session's settings are handed to
    // the new one.
    if (session.settings != nullptr)
        ApplyDeviceOptions(*session.settings, device);
    if (session.world.world != nullptr)
        session.world.world->RemeshAllColumns();
}

// Sends one line to both the log and the status panel, restarting the panel's timer. The "%s"
// format keeps a percent sign in the line from being read as a conversion.
void Tell(GameSession& session, const std::string& line)
{
    LogPrintf("%s", line.c_str());
    session.panels.statusText = line;
    session.panels.statusTimer = kSwitchNoticeSeconds;
}

}  // namespace

std::uint8_t BackendSwitchTarget(std::uint8_t running)
{
    // Any kind other than Direct3D 11, the null device's included, leads to Direct3D 11.
    return running == kBackendD3D11 ? kBackendOpenGL : kBackendD3D11;
}

std::string BackendFallbackText(std::uint8_t target, std::uint8_t running)
{
    // Target OpenGL while Direct3D 11 runs gives "Gráficos: no se pudo pasar a OpenGL; se vuelve a
    // DirectX 11". The opposite direction names the target as "otro motor".
    return std::string("Gráficos: no se pudo pasar a ") + (target == kBackendOpenGL ? "OpenGL" : "otro motor") +
           "; se vuelve a " + BackendName(running);
}

BackendSwitchOutcome SwitchGraphicsBackend(GameSession& session, std::uint8_t target,
                                           const RenderDeviceMaker& makeDevice)
{
    // The session points at the owner held elsewhere, so both the pointer and the owner's content
    // can be null.
    if (session.device == nullptr || *session.device == nullptr)
        return BackendSwitchOutcome::Unchanged;
    // A borrowed pointer: it dies when the owner takes the next device below, so nothing may use
    // it after that assignment.
    IRenderDevice* old = session.device->get();
    // Kept in a local because the fallback and the final comparison need it after the old device
    // is gone.
    const std::uint8_t running = old->GetBackendKind();
    if (running == target)
        return BackendSwitchOutcome::Unchanged;

    ReleaseSessionDeviceObjects(session, old);
    old->Shutdown();
    platform::AppWindow* window = session.window;
    const std::uint32_t width = window != nullptr ? window->Width() : 0;
    const std::uint32_t height = window != nullptr ? window->Height() : 0;
    // The kind that ran before goes along as the fallback, so a null result means that neither
    // backend came up.
    std::unique_ptr<IRenderDevice> next =
        CreateSwitchedRenderDevice(target, window, width, height, running, makeDevice);
    if (next == nullptr) {
        // The owner never keeps the shut-down device: the null device always starts.
        next = std::make_unique<NullRenderDevice>();
        next->Initialize(window, width, height, kSwitchVsync);
    }
    // Read before the move, which leaves `next` empty.
    const std::uint8_t started = next->GetBackendKind();
    *session.device = std::move(next);
    // Also runs on the fallback and null devices, so the session's device objects are made anew
    // whichever device ended up in the owner.
    CreateSessionDeviceObjects(session, session.device->get());

    if (started == target)
        return BackendSwitchOutcome::Switched;
    // Reached just when the target did not start; a kind matching neither falls through to the
    // save and quit.
    if (started == running) {
        Tell(session, BackendFallbackText(target, running));
        return BackendSwitchOutcome::FellBack;
    }
    // Nothing can draw any more: keep the world, then leave as a quit does.
    SaveSession(SavingOf(session), kNoBackendStartsText, false);
    // The status text is set after the save, so the last line shown is the reason for closing.
    Tell(session, kNoBackendStartsText);
    session.flow.quitRequested = true;
    session.flow.leaveRequested = true;
    return BackendSwitchOutcome::NoneStarts;
}

void RunBackendSwitchKey(GameSession& session)
{
    if (session.window == nullptr || session.device == nullptr || *session.device == nullptr)
        return;
    // The outcome is dropped because the switch reports its own failures, and a success needs no
    // message.
    if (ActionPressed(session.settings, *session.window, "switch_backend"))
        SwitchGraphicsBackend(session, BackendSwitchTarget((*session.device)->GetBackendKind()));
}
