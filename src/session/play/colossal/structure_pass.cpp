/*
 * Turns a per-frame call into a periodic pass over the structures near the player. Each pass
 * refills run.nearbyPlans once, and the later steps share that list: protected boxes, map markers,
 * stages, then carts. StructurePassRun carries the timer and the keys already seen from one pass
 * to the next, so callers must keep handing in the same run. Progress is read from the done steps,
 * stored by site key and room index.
 */
#include "session/play/colossal/structure_pass.h"

#include <algorithm>
#include <cmath>

#include "colossal/colossal_plan.h"
#include "colossal/colossal_runtime.h"
#include "core/log.h"
#include "session/play/colossal/railway_cart_spots.h"
#include "session/play/colossal/structure_stages.h"
#include "dungeons/runtime/dungeon_rooms.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "world/world.h"

namespace {

constexpr std::uint8_t kPlaceMarker = 2;
constexpr std::int32_t kMarkerBoxMargin = 8;
// Compared with a strict less-than on whole blocks: an offset of (64, 0) gives 4096 and passes,
// (64, 1) gives 4097 and fails.
constexpr std::int64_t kMarkerReachSquared = 4097;  // below: within 64 blocks of the player column
constexpr float kCartClearSquared = 100.0f;  // no vehicle nearer than 10 blocks

struct Anchor {
    std::int32_t x = 0;
    std::int32_t z = 0;
};

// A colossal structure's anchor is its local frame's origin; a dungeon's its entrance.
Anchor AnchorOf(const DungeonPlan& plan)
{
    if (plan.colossal != nullptr) return {plan.colossal->originX, plan.colossal->originZ};
    return {plan.entranceX, plan.entranceZ};
}

// One boss room whose step is not done is enough. A plan with no boss room gives false and so gets
// no protected box.
bool HasOpenArena(const DungeonPlan& plan, const DungeonRuntime& steps)
{
    for (std::size_t i = 0; i < plan.rooms.size(); ++i)
        if (plan.rooms[i].kind == kRoomBoss && !IsStructureStepDone(steps, plan.siteKey, static_cast<std::uint16_t>(i)))
            return true;
    return false;
}

// Returns a reference so that the caller's push_back lands in the run. The default also catches
// kNone, which the caller must filter out first or its keys would join the calderas.
std::vector<std::uint64_t>& SeenListOf(StructurePassRun& run, StageKind kind)
{
    switch (kind) {
    case StageKind::kAtlantis: return run.seenAtlantis;
    case StageKind::kTemple: return run.seenTemples;
    case StageKind::kOakLair: return run.seenOakLairs;
    default: return run.seenCalderas;
    }
}

// Distance in all three axes, so a vehicle on another level 10 or more blocks above or below does
// not count.
bool VehicleNear(const VehicleSystem& vehicles, const Vector3& spot)
{
    return std::any_of(vehicles.instances.begin(), vehicles.instances.end(), [&spot](const VehicleInstance& v) {
        const Vector3 d = v.position - spot;
        return d.x * d.x + d.y * d.y + d.z * d.z < kCartClearSquared;
    });
}

}  // namespace

std::vector<BlockBox> ProtectedStructureBoxes(const std::vector<std::shared_ptr<const DungeonPlan>>& plans,
                                             const DungeonRuntime& steps)
{
    std::vector<BlockBox> boxes;
    for (const std::shared_ptr<const DungeonPlan>& plan : plans) {
        if (plan == nullptr || !HasOpenArena(*plan, steps)) continue;
        // The box top is found from the rooms, secret ones included, and not from plan->maxY: with
        // minY 10 and room tops at 40, 55 and 60 the box ends at 60. A plan without rooms would
        // end at its own floor.
        std::int32_t top = plan->minY;
        for (const DungeonRoom& room : plan->rooms) top = std::max(top, room.maxY);
        for (const DungeonSecretRoom& room : plan->secretRooms) top = std::max(top, room.maxY);
        boxes.push_back({plan->minX, plan->maxX, plan->minY, top, plan->minZ, plan->maxZ});
    }
    return boxes;
}

void MarkStructureOnMap(WorldMap& map, const DungeonPlan& plan)
{
    if (plan.definition == nullptr) return;
    const std::string& name = plan.definition->name;
    const Anchor anchor = AnchorOf(plan);
    // A stray has this structure's name and the place kind, and lies in the widened box but off
    // the anchor. The name test keeps other places' markers, and the anchor test keeps a marker
    // that is already right.
    const auto stray = [&](const MapMarker& marker) {
        return marker.kind == kPlaceMarker && marker.name == name && !(marker.x == anchor.x && marker.z == anchor.z) &&
               marker.x >= plan.minX - kMarkerBoxMargin && marker.x <= plan.maxX + kMarkerBoxMargin &&
               marker.z >= plan.minZ - kMarkerBoxMargin && marker.z <= plan.maxZ + kMarkerBoxMargin;
    };
    // Strays go before the anchor marker is added; the map is flagged here just when something was
    // removed.
    if (std::erase_if(map.markers, stray) > 0) map.dirty = true;
    AddMapMarker(map, {kPlaceMarker, anchor.x, anchor.z, name, false});
}

