/*
 * Settles what the local player loses on death and where it goes. HandleLocalPlayerDeath first
 * brings stall goods and loose stacks back into the inventory, then sets bound stacks aside while
 * BuildDeathDrops picks the losses, and puts them back. The losses fall to the ground or go into a
 * grave, and after that come the echo, the map marker, the death note and, for a hero lost for
 * good, the save. DropStackFromPlayer also serves for throwing a stack at other times, and holds
 * the rule that bound stacks stay with the player while they can.
 */
#include "session/frame/death/player_death.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "content/stack_values.h"
#include "content/item_definition.h"
#include "core/log.h"
#include "core/translation.h"
#include "net/stall_sends.h"
#include "rules/coins.h"
#include "rules/difficulty.h"
#include "rules/xp_rules.h"
#include "saves/world_map.h"
#include "session/play/death/death_drops.h"
#include "session/play/death/death_texts.h"
#include "session/play/death/echo_recovery.h"
#include "session/play/death/graves.h"
#include "session/frame/game_session.h"
#include "session/frame/panels/esc_chain.h"
#include "session/state/hud/hud_messages.h"
#include "session/play/progression/session_goals.h"
#include "session/frame/saving/save_session.h"
#include "session/frame/use/use_seams.h"
#include "session/state/world_objects/ground_drops.h"
#include "session/play/world_objects/session_ground_objects.h"
#include "session/state/world_objects/shared_ground_objects.h"
#include "session/frame/step/room_worlds.h"
#include "world/body_movement.h"

