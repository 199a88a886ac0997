#include "session/frame/drawing/drawing_seams.h"

#include "session/play/ambient/ambient_frame.h"
#include "session/view/creatures/creature_drawing_frame.h"
#include "session/play/creatures/creature_world_frame.h"
#include "session/frame/creatures/creature_frame_records.h"
#include "content/combat_juice.h"
#include "creatures/companion/companion_drawing.h"
#include "models/draw/fishing_line_drawing.h"
#include "models/assets/model_assets.h"
#include "render/render_device.h"
#include "scene/weather_drawing.h"
#include "saves/settings.h"
#include "session/view/drawing/camera_placement.h"
#include "session/view/drawing/character_frame.h"
#include "session/view/drawing/first_person_frame.h"
#include "session/view/drawing/scene_lighting.h"
#include "session/view/drawing/scene_seams.h"
#include "session/view/drawing/sun_shadow_pass.h"
#include "session/view/drawing/world_effects_drawing.h"
#include "session/view/drawing/world_events_drawing.h"
#include "session/view/dungeons/dungeon_trap_drawing.h"
#include "session/play/dungeons/dungeon_traps_hits.h"
#include "session/view/forge/forge_drawing.h"
#include "session/view/fx/character_fx_frame.h"
#include "session/view/fx/player_glow_points.h"
#include "session/view/fx/frame_lights.h"
#include "session/state/input/held_stack.h"
#include "session/frame/game_session.h"
#include "session/frame/session_device.h"
#include "session/state/fx/session_character_fx.h"
#include "session/frame/input/held_item.h"
#include "session/frame/input/play_input.h"
#include "session/play/pet/pet_step.h"
#include "session/play/spells/spell_frame.h"
#include "session/play/uniques/unique_sky.h"
#include "session/view/weapons/arrow_drawing.h"
#include "session/view/pet/pet_drawing.h"
#include "session/view/fx/travel_sparkles_drawing.h"
#include "session/view/vehicles/vehicle_drawing.h"

// Empty, or what is built of them, until their rooms are built; see the header.

namespace {

// The charge ring round the feet, the held stack's level at the item's tip, the clock.
SessionLightInputs SessionLightInputsOf(const GameSession& session)
{
    constexpr float kTipAheadOfEye = 0.6f;  // where the tip is taken without a posed hand
    const SpellEffectSystem& spells = session.spells.local;
    SessionLightInputs inputs;
    inputs.charging = spells.IsCharging();
    inputs.charge = spells.ChargeLevel();
    inputs.ringCentre = session.player.playerBody.position + session.player.renderOffset;
    inputs.ringColour = ElementLightColour(spells.chargeElement);
    const game::ItemStack& held = SelectedStackOf(session.character.hero.inventory);
    inputs.heldLevel = held.IsEmpty() ? 0 : held.level;
    inputs.handPoint = LocalHeldItemTip(session.app.models, session.player, kTipAheadOfEye);
    inputs.clock = session.timing.realTime;
    return inputs;
}

CreatureDrawingRecords CreatureDrawingOf(const GameSession& session)
{
    return {session.world.creatureWorld.get(), session.app.models, session.timing, session.player.camera};
}

// The liquid effects of the ambient: a body's splash (the reduced option makes it quiet) and
// its drops.
void ConnectLiquidEffects(GameSession& session, CharacterEffectsFrame& frame)
{
    if (frame.spawnLiquidSplash && frame.spawnLiquidDrop)
        return;
    frame.spawnLiquidSplash = [&session](const Vector3& at, bool lava, float strength, float width, float light,
                                         bool reduced) {
        return SpawnSessionLiquidSplash(session.ambient, at.x, at.y, at.z, lava, strength, width, light, reduced);
    };
    frame.spawnLiquidDrop = [&session](const Vector3& start, float floorY, bool ember, float light) {
        SpawnSessionLiquidDrop(session.ambient, start.x, start.y, start.z, floorY, ember, light);
    };
}

}  // namespace

