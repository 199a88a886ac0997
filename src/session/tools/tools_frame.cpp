/*
 * Turns the use and attack buttons and the pet keys into tool uses, meals, fishing, riding and
 * taming, and draws the hints that go with them. RunToolsAndFishing and RunPetKeys handle input
 * and each keep their own edge of the use key, so both can see the same press; the tame candidate
 * in the pet state stops food from being eaten while it is meant for feeding. Helpers elsewhere
 * decide what happens and fill a result, and the functions here apply it as messages, sounds,
 * items and goals. DrawToolHints then reads the state they left.
 */
#include "session/progression/session_goals.h"
#include "session/tools/tools_frame.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/audio_engine.h"
#include "audio/sound_types.h"
#include "content/biome_names.h"
#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "content/item_definition.h"
#include "core/log.h"
#include "net/combat_sends.h"
#include "net/lan_session.h"
#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "saves/key_bindings.h"
#include "saves/settings.h"
#include "session/ambient/ambient_frame.h"
#include "session/combat/player_experience.h"
#include "session/darkvelk/darkvelk_moves.h"
#include "session/drawing/character_frame.h"
#include "session/game_session.h"
#include "session/gameplay/vehicles/rail_track.h"
#include "session/hud/block_display_names.h"
#include "session/hud/fishing_gauges.h"
#include "session/hud/hud_messages.h"
#include "render/ui_batch.h"
#include "session/input/held_item.h"
#include "session/input/play_input.h"
#include "session/loot/item_hand_over.h"
#include "session/pet/pet_character.h"
#include "session/pet/pet_keys.h"
#include "session/pet/pet_step.h"
#include "session/rules/item_levels.h"
#include "session/tools/eating.h"
#include "rules/item_tooltips.h"
#include "rules/merchant_rules.h"
#include "session/tools/lever_and_bucket.h"
#include "session/tools/tool_hints.h"
#include "session/use/use_seams.h"
#include "world/body_movement.h"
#include "world/column_source.h"
#include "world/placed_furniture.h"
#include "world/ray_pick.h"
#include "world/simulation_cells.h"
#include "world/world.h"

