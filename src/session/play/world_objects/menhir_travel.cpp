/*
 * Runs one travel from the menu to the landing, one frame at a time, with SessionMenhirs holding
 * the shared menu, travel and effects. RunTravelMenu passes the chosen row to TryMenhirTravel,
 * which runs its checks before it writes anything and then fills TravelState. UpdateTravel
 * advances that state until it cancels or returns a landing. The body is not moved here: the
 * caller places the hero at the landing and then calls FinishTravel, which still reads the name
 * and cost from the same TravelState, so no other travel may start in between.
 */
#include "session/play/world_objects/menhir_travel.h"

#include <cmath>

#include "core/log.h"
#include "core/translation.h"
#include "models/definitions/creature_species.h"
#include "net/lan_session.h"
#include "rules/hit_targets.h"
#include "saves/character_record.h"
#include "session/play/network/menhir_messages.h"
#include "session/play/world_objects/travel_costs.h"
#include "session/play/world_objects/travel_effects.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_character.h"
#include "session/state/panels/session_menus.h"
#include "world/placed_furniture.h"
#include "world/world.h"

namespace {

// Limits both combat tests: a hostile creature outside this scan is not looked at, however lately
// it was hit, and a combatDistance above 16 would gain nothing.
constexpr float kCreatureScanRadius = 16.0f;
// Slack in seconds, so that a tiny backward step of the hit clock does not count as a hit.
constexpr float kHitTolerance = 0.01f;
constexpr float kMovedHorizontalSquared = 0.16f;
constexpr float kMovedVertical = 0.8f;
constexpr float kMenuReach = 7.0f;

Vector3 Feet(const Traveller& traveller) { return traveller.player.playerBody.position; }

// Tests one creature, cheapest question first: its species must be hostile, it must be alive with
// a known centre, and it must be near or lately hit. A creature without stats or a centre does not
// count.
bool IsHostileFighter(const Traveller& traveller, std::int32_t id, const Vector3& feet, const game::TravelRules& travel)
{
    const game::HitTargets& creatures = *traveller.creatures;
    const std::int32_t species = creatures.GetSpeciesIndex(id);
    // The index is checked at both ends before it is used, so a creature whose species is not in
    // the table is passed over as harmless.
    if (species < 0 || static_cast<std::size_t>(species) >= traveller.species.size() ||
        traveller.species[static_cast<std::size_t>(species)].temper != game::Temper::kHostile)
        return false;
    const game::CombatStats* stats = const_cast<game::HitTargets&>(creatures).GetCombatStats(id);
    Vector3 centre;
    if (stats == nullptr || stats->health <= 0.0f || !creatures.GetEntityCentre(id, centre)) return false;
    // Either condition is enough. With 8 blocks and 10 s, a creature 12 blocks away that was hit 4
    // s ago still counts, but not once 11 s have passed. Both comparisons are strict, so exactly 8
    // blocks is already outside.
    return (centre - feet).Length() < travel.combatDistance || stats->sinceHit < travel.combatMemorySeconds;
}

void Refuse(MenhirWorld& world, std::string text) { PushHudMessage(world.messages, std::move(text)); }

// Ends a charge before anything was paid, so there is nothing to give back. The start position
// identifies the charge effect here and for the other players, which is why it must stay as
// TryMenhirTravel stored it.
void Cancel(MenhirWorld& world, bool hit)
{
    TravelState& travel = world.menhirs.travel;
    travel.active = false;
    FadeChargeEffects(world.menhirs.effects, travel.start);
    SendTravelEffect(world.lan, kTravelCancelled, travel.start);
    PushHudMessage(world.messages, hit ? "Te han golpeado: el viaje se cancela" : "Te has movido: el viaje se cancela");
}

}  // namespace

bool IsHeroInCombat(const Traveller& traveller, const game::TravelRules& travel)
{
    if (traveller.player.playerCombat.sinceHit < travel.combatMemorySeconds) return true;
    // Without a creature list only the hero's own hit clock decides.
    if (traveller.creatures == nullptr) return false;
    const Vector3 feet = Feet(traveller);
    std::vector<std::int32_t> ids;
    traveller.creatures->CollectEntitiesInRadius(feet, kCreatureScanRadius, ids);
    for (const std::int32_t id : ids)
        if (IsHostileFighter(traveller, id, feet, travel)) return true;
    return false;
}

