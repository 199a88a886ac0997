/*
 * Connects the session's records to the creature drawing: creatures and horde units go to the
 * render device per pass, while glows go to the interface batch. The passes do nothing without a
 * creature world or models. The glows gather lights from several sources into one shared list,
 * plan sprites from it and draw each as a fan of blended quads; the list must be complete before
 * the planning step.
 */
#include "session/view/creatures/creature_drawing_frame.h"

#include <cmath>

#include "creatures/drawing/creature_drawing.h"
#include "creatures/drawing/pose_test_probe.h"
#include "creatures/hordes/horde_lights.h"
#include "models/assets/model_assets.h"
#include "platform/app_window.h"
#include "render/ui_batch.h"
#include "scene/voxel_mesher.h"
#include "session/view/fx/character_fx_frame.h"
#include "session/view/fx/player_glow_points.h"
#include "session/view/fx/frame_lights.h"
#include "session/state/creatures/session_creatures.h"
#include "session/state/fx/session_character_fx.h"
#include "session/state/loop/frame_state.h"
#include "session/state/opening/session_world.h"
#include "session/state/spells/session_spells.h"
#include "core/vector_math.h"
#include "session/play/spells/spell_frame.h"

namespace {

constexpr int kGlowSegments = 12;

// A soft disc: full alpha at the centre fading to none at the rim.
void DrawGlowDisc(UiBatch& batch, const creatures::GlowSprite& sprite, float uiScale)
{
    // Sprites are planned in window pixels, while the batch works in interface pixels, hence the
    // division by the scale.
    const float x = sprite.x / uiScale;
    const float y = sprite.y / uiScale;
    const float radius = sprite.width * 0.5f / uiScale;
    // The sprite's colour has red in the high byte and the batch wants it in the low one, so the
    // ends are swapped: 0xFF8000 becomes 0x0080FF.
    const std::uint32_t r = (sprite.colour >> 16) & 0xFFu;
    const std::uint32_t g = (sprite.colour >> 8) & 0xFFu;
    const std::uint32_t b = sprite.colour & 0xFFu;
    const std::uint32_t rgb = r | (g << 8) | (b << 16);
    // Clamped before the cast, because converting a negative float to an unsigned integer is
    // undefined; fmax also turns a NaN into 0.
    const float alpha = std::fmin(std::fmax(sprite.alpha, 0.0f), 255.0f);
    const std::uint32_t centre = rgb | (static_cast<std::uint32_t>(alpha) << 24);
    for (int i = 0; i < kGlowSegments; ++i) {
        const float a0 = kTwoPi * static_cast<float>(i) / kGlowSegments;
        const float a1 = kTwoPi * static_cast<float>(i + 1) / kGlowSegments;
        // The first two corners are both the centre, so each quad is a 30 degree wedge. The rim
        // keeps the same colour with alpha 0, so the disc fades without changing its tint.
        batch.AddFreeQuad(x, y, x, y, x + std::cos(a1) * radius, y + std::sin(a1) * radius,
                          x + std::cos(a0) * radius, y + std::sin(a0) * radius, centre, centre, rgb, rgb);
    }
}

}  // namespace

void DrawSessionCreatures(const CreatureDrawingRecords& records, IRenderDevice& device, const Matrix4& viewProjection,
                          bool shadowPass)
{
    creatures::CreatureWorld* creatureWorld = records.creatureWorld;
    if (creatureWorld == nullptr || records.models == nullptr)
        return;
    // The test clock is set in the main pass only, and before drawing, so that this pass already
    // uses it.
    if (!shadowPass && creatures::GetPoseTestProbe().enabled != 0)
        creatures::SetPoseTestClock(*creatureWorld, static_cast<float>(records.timing.realTime));
    // A frame may draw the creatures in both passes; the step of 0 keeps the shadow pass from
    // advancing their time a second time.
    const float timeStep = shadowPass ? 0.0f : static_cast<float>(records.timing.simDt);
    creatures::DrawCreatures(*creatureWorld, device, records.models->library, Species(*records.models), viewProjection,
                             records.camera.position, timeStep, shadowPass, MeshSingleBlock);
}

void DrawSessionHordeUnits(const CreatureDrawingRecords& records, IRenderDevice& device, const Matrix4& viewProjection,
                           bool shadowPass)
{
    creatures::CreatureWorld* creatureWorld = records.creatureWorld;
    if (creatureWorld == nullptr || records.models == nullptr)
        return;
    creatureWorld->hordes.DrawUnits(&device, records.models->library, Species(*records.models), viewProjection,
                                    records.camera.position, static_cast<float>(records.timing.simDt), shadowPass);
}

void RefillCreatureSpheres(const CreatureDrawingRecords& records, std::vector<CreatureSphere>& spheres)
{
    // Emptied before the check, so a missing creature world leaves no spheres from an earlier
    // frame.
    spheres.clear();
    if (records.creatureWorld != nullptr && records.models != nullptr)
        AddCreatureSpheres(spheres, *records.creatureWorld, Species(*records.models), records.camera.position);
}

void DrawCreatureGlows(const CreatureGlowRecords& records)
{
    SessionCreatures& state = records.creatures;
    // Cleared before the early return below, so lights of an earlier frame do not linger when a
    // record is absent.
    state.lights.clear();
    const creatures::CreatureWorld* creatureWorld = records.world.creatureWorld.get();
    UiBatch* batch = records.batch;
    const platform::AppWindow* window = records.window;
    if (records.models == nullptr || records.world.world == nullptr || batch == nullptr || window == nullptr)
        return;
    const Camera& camera = records.camera;
    // A missing creature world only drops the creatures' and the horde's lights. The sources
    // further down still add theirs, and AddSessionLights is handed the null pointer.
    if (creatureWorld != nullptr)
        creatures::CollectCreatureLights(*creatureWorld, Species(*records.models), camera.position, state.lights);
    if (creatureWorld != nullptr && records.crimsonMoon)
        creatures::CollectHordeLights(creatureWorld->hordes, camera.position, state.lights);
    AddSessionLights(state.lights, records.own, creatureWorld, Species(*records.models), camera.position);
    AppendSessionSpellLights(records.spells, state.lights);
    AppendCharacterGlowLights(records.characterFx, state.lights);
    AppendEvolutionBurstLights(records.evolutionBurst, state.lights);
    AppendGearGlintLights(records.gearGlints, state.lights);
    if (state.lights.empty())
        return;
    creatures::GlowView view;
    view.viewProjection = records.viewProjection;
    view.camera = camera.position;
    // The size is in window pixels, not interface pixels; DrawGlowDisc relies on that when it
    // divides by the interface scale.
    view.screenWidth = static_cast<float>(window->Width());
    view.screenHeight = static_cast<float>(window->Height());
    view.fovY = camera.fovY;
    creatures::PlanGlowSprites(state.lights, view, *records.world.world, state.glowSprites);
    const float uiScale = platform::UiScaleOf(*window);
    for (const creatures::GlowSprite& sprite : state.glowSprites)
        DrawGlowDisc(*batch, sprite, uiScale);
}