namespace {

// Passed to LocalHeldItemTip as the distance ahead of the eye for when no drawn rod tip is at
// hand.
constexpr float kLineStartAhead = 0.8f;
constexpr std::uint32_t kFishingSeedMix = 0x9E3779B9u;
constexpr float kSplashParticleSize = 1.0f;
// Divides a sky light level into the 0 to 1 range of the splash light: level 15 gives 1.0 and
// level 6 gives 0.4.
constexpr float kSkyLightLevels = 15.0f;
constexpr float kTameHintRadius = 6.0f;

// The mouse buttons have their own queries on the window, so their codes are sorted out before the
// keyboard is asked. Code 0 stands for an action without a key and is never down.
bool IsDown(const platform::AppWindow& window, std::uint8_t code)
{
    if (code == platform::kVkLeftButton) return window.IsLeftButtonDown();
    if (code == platform::kVkRightButton) return window.IsRightButtonDown();
    return code != 0 && window.IsKeyDown(code);
}

std::string KeyName(const GameSession& session, const char* action)
{
    return KeyDisplayName(BoundKey(session.settings, action));
}

// The use key in the texts: "el clic derecho" while it keeps its default button.
std::string UseKeyWording(const GameSession& session)
{
    // Read on each call, so a rebound key shows up in the next text.
    const std::uint8_t key = BoundKey(session.settings, "use_item");
    return key == platform::kVkRightButton ? std::string("el clic derecho") : KeyDisplayName(key);
}

bool HeldIs(const game::ItemDefinition* held, const char* id) { return held != nullptr && held->id == id; }

// Empty texts are dropped here, which lets callers pass on a result's message without checking it
// first.
void Message(GameSession& session, const std::string& text)
{
    if (!text.empty()) PushHudMessage(session.panels.hudMessages, text);
}

// Wraps the session in the callbacks that the lever and bucket code works through. The lambdas
// hold references to the session and its world, so the result must not outlive either; RunUsePress
// builds a new one for each press. The world has to exist, since it is dereferenced at once.
ToolWorld ToolWorldOf(GameSession& session)
{
    World& world = *session.world.world;
    ToolWorld tools;
    tools.block = [&world](std::int32_t x, std::int32_t y, std::int32_t z) { return world.GetBlock(x, y, z); };
    tools.setBlock = [&session, &world](std::int32_t x, std::int32_t y, std::int32_t z, BlockId id) {
        world.SetBlock(x, y, z, id, BlockEditCause::kHand);
    };
    tools.isRailJunction = [&world](std::int32_t x, std::int32_t y, std::int32_t z) {
        return RailShapeAt(world, x, y, z).kind == kRailJunction;
    };
    // A cell counts as flowing when the water simulation has an entry for it, whatever level that
    // entry holds.
    tools.isFlowingWater = [&session](std::int32_t x, std::int32_t y, std::int32_t z) {
        return session.world.water.levels.count(MakeCellKey(x, y, z)) != 0;
    };
    tools.holdsPiece = [&world](std::int32_t x, std::int32_t y, std::int32_t z) {
        return FindPieceAt(world.marks.pieceStore, x, y, z) != nullptr;
    };
    tools.takeOneFromHand = [&session]() { return session.character.hero.inventory.TakeFromSelectedSlot(1); };
    tools.give = [&session](const char* id) {
        // Without an item registry the name can't be turned into an id, and nothing is given.
        if (session.items != nullptr) GiveItemOrDrop(session, session.items->FindByName(id), 1);
    };
    // True in a world joined as a client, where the host owns the blocks and creatures.
    tools.mirrorsHost = session.world.creatureWorld != nullptr && session.world.creatureWorld->joinedClient != 0;
    tools.bucketKnown = session.items != nullptr && session.items->FindByName("bucket") != game::kNoItem;
    tools.waterBucketKnown = session.items != nullptr && session.items->FindByName("water_bucket") != game::kNoItem;
    return tools;
}

// Carries out what a lever or bucket use reported. Each part is optional: an empty text, no sound
// or a negative swing kind skips its step.
void FinishToolUse(GameSession& session, const ToolUse& use)
{
    Message(session, use.message);
    if (!use.log.empty()) LogPrintf("%s", use.log.c_str());
    if (use.sound)
        audio::GetAudioEngine().PlayAt(use.soundId, use.soundAt, use.volume, use.pitch, 1.5f, 48.0f, Vector3{});
    if (use.placedWater) CountSessionGoal(session, "place", "water");
    // Filling (kind 1) or pouring (kind 0) plays the character's bucket action.
    if (use.swingKind >= 0 && session.app.models != nullptr) StartBucketAction(*session.app.models, use.swingKind == 1);
}

// The ray starts at the camera, which can sit away from the player's eye, so the distance between
// the two is added to the reach. A camera 4 blocks from the eye casts a ray of 4 plus kToolReach;
// one exactly at the eye casts kToolReach alone. A hit can therefore lie nearer or farther from
// the eye than the reach, and callers that care measure again from there.
BlockRayHit PickFromCamera(const GameSession& session, bool passPlants)
{
    const Camera& camera = session.player.camera;
    const Vector3 eye = EyePosition(session.player.playerBody);
    const Vector3 toEye = eye - camera.position;
    const float length = std::sqrt(Dot(toEye, toEye)) + kToolReach;
    return RayPickBlock(*session.world.world, camera.position, CameraForward(camera), length, passPlants);
}

// Gathers the zones, stats and callbacks for EatHeldFood, which decides whether the food is eaten,
// then applies the outcome. A refusal still shows its message but counts no goal, starts no effect
// and plays no sound.
void EatHeld(GameSession& session, const game::ItemDefinition& food)
{
    const std::vector<std::int32_t>& zoneLevels = session.rules.files.economy.merchants.zoneLevels;
    // Read before eating, because taking the last piece empties the slot and the id is needed
    // afterwards for the timed effect.
    const std::uint16_t item = SelectedStack(session).item;
    EatInput input;
    input.food = &food;
    input.playerZone = game::ZoneForLevel(session.rules.files.economy.merchants, session.character.state.experienceCurve.level);
    // Raised to at least 1, so that the zone minus one below can't wrap around to a huge index.
    input.itemZone = std::max<std::uint32_t>(1, game::ItemZone(session.rules.priceBook, item));
    // Zones count from 1 and the level table from 0, and zones past its end use the last entry:
    // with three levels, zone 2 reads index 1 and zone 5 reads index 2. An empty table leaves the
    // field at its default.
    if (!zoneLevels.empty())
        input.itemZoneFirstLevel = zoneLevels[std::min<std::size_t>(input.itemZone - 1, zoneLevels.size() - 1)];
    input.now = FoodClock::now();
    input.takeOne = [&session]() { return session.character.hero.inventory.TakeFromSelectedSlot(1); };
    if (food.hasPermanent) input.permanentStatLines = game::DescribeStats(food.permanentStats);
    game::Vitals& vitals = session.player.step.stamina;
    game::CombatStats& combat = session.player.playerCombat;
    const EatResult result =
        EatHeldFood(session.tools.eating, input,
                    EatVitals{combat.health, combat.maxHealth, vitals.mana, vitals.manaMax, vitals.stamina,
                              vitals.staminaMax},
                    session.character.hero.eaten);
    Message(session, result.message);
    if (!result.ate) return;
    CountSessionGoal(session, "eat", food.id);
    session.tools.eating.eatColourBlock = food.color;
    if (result.timedEffect) {
        session.farming.foodEffectItem = item;
        session.farming.foodEffectSeconds = food.seconds;
    }
    // Food that only restores health, mana or stamina skips this, as does a permanent bonus the
    // hero already had.
    if (result.timedEffect || result.newPermanent) RefreshEquipment(session);
    audio::GetAudioEngine().Play(audio::kSoundUiClick, 0.8f, 1.0f);
}

// The crumbs of each new bite burst at the mouth.
void RunEatingAnimation(GameSession& session)
{
    EatingState& eating = session.tools.eating;
    // Stepped before the check for death, so the animation runs on for a dead player and only its
    // crumbs are left out.
    const std::uint32_t bites = StepEating(eating, static_cast<float>(session.timing.simDt));
    if (bites == 0 || session.player.playerDead) return;
    const float yaw = session.player.camera.yaw;
    // A little below the eye and 0.28 ahead along the camera's yaw: at yaw 0 the offset is (0,
    // -0.2, 0.28). Pitch plays no part, so looking up or down leaves the mouth in place.
    const Vector3 mouth =
        EyePosition(session.player.playerBody) + Vector3{std::sin(yaw) * 0.28f, -0.2f, std::cos(yaw) * 0.28f};
    for (std::uint32_t i = 0; i < bites; ++i) {
        if (eating.eatingDrink)
            session.upkeep.particles.EmitBurst(mouth, eating.eatColourBlock, 1, 0.3f);
        else
            session.upkeep.particles.EmitBurst(mouth, eating.eatColourBlock, 3, 0.35f);
    }
}

// The first use that applies takes the press.
void RunUsePress(GameSession& session)
{
    // The flask and the rail lever come before the held item's own use, so aiming at a lever with
    // a bucket or food in the hand works the lever.
    if (UseDrinksHeldFlask(session)) return;
    const game::ItemDefinition* held = HeldItem(session);
    const Vector3 eye = EyePosition(session.player.playerBody);
    ToolWorld tools = ToolWorldOf(session);
    ToolUse use;
    // The lever is picked through plants, while pouring a bucket below lets plants stop the ray.
    if (UseRailLever(PickFromCamera(session, true), eye, tools, use)) {
        FinishToolUse(session, use);
        return;
    }
    if (HeldIs(held, "bucket")) {
        FillBucket(eye, CameraForward(session.player.camera), tools, use);
    } else if (HeldIs(held, "water_bucket")) {
        PourBucket(PickFromCamera(session, false), eye, tools, use);
    } else if (HeldIs(held, "pet_whistle")) {
        const PetKeyResult whistle = UsePetWhistle(session.pet);
        Message(session, whistle.message);
        if (!whistle.log.empty()) LogPrintf("%s", whistle.log.c_str());
        if (whistle.whistleSound) audio::GetAudioEngine().Play(audio::kSoundPetWhistle, whistle.whistleVolume, 1.0f);
        // The whistle changes the pet state directly and has its own kind of result, so it saves
        // the pet into the hero here and returns without FinishToolUse.
        KeepPetInCharacter(session.pet, session.character.hero);
        return;
    } else if (held != nullptr && held->isFood && session.pet.tameCandidate < 0) {
        // With a tame candidate drawn near, the food in the hand is for feeding it.
        EatHeld(session, *held);
        return;
    }
    FinishToolUse(session, use);
}

std::string BiomeName(std::uint8_t id)
{
    // Ids past the end of the name table give an empty name instead of reading outside it.
    return id < kBiomeCount ? std::string(kBiomeNames[id]) : std::string();
}

// Applies everything one fishing step produced, in a fixed order: texts, catch, goals, bait,
// experience, then splashes and sounds. Most frames leave the outcome empty and nothing happens.
void ApplyFishingOutcome(GameSession& session, const FishingOutcome& out)
{
    for (const std::string& line : out.messages) Message(session, line);
    for (const game::CatchEntry& entry : out.given) GiveItemOrDrop(session, entry.item, entry.count);
    if (session.items != nullptr) {
        for (const game::CatchEntry& entry : out.fishGoals)
            if (const game::ItemDefinition* def = session.items->Get(entry.item))
                CountSessionGoal(session, "fish", def->id, entry.count);
    }
    if (out.takeBait != game::kNoItem) session.character.hero.inventory.RemoveOneOf(out.takeBait);
    if (out.xp > 0) GrantPlayerXp(session, out.xp);
    const bool reduced = session.settings != nullptr && session.settings->particles == 0;
    for (const FishingSplash& splash : out.splashes) {
        session.upkeep.particles.EmitBurst(splash.at, splash.lava ? blocks::kMagma : blocks::kWater,
                                           static_cast<int>(splash.count), kSplashParticleSize);
        // Magma glows by itself and gets full light. Over water the sky light is sampled half a
        // block above the surface, so the liquid's own cell isn't the one measured.
        const float light = splash.onMagma || session.world.world == nullptr
                                ? 1.0f
                                : static_cast<float>(session.world.world->SkyLightAt(
                                      {splash.at.x, splash.surfaceY + 0.5f, splash.at.z})) / kSkyLightLevels;
        SpawnSessionLiquidSplash(session, splash.at.x, splash.surfaceY, splash.at.z, splash.onMagma, splash.strength,
                                 1.0f, light, reduced);
    }
    audio::AudioEngine& engine = audio::GetAudioEngine();
    for (const FishingSound& sound : out.sounds) {
        if (sound.positioned)
            engine.PlayAt(sound.id, sound.at, sound.volume, sound.pitch, 1.5f, 48.0f, Vector3{});
        else
            engine.Play(sound.id, sound.volume, sound.pitch);
    }
}

// Runs every frame, with or without a button held, because a cast line has to go on moving and
// timing. It collects the frame's facts and lets StepFishing change the fishing state; the effects
// on the session follow in ApplyFishingOutcome.
void RunFishing(GameSession& session, bool attackHeld, bool useHeld)
{
    if (session.app.fishing == nullptr || session.items == nullptr) return;
    SessionTools& tools = session.tools;
    if (!tools.fishingSeeded) {
        // Set once, so later frames carry on from the current random state instead of restarting
        // it. The start depends only on the low 32 bits of the world's seed: the same world begins
        // with the same value each session.
        tools.fishingSeeded = true;
        tools.fishing.random = static_cast<std::uint32_t>(session.world.world->seed) ^ kFishingSeedMix;
    }
    World& world = *session.world.world;
    FishingFrame frame;
    frame.attackHeld = attackHeld;
    frame.useHeld = useHeld;
    // An open panel or a dead player doesn't skip the step; StepFishing is told and handles the
    // line itself.
    frame.panelOpen = IsPanelOpen(session);
    frame.alive = !session.player.playerDead;
    frame.heldItem = SelectedStack(session).item;
    const Camera& camera = session.player.camera;
    frame.view = CameraForward(camera);
    // The line starts at the rod's tip as last drawn, else ahead of the eye.
    frame.lineStart = LocalHeldItemTip(session, kLineStartAhead);
    frame.player = session.player.playerBody.position;
    frame.dt = static_cast<float>(session.timing.simDt);
    frame.sessionTime = session.timing.realTime;
    frame.hour = session.world.clock.Hour();
    frame.useKeyName = UseKeyWording(session);
    FishingPlace place;
    place.block = [&world](std::int32_t x, std::int32_t y, std::int32_t z) { return world.GetBlock(x, y, z); };
    // Hands over both the column's biome and its base biome, so a catch can be matched against
    // either name.
    place.biomes = [&world](std::int32_t x, std::int32_t z, std::string& biome, std::string& second) {
        TerrainSample sample;
        world.SampleColumn(x, z, sample);
        biome = BiomeName(sample.biome);
        second = BiomeName(sample.baseBiome);
    };
    FishingOutcome out;
    // The book refers to the hero's inventory, but the changes come back in the outcome and are
    // applied after the step.
    StepFishing(tools.fishing, frame, place, FishingBook{*session.app.fishing, *session.items,
                                                         session.character.hero.inventory},
                out);
    ApplyFishingOutcome(session, out);
}

// The rider as he would sit on the pet, at the pet's place.
bool RiderHasNoRoomOnPet(GameSession& session)
{
    // Without models there is no species data to measure with, and mounting isn't held back.
    if (session.app.models == nullptr) return false;
    creatures::Pet& pet = session.pet.pet;
    const RiderRace race = RiderRaceOf(session);
    // Written to the real pet, unlike the riding flag below, so the scale for this rider stays set
    // after the check.
    pet.mountScale = race.mountScale;
    // The copy is marked as ridden to get the motion and size of the mounted pair while the real
    // pet stays unmounted; the overload figure is only needed for the call.
    creatures::Pet seated = pet;
    seated.riding = true;
    std::int32_t overload = 0;
    const MountMotion mount =
        MountMotionFor(seated, creatures::PetSpecies(pet, Species(*session.app.models)), session.rules.pets,
                       race.sizeClass, IsSwimming(session.player.playerBody), false, overload);
    return NoRoomToRide(session.player.playerBody, mount, pet.body.position, *session.world.world);
}

// The rider gets onto the saddle: his body moves to where the pet stands.
void SeatRiderOnPet(GameSession& session)
{
    PhysicsBody& body = session.player.playerBody;
    body.position = session.pet.pet.body.position;
    // Cleared so that a jump or fall the rider was in doesn't carry on in the saddle.
    body.velocity = {};
}

// Without a pet: how the nearest mount species around is tamed, or how taming goes.
std::string TamingHint(GameSession& session)
{
    // Used when creatures or models are missing, or when no species in range can be tamed as a
    // mount.
    const std::string fallback = "No tienes mascota: agachado (Ctrl) y con su comida en la mano, se acerca";
    if (session.world.creatureWorld == nullptr || session.app.models == nullptr) return fallback;
    const std::vector<game::CreatureSpecies>& species = Species(*session.app.models);
    std::vector<std::int32_t> ids;
    session.world.creatureWorld->CollectEntitiesInRadius(session.player.playerBody.position, kTameHintRadius, ids);
    // The first id that passes all the checks supplies the hint, so the order of the list decides
    // between several mounts in range.
    for (std::int32_t id : ids) {
        if (id < 0) continue;  // horde units
        const std::int32_t index = session.world.creatureWorld->GetSpeciesIndex(id);
        if (index < 0 || static_cast<std::size_t>(index) >= species.size()) continue;
        const game::CreatureSpecies& s = species[static_cast<std::size_t>(index)];
        if (!s.tame.present || !s.tame.mount) continue;
        // A missing registry or an unknown food leaves this null, and the text then says "su
        // comida" instead of a name.
        const game::ItemDefinition* food =
            session.items != nullptr ? session.items->Get(session.items->FindByName(s.tame.food)) : nullptr;
        const std::uint8_t useKey = BoundKey(session.settings, "use_item");
        const std::string feedKey = useKey == platform::kVkRightButton ? "clic derecho" : KeyDisplayName(useKey);
        return s.name + " se monta cuando es tuyo: agachado (" + KeyName(session, "sneak") + ") y con " +
               (food != nullptr ? food->name : std::string("su comida")) + " en la mano se acerca; dale " +
               std::to_string(s.tame.bites) + " con " + feedKey + " y luego " + KeyName(session, "mount") +
               " para montar";
    }
    return fallback;
}

constexpr BlockId kHeartColourBlock = 86;
constexpr std::uint8_t kTameStatusKind = 6;

// Three bursts stacked above the feet, at 0.5, 0.9 and 1.3, cover the height of the new pet.
void TameBursts(GameSession& session, const Vector3& at)
{
    for (float rise : {0.5f, 0.9f, 1.3f})
        session.upkeep.particles.EmitBurst(at + Vector3{0.0f, rise, 0.0f}, kHeartColourBlock, 8, 1.35f);
}

// Feeding the tame candidate its food, bite by bite, until it becomes the pet.
void RunPetFeeding(GameSession& session, bool usePressed)
{
    // One press feeds at most one bite. The checks run from the candidate's presence and distance
    // through the pets already owned to the food and the level, and all of them come before the
    // food is taken, so a refused feeding costs nothing.
    SessionPet& pets = session.pet;
    creatures::CreatureWorld* creatures = session.world.creatureWorld.get();
    if (!usePressed || pets.tameCandidate < 0 || creatures == nullptr || session.app.models == nullptr) return;
    Vector3 centre;
    if (!creatures->GetEntityCentre(pets.tameCandidate, centre)) return;
    const Vector3 toCandidate = centre - session.player.playerBody.position;
    // Measured from the player's position to the creature's centre, with half a block of slack: a
    // feed radius of 3 accepts up to 3.5.
    if (std::sqrt(Dot(toCandidate, toCandidate)) > session.rules.pets.feedRadius + 0.5f) return;
    // The hero can own one pet at a time. A stored one and one out in the world block taming
    // alike, but each gets its own advice on what to do.
    if (pets.storedPresent && !pets.pet.active) {
        Message(session, "Ya tienes a " + pets.stored.name + " guardada: sácala con el silbato");
        return;
    }
    if (pets.pet.active) {
        const std::uint8_t release = BoundKey(session.settings, "pet_release");
        const std::string key = release != 0 ? KeyDisplayName(release) : "Mayús+" + KeyName(session, "mount");
        Message(session, "Ya tienes a " + pets.pet.name + ": " + key + " para dejarla libre");
        return;
    }
    const std::vector<game::CreatureSpecies>& species = Species(*session.app.models);
    const std::int32_t index = creatures->GetSpeciesIndex(pets.tameCandidate);
    if (index < 0 || static_cast<std::size_t>(index) >= species.size() || session.items == nullptr) return;
    const game::CreatureSpecies& s = species[static_cast<std::size_t>(index)];
    const std::uint16_t held = SelectedStack(session).item;
    // Any other item in the hand ends the feeding silently, without a message.
    if (!s.tame.present || held == game::kNoItem || held != session.items->FindByName(s.tame.food)) return;
    const game::MerchantRules& merchants = session.rules.files.economy.merchants;
    const game::CombatStats* stats = creatures->GetCombatStats(pets.tameCandidate);
    // A candidate without combat stats is treated as level 1.
    const std::uint32_t candidateZone = game::ZoneForLevel(merchants, stats != nullptr ? stats->level : 1);
    if (game::ZoneForLevel(merchants, session.character.state.experienceCurve.level) < candidateZone) {
        const std::vector<std::int32_t>& levels = merchants.zoneLevels;
        // The player's zone is lower than the candidate's at this point, so the candidate's is at
        // least 1 and the subtraction can't wrap. Zones past the table show its last level, and an
        // empty table shows 1.
        const std::int32_t first =
            levels.empty() ? 1 : levels[std::min<std::size_t>(candidateZone - 1, levels.size() - 1)];
        Message(session, s.name + ": necesitas nivel " + std::to_string(first) + " para domarlo");
        return;
    }
    // The bite counts only once the food has really left the slot.
    if (!session.character.hero.inventory.TakeFromSelectedSlot(1)) return;
    ++pets.tameBites;
    session.upkeep.particles.EmitBurst(centre + Vector3{0.0f, 0.4f, 0.0f}, kHeartColourBlock, 4, 1.0f);
    audio::GetAudioEngine().PlayAt(audio::kSoundPetFeed, centre, 1.0f, 1.0f, 1.5f, 48.0f, Vector3{});
    // With three bites needed, the first two presses stop here and the third goes on to the
    // adoption.
    if (pets.tameBites < s.tame.bites) return;
    creatures::CreatureSnapshot snapshot;
    // The snapshot supplies level, health, variant, place and facing for the new pet, so it has to
    // be taken before AdoptTamedCreature is called.
    if (creatures->TakeCreatureSnapshot(pets.tameCandidate, snapshot)) {
        // The host takes the creature out of its world too; the report goes twice.
        if (creatures->joinedClient != 0) {
            const Vector3& feet = session.player.playerBody.position;
            for (int i = 0; i < 2; ++i)
                LanSendStatusEffect(session.lanSession, static_cast<std::uint32_t>(pets.tameCandidate),
                                    kTameStatusKind, feet.x, feet.z);
        }
        creatures::PetSave save;
        save.speciesId = s.id;
        save.name = s.name;
        // Keeps the saved level at 1 or above, whatever the snapshot holds.
        save.level = std::max(snapshot.level, 1);
        save.health = snapshot.stats.health;
        save.variant = static_cast<std::int32_t>(snapshot.variant);
        if (AdoptTamedCreature(session, save, snapshot.position, snapshot.facing)) {
            CountSessionGoal(session, "tame", s.id);
            TameBursts(session, snapshot.position);
            audio::GetAudioEngine().Play(audio::kSoundPetWhistle, 0.9f, 1.0f);
            audio::GetAudioEngine().Play(audio::kSoundLevelUp, 0.8f, 1.0f);
            OpenPetNaming(session);
        }
    }
    // Reached even when the snapshot or the adoption failed, so the next candidate starts from
    // zero bites.
    pets.tameCandidate = -1;
    pets.tameBites = 0;
}

}  // namespace

