/*
 * Runs the session's pet through each fixed step and keeps the hero's pet section in line with it.
 * A pet enters from the character, the whistle or a taming, and all three ways end in
 * AdoptTamedCreature, which limits the level, spawns the pet and writes the section. The step then
 * handles luring, which works without a pet, and finally the behaviour of the pet that is out.
 * PrepareMountMotion serves the rider's movement and shares the rider's race with the step through
 * the pet's record.
 */
#include "session/play/pet/pet_step.h"

#include <cmath>

#include "core/vector_math.h"
#include "models/assets/model_assets.h"
#include "models/definitions/creature_lure.h"
#include "models/draw/placed_model_drawing.h"
#include "models/races/race_forms.h"
#include "net/combat_sends.h"
#include "platform/app_window.h"
#include "rules/xp_rules.h"
#include "session/play/combat/combat_context.h"
#include "session/state/app_context.h"
#include "session/state/combat/session_combat.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/input/held_stack.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/panels/session_menus.h"
#include "session/state/pet/session_pet.h"
#include "session/state/rules/session_rule_state.h"
#include "session/play/pet/pet_character.h"
#include "session/play/pet/pet_lure.h"

namespace {

constexpr float kBroughtOutBehind = 2.0f;
constexpr float kBroughtOutAbove = 0.5f;
constexpr float kUnhurtSecondsToRecover = 5.0f;

// These stand in when the app has no rules or models. They live at file scope because the helpers
// below return references to them.
const game::CombatRules kDefaultCombatRules{};
const game::XpRules kDefaultXpRules{};
const std::vector<game::CreatureSpecies> kNoSpecies;

const game::CombatRules& CombatRulesOf(const AppContext& app)
{
    return app.combatRules != nullptr ? *app.combatRules : kDefaultCombatRules;
}

const game::XpRules& XpRulesOf(const AppContext& app) { return app.xpRules != nullptr ? *app.xpRules : kDefaultXpRules; }

const std::vector<game::CreatureSpecies>& SpeciesOf(const AppContext& app)
{
    return app.models != nullptr ? Species(*app.models) : kNoSpecies;
}

constexpr std::uint8_t kLureStatusKind = 5;
// A hit seen in the next step is 1.0 step old and counts; one step later it is 2.0 steps old and
// does not. The limit between the two keeps rounding from changing the answer.
constexpr float kHurtWithinSteps = 1.5f;

// The creature drawn near by the food in a crouching player's hand turns towards him; a
// joined client tells the host, which moves it.
void StepLure(const PetWorld& world, bool petMounted)
{
    SessionPet& pets = world.pets;
    const CombatWorld& fight = world.fight;
    creatures::CreatureWorld& creatures = *fight.world.creatureWorld;
    const SessionPlayer& player = fight.player;
    LureStepInput input;
    input.dt = world.stepSeconds;
    input.crouchHeld = player.step.input.sneakHeld;
    input.petMounted = petMounted;
    input.alive = !player.playerDead;
    // A hit lands after the pets in a step; the next step's vitals have aged it by one step.
    input.scared = player.step.sprinted || player.playerCombat.sinceHit < kHurtWithinSteps * input.dt;
    input.joinedClient = creatures.joinedClient != 0;
    const Vector3 feet = player.playerBody.position;
    const std::uint16_t held = SelectedStackOf(fight.character.hero.inventory).item;
    // The search captures by reference and runs inside StepTameLure, which skips it whenever
    // luring is not allowed.
    const auto find = [&]() {
        return game::FindLurableCreature(creatures, SpeciesOf(fight.app), feet, held, fight.rules.pets.lureRadius);
    };
    const LureStepResult result = StepTameLure(pets, fight.rules.pets, input, find);
    if (result.turnTowards >= 0)
        creatures.TurnCreatureTowards(result.turnTowards, feet);
    // A report is only asked for with a candidate, so the id is not negative when it is cast.
    if (result.reportToHost)
        LanSendStatusEffect(fight.lan, static_cast<std::uint32_t>(result.turnTowards), kLureStatusKind,
                            feet.x, feet.z);
}

}  // namespace

