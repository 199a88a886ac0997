/*
 * Gathers pieces of one GameSession into the parameter bundles that other rooms work on, so those
 * rooms need not know the whole session. Most builders only pick fields; some nest a view made
 * elsewhere, such as the combat view inside the pet's. StallInputOf differs: it reads the window
 * and may consume a key press, so calling it twice in a frame is not the same as calling it once.
 * Flags and sums worked out here hold for the moment of the call, so a bundle should be built
 * afresh for each use.
 */
#include "session/frame/step/room_worlds.h"

#include "platform/app_window.h"
#include "session/frame/uniques/unique_world_of.h"
#include "rules/difficulty.h"
#include "saves/key_bindings.h"
#include "session/frame/game_session.h"
#include "session/frame/input/hand_world_of.h"
#include "session/frame/input/play_input.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/frame/use/teleport_player.h"
#include "session/frame/step/cheat_world_of.h"
#include "session/frame/use/use_seams.h"
#include "session/play/world_objects/session_ground_objects.h"
#include "session/state/step/step_input.h"

ProgressionWorld ProgressionOf(GameSession& session)
{
    // Brace values are matched by position, so a field added to or moved within ProgressionWorld
    // has to be mirrored here.
    return ProgressionWorld{session.app,         session.items,         session.device,
                            session.character,   session.progression,   session.player,
                            session.rules,       session.farming,       session.inventory,
                            session.panels.hudMessages, &session.upkeep.particles,
                            &session.upkeep.sounds};
}

CommandWorld CommandsOf(GameSession& session)
{
    // The two comparisons become plain flags here: a server configuration exists, and the
    // challenge is the hard one. Neither follows a later change of the session.
    return CommandWorld{session.commands,
                        session.character,
                        session.lanSession,
                        session.world.info,
                        session.player.playerBody.position,
                        session.server.config != nullptr,
                        session.rules.challenge.challenge == game::kHardChallenge,
                        session.flow.joinedAsClient,
                        PlayerCommandRecordsOf(session), CheatWorldOf(session)};
}

ItemHandOver HandOverOf(GameSession& session)
{
    // The link to a shared session is worked out from the LAN session and the server together, the
    // same way as for trade below.
    return ItemHandOver{session.items, session.character, session.world.groundObjects, SharedLinkOf(session.lanSession, session.server),
                        session.player.playerBody.position, session.hud.pickupNotices};
}

SavingWorld SavingOf(GameSession& session)
{
    return SavingWorld{session.app,       session.items,     session.window,    session.settings,
                       session.world,     session.panels,    session.player,    session.character,
                       session.flow,      session.inventory, session.upkeep,    session.lanSession,
                       session.saving,    session.rules,     session.network.others, session.use};
}

TradeWorld TradeOf(GameSession& session)
{
    return TradeWorld{session.app,
                      session.items,
                      session.rules,
                      session.trade,
                      session.use.panels,
                      session.world,
                      session.character,
                      session.panels.hudMessages,
                      session.lanSession,
                      SharedLinkOf(session.lanSession, session.server),
                      session.player.playerBody.position,
                      session.farming.sessionRandom,
                      &session.upkeep.sounds};
}

PetWorld PetWorldOf(GameSession& session)
{
    // The pet advances by the length of the fixed step, not by the frame's time, which the stall
    // uses.
    return PetWorld{session.pet, CombatWorldOf(session), static_cast<float>(session.timing.stepLength)};
}

BlockEventsWorld BlockEventsWorldOf(GameSession& session)
{
    // The hand and uniques views start out empty because each is built in place further down.
    BlockEventsWorld records{session.lanSession,    session.world,          session.player,
                             session.upkeep,        session.network.forgePairing, session.rules.tuning.juice,
                             session.app.farming,   session.app.furniture,  session.timing.realTime,
                             std::nullopt,          std::nullopt};
    // Without a world the hand view stays empty, so readers must test it before use; the uniques
    // view is filled either way.
    if (session.world.world != nullptr) records.hand.emplace(WorldOfHand(session));
    records.uniques.emplace(UniqueWorldOf(session));
    records.items = session.items;
    return records;
}

StallFrameInput StallInputOf(GameSession& session)
{
    StallFrameInput input;
    input.frameSeconds = static_cast<float>(session.timing.frameDt);
    const PhysicsBody& body = session.player.playerBody;
    // With no window or no settings, the movement, jump and merchant fields keep their defaults,
    // while the body's state below is still filled in.
    if (session.window != nullptr && session.settings != nullptr) {
        const StepInput moves = ReadStepInput(*session.window, *session.settings);
        input.moving = moves.forward != 0.0f || moves.sideways != 0.0f;
        input.jumpHeld = moves.jumpHeld;
        const std::uint8_t key = BoundKey(session.settings, "merchant");
        // The panel test must come first: the short circuit leaves the press untaken while a panel
        // is open.
        input.merchantPressed = !IsPanelOpen(session) && session.window->TakeKeyPress(key);
        input.merchantKeyName = KeyDisplayName(key);
    }
    input.dead = session.player.playerDead;
    input.onGround = body.onGround != 0;
    // A pet counts as ridden when its name comes back non-empty, so either a vehicle or a pet sets
    // this flag.
    input.riding = IsRidingVehicle(session.player.ride) || !RiddenPetName(session.pet).empty();
    // Reaching the swim depth exactly already counts: with a swimDepth of 0.5, a waterFraction of
    // 0.5 is swimming and 0.49 is not.
    input.swimming = body.waterFraction >= body.swimDepth;
    input.flying = body.flying != 0;
    input.gliding = body.gliding != 0;
    input.inventoryOpen = session.use.panels.inventoryOpen;
    input.cameraYaw = session.player.camera.yaw;
    input.position = body.position;
    return input;
}