// Runs the hand's tools for one frame and returns whether a rod is in the hand. Eating is stepped
// before the press, so a meal started now shows its first bites on a later frame.
bool RunToolsAndFishing(GameSession& session)
{
    if (session.world.world == nullptr || session.window == nullptr) return false;
    SessionTools& tools = session.tools;
    // The hand's controls of the frame: nothing while a panel, a dialog or the pause menu
    // has the pointer, so the rod does not cast from a drag in the inventory.
    const bool useHeld = session.hand.input.useHeld;
    const bool attackHeld = session.hand.input.attackHeld;
    const bool usePressed = useHeld && !tools.useHeldBefore;
    // Stored before the checks below, so a press ignored because the player is dead or a line is
    // out isn't taken up later while the button stays down.
    tools.useHeldBefore = useHeld;
    RunEatingAnimation(session);
    // While a line is out the use button belongs to fishing, so other uses wait until the line is
    // idle again.
    if (usePressed && !IsPanelOpen(session) && !session.player.playerDead && tools.fishing.state == kFishingIdle)
        RunUsePress(session);
    RunFishing(session, attackHeld, useHeld);
    // Looked up after the uses, since they can change or empty the selected slot.
    return IsRod(HeldItem(session));
}

// Handles the release and mount keys, then the feeding of a tame candidate. At most one of the two
// keys acts per frame, with the release key first.
void RunPetKeys(GameSession& session)
{
    SessionPet& pets = session.pet;
    // Counts down before the early return, so the time also runs out while a panel is open or the
    // player is dead.
    pets.petReleaseWindow = std::max(0.0f, pets.petReleaseWindow - static_cast<float>(session.timing.frameDt));
    if (session.window == nullptr || !PlayInputActive(session) || session.player.playerDead) return;
    platform::AppWindow& window = *session.window;
    const bool useHeld = IsDown(window, BoundKey(session.settings, "use_item"));
    const bool usePressed = useHeld && !pets.useItemHeld;
    // Not updated while play input is off, so a key held from before a panel opened until after it
    // closed isn't taken for a new press.
    pets.useItemHeld = useHeld;
    PetReleaseKeys keys;
    const std::uint8_t releaseKey = BoundKey(session.settings, "pet_release");
    const std::uint8_t mountKey = BoundKey(session.settings, "mount");
    keys.releaseKey = releaseKey != 0 ? KeyDisplayName(releaseKey) : std::string();
    keys.mountKey = KeyDisplayName(mountKey);
    PetKeyResult result;
    bool acted = false;
    if (releaseKey != 0 && window.TakeKeyPress(releaseKey)) {
        result = PressPetRelease(pets, keys, false);
        acted = true;
    } else if (mountKey != 0 && window.TakeKeyPress(mountKey)) {
        acted = true;
        // Shift with the mount key releases the pet only while the release key is unbound. With no
        // active pet, or while riding, the same keys fall through to the normal mount action.
        if (releaseKey == 0 && window.IsKeyDown(platform::kVkShift) && pets.pet.active && !pets.pet.riding) {
            result = PressPetRelease(pets, keys, true);
        } else {
            PetMountContext context;
            context.species = session.app.models != nullptr ? &Species(*session.app.models) : nullptr;
            context.rules = session.rules.pets;
            context.rider = session.player.playerBody.position;
            context.jumpKey = KeyName(session, "jump");
            context.sneakKey = KeyName(session, "sneak");
            const bool wasRiding = pets.pet.riding;
            // Asked only when this press could mount: getting off needs no such check, and the
            // check writes the mount scale to the pet.
            if (pets.pet.active && !wasRiding)
                context.noRoomToRide = RiderHasNoRoomOnPet(session);
            result = PressPetMount(pets, context);
            // With neither an active nor a stored pet there is nothing to mount or call, so advice
            // on taming replaces the message.
            if (!pets.pet.active && !pets.storedPresent) result.message = TamingHint(session);
            // Only the change from not riding to riding moves the player; getting off or a refused
            // mount leaves the body where it is.
            if (!wasRiding && pets.pet.riding) SeatRiderOnPet(session);
        }
    }
    if (acted) {
        Message(session, result.message);
        // Copies the release into the hero, so the freed pet isn't still part of the character.
        if (result.released) KeepPetInCharacter(pets, session.character.hero);
    }
    // Runs on every frame that gets this far, after the keys, and so sees the pet as they left it.
    RunPetFeeding(session, usePressed);
}

