/*
 * Handles the pet's keys once per frame, with at most one of release and mount acted on. Both
 * produce a PetKeyResult, whose message and release flag are dealt with in one place afterwards.
 * Mounting first tries the rider's body at the pet's place, and only a mount that really began
 * moves the player. Feeding comes last and gets the use key as a press worked out from its held
 * state.
 */
#include "session/frame/tools/pet_mount_keys.h"

#include <algorithm>
#include <string>

#include "models/assets/model_assets.h"
#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "saves/key_bindings.h"
#include "session/frame/game_session.h"
#include "session/state/hud/hud_messages.h"
#include "session/frame/input/play_input.h"
#include "session/play/pet/pet_character.h"
#include "session/play/pet/pet_keys.h"
#include "session/play/pet/pet_riding.h"
#include "session/play/pet/pet_step.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/tools/pet_taming.h"
#include "session/play/tools/taming_hint.h"
#include "world/body_movement.h"

namespace {

// Mouse buttons have their own queries in the window; code 0 means an unbound key and is never
// down.
bool IsDown(const platform::AppWindow& window, std::uint8_t code)
{
    if (code == platform::kVkLeftButton) return window.IsLeftButtonDown();
    if (code == platform::kVkRightButton) return window.IsRightButtonDown();
    return code != 0 && window.IsKeyDown(code);
}

// The rider as he would sit on the pet, at the pet's place.
bool RiderHasNoRoomOnPet(GameSession& session)
{
    // Without models there is no species to test against, so no obstacle is reported.
    if (session.app.models == nullptr) return false;
    creatures::Pet& pet = session.pet.pet;
    const RiderRace race = RiderRaceOf(session.app, session.character);
    // This stays on the pet even when the answer is that there is no room.
    pet.mountScale = race.mountScale;
    // A copy is placed on the pet, so the test does not move the player; the swimming test still
    // looks at the real body.
    PhysicsBody seated = session.player.playerBody;
    seated.position = pet.body.position;
    return !CanMountHere(pet, creatures::PetSpecies(pet, Species(*session.app.models)), session.rules.pets, race,
                         IsSwimming(session.player.playerBody), seated, *session.world.world);
}

// The rider gets onto the saddle: his body moves to where the pet stands.
void SeatRiderOnPet(GameSession& session)
{
    PhysicsBody& body = session.player.playerBody;
    body.position = session.pet.pet.body.position;
    // Drops the speed he had, so a fall or a run does not carry on into the saddle.
    body.velocity = {};
}

}  // namespace

void RunPetKeys(GameSession& session)
{
    SessionPet& pets = session.pet;
    // Counted down before the early return, so the release window also runs out while a panel is
    // open or the player is dead.
    pets.petReleaseWindow = std::max(0.0f, pets.petReleaseWindow - static_cast<float>(session.timing.frameDt));
    if (session.window == nullptr || !PlayInputActive(session) || session.player.playerDead) return;
    platform::AppWindow& window = *session.window;
    const bool useHeld = IsDown(window, BoundKey(session.settings, "use_item"));
    // Only the change from up to down counts: a key held for ten frames gives one press.
    const bool usePressed = useHeld && !pets.useItemHeld;
    pets.useItemHeld = useHeld;
    PetReleaseKeys keys;
    const std::uint8_t releaseKey = BoundKey(session.settings, "pet_release");
    const std::uint8_t mountKey = BoundKey(session.settings, "mount");
    keys.releaseKey = releaseKey != 0 ? KeyDisplayName(releaseKey) : std::string();
    keys.mountKey = KeyDisplayName(mountKey);
    PetKeyResult result;
    bool acted = false;
    // Release wins when both keys were pressed; the mount press is then not taken in this frame.
    if (releaseKey != 0 && window.TakeKeyPress(releaseKey)) {
        result = PressPetRelease(pets, keys, false);
        acted = true;
    } else if (mountKey != 0 && window.TakeKeyPress(mountKey)) {
        acted = true;
        // With no release key bound, Shift and the mount key stand in for it, but only for an
        // active pet that is not being ridden.
        if (releaseKey == 0 && window.IsKeyDown(platform::kVkShift) && pets.pet.active && !pets.pet.riding) {
            result = PressPetRelease(pets, keys, true);
        } else {
            PetMountContext context;
            context.species = session.app.models != nullptr ? &Species(*session.app.models) : nullptr;
            context.rules = session.rules.pets;
            context.rider = session.player.playerBody.position;
            context.jumpKey = BoundKeyName(session.settings, "jump");
            context.sneakKey = BoundKeyName(session.settings, "sneak");
            context.sounds = &session.upkeep.sounds;
            // Must be read before PressPetMount, which can change it; comparing the two values
            // tells a fresh mount from a dismount.
            const bool wasRiding = pets.pet.riding;
            if (pets.pet.active && !wasRiding)
                context.noRoomToRide = RiderHasNoRoomOnPet(session);
            result = PressPetMount(pets, context);
            // With no pet active or stored there is nothing to mount, so the hint on taming
            // replaces the message.
            if (!pets.pet.active && !pets.storedPresent) {
                result.message = TamingHint(session.world.creatureWorld.get(), session.app.models,
                                            session.player.playerBody.position, session.items, session.settings);
            }
            if (!wasRiding && pets.pet.riding) SeatRiderOnPet(session);
        }
    }
    if (acted) {
        PushHudMessageIfAny(session.panels.hudMessages, result.message);
        // A release is written to the hero's record at once, so the record matches the session's
        // pet.
        if (result.released) KeepPetInCharacter(pets, session.character.hero);
    }
    // Called even without a press, after the mount key has had its effect on the pet.
    RunPetFeeding(PetWorldOf(session), TamingFrame{session.settings, session.upkeep.particles, session.menus.naming,
                                                   session.window},
                  usePressed);
}