namespace {

// The echo and the death drop share this kind, so their markers are told apart by name alone when
// one is removed.
constexpr std::uint8_t kMarkerKind = 3;
constexpr const char* kFallenReason = "Tu personaje ha caído para siempre";
constexpr float kThrowAhead = 1.2f;
const Vector3 kDropLift{0.0f, 0.5f, 0.0f};

// A stack set aside from the death: its slot (0..116) or worn position (117 on).
struct HeldBack {
    std::uint32_t position = 0;
    game::ItemStack stack = game::EmptyItemStack();
};

// An item that the registry does not know, or a missing registry, counts as not bound.
bool IsBound(const GameSession& session, const game::ItemStack& stack)
{
    const game::ItemDefinition* definition = session.items != nullptr ? session.items->Get(stack.item) : nullptr;
    return definition != nullptr && definition->bound;
}

std::string ItemName(const GameSession& session, std::uint16_t item)
{
    const game::ItemDefinition* definition = session.items != nullptr ? session.items->Get(item) : nullptr;
    return definition != nullptr ? definition->name : "?";
}

void DropAndShare(GameSession& session, const Vector3& point, const game::ItemStack& stack)
{
    SessionGroundObjects& objects = session.world.groundObjects;
    DropItemStack(objects.drops, point, stack);
    // This call is given the list of drops and not the stack, so it must follow the drop at once:
    // another drop in between would be shared in its place.
    ShareNewestDrop(objects.shared, SharedLinkOf(session.lanSession, session.server), objects.drops);
}

// The stall's unsold goods come back; what does not fit falls at the player's feet.
void PackUpStall(GameSession& session)
{
    MarketStall& stall = session.trade.stall;
    for (const StallEntry& entry : stall.entries) {
        // Copying the whole stack and changing only its count keeps everything else about the item
        // for the part that falls.
        game::ItemStack rest = entry.stack;
        rest.count = static_cast<std::uint16_t>(session.character.hero.inventory.AddStack(entry.stack, *session.items));
        if (rest.count != 0) DropAndShare(session, session.player.playerBody.position, rest);
    }
    stall.entries.clear();
    stall.open = false;
    LanSendStallList(session.lanSession, {});
}

// Empties a stack held outside the inventory, such as the one on the cursor. What does not fit
// goes through DropStackFromPlayer, so a bound stack may still push out an ordinary one.
void PutAwayLoose(GameSession& session, game::ItemStack& stack)
{
    if (stack.IsEmpty()) return;
    game::ItemStack rest = stack;
    rest.count = static_cast<std::uint16_t>(session.character.hero.inventory.AddStack(stack, *session.items));
    if (rest.count != 0) DropStackFromPlayer(session, rest);
    stack.Clear();
}

// Takes the bound stacks out so that BuildDeathDrops never sees them, and notes where each one
// was.
std::vector<HeldBack> SetBoundAside(GameSession& session, game::Inventory& inventory)
{
    std::vector<HeldBack> held;
    for (std::uint32_t slot = 0; slot < game::kInventorySlots; ++slot) {
        game::ItemStack& stack = inventory.slots[slot];
        if (stack.IsEmpty() || !IsBound(session, stack)) continue;
        held.push_back({slot, stack});
        stack.Clear();
    }
    for (std::uint32_t position = 0; position < game::kEquipmentPositions; ++position) {
        game::ItemStack& stack = inventory.equipment[position];
        if (stack.IsEmpty() || !IsBound(session, stack)) continue;
        // Worn positions are numbered after the slots: with 117 slots, worn position 2 is stored
        // as 119, and PutBoundBack takes the 117 off again.
        held.push_back({game::kInventorySlots + position, stack});
        stack.Clear();
    }
    return held;
}

// Overwrites each noted place without looking, so nothing may be put into the inventory between
// SetBoundAside and this call.
void PutBoundBack(game::Inventory& inventory, const std::vector<HeldBack>& held)
{
    for (const HeldBack& item : held) {
        if (item.position < game::kInventorySlots)
            inventory.slots[item.position] = item.stack;
        else
            inventory.equipment[item.position - game::kInventorySlots] = item.stack;
    }
}

// The purse is in use as soon as one coin entry differs from 0xFFFF.
bool UsesPurse(const game::Inventory& inventory)
{
    for (std::uint16_t coin : inventory.coinItems)
        if (coin != 0xFFFF) return true;
    return false;
}

// Adds the purse's loss to drops that are already built. Levels from kDeathLeavesGrave up bury all
// of it, lower ones drop a share on the ground, and kDeathKeepsAll takes nothing.
void TakeFromPurse(GameSession& session, std::uint8_t level, DeathDrops& drops)
{
    game::Inventory& inventory = session.character.hero.inventory;
    if (!UsesPurse(inventory) || inventory.purse == 0 || level == kDeathKeepsAll) return;
    const game::PriceRules& prices = session.rules.files.economy.prices;
    if (level >= kDeathLeavesGrave) {
        for (game::ItemStack& stack : game::MakeCoinStacks(inventory.purse, prices, *session.items)) {
            drops.grave.push_back(stack);
            // Coins come from no slot, yet each stack needs an entry here, because grave and
            // graveSlots are matched by index.
            drops.graveSlots.push_back(kWornGraveIndex);
        }
        inventory.purse = 0;
        return;
    }
    const float share = session.rules.files.player.death.coinLoss;
    // The fraction is cut off: a share of 0.1 takes 5 from a purse of 57 and nothing from a purse
    // of 9.
    const auto lose = static_cast<std::uint64_t>(share * static_cast<double>(inventory.purse));
    if (lose == 0) return;
    inventory.purse -= std::min(lose, inventory.purse);
    for (game::ItemStack& stack : game::MakeCoinStacks(lose, prices, *session.items)) drops.dropped.push_back(stack);
}

// Drops the stacks just above the place of death and returns them as text for the death screen,
// such as "3 × name, 1 × name". No stacks give an empty string.
std::string DropLosses(GameSession& session, const std::vector<game::ItemStack>& stacks)
{
    const Vector3 point = session.player.playerBody.position + kDropLift;
    GraveWorld graves = GraveWorldOf(session);
    std::string list;
    for (const game::ItemStack& stack : stacks) {
        DropDeathStack(graves, point, stack);
        if (!list.empty()) list += ", ";
        list += std::to_string(stack.count) + " \xC3\x97 " + ItemName(session, stack.item);
    }
    return list;
}

// Only one echo per world: a new death loses the old one.
void LeaveEcho(GameSession& session)
{
    WorldInfo& info = session.world.info;
    // An amount above 0 is what marks an echo as present; the stored position counts only then.
    if (info.dvEchoXp > 0.0) {
        LogPrintf("Dark Velk: el eco anterior (%.0f de experiencia) se pierde", info.dvEchoXp);
        PushHudMessage(session.panels.hudMessages, TranslateString("Tu eco anterior se pierde para siempre"));
        RemoveMapMarkersNamed(session.world.map, kMarkerKind, kEchoMarkerName);
        info.dvEchoXp = 0.0;
    }
    std::uint64_t& xp = session.character.state.experienceCurve.xp;
    // A death without experience leaves no new echo, but the old one is already gone by this
    // point.
    if (xp == 0) return;
    const Vector3& at = session.player.playerBody.position;
    info.dvEchoXp = static_cast<double>(xp);
    info.dvEchoX = at.x;
    info.dvEchoY = at.y;
    info.dvEchoZ = at.z;
    // Cleared only after the amount has been copied into the echo, since xp refers to the hero's
    // own counter.
    xp = 0;
    // Floor and not a plain cast, so that -7.5 marks block -8 and not -7.
    AddMapMarker(session.world.map, MapMarker{kMarkerKind, static_cast<std::int32_t>(std::floor(at.x)),
                                              static_cast<std::int32_t>(std::floor(at.z)), kEchoMarkerName, false});
    LogPrintf("Dark Velk: tu eco (%.0f de experiencia) queda en %.0f %.0f %.0f", info.dvEchoXp, at.x, at.y, at.z);
}

void MarkWhereDied(GameSession& session, bool graved)
{
    // The mark of an earlier death goes in either case, so there is at most one. A death with a
    // grave sets no new one.
    RemoveMapMarkersNamed(session.world.map, kMarkerKind, kDeathDropMarkerName);
    if (graved) return;
    const Vector3& at = session.player.playerBody.position;
    AddMapMarker(session.world.map, MapMarker{kMarkerKind, static_cast<std::int32_t>(std::floor(at.x)),
                                              static_cast<std::int32_t>(std::floor(at.z)), kDeathDropMarkerName,
                                              false});
}

}  // namespace

