/*
 * Builds and draws the developer overlay: a box of measurements and, below it, two lines of key
 * hints. Drawing goes from DebugOverlaySources through GatherDebugOverlayFacts to a plain facts
 * record, from there to finished text lines, and the number of lines sets the height of the box.
 * InfoPanelTopOf takes a shorter path through the same line builder to learn where a panel below
 * the overlay can start. The two paths must agree on which optional lines appear, so both take
 * those counts from GatherOptionalLineCounts.
 */
#include "session/view/drawing/debug_overlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "platform/system_info.h"
#include "render/render_device.h"
#include "render/ui_batch.h"
#include "saves/key_bindings.h"
#include "saves/settings.h"
#include "session/state/ambient/session_ambient.h"
#include "session/state/loop/frame_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/upkeep/upkeep_state.h"
#include "session/view/hud/interface_palette.h"
#include "world/danger_bands.h"

namespace {

constexpr std::uint32_t kFishColour = PackRgba(100, 220, 240, 255);
constexpr std::uint32_t kFaunaColour = PackRgba(135, 235, 150, 255);
constexpr std::uint32_t kStartColour = PackRgba(255, 210, 120, 255);
constexpr std::uint32_t kHintColour = PackRgba(255, 255, 255, 170);
constexpr float kBytesToMiB = 1.0f / (1024.0f * 1024.0f);
// Heights are shown relative to this level: feet at 70 read as 6, and feet at 60 as -4.
constexpr float kFeetToShownY = 64.0f;
constexpr std::size_t kLineBytes = 192;

template <typename... Values>
std::string Format(const char* format, Values... values)
{
    // snprintf cuts longer text at 191 characters and still terminates it, so a long band name
    // cannot overrun the buffer. The arguments go through C varargs: each must match its format
    // letter, and strings must be passed as c_str().
    char text[kLineBytes];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// The key of an action by its name; the attack and use buttons by their short wordings
// while they keep their default mouse buttons.
std::string KeyName(const Settings* settings, const char* action)
{
    const std::uint8_t key = BoundKey(settings, action);
    const std::string_view name(action);
    if (name == "attack" && key == platform::kVkLeftButton)
        return "Clic";
    // Only the default pairing gets the short wording; "attack" moved to the right button falls
    // through to KeyDisplayName.
    if (name == "use_item" && key == platform::kVkRightButton)
        return "Clic der.";
    return KeyDisplayName(key);
}

std::size_t MeshedSections(const World& world)
{
    // Walks every slot of every column in the world's block store, a cost paid on each frame the
    // overlay is shown.
    std::size_t count = 0;
    for (const auto& [key, column] : world.blocks.columns) {
        for (const SectionSlot& slot : column.slots)
            count += slot.hasMesh != 0 ? 1 : 0;
    }
    return count;
}

std::uint32_t FireDrawCalls(const FireDrawing& drawing)
{
    std::uint32_t calls = 0;
    // One call is counted for each list that has something in it: glow and smoke alone give 2, and
    // the most is 5.
    for (const auto* list : {&drawing.glowList, &drawing.yellowList, &drawing.orangeList, &drawing.redList,
                             &drawing.smokeList})
        calls += list->empty() ? 0 : 1;
    return calls;
}

// The drawing and the panel placement both ask this one question, so the space is reserved exactly
// when the developer mode shows the box. Without settings the overlay is off.
bool OverlayShown(const Settings* settings) { return settings != nullptr && settings->devMode; }

// The scale, at most 1, at which the text is no wider than `room` (none: 1).
float ScaleToFit(const UiBatch& batch, const std::string& text, float room)
{
    // Text 400 wide in a room of 300 gets 0.75. A room of zero or less keeps scale 1, as the
    // division would give a useless zero or negative scale.
    const float width = batch.MeasureText(text.c_str(), 1.0f);
    return width > room && room > 0.0f ? room / width : 1.0f;
}

// The counts that decide which optional lines are shown.
void GatherOptionalLineCounts(const SessionUpkeep& upkeep, const SessionAmbient& ambient, const SessionWorld& world,
                              DebugOverlayFacts& facts)
{
    // A count that switches an optional line in DebugOverlayLines has to be filled here and not
    // only in GatherDebugOverlayFacts; otherwise InfoPanelTopOf counts too few lines and places
    // the panel too high. Without a creature world the horde facts keep their defaults.
    if (const creatures::CreatureWorld* creatureWorld = world.creatureWorld.get()) {
        const creatures::HordeSystem& hordes = creatureWorld->hordes;
        // Clamped before the cast, since -1 as an unsigned number would read as 4294967295.
        facts.hordeStanding = static_cast<std::uint32_t>(std::max(hordes.livingCount, 0));
        facts.hordeDrawn = static_cast<std::uint32_t>(std::max(hordes.drawnCount, 0));
        facts.hordeSimMs = hordes.tickMs;
        facts.hordeDrawMs = hordes.drawMs;
    }
    facts.fireBlocks = static_cast<std::uint32_t>(upkeep.fire.burning.size());
    facts.fishSchools = ambient.fish.schools.size();
    facts.critterColonies = ambient.critters.colonies.size();
}

}  // namespace

// Works from the facts alone. Eight lines are always present, and the horde, fire, fish and
// critter lines join them when their counts are above zero, so the result has 8 to 12 lines.
std::vector<OverlayLine> DebugOverlayLines(const DebugOverlayFacts& facts)
{
    std::vector<OverlayLine> lines;
    lines.push_back({Format("%s  [%s]", facts.backend == kBackendD3D11 ? "DirectX 11" : "OpenGL 3.3",
                            facts.switchKey.c_str()),
                     palette::kLime});
    lines.push_back({Format("%.0f FPS  (%.1f ms)", facts.framesPerSecond, facts.frameMs), palette::kWhite});
    lines.push_back({Format("CPU %.1f ms (max %.1f)  PRESENT %.1f ms (max %.1f)  GPU %.1f ms", facts.workMs,
                            facts.workMaxMs, facts.presentMs, facts.presentMaxMs, static_cast<double>(facts.gpuMs)),
                     palette::kWhite});
    // Divides by 1024 twice, so 536870912 bytes show as 512.0.
    lines.push_back({Format("RAM %.1f MB", static_cast<double>(static_cast<float>(facts.residentBytes) * kBytesToMiB)),
                     palette::kWhite});
    if (facts.hordeStanding > 0)
        lines.push_back({Format("HORDA %u en pie  %u dibujadas  sim %.2f ms  dibujo %.2f ms", facts.hordeStanding,
                                facts.hordeDrawn, static_cast<double>(facts.hordeSimMs),
                                static_cast<double>(facts.hordeDrawMs)),
                         palette::kWhite});
    if (facts.fireBlocks > 0)
        lines.push_back({Format("FUEGO %u cubos  %u llamadas  %.2f + %.2f ms", facts.fireBlocks, facts.fireCalls,
                                static_cast<double>(facts.fireStepMs), static_cast<double>(facts.fireDrawMs)),
                         palette::kWhite});
    lines.push_back({Format("VISTA %d  CHUNKS %u/%zu%s", facts.viewRadius, facts.sectionsDrawn, facts.sectionsMeshed,
                            facts.streamingSettled ? "" : "  (cargando)"),
                     palette::kWhite});
    if (facts.fishSchools > 0)
        lines.push_back(
            {Format("CARDUMENES %zu  PECES %zu (instanciados GPU)", facts.fishSchools, facts.fish), kFishColour});
    if (facts.critterColonies > 0)
        lines.push_back({Format("FAUNA %zu especies  %zu colonias  %zu bichitos (instanciados GPU)",
                                facts.critterSpecies, facts.critterColonies, facts.critters),
                         kFaunaColour});
    lines.push_back({Format("X %.0f  Y %.0f  Z %.0f", static_cast<double>(facts.x),
                            static_cast<double>(facts.y - kFeetToShownY), static_cast<double>(facts.z)),
                     palette::kWhite});
    lines.push_back({Format("INICIO %.0f bloques  %s  PELIGRO nv %d", static_cast<double>(facts.startDistance),
                            facts.bandName.empty() ? "-" : facts.bandName.c_str(), facts.zoneLevel),
                     kStartColour});
    // Negative hours become 0 and 24 wraps to 0. An hour of 13.75 gives 13 whole hours and 0.75 *
    // 60 = 45 minutes, shown as 13:45; the cap at 59 keeps rounding from ever showing a minute 60.
    const float hour = std::fmod(std::max(0.0f, facts.hour), 24.0f);
    const int hours = static_cast<int>(hour);
    const int minutes = std::min(59, static_cast<int>((hour - static_cast<float>(hours)) * 60.0f));
    lines.push_back({Format("HORA %02d:%02d%s", hours, minutes, facts.clockPaused ? "  (pausa)" : ""), palette::kGold});
    return lines;
}

float DebugOverlayHeight(float lineHeight, std::size_t lineCount)
{
    // The 16 is a fixed allowance on top of the text: 8 lines of 16 units give 144, and 12 give
    // 208.
    return lineHeight * static_cast<float>(lineCount) + 16.0f;
}

std::string DeveloperHintLine(const Settings* settings, int line)
{
    const auto key = [settings](const char* action) { return KeyName(settings, action); };
    if (line == 0) {
        // Missing settings count as having the hotbar wheel switched on.
        const bool wheel = settings == nullptr || settings->wheelHotbar;
        return key("inventory") + " inventario y fabricar - " + key("hotbar_1") + "-" + key("hotbar_9") +
               (wheel ? "/rueda ranura - " : " ranura - ") + key("attack") + " picar/disparar - " + key("use_item") +
               " cargar (bastón) - " + key("place_block") + " colocar - " + key("toggle_view") + " 1.ª/3.ª persona";
    }
    // Any line number other than 0 lands here. The names come from the current bindings, so a
    // rebound key changes the hint; only Esc is fixed text.
    return key("change_race") + " raza - " + key("bestiary") + " fauna - " + key("weather") + " clima - " +
           key("view_farther") + "/" + key("view_nearer") + " distancia - " + key("advance_time") + " hora - " +
           key("pause_time") + " pausar hora - " + key("screenshot") + " captura - Esc pausa y opciones";
}

float InfoPanelTop(bool overlayShown, float overlayHeight, float lineHeight)
{
    // Leaves room for the two hint lines under the box: with lines of 16 units and a box of 144,
    // the panel starts 194 below kOverlayTop. The room does not depend on the world map, so the
    // panel keeps its place when the hints are left out.
    return overlayShown ? kOverlayTop + overlayHeight + 10.0f + 2.0f * lineHeight + 8.0f : kOverlayTop;
}

float InfoPanelTopOf(const Settings* settings, const SessionUpkeep& upkeep, const SessionAmbient& ambient,
                     const SessionWorld& world, const UiBatch* batch)
{
    // With no batch to measure the font, a line is taken as 16 units high.
    const float line = batch != nullptr ? batch->LineAdvance(1.0f) : 16.0f;
    if (!OverlayShown(settings))
        return InfoPanelTop(false, 0.0f, line);
    // The remaining facts keep their defaults because only the number of lines matters here, not
    // their wording. That spares the memory query and the walk over the sections.
    DebugOverlayFacts facts;
    GatherOptionalLineCounts(upkeep, ambient, world, facts);
    return InfoPanelTop(true, DebugOverlayHeight(line, DebugOverlayLines(facts).size()), line);
}

DebugOverlayFacts GatherDebugOverlayFacts(const DebugOverlaySources& sources)
{
    DebugOverlayFacts facts;
    // Without a device the backend and the GPU time keep their default values.
    if (IRenderDevice* device = sources.device) {
        facts.backend = device->GetBackendKind();
        facts.gpuMs = device->GetGpuFrameMs();
    }
    facts.switchKey = KeyName(sources.settings, "switch_backend");
    const FrameTimeStats& stats = sources.timing.frameStats;
    facts.framesPerSecond = stats.framesPerSecond;
    facts.frameMs = stats.averageFrameMs;
    facts.workMs = stats.workMs;
    facts.workMaxMs = stats.workMaxMs;
    facts.presentMs = stats.presentMs;
    facts.presentMaxMs = stats.presentMaxMs;
    facts.residentBytes = platform::ResidentMemoryBytes();
    GatherOptionalLineCounts(sources.upkeep, sources.ambient, sources.world, facts);
    facts.fireCalls = FireDrawCalls(sources.upkeep.fire.drawing);
    const SessionAmbient& ambient = sources.ambient;
    facts.fish = ambient.fish.fish.size();
    facts.critterSpecies = creatures::CountCritterSpecies(ambient.critters);
    facts.critters = ambient.critters.critterList.size();
    const Vector3 feet = sources.player.playerBody.position;
    facts.x = feet.x;
    facts.y = feet.y;
    facts.z = feet.z;
    // Until there is a world, the view, section, distance and danger facts stay at their defaults,
    // and the lines that show them are still listed.
    if (const World* world = sources.world.world.get()) {
        facts.viewRadius = world->GetViewRadius();
        facts.sectionsDrawn = sources.world.drawing.drawnSections;
        facts.sectionsMeshed = MeshedSections(*world);
        facts.streamingSettled = world->IsStreamingSettled();
        const Vector3 start = world->GetSpawnPoint();
        // Horizontal distance only: 30 blocks along x and 40 along z make 50, however high or deep
        // the player is.
        facts.startDistance = std::hypot(feet.x - start.x, feet.z - start.z);
        // floor and not a plain cast, which rounds towards zero: x = -0.5 lies in cell -1, and a
        // cast would give 0.
        const auto cellX = static_cast<std::int32_t>(std::floor(feet.x));
        const auto cellZ = static_cast<std::int32_t>(std::floor(feet.z));
        // Where there is no band the name stays empty, and the overlay prints "-" for it.
        if (const DangerBand* band = world->DangerBandAt(cellX, cellZ))
            facts.bandName = band->name;
        facts.zoneLevel = world->ZoneLevelAt(cellX, cellZ);
    }
    facts.hour = sources.world.clock.Hour();
    facts.clockPaused = sources.world.clock.IsPaused();
    return facts;
}

void DrawDebugOverlay(const DebugOverlaySources& sources, UiBatch* batch, bool worldMapOpen, float screenWidth)
{
    // Leaves before any facts are gathered, so a hidden overlay costs neither the memory query nor
    // the section count.
    if (batch == nullptr || !OverlayShown(sources.settings))
        return;
    const DebugOverlayFacts facts = GatherDebugOverlayFacts(sources);
    const float line = batch->LineAdvance(1.0f);
    const std::vector<OverlayLine> lines = DebugOverlayLines(facts);
    const float height = DebugOverlayHeight(line, lines.size());
    batch->FillRect(kOverlayLeft, kOverlayTop, kOverlayWidth, height, palette::kPanelFill);
    batch->DrawRectOutline(kOverlayLeft, kOverlayTop, kOverlayWidth, height, 1.0f, palette::kOutline);
    // A long line (the timings, a long band name, big numbers) shrinks to stay in the box.
    const float boxRoom = kOverlayWidth - 2.0f * (kOverlayTextLeft - kOverlayLeft);
    float y = kOverlayTextTop;
    for (const OverlayLine& overlayLine : lines) {
        // Each line is scaled on its own, so one long line does not shrink the others. The step to
        // the next line stays the full height, which keeps the text in line with the computed box
        // height.
        batch->DrawTextShadowed(kOverlayTextLeft, y, overlayLine.text.c_str(), overlayLine.colour,
                                ScaleToFit(*batch, overlayLine.text, boxRoom));
        y += line;
    }
    // The open map drops only the key hints; the box above is already drawn by now.
    if (worldMapOpen)
        return;
    const std::string first = DeveloperHintLine(sources.settings, 0);
    const std::string second = DeveloperHintLine(sources.settings, 1);
    // The left margin is kept on the right side as well. With a box of 144 and lines of 16 units,
    // the hints sit at y 164 and 182.
    const float hintRoom = screenWidth - 2.0f * kHintLeft;
    batch->DrawTextShadowed(kHintLeft, height + 20.0f, first.c_str(), kHintColour, ScaleToFit(*batch, first, hintRoom));
    batch->DrawTextShadowed(kHintLeft, height + 22.0f + line, second.c_str(), kHintColour,
                            ScaleToFit(*batch, second, hintRoom));
}
