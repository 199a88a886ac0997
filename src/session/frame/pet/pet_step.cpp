/*
 * Ties the pet to the session: where it appears, what it is told each step, how its rider's race
 * shapes the mount, and how it is drawn. A saved pet, a called one and a freshly tamed one all go
 * through AdoptTamedCreature, which limits the level and spawns it. Adoption, renaming and each
 * completed step of an active pet end in KeepPetInCharacter, so the hero's copy follows the live
 * pet. Rules or species that the app has not loaded are replaced by defaults.
 */
#include "session/frame/pet/pet_step.h"

#include <cmath>

#include "creatures/pet/pet_drawing.h"
#include "models/assets/model_assets.h"
#include "models/definitions/creature_lure.h"
#include "models/draw/placed_model_drawing.h"
#include "models/races/race_forms.h"
#include "net/combat_sends.h"
#include "platform/app_window.h"
#include "render/render_device.h"
#include "rules/xp_rules.h"
#include "session/play/combat/combat_context.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/frame/game_session.h"
#include "session/state/hud/hud_messages.h"
#include "session/frame/input/held_item.h"
#include "session/play/pet/pet_character.h"
#include "session/play/pet/pet_lure.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBroughtOutBehind = 2.0f;
constexpr float kBroughtOutAbove = 0.5f;
constexpr float kUnhurtSecondsToRecover = 5.0f;

// These live as long as the program, so the three functions below can return references to them
// when the app has nothing loaded.
const game::CombatRules kDefaultCombatRules{};
const game::XpRules kDefaultXpRules{};
const std::vector<game::CreatureSpecies> kNoSpecies;

const game::CombatRules& CombatRulesOf(const GameSession& session)
{
    return session.app.combatRules != nullptr ? *session.app.combatRules : kDefaultCombatRules;
}

const game::XpRules& XpRulesOf(const GameSession& session)
{
    return session.app.xpRules != nullptr ? *session.app.xpRules : kDefaultXpRules;
}

const std::vector<game::CreatureSpecies>& SpeciesOf(const GameSession& session)
{
    return session.app.models != nullptr ? Species(*session.app.models) : kNoSpecies;
}

constexpr std::uint8_t kLureStatusKind = 5;
// A step and a half separates a hit aged by one step from one aged by two: at 0.05 s a step the
// limit is 0.075 s, so 0.05 still counts as hurt and 0.10 does not.
constexpr float kHurtWithinSteps = 1.5f;

// The creature drawn near by the food in a crouching player's hand turns towards him; a
// joined client tells the host, which moves it.
void StepLure(GameSession& session, bool petMounted)
{
    SessionPet& pets = session.pet;
    creatures::CreatureWorld& creatures = *session.world.creatureWorld;
    const SessionPlayer& player = session.player;
    LureStepInput input;
    input.dt = static_cast<float>(session.timing.stepLength);
    input.crouchHeld = player.step.input.sneakHeld;
    input.petMounted = petMounted;
    input.alive = !player.playerDead;
    // A hit lands after the pets in a step; the next step's vitals have aged it by one step.
    input.scared = player.step.sprinted || player.playerCombat.sinceHit < kHurtWithinSteps * input.dt;
    input.joinedClient = creatures.joinedClient != 0;
    const Vector3 feet = player.playerBody.position;
    const std::uint16_t held = SelectedStack(session).item;
    // The search is handed over as a callable, so the creatures are looked through only when
    // StepTameLure asks for it.
    const auto find = [&]() {
        return game::FindLurableCreature(creatures, SpeciesOf(session), feet, held, session.rules.pets.lureRadius);
    };
    const LureStepResult result = StepTameLure(pets, session.rules.pets, input, find);
    // Id 0 is a real creature; a negative result means nobody turns. The turn is made locally even
    // on a joined client, which reports it to the host as well.
    if (result.turnTowards >= 0)
        creatures.TurnCreatureTowards(result.turnTowards, feet);
    if (result.reportToHost)
        LanSendStatusEffect(session.lanSession, static_cast<std::uint32_t>(result.turnTowards), kLureStatusKind,
                            feet.x, feet.z);
}

}  // namespace

// The riding flag counts only while the pet is active.
bool IsRidingPet(const SessionPet& pets)
{
    const creatures::Pet& pet = pets.pet;
    return pet.active && pet.riding;
}