GraveWorld GraveWorldOf(GameSession& session)
{
    // The values are matched by position, so a change to the members of GraveWorld has to be made
    // here in the same order.
    return GraveWorld{session.world,
                      session.death,
                      session.character,
                      session.player.playerBody.position,
                      session.rules.files.player.death,
                      session.app.furniture,
                      session.items,
                      session.use.panels,
                      session.panels.hudMessages,
                      session.lanSession,
                      SharedLinkOf(session.lanSession, session.server),
                      ProgressionOf(session)};
}

void HandleLocalPlayerDeath(GameSession& session)
{
    if (session.items == nullptr || session.world.world == nullptr) return;
    SessionDeath& death = session.death;
    // Stays set until RespawnLocalPlayer has brought the player back.
    death.died = true;
    // Panels, stall and loose stacks are settled before the losses are worked out, so that what
    // returns to the inventory shares its fate.
    CloseOpenPanels(session);
    PackUpStall(session);
    CountSessionGoal(session.character, "death", "player");
    const game::DeathDifficultyChoice& choice = session.rules.death;
    const std::uint8_t level = DeathLossLevel(choice.deathDifficulty, choice.characterDifficulty, choice.forced);
    PutAwayLoose(session, session.inventory.cursorStack);
    PutAwayLoose(session, session.inventory.trashStack);

    game::Inventory& inventory = session.character.hero.inventory;
    const std::vector<HeldBack> bound = SetBoundAside(session, inventory);
    DeathDrops drops = BuildDeathDrops(level, inventory, session.rules.files.player.death, session.farming.sessionRandom);
    PutBoundBack(inventory, bound);
    // Has to follow BuildDeathDrops, whose result it extends, and come before the drops are
    // scattered or buried.
    TakeFromPurse(session, level, drops);

    const std::string losses = DropLosses(session, drops.dropped);
    bool graved = false;
    if (!drops.grave.empty()) {
        // PlaceGrave finds the former slots through the session, so they and the cursor must be
        // set before the call. Clearing hasLastGrave keeps a grave from an earlier death out of
        // the death note.
        death.graveSlots = drops.graveSlots;
        death.graveCursor = 0;
        death.hasLastGrave = false;
        GraveWorld graves = GraveWorldOf(session);
        graved = PlaceGrave(graves, drops.grave, 0);
        death.graveSlots.clear();
        death.graveCursor = 0;
        // Without a grave its stacks fall to the ground like the other losses.
        if (!graved) DropLosses(session, drops.grave);
    }
    // The stall, the cursor and the losses all change the inventory: the stats follow.
    RefreshEquipment(session);
    if (session.rules.challenge.challenge == game::kHardChallenge) LeaveEcho(session);
    MarkWhereDied(session, graved);

    const Vector3i* grave = graved && death.hasLastGrave ? &death.lastGrave : nullptr;
    session.menus.death.deathNote = DeathScreenText(level, losses, grave);
    const Vector3& at = session.player.playerBody.position;
    const std::string purse = game::CoinText(inventory.purse, session.rules.files.economy.prices);
    LogPrintf("Muerte (%s) en %.0f, %.0f, %.0f: %s · en el monedero quedan %s",
              std::string(game::DifficultyDisplayName(level)).c_str(), at.x, at.y, at.z,
              session.menus.death.deathNote.c_str(), purse.c_str());
    if (drops.lostForGood) {
        // Both flags are set before the save, so that the saved hero is already marked as fallen.
        session.character.hero.fallen = true;
        session.rules.fallen = true;
        SaveSession(SavingOf(session), kFallenReason, false);
    }
}