// The order of the checks decides which message is shown when several would refuse. A refusal
// changes neither the travel nor the menu, so the menu stays open for another choice.
bool TryMenhirTravel(MenhirWorld& world, const Traveller& traveller, const TravelDestination& row)
{
    if (row.here) {
        Refuse(world, "Ya estás en este menhir");
        return false;
    }
    const std::int64_t rest = TravelRestRemaining(world.character.lastTravel, world.travel, traveller.now);
    if (rest > 0) {
        Refuse(world, TravelRestText(rest));
        return false;
    }
    if (IsHeroInCombat(traveller, world.travel)) {
        Refuse(world, "No puedes viajar en plena pelea");
        return false;
    }
    // Only asks whether the experience is there; it is taken in FinishTravel, so a cancelled
    // charge costs nothing.
    if (!HasTotalXp(world.character.level, world.character.xp, row.cost, world.xp)) {
        Refuse(world, "Te falta experiencia para viajar");
        return false;
    }
    const Vector3 feet = Feet(traveller);
    TravelState& travel = world.menhirs.travel;
    // Replaces the whole state, so nothing from an earlier travel leaks into this one.
    travel = TravelState{};
    travel.active = true;
    // Starts from the present clock, so the first UpdateTravel compares with a real reading and a
    // hit from before the charge does not cancel it.
    travel.lastSinceHit = traveller.player.playerCombat.sinceHit;
    travel.start = feet;
    travel.destination = row.position;
    travel.name = row.name;
    travel.cost = row.cost;
    world.menhirs.menu.open = false;
    AddChargeEffect(world.menhirs.effects, feet, world.travel.chargeSeconds);
    SendTravelEffect(world.lan, kTravelStarted, feet);
    LogPrintf("Menhir: viaje a %s (%.0f bloques, %llu XP)", row.name.c_str(), static_cast<double>(row.distance),
              static_cast<unsigned long long>(row.cost));
    return true;
}

std::optional<TravelLanding> UpdateTravel(MenhirWorld& world, const Traveller& traveller, float dt)
{
    TravelState& travel = world.menhirs.travel;
    if (!travel.active) return std::nullopt;
    travel.elapsed += dt;
    // Measured from where the charge began, not from the last frame, so slow drifting adds up and
    // cancels too.
    const Vector3 offset = Feet(traveller) - travel.start;
    const float sinceHit = traveller.player.playerCombat.sinceHit;
    // The clock counts time since the last hit, so it only falls when a new hit lands: from 12.0
    // to 0.1 is a hit, from 12.0 to 12.02 is not.
    const bool hit = travel.lastSinceHit > sinceHit + kHitTolerance;
    travel.lastSinceHit = sinceHit;
    const bool moved = offset.x * offset.x + offset.z * offset.z > kMovedHorizontalSquared ||
                       std::fabs(offset.y) > kMovedVertical;
    // Tested before the charge time, so a hit or a step in the very last frame still cancels.
    if (traveller.player.playerDead || hit || moved) {
        Cancel(world, hit);
        return std::nullopt;
    }
    if (travel.elapsed < world.travel.chargeSeconds) return std::nullopt;
    // Cleared before the landing is returned, so one charge yields one landing. The rest of the
    // state stays for FinishTravel.
    travel.active = false;
    TravelLanding landing{travel.destination, false, 0};
    const Vector3i& at = travel.destination;
    const PlacedFurniture* piece =
        world.world != nullptr ? FindPieceAt(world.world->marks.pieceStore, at.x, at.y, at.z) : nullptr;
    // The piece itself is asked first because it alone gives the facing. A joined client that
    // finds no piece there accepts the list's record instead, and facing stays 0.
    if (piece != nullptr && piece->item == world.menhirItem) {
        landing.menhirThere = true;
        landing.facing = piece->facing;
    } else if (world.lan.Role() == LanRole::kClient && FindMenhirAt(world.list, at.x, at.y, at.z) != nullptr) {
        landing.menhirThere = true;
    }
    return landing;
}