RiderRace RiderRaceOf(const GameSession& session)
{
    RiderRace race;
    if (session.app.models == nullptr) return race;
    const ModelAssets& assets = *session.app.models;
    // A drawn form set by the model assets goes before the character's own race. Row 0 is valid,
    // hence the test against negative numbers.
    const std::int32_t row =
        assets.localModelSetRace >= 0 ? assets.localModelSetRace : session.character.state.raceIndex;
    // A row without a species leaves the neutral defaults in place.
    if (const game::CreatureSpecies* drawn = game::RaceByIndex(assets, row)) {
        race.sizeClass = drawn->mountSize;
        race.mountScale = drawn->mountScale;
        race.ownerHalf = drawn->petOwnerHalf;
    }
    return race;
}

MountMotion PrepareMountMotion(GameSession& session)
{
    creatures::Pet& pet = session.pet.pet;
    const RiderRace race = RiderRaceOf(session);
    // The rider's values go on the pet first, because MountMotionFor works from the pet.
    pet.mountScale = race.mountScale;
    pet.ownerHalf = race.ownerHalf;
    std::int32_t overload = 0;
    const SessionPlayer& player = session.player;
    const MountMotion motion =
        MountMotionFor(pet, creatures::PetSpecies(pet, SpeciesOf(session)), session.rules.pets, race.sizeClass,
                       IsSwimming(player.playerBody), player.step.input.sneakHeld, overload);
    // The load is compared with lastMountLoad only while mounted. An empty line means there is
    // nothing new to announce, which keeps the message from repeating every step.
    if (motion.mounted) {
        const std::string line = MountLoadMessage(overload, session.pet.lastMountLoad);
        if (!line.empty()) PushHudMessage(session.panels.hudMessages, line);
    }
    return motion;
}

void OpenPetNaming(GameSession& session)
{
    NamingEntry& naming = session.menus.naming;
    naming.open = true;
    // Cleared explicitly, so a flag left from an earlier naming does not carry over.
    naming.menhir = false;
    naming.text.clear();
    naming.delaySeconds = 0.0f;
    // Taken and thrown away, so keys typed before the entry opened do not end up in the name.
    if (session.window != nullptr) session.window->TakeTypedText();
}

bool BringOutPet(GameSession& session, const creatures::PetSave& save)
{
    const Vector3& player = session.player.playerBody.position;
    // Half a turn from the view direction gives the place behind the player. With yaw 0 the sine
    // is 0 and the cosine -1, so the pet appears 2 lower in z and 0.5 higher in y; it still faces
    // the way the player looks.
    const float a = session.player.camera.yaw + kPi;
    const Vector3 at{player.x + kBroughtOutBehind * std::sin(a), player.y + kBroughtOutAbove,
                     player.z + kBroughtOutBehind * std::cos(a)};
    return AdoptTamedCreature(session, save, at, session.player.camera.yaw);
}

bool AdoptTamedCreature(GameSession& session, const creatures::PetSave& save, const Vector3& at, float facing)
{
    creatures::PetSave kept = save;
    // The inner maximum keeps the upper bound from falling below 1, which std::clamp does not
    // allow. With a highest level of 25, a saved 40 becomes 25 and a saved 0 becomes 1. The change
    // is made on a copy, so the caller's save stays as it was.
    kept.level = std::clamp(kept.level, 1, std::max(XpRulesOf(session).maxLevel, 1));
    // A failed spawn returns before the unplaced flag and the hero's copy are touched.
    if (!creatures::SpawnPetFromSave(session.pet.pet, kept, SpeciesOf(session), CombatRulesOf(session), at, facing))
        return false;
    session.pet.characterPetUnplaced = false;
    KeepPetInCharacter(session.pet, session.character.hero);
    return true;
}