void DropStackFromPlayer(GameSession& session, const game::ItemStack& stack)
{
    if (stack.IsEmpty() || session.items == nullptr) return;
    const Camera& camera = session.player.camera;
    // The view direction from yaw and pitch: both at 0 look along +z, and a positive pitch looks
    // down.
    Vector3 d{std::sin(camera.yaw) * std::cos(camera.pitch), -std::sin(camera.pitch),
              std::cos(camera.yaw) * std::cos(camera.pitch)};
    d = d.Normalized();
    const PhysicsBody& body = session.player.playerBody;
    // Only the level part of the view moves the point, which stays at eye height: a level view
    // throws 1.2 ahead, and looking steeply down drops the stack close to the player.
    const Vector3 point{body.position.x + kThrowAhead * d.x, EyePosition(body).y, body.position.z + kThrowAhead * d.z};
    if (!IsBound(session, stack)) {
        DropAndShare(session, point, stack);
        return;
    }
    game::Inventory& inventory = session.character.hero.inventory;
    // A bound stack first goes back into the inventory, and only what does not fit has to find a
    // place below.
    game::ItemStack rest = stack;
    rest.count = static_cast<std::uint16_t>(inventory.AddStack(stack, *session.items));
    if (rest.count == 0) return;
    // Runs from the last slot down to 0. Testing before the decrement ends the loop without the
    // unsigned counter wrapping, and the slots before the backpack are disturbed last.
    for (std::uint32_t slot = game::kInventorySlots; slot-- > 0;) {
        // Slots before the backpack are always usable, but backpack and pouch slots only up to
        // their present size: with a backpackSize of 9, the first nine of that range.
        const bool usable = slot < game::kBackpackFirstSlot ||
                            (slot < game::kPouchFirstSlot ? slot < game::kBackpackFirstSlot + inventory.backpackSize
                                                          : slot < game::kPouchFirstSlot + inventory.pouchSize);
        game::ItemStack& held = inventory.slots[slot];
        if (!usable || (!held.IsEmpty() && IsBound(session, held))) continue;
        // Copied before the slot is overwritten. An empty slot will do as well, and then nothing
        // is thrown.
        const game::ItemStack thrown = held;
        held = rest;
        if (!thrown.IsEmpty()) DropAndShare(session, point, thrown);
        return;
    }
    // Reached only when every usable slot holds a bound stack, so there is nothing ordinary to
    // give up.
    DropAndShare(session, point, rest);
}