void FinishTravel(MenhirWorld& world, const Traveller& traveller, const TravelLanding& landing)
{
    // Still valid although the travel is no longer active: UpdateTravel clears the flag and
    // nothing else.
    const TravelState& travel = world.menhirs.travel;
    if (landing.menhirThere) {
        Character& hero = world.character;
        const std::int32_t before = hero.level;
        const std::int32_t lost = SpendXp(hero.level, hero.xp, travel.cost, world.xp);
        // The progress record holds its own level and experience, so both are copied after SpendXp
        // or it would disagree with the character.
        world.progress.level = hero.level;
        world.progress.xp = hero.xp;
        // The rest counts from the arrival, not from the start of the charge, and does not begin
        // when the menhir is gone.
        hero.lastTravel = traveller.now;
        // The name is the owner's own words: only the sentence round it is translated.
        const std::string cost = FormatThousands(travel.cost);
        if (lost > 0)
            PushShownHudMessage(world.messages,
                                TranslateKeyed("Llegas a «{0}»: el viaje te cuesta {1} de experiencia y bajas al nivel {2}",
                                               {travel.name, cost, std::to_string(hero.level)}));
        else
            PushShownHudMessage(world.messages, TranslateKeyed("Llegas a «{0}» (−{1} XP)", {travel.name, cost}));
        LogPrintf("Menhir: llega a %s; nivel %d -> %d", travel.name.c_str(), before, hero.level);
    } else {
        PushShownHudMessage(world.messages,
                            TranslateKeyed("El menhir «{0}» ya no está: llegas donde estaba", {travel.name}));
    }
    // Read now, so the sparkles appear at the destination only if the caller has already moved the
    // body.
    const Vector3 feet = Feet(traveller);
    AddArrivalEffect(world.menhirs.effects, feet);
    SendTravelEffect(world.lan, kTravelArrived, feet);
}

void RunTravelMenu(MenhirWorld& world, const Traveller& traveller, const TravelMenuInput& input)
{
    TravelMenu& menu = world.menhirs.menu;
    if (!menu.open) return;
    // The middle of the block at its base, so the reach is the same from every side.
    const Vector3 point{static_cast<float>(menu.at.x) + 0.5f, static_cast<float>(menu.at.y),
                        static_cast<float>(menu.at.z) + 0.5f};
    if (traveller.player.playerDead || menu.rows.empty() || world.menhirs.travel.active ||
        (Feet(traveller) - point).Length() > kMenuReach) {
        menu.open = false;
        return;
    }
    const auto count = static_cast<std::int32_t>(menu.rows.size());
    // Adding count keeps the remainder from going negative: with 5 rows, up from row 0 gives (0 +
    // 5 - 1) % 5 = 4. The empty list was turned away above, so count is not zero.
    if (input.up) menu.selected = (menu.selected + count - 1) % count;
    if (input.down) menu.selected = (menu.selected + 1) % count;
    if (input.up || input.down) ClampTravelMenuScroll(menu);
    bool confirm = input.confirm;
    for (std::size_t i = 0; i < menu.rowRects.size(); ++i) {
        const TravelMenuRect& r = menu.rowRects[i];
        // The right and bottom edges are excluded, so two rows that touch never both claim the
        // pointer.
        const bool inside = input.mouseX >= r.x && input.mouseX < r.x + r.width && input.mouseY >= r.y &&
                            input.mouseY < r.y + r.height;
        if (!inside) continue;
        // A resting pointer does not take the selection back from the keys. Rectangles cover
        // visible rows only: with firstVisible 3, the second one is row 4.
        if (input.mouseMoved || input.click) menu.selected = menu.firstVisible + static_cast<std::int32_t>(i);
        confirm = confirm || input.click;
    }
    if (input.rename) {
        const TravelMenhir* menhir = FindMenhirAt(world.list, menu.at.x, menu.at.y, menu.at.z);
        if (menhir != nullptr && menhir->owner == world.hero) {
            menu.open = false;
            OpenMenhirNaming(world, menu.at, menhir->name, kTravelMenuRenameKey);
            // Leaves at once, so a confirm in the same frame cannot start a travel behind the
            // naming dialog.
            return;
        }
        PushHudMessage(world.messages, "Sólo su dueño puede cambiarle el nombre");
    }
    if (input.switchPublic) {
        ToggleMenhirPublic(world, menu.at);
        // The rows are copies made when the menu opened, so the row of this menhir takes the value
        // the list holds after the switch.
        if (const TravelMenhir* menhir = FindMenhirAt(world.list, menu.at.x, menu.at.y, menu.at.z))
            for (TravelDestination& row : menu.rows)
                if (row.here) row.isPublic = menhir->isPublic;
    }
    // A row picked by the mouse may lie past the end of the list, so the range is checked again
    // here.
    if (confirm && menu.open && menu.selected >= 0 && menu.selected < count) {
        // A copy, so the travel does not depend on the menu's rows while TryMenhirTravel closes
        // the menu.
        const TravelDestination row = menu.rows[static_cast<std::size_t>(menu.selected)];
        TryMenhirTravel(world, traveller, row);
    }
}