// The order matters: the character's own pet comes first, then a call, then the lure, then the
// active pet's behaviour. Without a world nothing runs and a pending call waits.
void StepSessionPet(GameSession& session)
{
    SessionPet& pets = session.pet;
    if (session.world.world == nullptr)
        return;
    // Held back while the player is dead, so the pet is not placed behind a dead player; a later
    // step tries again.
    if (!pets.characterPetChecked && !session.player.playerDead) {
        creatures::PetSave save;
        if (TakeCharacterPet(session.character.hero, XpRulesOf(session).maxLevel, pets, save)) {
            // The flag marks a pet that could not be brought out, and the problem list then names
            // its species.
            pets.characterPetUnplaced = !BringOutPet(session, save);
            if (pets.characterPetUnplaced)
                session.rules.problems.push_back("Mascota: la especie '" + save.speciesId +
                                                 "' ya no existe; se guarda tal cual");
        }
    }
    if (pets.petCallRequest) {
        // The request is used up even when no pet is stored or one is already out, so an old call
        // cannot take effect later.
        pets.petCallRequest = false;
        // The stored mark is dropped only after the pet has really appeared; a failed spawn leaves
        // it stored.
        if (pets.storedPresent && !pets.pet.active && BringOutPet(session, pets.stored))
            pets.storedPresent = false;
    }
    if (session.world.creatureWorld == nullptr)
        return;
    creatures::Pet& pet = pets.pet;
    const SessionPlayer& player = session.player;
    if (player.playerDead && pet.riding)
        creatures::PlayPendingSaddleSound(pet);
    // Runs before the test for an active pet, since a player without one can lure creatures too.
    StepLure(session, pet.active && pet.riding);
    if (!pet.active)
        return;
    const RiderRace race = RiderRaceOf(session);
    // Set again each step, because the rider's drawn form can change while the pet is out.
    pet.mountScale = race.mountScale;
    pet.ownerHalf = race.ownerHalf;
    creatures::PetStepInput input;
    input.playerPosition = player.playerBody.position;
    input.playerVelocity = player.playerBody.velocity;
    input.playerYaw = player.camera.yaw;
    // The pet is given the player's target only while the target bar still has time left; -1
    // stands for none.
    input.targetId = session.combat.targetBarSeconds > 0.0f ? session.combat.shownTarget : -1;
    input.canRecover = player.playerCombat.sinceHit > kUnhurtSecondsToRecover;
    // A player in the air or gliding has no ground for the pet to be put on behind him.
    const PhysicsBody& body = player.playerBody;
    // Water counts as support: off the ground with a water fraction of 0.6 the pet may still be
    // moved, but in a jump with 0 it may not. Gliding alone is enough to forbid it.
    pet.noTeleport = body.gliding != 0 || (body.onGround == 0 && body.waterFraction <= 0.0f);
    // Bites go through the session's own hit function, with the combat world taken at the moment
    // of the bite.
    const creatures::PetBite bite = [&session](std::int32_t target, float damage, std::int32_t level,
                                               const Vector3& from) {
        HitCreatureFromSession(CombatWorldOf(session), target, damage, level, from);
    };
    creatures::UpdatePets(pet, static_cast<float>(session.timing.stepLength), *session.world.world,
                          SpeciesOf(session), CombatRulesOf(session), session.rules.pets,
                          *session.world.creatureWorld, input, bite);
    KeepPetInCharacter(pets, session.character.hero);
}

// Returns the level reached, not the number gained: a pet going from 4 to 6 gives 6. The hero's
// copy is not written here; the next completed step does that.
std::int32_t GrantPetXp(GameSession& session, std::uint64_t xp)
{
    creatures::Pet& pet = session.pet.pet;
    const std::int32_t gained =
        creatures::AddPetXp(pet, xp, XpRulesOf(session), SpeciesOf(session), CombatRulesOf(session));
    return gained > 0 ? pet.level : 0;
}

void RenamePet(GameSession& session, const std::string& name)
{
    creatures::Pet& pet = session.pet.pet;
    if (!pet.active)
        return;
    pet.name = name;
    // Copied at once rather than left to the next step, so a save made in between has the new
    // name.
    KeepPetInCharacter(session.pet, session.character.hero);
}

void DrawSessionPet(GameSession& session, IRenderDevice& device, bool shadowPass)
{
    creatures::Pet& pet = session.pet.pet;
    if (!pet.active || session.app.models == nullptr)
        return;
    ModelAssets& models = *session.app.models;
    device.BeginModelBatch();
    // The pet is lit by the sky light at its own position.
    device.SetModelLight(0.0f, SkyLightFactorAt(models, pet.body.position));
    // Only the main pass hands over the frame's time, so drawing the pet in two passes does not
    // count that time twice.
    if (shadowPass)
        creatures::DrawPetShadow(pet, &device, models.library, Species(models));
    else
        creatures::DrawPet(pet, &device, models.library, Species(models), static_cast<float>(session.timing.simDt));
    // Full light is put back, so models drawn later do not inherit the pet's.
    device.SetModelLight(0.0f, 1.0f);
    device.EndModelBatch();
}