bool IsRidingPet(const SessionPet& pets)
{
    const creatures::Pet& pet = pets.pet;
    return pet.active && pet.riding;
}

RiderRace RiderRaceOf(const AppContext& app, const SessionCharacter& character)
{
    RiderRace race;
    if (app.models == nullptr) return race;
    const ModelAssets& assets = *app.models;
    // The race of the loaded model set comes first, so an evolved form counts with its own size;
    // the character's race index is used when that is negative.
    const std::int32_t row = assets.localModelSetRace >= 0 ? assets.localModelSetRace : character.state.raceIndex;
    if (const game::CreatureSpecies* drawn = game::RaceByIndex(assets, row)) {
        race.sizeClass = drawn->mountSize;
        race.mountScale = drawn->mountScale;
        race.ownerHalf = drawn->petOwnerHalf;
    }
    return race;
}

MountMotion PrepareMountMotion(const PetWorld& world)
{
    const CombatWorld& fight = world.fight;
    creatures::Pet& pet = world.pets.pet;
    const RiderRace race = RiderRaceOf(fight.app, fight.character);
    // The scale must be on the pet before MountMotionFor, which multiplies the seat's height by
    // it.
    pet.mountScale = race.mountScale;
    pet.ownerHalf = race.ownerHalf;
    std::int32_t overload = 0;
    const SessionPlayer& player = fight.player;
    const MountMotion motion =
        MountMotionFor(pet, creatures::PetSpecies(pet, SpeciesOf(fight.app)), fight.rules.pets, race.sizeClass,
                       IsSwimming(player.playerBody), player.step.input.sneakHeld, overload);
    // On foot lastMountLoad is left alone here; otherwise the overload of 0 would erase what was
    // last announced.
    if (motion.mounted) {
        const std::string line = MountLoadMessage(overload, world.pets.lastMountLoad);
        if (!line.empty()) PushHudMessage(fight.messages, line);
    }
    return motion;
}

void OpenPetNaming(NamingEntry& naming, platform::AppWindow* window)
{
    naming.open = true;
    naming.menhir = false;
    naming.text.clear();
    naming.typedAfterOpening.clear();
    // Without a window the entry still opens, only with no typed text to drop or keys to block.
    if (window == nullptr) return;
    // What was typed before it opened is not its name, and the keys pressed with what opened
    // it act on nothing else.
    window->TakeTypedText();
    window->SetKeysBlocked(true);
}

bool BringOutPet(const PetWorld& world, const creatures::PetSave& save)
{
    const SessionPlayer& player = world.fight.player;
    const Vector3& feet = player.playerBody.position;
    // Half a turn from the camera's yaw points behind the player: at yaw 0 the sine is 0 and the
    // cosine -1, so the pet appears at z - 2.
    const float a = player.camera.yaw + kPi;
    const Vector3 at{feet.x + kBroughtOutBehind * std::sin(a), feet.y + kBroughtOutAbove,
                     feet.z + kBroughtOutBehind * std::cos(a)};
    return AdoptTamedCreature(world.pets, world.fight.character, world.fight.app, save, at, player.camera.yaw);
}

bool AdoptTamedCreature(SessionPet& pets, SessionCharacter& character, const AppContext& app,
                        const creatures::PetSave& save, const Vector3& at, float facing)
{
    creatures::PetSave kept = save;
    // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when its
    // bounds are reversed. With a maximum of 50, level 0 becomes 1 and level 80 becomes 50.
    kept.level = std::clamp(kept.level, 1, std::max(XpRulesOf(app).maxLevel, 1));
    // A failed spawn returns before the hero's section is written, so what was saved there stays.
    if (!creatures::SpawnPetFromSave(pets.pet, kept, SpeciesOf(app), CombatRulesOf(app), at, facing)) return false;
    // The flag is cleared before the write because a pet marked as unplaced keeps its old section.
    pets.characterPetUnplaced = false;
    KeepPetInCharacter(pets, character.hero);
    return true;
}