namespace {

constexpr float kAimedNameReach = 6.0f;
constexpr float kHintScale = 0.9f;
constexpr float kDodgeFadeSeconds = 0.3f;

// The panels that hide the aimed block's name.
bool NameBoxHidden(const GameSession& session)
{
    const SessionPanelKeys& keys = session.panelKeys;
    // The forge check is an optional callback, tested before the call because calling an empty one
    // would fail.
    return keys.codexOpen || keys.skillTreeOpen || keys.worldMapOpen || (keys.seams.forgeOpen && keys.seams.forgeOpen()) ||
           session.panels.pauseMenuOpen;
}

bool BlockNamesShown(const GameSession& session)
{
    return session.settings != nullptr && session.settings->blockNames && !NameBoxHidden(session);
}

// Every 0.1 s the name of the block in front of the player is looked up again.
void RefreshAimedBlockName(GameSession& session)
{
    AimedBlockNames& names = session.tools.blockNames;
    names.timer -= static_cast<float>(session.timing.frameDt);
    if (names.timer > 0.0f) return;
    // Set to the full interval rather than added to, so a long frame causes one lookup and not
    // several in a row.
    names.timer = kAimedNameRefreshSeconds;
    // Cleared before all the checks, so each early return below leaves no name instead of the old
    // one.
    names.aimed.clear();
    if (session.items == nullptr) return;
    if (!names.built) {
        // Marked before the loading, so the tables are built once and a missing data folder isn't
        // tried again on every lookup.
        names.built = true;
        BuildBlockItems(*session.items, names.itemOf);
        if (session.app.dataFolder != nullptr) LoadBlockDisplayNames(*session.app.dataFolder, names.display);
    }
    if (!BlockNamesShown(session) || session.player.playerDead || session.world.world == nullptr) return;
    const BlockRayHit pick = PickFromCamera(session, false);
    const Vector3 toHit = pick.point - EyePosition(session.player.playerBody);
    // The ray begins at the camera, so the limit is measured again from the eye: a block 8 from a
    // camera that sits 3 behind the eye on the same line is 5 away and gets its name.
    if (!pick.hit || std::sqrt(Dot(toHit, toHit)) > kAimedNameReach) return;
    std::uint16_t pieceItem = game::kNoItem;
    // All furniture shares these two block ids, so the name has to come from the placed piece's
    // item; without a piece the id stays kNoItem.
    if (pick.block == blocks::kFurniture || pick.block == blocks::kFurnitureLight) {
        const PlacedFurniture* piece =
            FindPieceAt(session.world.world->marks.pieceStore, pick.cell.x, pick.cell.y, pick.cell.z);
        if (piece != nullptr) pieceItem = piece->item;
    }
    names.aimed = AimedBlockName(names, *session.items, pick.block, pieceItem);
}

// The name box under the crosshair; true when it was drawn.
bool DrawAimedBlockName(const GameSession& session, UiBatch& batch, float cx, float cy)
{
    const std::string& name = session.tools.blockNames.aimed;
    // The setting and the panels are checked again here because the name can be left from an
    // earlier frame; opening a panel hides the box at once.
    if (name.empty() || !BlockNamesShown(session)) return false;
    const float line = batch.LineAdvance(1.0f);
    const float w = batch.MeasureText(name.c_str(), kNameBoxScale);
    // The box leaves 5 pixels on each side of the text and 2 above it: a name 80 wide gets a box
    // 90 wide, starting 45 left of the centre.
    batch.FillRect(cx - w * 0.5f - 5.0f, cy + 21.0f, w + 10.0f, kNameBoxScale * line + 4.0f,
                   PackRgba(10, 14, 20, 140));
    batch.DrawText(cx - w * 0.5f, cy + 23.0f, name.c_str(), PackRgba(255, 244, 214, 235), kNameBoxScale);
    return true;
}

// The hint for a seat or a usable thing in reach; empty when SituationHint has nothing to say.
std::string SituationHintOf(const GameSession& session)
{
    HintFacts facts;
    facts.seated = session.use.seatedOnFurniture;
    facts.useVerb = session.use.useVerb;
    facts.placeKey = KeyName(session, "place_block");
    return SituationHint(facts);
}

}  // namespace

