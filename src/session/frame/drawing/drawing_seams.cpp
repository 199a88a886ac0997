#include "session/frame/drawing/drawing_seams.h"

#include "session/frame/ambient/ambient_frame.h"
#include "session/frame/creatures/creature_drawing_frame.h"
#include "session/frame/creatures/creature_frame_records.h"
#include "models/draw/fishing_line_drawing.h"
#include "render/render_device.h"
#include "session/frame/drawing/character_frame.h"
#include "session/frame/drawing/world_effects_drawing.h"
#include "session/frame/fx/character_fx_frame.h"
#include "session/frame/game_session.h"
#include "session/frame/pet/pet_step.h"
#include "session/frame/spells/spell_frame.h"
#include "session/frame/weapons/arrow_drawing.h"

// Empty, or what is built of them, until their rooms are built; see the header.

// The remote players come with hosting; the creature world takes its frame inputs.
void HandPlayersToWorldAndCreatures(GameSession& session) { HandFrameToCreatureWorld(CreatureRecordsOf(session)); }
float CosmicStormSkyStrength(const GameSession& session) { return session.uniques.cosmicStorm ? 1.0f : 0.0f; }
// The weather tints the scene here once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
void ApplyWeatherToScene(GameSession& /*session*/, DaylightState& /*daylight*/, SceneLighting& /*lighting*/) {}
// The den's haze, the colossal roofs and the sanctuary's dark water answer once «Colossal structures II and their stages in play» lands.
float StructureInteriorFactorAt(const GameSession& /*session*/, const Vector3& /*point*/) { return 0.0f; }
bool IsUnderStructureRoof(const GameSession& /*session*/, const Vector3& /*point*/) { return false; }
bool IsInFloodedStructure(const GameSession& /*session*/, const Vector3& /*point*/) { return false; }
// The cave dust falls here once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
void EmitCaveDust(GameSession& /*session*/, int /*motes*/, const Vector3& /*boxCorner*/, const Vector3& /*boxSize*/) {}
// While the line is out (flying, waiting, biting or fighting), from the rod tip to the float.
void DrawFishingLine(GameSession& session)
{
    constexpr float kRodTipAhead = 0.8f;
    const FishingState& fishing = session.tools.fishing;
    if (fishing.state < kFishingFlying || fishing.state > kFishingFight || session.app.models == nullptr) return;
    IRenderDevice* device = session.device != nullptr ? session.device->get() : nullptr;
    DrawFishingLine(*session.app.models, device, LocalHeldItemTip(session, kRodTipAhead), fishing.floatPos,
                    fishing.bobOffset);
}
void CollectFishAndCritters(GameSession& session)
{
    DrawFishAndCritters(session.ambient, session.device != nullptr ? session.device->get() : nullptr, session.settings,
                        session.player.camera.position);
}
// The local and remote players, then the creatures and arrows.
void DrawPlayersAndCreatures(GameSession& session)
{
    DrawSessionCharacters(session);
    IRenderDevice* device = session.device != nullptr ? session.device->get() : nullptr;
    if (device == nullptr) return;
    DrawSessionCreatures(session, *device, session.view.viewProjection, false);
    DrawPlayerArrows(session, *device, session.view.viewProjection);
}
// The vehicles and dungeon models come with their rooms.
void DrawPetsVehiclesAndDungeonModels(GameSession& session)
{
    IRenderDevice* device = session.device != nullptr ? session.device->get() : nullptr;
    if (device != nullptr)
        DrawSessionPet(session, *device, false);
}
// The ambient and storm effects are drawn here once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
void DrawAmbientAndStormEffects(GameSession& /*session*/) {}
// The companion is drawn here once «Villages and town life» lands.
void DrawCompanionAndAura(GameSession& /*session*/) {}
// The horde units and the glide trail join the particles with their rooms.
void DrawParticlesAndTrails(GameSession& session)
{
    DrawBlockParticles(session);
    DrawSessionSpells(session);
    DrawSessionCharacterSparkles(session);
    DrawThermalAndLiquidEffects(session.ambient, session.device != nullptr ? session.device->get() : nullptr,
                                session.app.models, session.player.camera.position);
}
// The precipitation comes once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands, the menhirs' travel effects once
// «Getting around: vehicles, carts, balloon, carriage and travel menhirs» lands.
void DrawMenhirsAndPrecipitation(GameSession& /*session*/) {}
// The horde and spell lights join the creatures' with their rooms.
void CollectSceneLights(GameSession& session) { DrawCreatureGlows(session); }