void UpdateColossalStages(StructurePassWorld& pass)
{
    StructurePassRun& run = pass.run;
    // A new session forgets which structures were read in it, while the seen lists stay. The first
    // reading of each structure in a session is therefore silent on the HUD.
    if (run.session != pass.session) {
        run.session = pass.session;
        run.readThisSession.clear();
    }
    for (const std::shared_ptr<const DungeonPlan>& plan : run.nearbyPlans) {
        if (plan == nullptr) continue;
        const StageReading reading = StructureStage(*plan, pass.steps);
        if (reading.kind == StageKind::kNone) continue;
        std::vector<std::uint64_t>& seen = SeenListOf(run, reading.kind);
        const bool seenBefore = std::find(seen.begin(), seen.end(), plan->siteKey) != seen.end();
        // Both lists are updated before the stage is compared, so a structure whose stage has not
        // changed still counts as known on the next pass.
        if (!seenBefore) seen.push_back(plan->siteKey);
        const bool readBefore = std::find(run.readThisSession.begin(), run.readThisSession.end(), plan->siteKey) !=
                                run.readThisSession.end();
        if (!readBefore) run.readThisSession.push_back(plan->siteKey);
        const std::int32_t before = pass.world.ColossalStageOf(plan->siteKey);
        if (reading.stage == before) continue;
        SetColossalPlanStage(pass.world, plan, reading.stage);
        // If the first reading of a session finds stage 2 where the world holds 0, the world is
        // set and the log written without notices. A later change to 3 is announced.
        StageNews news = DescribeStageChange(*plan, before, reading.stage, seenBefore && readBefore);
        LogPrintf("%s", news.logLine.c_str());
        for (std::string& notice : news.notices) PushHudMessage(pass.hud, std::move(notice));
    }
}

bool PlaceRailwayCarts(StructurePassWorld& pass, const std::vector<RailwayCartSpot>& spots)
{
    bool placed = false;
    for (const RailwayCartSpot& cart : spots) {
        const Vector3& spot = cart.position;
        // Floor rather than a plain cast, so that -0.5 falls in block -1 and not 0. A spot whose
        // section is not ready is tried again on a later pass while still in reach.
        if (!pass.world.IsSectionReady(static_cast<std::int32_t>(std::floor(spot.x)),
                                       static_cast<std::int32_t>(std::floor(spot.y)),
                                       static_cast<std::int32_t>(std::floor(spot.z))))
            continue;
        // A cart still standing at its spot counts as a vehicle too, which keeps repeated passes
        // from piling up carts.
        if (VehicleNear(pass.network.vehicles, spot)) continue;
        const int definition = FindVehicleDefinition(pass.network.vehicles, "minecart");
        // Without a minecart definition no later spot could be served either, so the loop ends.
        if (definition < 0) return placed;
        // Zero means nothing was spawned; the remaining spots are still tried.
        if (SpawnSharedVehicle(pass.network, static_cast<std::uint32_t>(definition), spot, cart.heading, &pass.world) == 0)
            continue;
        LogPrintf("Ferrocarril: una vagoneta espera en el Gran Andén (%.0f %.0f %.0f)", static_cast<double>(spot.x),
                  static_cast<double>(spot.y - 64.0f), static_cast<double>(spot.z));
        placed = true;
    }
    return placed;
}

bool RunStructurePass(StructurePassWorld& pass, float frameSeconds)
{
    StructurePassRun& run = pass.run;
    run.scanTimer -= frameSeconds;
    // The timer keeps falling while the player is dead, so once it has run out the pass runs on
    // the first frame after revival.
    if (run.scanTimer > 0.0f || pass.playerDead) return false;
    // Set afresh instead of added to, so a long frame leads to one pass and not a burst of
    // catch-up passes.
    run.scanTimer = kStructurePassSeconds;

    const auto cx = static_cast<std::int32_t>(std::floor(pass.player.x));
    const auto cz = static_cast<std::int32_t>(std::floor(pass.player.z));
    run.nearbyPlans.clear();
    pass.world.FindStructurePlansNear(cx, cz, kStructurePassRadius, run.nearbyPlans);

    // Rebuilt from the done steps each pass, so a structure leaves the list at the first pass
    // after its last arena is won.
    pass.world.SetProtectedBoxes(ProtectedStructureBoxes(run.nearbyPlans, pass.steps));
    for (const std::shared_ptr<const DungeonPlan>& plan : run.nearbyPlans) {
        if (plan == nullptr) continue;
        const Anchor anchor = AnchorOf(*plan);
        const std::int64_t dx = anchor.x - cx;
        const std::int64_t dz = anchor.z - cz;
        // The squares are taken in 64 bits: an offset of 50,000 blocks squares to 2,500,000,000,
        // beyond a 32-bit int.
        if (dx * dx + dz * dz < kMarkerReachSquared) MarkStructureOnMap(pass.map, *plan);
    }
    UpdateColossalStages(pass);
    if (!pass.joinedClient) PlaceRailwayCarts(pass, RailwayCartSpotsNear(run.nearbyPlans, pass.player));
    return true;
}
