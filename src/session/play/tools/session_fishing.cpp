/*
 * Runs the fishing line for one frame and applies what it did to the session. RunFishingLine packs
 * keys, camera, clock and world lookups into plain inputs, and StepFishing advances the line kept
 * in the tools' record and fills an outcome. ApplyFishingOutcome then turns that outcome into
 * messages, items, goals, experience, splashes and sounds. The outcome starts empty on each call,
 * so nothing is applied twice.
 */
#include "session/play/tools/session_fishing.h"

#include <string>

#include "audio/sound_requests.h"
#include "content/biome_names.h"
#include "content/item_definition.h"
#include "platform/key_codes.h"
#include "saves/key_bindings.h"
#include "session/play/ambient/ambient_frame.h"
#include "session/play/combat/player_experience.h"
#include "saves/settings.h"
#include "session/state/app_context.h"
#include "session/state/fishing/fishing_state.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/input/held_stack.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/tools/session_tools.h"
#include "session/play/progression/session_goals.h"
#include "world/particle_system.h"
#include "world/column_source.h"
#include "world/world.h"

namespace {

constexpr std::uint32_t kFishingSeedMix = 0x9E3779B9u;
constexpr float kSplashParticleSize = 1.0f;
// Divisor that brings a sky light level to the 0 to 1 range: level 6 becomes 0.4 and level 15
// becomes 1.
constexpr float kSkyLightLevels = 15.0f;

// The use key in the texts: "el clic derecho" while it keeps its default button.
std::string UseKeyWording(const Settings* settings)
{
    const std::uint8_t key = BoundKey(settings, "use_item");
    return key == platform::kVkRightButton ? std::string("el clic derecho") : KeyDisplayName(key);
}

// An id past the name table gives an empty name instead of reading beyond its end.
std::string BiomeName(std::uint8_t id)
{
    return id < kBiomeCount ? std::string(kBiomeNames[id]) : std::string();
}

// Carries out an outcome already decided by the step; no fishing rule is judged here. Lists that
// are empty, no bait and zero experience simply do nothing.
void ApplyFishingOutcome(const FishingWorld& fishing, const FishingOutcome& out)
{
    const CombatWorld& fight = fishing.fight;
    for (const std::string& line : out.messages) PushHudMessageIfAny(fight.messages, line);
    for (const game::CatchEntry& entry : out.given) GiveItemOrDrop(fishing.handOver, entry.item, entry.count);
    // Goals come from their own list, not from the items given. They need the item's text id, so
    // an entry without a definition is skipped.
    if (fight.items != nullptr) {
        for (const game::CatchEntry& entry : out.fishGoals)
            if (const game::ItemDefinition* def = fight.items->Get(entry.item))
                CountSessionGoal(fight.character, "fish", def->id, entry.count);
    }
    if (out.takeBait != game::kNoItem) fight.character.hero.inventory.RemoveOneOf(out.takeBait);
    if (out.xp > 0) GrantPlayerXp(fight, out.xp);
    // Without settings the full particles are used.
    const bool reduced = fishing.settings != nullptr && fishing.settings->particles == 0;
    for (const FishingSplash& splash : out.splashes) {
        fishing.particles.EmitBurst(splash.at, splash.lava ? blocks::kMagma : blocks::kWater,
                                           static_cast<int>(splash.count), kSplashParticleSize);
        // Splashes on magma are drawn at full light, as are those without a world to ask. Others
        // take the sky light half a block above the surface, so a level of 9 gives 0.6.
        const float light = splash.onMagma || fight.world.world == nullptr
                                ? 1.0f
                                : static_cast<float>(fight.world.world->SkyLightAt(
                                      {splash.at.x, splash.surfaceY + 0.5f, splash.at.z})) / kSkyLightLevels;
        SpawnSessionLiquidSplash(fishing.ambient, splash.at.x, splash.surfaceY, splash.at.z, splash.onMagma, splash.strength,
                                 1.0f, light, reduced);
    }
    for (const FishingSound& sound : out.sounds) {
        // A positioned sound is heard from its own point in the world; the rest are requested with
        // no position at all.
        if (sound.positioned)
            audio::RequestSoundAt(fight.sounds, sound.id, sound.at, sound.volume, sound.pitch, 1.5f, 48.0f, Vector3{});
        else
            audio::RequestSound(fight.sounds, sound.id, sound.volume, sound.pitch);
    }
}

}  // namespace

void RunFishingLine(const FishingWorld& fishing, bool attackHeld, bool useHeld)
{
    const CombatWorld& fight = fishing.fight;
    // The book handed to the step below holds the tables by dereferencing both pointers, so
    // neither may be null past this point. The world must exist too, as its seed and blocks are
    // read directly.
    if (fight.app.fishing == nullptr || fight.items == nullptr) return;
    SessionTools& tools = fishing.tools;
    // Seeded once per tools record, from the low 32 bits of the world seed. Later calls must not
    // seed again, or the random sequence would start over.
    if (!tools.fishingSeeded) {
        tools.fishingSeeded = true;
        tools.fishing.random = static_cast<std::uint32_t>(fight.world.world->seed) ^ kFishingSeedMix;
    }
    World& world = *fight.world.world;
    FishingFrame frame;
    frame.attackHeld = attackHeld;
    frame.useHeld = useHeld;
    frame.panelOpen = fishing.panelOpen;
    frame.alive = !fight.player.playerDead;
    frame.heldItem = SelectedStackOf(fight.character.hero.inventory).item;
    const Camera& camera = fight.player.camera;
    frame.view = CameraForward(camera);
    frame.lineStart = fishing.lineStart;
    frame.player = fight.player.playerBody.position;
    frame.dt = fishing.simSeconds;
    frame.sessionTime = fishing.realTime;
    frame.hour = fight.world.clock.Hour();
    frame.useKeyName = UseKeyWording(fishing.settings);
    FishingPlace place;
    // The step asks for blocks and biomes through these callbacks, which keeps it free of the
    // world type. They capture the local reference, so they must not outlive this call.
    place.block = [&world](std::int32_t x, std::int32_t y, std::int32_t z) { return world.GetBlock(x, y, z); };
    // The column is sampled only when the step asks. It yields two names, the column's biome and
    // its base biome, and either may be empty.
    place.biomes = [&world](std::int32_t x, std::int32_t z, std::string& biome, std::string& second) {
        TerrainSample sample;
        world.SampleColumn(x, z, sample);
        biome = BiomeName(sample.biome);
        second = BiomeName(sample.baseBiome);
    };
    FishingOutcome out;
    // Advances the persistent line state; everything meant for the rest of the session is left in
    // the outcome.
    StepFishing(tools.fishing, frame, place, FishingBook{*fight.app.fishing, *fight.items,
                                                         fight.character.hero.inventory},
                out);
    ApplyFishingOutcome(fishing, out);
}