// Order matters here: the character's pet is read first, then a whistle call is answered, then
// luring runs, and the pet that is out moves last. Without a world nothing happens; without
// creatures only the first two parts run.
void StepSessionPet(const PetWorld& world)
{
    SessionPet& pets = world.pets;
    const CombatWorld& fight = world.fight;
    if (fight.world.world == nullptr)
        return;
    // While the player is dead the reading waits, as the pet would be placed beside him.
    if (!pets.characterPetChecked && !fight.player.playerDead) {
        creatures::PetSave save;
        if (TakeCharacterPet(fight.character.hero, XpRulesOf(fight.app).maxLevel, pets, save)) {
            // On success AdoptTamedCreature has already cleared the flag; on failure it is set
            // here, which protects the stored section from later writes.
            pets.characterPetUnplaced = !BringOutPet(world, save);
            if (pets.characterPetUnplaced)
                fight.rules.problems.push_back("Mascota: la especie '" + save.speciesId +
                                                 "' ya no existe; se guarda tal cual");
        }
    }
    if (pets.petCallRequest) {
        // The request is used up whatever comes of it, so a call that fails is not repeated every
        // step. The pet then remains in the whistle.
        pets.petCallRequest = false;
        if (pets.storedPresent && !pets.pet.active && BringOutPet(world, pets.stored))
            pets.storedPresent = false;
    }
    if (fight.world.creatureWorld == nullptr)
        return;
    creatures::Pet& pet = pets.pet;
    const SessionPlayer& player = fight.player;
    if (player.playerDead && pet.riding)
        creatures::PlayPendingSaddleSound(pet, fight.sounds);
    // Luring comes before the check for an active pet, because a player without one must be able
    // to tame his first.
    StepLure(world, pet.active && pet.riding);
    if (!pet.active)
        return;
    const RiderRace race = RiderRaceOf(fight.app, fight.character);
    // The race is set again for this step, since the player may have changed form and UpdatePets
    // receives only the pet.
    pet.mountScale = race.mountScale;
    pet.ownerHalf = race.ownerHalf;
    creatures::PetStepInput input;
    input.playerPosition = player.playerBody.position;
    input.playerVelocity = player.playerBody.velocity;
    input.playerYaw = player.camera.yaw;
    // The pet is given the creature on the target bar only while the bar is showing; -1 means no
    // target.
    input.targetId = fight.combat.targetBarSeconds > 0.0f ? fight.combat.shownTarget : -1;
    input.canRecover = player.playerCombat.sinceHit > kUnhurtSecondsToRecover;
    input.sounds = fight.sounds;
    // A player in the air or gliding has no ground for the pet to be put on behind him.
    const PhysicsBody& body = player.playerBody;
    // Swimming is the exception: off the ground but with some water around the body, the pet may
    // still be moved.
    pet.noTeleport = body.gliding != 0 || (body.onGround == 0 && body.waterFraction <= 0.0f);
    // Bites go through the session's own hit path. The callback holds a reference to the fight, so
    // it must not be kept beyond this call.
    const creatures::PetBite bite = [&fight](std::int32_t target, float damage, std::int32_t level,
                                             const Vector3& from) {
        HitCreatureFromSession(fight, target, damage, level, from);
    };
    creatures::UpdatePets(pet, world.stepSeconds, *fight.world.world, SpeciesOf(fight.app), CombatRulesOf(fight.app),
                          fight.rules.pets, *fight.world.creatureWorld, input, bite);
    // Written after every step with a pet out, so a save between steps finds its current state.
    KeepPetInCharacter(pets, fight.character.hero);
}

std::int32_t GrantPetXp(SessionPet& pets, const AppContext& app, std::uint64_t xp)
{
    creatures::Pet& pet = pets.pet;
    const std::int32_t gained = creatures::AddPetXp(pet, xp, XpRulesOf(app), SpeciesOf(app), CombatRulesOf(app));
    // The answer is the level reached, not the number gained: going from 4 to 6 gives 6.
    return gained > 0 ? pet.level : 0;
}

void RenamePet(SessionPet& pets, Character& hero, const std::string& name)
{
    creatures::Pet& pet = pets.pet;
    if (!pet.active)
        return;
    pet.name = name;
    // The new name goes to the hero at once instead of waiting for the next step.
    KeepPetInCharacter(pets, hero);
}