void PlaceSessionCamera(GameSession& session)
{
    const World* world = session.world.world.get();
    PlaceCameraAtEye(session.player, session.view, world);
    const bool forgeView = PlaceCameraAtForgeView(session.forge, session.player.camera);
    ShakeAndClearCamera(session.player, session.view.thirdPerson && !forgeView, world,
                        {session.rules.tuning.juice, session.timing.realTime, session.timing.frameDt});
    HandPlayersToWorldAndCreatures(session);
}
// The creature world takes its frame inputs, the other players' places among them.
void HandPlayersToWorldAndCreatures(GameSession& session) { HandFrameToCreatureWorld(CreatureRecordsOf(session)); }
void LightSessionScene(GameSession& session, DrawingRunState& run)
{
    const SceneLightSources sources{session.player,
                                    session.world,
                                    session.progression.totals,
                                    session.settings,
                                    HeldItem(session),
                                    session.farming.preview.heldFurniture,
                                    CosmicStormSkyStrength(session.uniques),
                                    IsCrimsonMoonUp(session.uniques),
                                    session.timing.simDt,
                                    session.server.config != nullptr,
                                    &session.upkeep.particles};
    LightScene(sources, session.view, run);
}
// While the line is out (flying, waiting, biting or fighting), from the rod tip to the float.
void DrawFishingLine(GameSession& session)
{
    constexpr float kRodTipAhead = 0.8f;
    const FishingState& fishing = session.tools.fishing;
    if (fishing.state < kFishingFlying || fishing.state > kFishingFight || session.app.models == nullptr) return;
    DrawFishingLine(*session.app.models, Device(session),
                    LocalHeldItemTip(session.app.models, session.player, kRodTipAhead), fishing.floatPos,
                    fishing.bobOffset);
}
// The local player, with the effects its drawing emits, then the remote players; the
// drawing reads the session's world for light, ladders and ground effects while it runs.
void DrawSessionCharacters(GameSession& session)
{
    if (session.app.models == nullptr || session.items == nullptr)
        return;
    ModelAssets& assets = *session.app.models;
    World* const outsideWorld = assets.world;
    World* const world = session.world.world.get();
    SetWorld(assets, world);
    SessionCharacterFx& fx = session.characterFx;
    ConnectLiquidEffects(session, fx.frame);
    const bool reduced = session.settings != nullptr && session.settings->particles == 0;
    BeginSessionCharacterFx(fx, {&assets, &session.upkeep.particles, &session.spells.local,
                                 session.player.camera.position, reduced, static_cast<float>(session.timing.frameDt)});
    DrawPlayerCharacters({assets, Device(session), *session.items, world, session.player, session.character,
                          session.hand, session.spells.local, session.trade.stall, session.lanSession,
                          session.panelKeys.dance, session.inventory.hiddenArmour, session.hits.shieldRaised,
                          IsRidingPet(session.pet), PlayInputActive(session), session.timing.frameDt});
    SetWorld(assets, outsideWorld);
    CollectSessionCharacterGlows(fx, &assets, session.timing.realTime);
}
// The world, the creatures, the local player, the pet, the falling stalactites, the
// dungeon traps' pendulums and darts and the vehicles into the sun's shadow map; the other
// ambient effects join with their rooms.
void DrawSunShadowPass(GameSession& session)
{
    IRenderDevice* device = Device(session);
    World* world = session.world.world.get();
    if (device == nullptr || world == nullptr)
        return;
    const Vector3& camera = session.player.camera.position;
    const SunShadowViews views =
        SunShadowViewProjections(camera, session.view.daylight.sunDirection, session.app.drawing.drawOrigin);
    device->BeginShadowPass(views.device, kSunShadowHalfSize);
    DrawShadowCasters(session.world.drawing, *world, device, views.world, camera, session.view.daylight.sunDirection);
    DrawSessionCreatures(CreatureDrawingOf(session), *device, views.world, true);
    DrawSessionHordeUnits(CreatureDrawingOf(session), *device, views.world, true);
    DrawSessionCharacterShadows(session.app.models, device);
    DrawSessionPet(session.pet, session.app, *device, true, static_cast<float>(session.timing.simDt));
    DrawFallingStalactiteShadows(session.world, session.app.models, device);
    DrawDungeonTraps(session.world.dungeons, session.app.models, device, world, TrapClockSeconds(session.world.clock),
                     camera, true);
    if (session.app.models != nullptr)
        DrawVehicles(session.rules.vehicles, device, session.app.models->library, world, camera,
                     kVehicleShadowDistance, true);
    device->EndShadowPass();
}
void CollectFishAndCritters(GameSession& session)
{
    DrawFishAndCritters(session.ambient, Device(session), session.settings, session.player.camera.position);
}
// The local and remote players, then the creatures and arrows.
void DrawPlayersAndCreatures(GameSession& session)
{
    DrawSessionCharacters(session);
    IRenderDevice* device = Device(session);
    if (device == nullptr) return;
    DrawSessionCreatures(CreatureDrawingOf(session), *device, session.view.viewProjection, false);
    DrawPlayerArrows(session.weapons, session.network.shared.remoteArrows, session.app.models, *device,
                     session.view.viewProjection);
}
// The pet, the vehicles, then the dungeon traps' moving parts and gas.
void DrawPetsVehiclesAndDungeonModels(GameSession& session)
{
    IRenderDevice* device = Device(session);
    if (device == nullptr) return;
    DrawSessionPet(session.pet, session.app, *device, false, static_cast<float>(session.timing.simDt));
    if (session.app.models != nullptr)
        DrawVehicles(session.rules.vehicles, device, session.app.models->library, session.world.world.get(),
                     session.player.camera.position, kVehicleDrawDistance, false);
    DrawDungeonTraps(session.world.dungeons, session.app.models, device, session.world.world.get(),
                     TrapClockSeconds(session.world.clock), session.player.camera.position, false);
}
// The ambient dust (the Cosmic Storm's, round the camera), the falling blocks, the fire, the
// falling stalactites and the meteors, then the sculpt view.
void DrawWorldEffects(GameSession& session)
{
    DrawAmbientDust(session.ambient, Device(session), session.settings, session.player.camera.position);
    DrawFallingBlocksAndFires(session.upkeep, Device(session), session.player.camera.position);
    DrawFallingStalactitesAndMeteors(session.world, session.app.models, Device(session),
                                     session.player.camera.position);
    DrawSculptForgeView(session.forge, Device(session), session.app.models);
}
void DrawSessionCompanion(GameSession& session)
{
    IRenderDevice* device = Device(session);
    if (device == nullptr || session.app.models == nullptr || session.items == nullptr)
        return;
    creatures::DrawCompanion(session.creatures.companion, device, *session.app.models, *session.items,
                             static_cast<float>(session.timing.frameDt));
}
// The particles, the horde units, then the spells and effects; the glide trail joins with its room.
void DrawParticlesAndTrails(GameSession& session)
{
    RefillCreatureSpheres(CreatureDrawingOf(session), session.spells.local.creatureSpheres);
    DrawBlockParticles(session.upkeep, Device(session));
    if (IRenderDevice* device = Device(session))
        DrawSessionHordeUnits(CreatureDrawingOf(session), *device, session.view.viewProjection, false);
    // Only a drawing takes the glow points away again.
    if (!session.player.playerDead && Device(session) != nullptr)
        AddTimedGlow(session.spells, session.farming, session.items, session.player.playerBody);
    DrawSessionSpells(session.spells, session.player.camera.position, Device(session));
    DrawSessionCharacterSparkles(session.characterFx, session.app.models, Device(session), session.timing.frameDt);
    DrawThermalAndLiquidEffects(session.ambient, Device(session), session.app.models, session.player.camera.position);
}
// The menhir travels' sparkles, then the rain, snow, sand, bolts and bubbles.
void DrawMenhirsAndPrecipitation(GameSession& session)
{
    DrawTravelSparkles(session.menhirs.effects, session.app.models, Device(session));
    DrawPrecipitation(session.world.sky.weather, Device(session));
}
void DrawHeldModel(GameSession& session)
{
    DrawFirstPersonHands(session.app.models, Device(session), session.player.camera, session.view);
}
// The creatures' lights, the horde's under the Crimson Moon, the spell lights, and the
// player's evolution burst and gear glints round his drawn body.
void CollectSceneLights(GameSession& session)
{
    const SessionPlayer& player = session.player;
    const SessionLightInputs own = SessionLightInputsOf(session);
    const Vector3 drawn = player.playerBody.position + player.renderOffset;
    const EvolutionBurstView burst{session.panelKeys.evolutionTimer, session.progression.evolutionEffect.colour,
                                   session.panelKeys.evolutionStage, session.timing.realTime, drawn};
    const GearGlintView glints{session.character.hero.inventory.equipment,
                               session.inventory.hiddenArmour,
                               session.hits.shieldRaised,
                               LocalBodyVisible(player),
                               player.gearGlowLevel,
                               player.camera.yaw,
                               drawn,
                               session.timing.realTime};
    DrawCreatureGlows({session.creatures, session.world, session.app.models, session.app.uiBatch, session.window,
                       session.player.camera, session.spells, session.characterFx, session.view.viewProjection,
                       IsCrimsonMoonUp(session.uniques), burst, glints, own});
}
