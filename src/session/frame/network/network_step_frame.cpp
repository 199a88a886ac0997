/*
 * Stands on both sides of the network step. Before it, the local player's flags, looks and facing
 * are gathered from across the session and handed to the LAN session or the step state, so the
 * step sends what this frame produced. After it, the receive queues are applied to the session and
 * emptied. Queues are cleared even when their content could not be used, so nothing stale waits
 * for a later frame.
 */
#include "session/frame/network/network_step_frame.h"

#include "core/diagnostic_probe.h"
#include "models/assets/model_assets.h"
#include "rules/combat_rules.h"
#include "session/frame/game_session.h"
#include "session/frame/input/play_input.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/combat/combat_context.h"
#include "session/play/network/chest_contents.h"
#include "session/play/network/host_settings.h"
#include "session/play/network/local_player_state.h"
#include "session/play/network/sculpt_names.h"
#include "session/play/use/use_stand_ins.h"
#include "session/play/world_objects/session_ground_objects.h"
#include "session/view/posing/emote_wiring.h"
#include "session/view/trade/session_trade.h"

namespace {

// The variable is looked up on the first call and the answer kept for the run, so setting it later
// has no effect.
bool SleepProbeOn()
{
    static const bool on = IsProbeVariableSet("VELK_SONDA_DORMIR");
    return on;
}

// Gathers booleans from the player, hand, hits, use and trade state, and leaves the packing to
// LocalPlayerFlags. It changes nothing in the session.
std::uint8_t StateFlagsOf(const GameSession& session)
{
    const PhysicsBody& body = session.player.playerBody;
    LocalPlayerFlagsInput input;
    input.jumpHeld = session.player.step.input.jumpHeld;
    input.forgeOpen = session.forge.forgeOpen;
    input.attackHeld = session.hand.input.attackHeld;
    input.panelOpen = IsPanelOpen(session);
    input.stallOpen = session.trade.stall.open;
    input.shieldRaised = session.hits.shieldRaised;
    input.sprinting = session.player.step.sprinted;
    input.gliding = body.glideFalling != 0;
    input.gliderOpen = body.gliding != 0;
    input.seated = session.use.seatedOnFurniture;
    input.ridingVehicle = IsRidingVehicle(session.player.ride);
    input.inBed = session.use.inBed;
    input.sleepProbe = SleepProbeOn();
    return LocalPlayerFlags(input);
}

// The counters must already be stepped for this frame, because their counts are copied as they
// stand.
LocalPlayerLooks LooksOf(const GameSession& session, const ActionCounters& counters)
{
    LocalPlayerLooks looks;
    const ModelAssets* assets = session.app.models;
    // The race of the loaded model set wins over the character's own. With localModelSetRace at -1
    // and raceIndex at 3, the others are told 3; without model assets the character's race is used
    // too.
    looks.race = static_cast<std::int16_t>(assets != nullptr && assets->localModelSetRace >= 0
                                               ? assets->localModelSetRace
                                               : session.character.state.raceIndex);
    const game::Inventory& inventory = session.character.hero.inventory;
    // The modulo keeps the index inside the hotbar whatever the selected slot holds. An empty hand
    // travels as -1, so item 0 stays distinct from no item.
    const game::ItemStack& held = inventory.slots[inventory.selectedSlot % game::kHotbarSlots];
    looks.heldItem = held.IsEmpty() ? std::int16_t{-1} : static_cast<std::int16_t>(held.item);
    const EmoteBytes emote = EmoteBytesOf(session.panelKeys.dance);
    looks.dance = emote.number;
    looks.danceStarts = emote.counter;
    looks.counters = counters.counts;
    looks.rollYaw = session.darkVelk.rollYaw;
    return looks;
}

// Dereferences session.items, so the caller has to check it for null first, as
// DrainNetworkStepQueues does.
ChestNetwork ChestNetworkOf(GameSession& session, const SharedObjectLink& link)
{
    const UsePanels& panels = session.use.panels;
    return {session.world.sideFiles.furniture.containers,
            session.use.locks,
            *session.items,
            RarityRulesInForce(session.rules, session.items),
            session.world.groundObjects.shared,
            link,
            session.lanSession,
            panels.containerOpen,
            panels.containerCell,
            session.network.step.lastContainerContents,
            session.saving.timers};
}

}  // namespace

// The flags, looks and counters go with every state the network step sends; the host's
// clock and weather with its player list, its settings' byte with its answers to joiners. A joined client's batched hits leave first.
void HandLocalPlayerToNetwork(GameSession& session)
{
    SendClientHitBatch(session.combat, session.lanSession, session.player);
    // The counters live in the app and carry on from frame to frame. They are stepped before
    // LooksOf copies them, so an action begun this frame goes out with this frame's looks.
    ActionCounters& counters = session.app.actionCounters;
    StepActionCounters(counters, {session.player.step.rollElapsed, session.hits.parryClock,
                                  session.darkVelk.attackClock, session.player.step.flaskElapsed});
    LanSession& lan = session.lanSession;
    HandLooksToLan(lan, LooksOf(session, counters));
    // Guests skip this: the clock, weather and announcement belong to the host alone.
    if (lan.Role() == LanRole::kHost)
        HandHostStateToLan(lan, {session.world.clock.Hour(), session.world.clock.Day(),
                                 EncodeHostWeather(session.world.sky.weather), session.rules.announcement});
    NetworkStepState& step = session.network.step;
    step.stateFlags = StateFlagsOf(session);
    // While the stall is open the player is shown facing the way the stall faces, and looking
    // around with the camera does not turn it.
    step.yaw = session.trade.stall.open ? session.trade.stall.yaw : session.player.camera.yaw;
}

// The host's settings on a connected guest, then the sculpt names before the chests and
// stalls whose items they name.
void DrainNetworkStepQueues(GameSession& session)
{
    LanSession& lan = session.lanSession;
    LanReceiveQueues& queues = lan.queues;
    // A guest still joining is left out, so the host's options are applied only once the
    // connection is complete. Without combat rules the regeneration delay passed is 0.
    if (lan.Role() == LanRole::kClient && lan.ClientState() == LanClientState::kConnected) {
        const float regenDelay = session.app.combatRules != nullptr ? session.app.combatRules->regenDelay : 0.0f;
        ApplyHostAnnouncement(session.rules, lan.HostWorldOptions(), regenDelay);
    }
    ApplyReceivedSculptNames(session.world.groundObjects.shared.sculptTexts, queues.itemDetails);
    queues.itemDetails.clear();
    // Without an item registry the chest updates are not applied, yet the clear below still drops
    // them.
    if (session.items != nullptr) {
        const SharedObjectLink link = SharedLinkOf(lan, session.server);
        ChestNetwork chests = ChestNetworkOf(session, link);
        ApplyReceivedChests(chests, queues.containerUpdates);
    }
    queues.containerUpdates.clear();
    // Runs every frame, even with both queues empty, because it also takes the frame's time. The
    // queues may be cleared only after it has read them.
    RunSessionStallExchange(TradeOf(session), static_cast<float>(session.timing.frameDt), queues.stallListings,
                            queues.stallPurchases);
    queues.stallListings.clear();
    queues.stallPurchases.clear();
}