// Draws around the middle of the screen: the aimed block's name, one hint line and the dodge text.
// The name is refreshed first, because whether its box appears decides how far down the hint goes.
void DrawToolHints(GameSession& session, UiBatch& batch, float screenWidth, float screenHeight)
{
    const float cx = screenWidth * 0.5f;
    const float cy = screenHeight * 0.5f;
    RefreshAimedBlockName(session);
    const bool nameBox = DrawAimedBlockName(session, batch, cx, cy);
    const float hintBelow = HintLineDrop(nameBox, false, batch.LineAdvance(1.0f));
    std::string hint;
    const FishingState& fishing = session.tools.fishing;
    // Fishing gauges and their hint come first; the situation hint is used only when fishing
    // supplies no text.
    if (fishing.state != kFishingIdle && session.app.fishing != nullptr) {
        FishingHintKeys keys;
        const std::uint8_t attack = BoundKey(session.settings, "attack");
        // Only rebound keys are filled in; for the default mouse buttons the fields stay as they
        // are and the fishing texts keep their own wording.
        if (attack != platform::kVkLeftButton) keys.attack = KeyDisplayName(attack);
        const std::uint8_t use = BoundKey(session.settings, "use_item");
        if (use != platform::kVkRightButton) keys.useBite = keys.useHold = KeyDisplayName(use);
        DrawFishingGauges(batch, cx, cy, fishing, session.app.fishing->rules, keys,
                          static_cast<float>(session.timing.realTime));
        hint = FishingHintLine(fishing, keys);
    }
    if (hint.empty()) hint = SituationHintOf(session);
    if (!hint.empty()) {
        const float w = batch.MeasureText(hint.c_str(), kHintScale);
        batch.DrawText(cx - w * 0.5f, cy + hintBelow, hint.c_str(), PackRgba(255, 255, 255, 190), kHintScale);
    }
    const float dodge = session.hits.dodgeFlash;
    if (dodge > 0.0f) {
        constexpr const char* kDodged = "¡Esquivado!";
        constexpr float kDodgeScale = 1.3f;
        // Fully opaque until the last 0.3 s of the flash, then fading in a straight line: 0.15 s
        // left gives an alpha of 127. The clamp keeps the value within what the byte cast can
        // hold.
        const float alpha = std::clamp(dodge / kDodgeFadeSeconds, 0.0f, 1.0f) * 255.0f;
        const float w = batch.MeasureText(kDodged, kDodgeScale);
        batch.DrawText(cx - w * 0.5f, cy - 48.0f, kDodged, PackRgba(150, 230, 255, static_cast<std::uint8_t>(alpha)),
                       kDodgeScale);
    }
}
