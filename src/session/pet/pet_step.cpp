/*
 * Brings the session's pet into the world, steps it, draws it and answers the combat hooks about
 * it. Both ways in, a saved pet brought out and a creature just tamed, end in AdoptTamedCreature,
 * which spawns the pet and writes it to the hero. StepSessionPet first settles a waiting pet from
 * the character or from storage, and then runs the active pet's step. After a spawn, a release and
 * a step of the active pet, KeepPetInCharacter is called so the hero's copy follows the live one.
 */
#include "session/pet/pet_step.h"

#include <cmath>

#include "creatures/pet/pet_drawing.h"
#include "models/assets/model_assets.h"
#include "models/draw/placed_model_drawing.h"
#include "render/render_device.h"
#include "rules/xp_rules.h"
#include "session/combat/combat_context.h"
#include "session/game_session.h"
#include "session/pet/pet_character.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBroughtOutBehind = 2.0f;
constexpr float kUnhurtSecondsToRecover = 5.0f;

// The helpers below return references, so their fallbacks are namespace constants that outlive the
// call.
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

}  // namespace

bool BringOutPet(GameSession& session, const creatures::PetSave& save)
{
    const Vector3& player = session.player.playerBody.position;
    // Half a turn from the camera's yaw: at yaw 0 the sine is about 0 and the cosine -1, so the
    // pet appears at the player's z - 2.
    const float a = session.player.camera.yaw + kPi;
    const Vector3 at{player.x + kBroughtOutBehind * std::sin(a), player.y, player.z + kBroughtOutBehind * std::cos(a)};
    return AdoptTamedCreature(session, save, at, session.player.camera.yaw);
}

bool AdoptTamedCreature(GameSession& session, const creatures::PetSave& save, const Vector3& at, float facing)
{
    creatures::PetSave kept = save;
    // The inner max keeps the upper bound at 1 or more, since std::clamp needs ordered bounds.
    // With a maximum of 50, a saved level 0 becomes 1 and 80 becomes 50.
    kept.level = std::clamp(kept.level, 1, std::max(XpRulesOf(session).maxLevel, 1));
    // A failed spawn returns before the unplaced mark or the hero's copy is touched.
    if (!creatures::SpawnPetFromSave(session.pet.pet, kept, SpeciesOf(session), CombatRulesOf(session), at, facing))
        return false;
    session.pet.characterPetUnplaced = false;
    KeepPetInCharacter(session.pet, session.character.hero);
    return true;
}

void ReleasePet(GameSession& session)
{
    creatures::ResetPet(session.pet.pet);
    KeepPetInCharacter(session.pet, session.character.hero);
}

void StepSessionPet(GameSession& session)
{
    SessionPet& pets = session.pet;
    if (session.world.world == nullptr)
        return;
    if (!pets.characterPetChecked) {
        creatures::PetSave save;
        // The mark records a pet that was taken from the character but could not be spawned.
        if (TakeCharacterPet(session.character.hero, XpRulesOf(session).maxLevel, pets, save))
            pets.characterPetUnplaced = !BringOutPet(session, save);
    }
    if (pets.petCallRequest) {
        // The request is cleared before it is judged, so a call made while a pet is already out is
        // dropped, not queued.
        pets.petCallRequest = false;
        // The stored pet is given up only after its spawn succeeded; on failure it stays available
        // for another call.
        if (pets.storedPresent && !pets.pet.active && BringOutPet(session, pets.stored))
            pets.storedPresent = false;
    }
    creatures::Pet& pet = pets.pet;
    // This check comes after the placing above, so a pet can be brought out without a creature
    // world but is not stepped.
    if (!pet.active || session.world.creatureWorld == nullptr)
        return;
    const SessionPlayer& player = session.player;
    creatures::PetStepInput input;
    input.playerPosition = player.playerBody.position;
    input.playerVelocity = player.playerBody.velocity;
    input.playerYaw = player.camera.yaw;
    // The pet is given the creature on the target bar, and -1 once the bar's time has run out.
    input.targetId = session.combat.targetBarSeconds > 0.0f ? session.combat.shownTarget : -1;
    // Recovery needs more than 5 seconds since the player was last hit; exactly 5 is not enough.
    input.canRecover = player.playerCombat.sinceHit > kUnhurtSecondsToRecover;
    pet.noTeleport = false;
    const creatures::PetBite bite = [&session](std::int32_t target, float damage, std::int32_t level,
                                               const Vector3& from) {
        HitCreatureFromSession(session, target, damage, level, from);
    };
    creatures::UpdatePets(pet, static_cast<float>(session.timing.stepLength), *session.world.world,
                          SpeciesOf(session), CombatRulesOf(session), session.rules.pets,
                          *session.world.creatureWorld, input, bite);
    KeepPetInCharacter(pets, session.character.hero);
}

void WirePetCombatHooks(GameSession& session)
{
    CombatHooks& hooks = session.combat.hooks;
    // The hooks hold the session by reference, so it must stay at the same address for as long as
    // they can be called. This one returns the pet's level after a positive result from AddPetXp,
    // and 0 otherwise.
    hooks.grantPetXp = [&session](std::uint64_t xp) -> std::int32_t {
        creatures::Pet& pet = session.pet.pet;
        const std::int32_t gained =
            creatures::AddPetXp(pet, xp, XpRulesOf(session), SpeciesOf(session), CombatRulesOf(session));
        return gained > 0 ? pet.level : 0;
    };
    hooks.petName = [&session]() { return session.pet.pet.name; };
}

void DrawSessionPet(GameSession& session, IRenderDevice& device, bool shadowPass)
{
    creatures::Pet& pet = session.pet.pet;
    if (!pet.active || session.app.models == nullptr)
        return;
    ModelAssets& models = *session.app.models;
    device.BeginModelBatch();
    // The sky light is read once at the pet's position and applies to both the shadow and the
    // model.
    device.SetModelLight(0.0f, SkyLightFactorAt(models, pet.body.position));
    if (shadowPass)
        creatures::DrawPetShadow(pet, &device, models.library, Species(models));
    else
        creatures::DrawPet(pet, &device, models.library, Species(models), static_cast<float>(session.timing.simDt));
    // Puts the sky factor back to 1, so what is drawn next does not inherit the pet's light.
    device.SetModelLight(0.0f, 1.0f);
    device.EndModelBatch();
}
