/*
 * Runs the fishing line for one frame in three stages: it gathers the player's situation into a
 * FishingFrame, gives StepFishing access to blocks and biomes through callbacks, then applies the
 * FishingOutcome that comes back. Items, goals, bait, experience, splashes and sounds thus reach
 * the session in one place, after the step is over. The random state and the line's own state stay
 * in the session's tools between frames.
 */
#include "session/frame/tools/session_fishing.h"

#include <string>

#include "audio/audio_engine.h"
#include "content/biome_names.h"
#include "content/item_definition.h"
#include "platform/key_codes.h"
#include "saves/key_bindings.h"
#include "session/play/ambient/ambient_frame.h"
#include "session/play/combat/player_experience.h"
#include "session/view/drawing/character_frame.h"
#include "session/state/fishing/fishing_state.h"
#include "session/frame/game_session.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/state/hud/hud_messages.h"
#include "session/frame/input/held_item.h"
#include "session/frame/input/play_input.h"
#include "session/play/loot/item_hand_over.h"
#include "session/play/progression/session_goals.h"
#include "session/frame/step/room_worlds.h"
#include "world/column_source.h"
#include "world/world.h"

namespace {

constexpr float kLineStartAhead = 0.8f;
constexpr std::uint32_t kFishingSeedMix = 0x9E3779B9u;
constexpr float kSplashParticleSize = 1.0f;
constexpr float kSkyLightLevels = 15.0f;

// The use key in the texts: "el clic derecho" while it keeps its default button.
std::string UseKeyWording(const GameSession& session)
{
    const std::uint8_t key = BoundKey(session.settings, "use_item");
    return key == platform::kVkRightButton ? std::string("el clic derecho") : KeyDisplayName(key);
}

std::string BiomeName(std::uint8_t id)
{
    // An id beyond the table gives an empty name instead of reading past its end.
    return id < kBiomeCount ? std::string(kBiomeNames[id]) : std::string();
}

void ApplyFishingOutcome(GameSession& session, const FishingOutcome& out)
{
    for (const std::string& line : out.messages) PushHudMessageIfAny(session.panels.hudMessages, line);
    // The hand-over view is built anew for each catch; what the inventory cannot hold is meant for
    // the ground.
    for (const game::CatchEntry& entry : out.given) GiveItemOrDrop(HandOverOf(session), entry.item, entry.count);
    // Goals are counted by the definition's id, so a catch the registry does not know adds nothing
    // to them.
    if (session.items != nullptr) {
        for (const game::CatchEntry& entry : out.fishGoals)
            if (const game::ItemDefinition* def = session.items->Get(entry.item))
                CountSessionGoal(session.character, "fish", def->id, entry.count);
    }
    // kNoItem means this step used up no bait; otherwise a single piece goes.
    if (out.takeBait != game::kNoItem) session.character.hero.inventory.RemoveOneOf(out.takeBait);
    if (out.xp > 0) GrantPlayerXp(CombatWorldOf(session), out.xp);
    // Only the lowest particle setting asks for the reduced splash; missing settings mean the full
    // one.
    const bool reduced = session.settings != nullptr && session.settings->particles == 0;
    for (const FishingSplash& splash : out.splashes) {
        session.upkeep.particles.EmitBurst(splash.at, splash.lava ? blocks::kMagma : blocks::kWater,
                                           static_cast<int>(splash.count), kSplashParticleSize);
        // Magma is lit fully, as is a splash with no world to ask. Otherwise the sky light half a
        // block above the surface is scaled to 0..1: level 12 of 15 gives 0.8.
        const float light = splash.onMagma || session.world.world == nullptr
                                ? 1.0f
                                : static_cast<float>(session.world.world->SkyLightAt(
                                      {splash.at.x, splash.surfaceY + 0.5f, splash.at.z})) / kSkyLightLevels;
        SpawnSessionLiquidSplash(session.ambient, splash.at.x, splash.surfaceY, splash.at.z, splash.onMagma, splash.strength,
                                 1.0f, light, reduced);
    }
    audio::AudioEngine& engine = audio::GetAudioEngine();
    for (const FishingSound& sound : out.sounds) {
        // A sound without a place is played flat, with no position or distance range.
        if (sound.positioned)
            engine.PlayAt(sound.id, sound.at, sound.volume, sound.pitch, 1.5f, 48.0f, Vector3{});
        else
            engine.Play(sound.id, sound.volume, sound.pitch);
    }
}

}  // namespace

void RunFishingLine(GameSession& session, bool attackHeld, bool useHeld)
{
    if (session.app.fishing == nullptr || session.items == nullptr) return;
    SessionTools& tools = session.tools;
    // Seeded once per tools state from the world's seed. Doing it every frame would restart the
    // sequence and repeat the same draw.
    if (!tools.fishingSeeded) {
        tools.fishingSeeded = true;
        tools.fishing.random = static_cast<std::uint32_t>(session.world.world->seed) ^ kFishingSeedMix;
    }
    World& world = *session.world.world;
    FishingFrame frame;
    frame.attackHeld = attackHeld;
    frame.useHeld = useHeld;
    // An open panel or a dead player does not return early here: the step still runs and is told,
    // so it can react to a line already cast.
    frame.panelOpen = IsPanelOpen(session);
    frame.alive = !session.player.playerDead;
    frame.heldItem = SelectedStack(session).item;
    const Camera& camera = session.player.camera;
    frame.view = CameraForward(camera);
    // The line starts at the rod's tip as last drawn, else ahead of the eye.
    frame.lineStart = LocalHeldItemTip(session.app.models, session.player, kLineStartAhead);
    frame.player = session.player.playerBody.position;
    // The line advances by simulated time, while sessionTime is taken from the real clock; the two
    // need not move at the same pace.
    frame.dt = static_cast<float>(session.timing.simDt);
    frame.sessionTime = session.timing.realTime;
    frame.hour = session.world.clock.Hour();
    frame.useKeyName = UseKeyWording(session);
    FishingPlace place;
    // Both callbacks hold the world by reference, so they must not be kept beyond this call.
    place.block = [&world](std::int32_t x, std::int32_t y, std::int32_t z) { return world.GetBlock(x, y, z); };
    // One column yields two names, from its biome and its base biome; either may be empty.
    place.biomes = [&world](std::int32_t x, std::int32_t z, std::string& biome, std::string& second) {
        TerrainSample sample;
        world.SampleColumn(x, z, sample);
        biome = BiomeName(sample.biome);
        second = BiomeName(sample.baseBiome);
    };
    FishingOutcome out;
    // The step works with the hero's own inventory, so the outcome is applied only once it has
    // finished with it.
    StepFishing(tools.fishing, frame, place, FishingBook{*session.app.fishing, *session.items,
                                                         session.character.hero.inventory},
                out);
    ApplyFishingOutcome(session, out);
}
