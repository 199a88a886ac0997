/*
 * Writes a diagnostic report to the log, switched on by a probe variable. RunColossalProbe gates
 * and counts the passes, then reports from far to near: the nearest colossal structure, the kinds
 * the player's region lacks, and the room the player is in. It reads plans and loaded sections
 * from the world, and its own lasting state is the pass counter in the run.
 */
#include "session/play/colossal/colossal_probe.h"

#include <cmath>
#include <string>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_runtime.h"
#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "world/world.h"

namespace {

constexpr std::uint32_t kProbeEveryPasses = 5;

bool IsColossalProbeOn()
{
    // The variable is read on the first call and kept for the life of the process, so changing it
    // later has no effect.
    static const bool on = IsProbeVariableSet("VELK_SONDA_COLOSAL");
    return on;
}

// Logged heights are 64 below world heights: world y 100 prints as 36.
double Shown(std::int32_t y) { return static_cast<double>(y - 64); }

// Logs the first boss room and stops; a plan without one logs nothing. The level is asked for with
// the boxes of all rooms, not just the arena's.
void LogArena(World& world, const DungeonPlan& plan)
{
    for (const DungeonRoom& room : plan.rooms) {
        if (room.kind != kRoomBoss) continue;
        std::vector<PlanRoomBox> boxes;
        for (const DungeonRoom& r : plan.rooms) boxes.push_back({r.kind, r.minX, r.minY, r.minZ, r.maxX, r.maxY, r.maxZ});
        const std::int32_t level =
            world.ZoneLevelOfPlan({plan.entranceX, plan.entranceY, plan.entranceZ}, plan.colossal != nullptr, boxes);
        LogPrintf("SONDA colosal: arena /tp %d %.0f %d (nivel %d)", (room.minX + room.maxX) / 2, Shown(room.minY),
                  (room.minZ + room.maxZ) / 2, level);
        return;
    }
}

// "name loaded/total" for each of the shape's four section ranges, loaded read at the axis column.
std::string CarvedLayers(World& world, const DungeonPlan& plan)
{
    const ColossalPlan& frame = *plan.colossal;
    // Half a block is added to sample the middle of the axis column rather than its edge.
    const std::uint32_t loaded = ColumnSectionMask(world, static_cast<float>(frame.originX) + 0.5f,
                                                   static_cast<float>(frame.originZ) + 0.5f);
    ColossalSectionSlotPairs slots;
    ColossalSectionSlots(plan, slots);
    std::string text;
    for (std::uint32_t i = 0; i < slots.pairs.size(); ++i) {
        const SectionSlotPair& pair = slots.pairs[i];
        std::int32_t have = 0;
        for (std::int32_t layer = pair.first; layer <= pair.last; ++layer)
            if ((loaded >> (static_cast<std::uint32_t>(layer) % 32u) & 1u) != 0) ++have;
        if (!text.empty()) text += "; ";
        // Both ends of the range count, so layers 4 to 7 give a total of 4.
        text += std::string(ColossalSectionName(plan, i)) + " " + std::to_string(have) + "/" +
                std::to_string(pair.last - pair.first + 1);
    }
    return text;
}

void LogNearest(World& world, const Vector3& player)
{
    const std::shared_ptr<const DungeonPlan> nearest = NearestColossal(world, player.x, player.z);
    // LogArena and CarvedLayers rely on this test: the latter dereferences plan.colossal
    // unchecked.
    if (nearest == nullptr || nearest->colossal == nullptr || nearest->colossal->definition == nullptr) {
        LogPrintf("SONDA colosal: ninguna en esta región ni en las 8 de al lado (regiones de %d)", kColossalRegionBlocks);
        return;
    }
    const DungeonPlan& plan = *nearest;
    const ColossalPlan& frame = *plan.colossal;
    const ColossalDefinition& definition = *frame.definition;
    // Horizontal distance from the player to the centre of the origin block; height is left out.
    const double dx = static_cast<double>(frame.originX) + 0.5 - static_cast<double>(player.x);
    const double dz = static_cast<double>(frame.originZ) + 0.5 - static_cast<double>(player.z);
    LogPrintf("SONDA colosal: la más cercana: «%s» (%s, jefe %s) a %.0f bloques; boca /tp %d %.0f %d; eje %d %d, "
              "cumbre %.0f, giro %u",
              definition.name.c_str(), definition.id.c_str(), definition.boss.c_str(), std::sqrt(dx * dx + dz * dz),
              plan.entranceX, Shown(plan.entranceY), plan.entranceZ, frame.originX, frame.originZ, Shown(plan.maxY),
              static_cast<unsigned>(frame.facing));
    LogArena(world, plan);
    LogPrintf("SONDA colosal: tallado y cargado en su eje (capas): %s", CarvedLayers(world, plan).c_str());
}

}  // namespace

void RunColossalProbe(StructurePassWorld& pass)
{
    if (!IsColossalProbeOn()) return;
    // The old count is tested, so passes 0, 5 and 10 log. Passes made while the probe is off
    // return earlier and are not counted.
    if (pass.run.probeCount++ % kProbeEveryPasses != 0) return;
    World& world = pass.world;
    const Vector3& player = pass.player;
    LogNearest(world, player);
    const auto count = static_cast<std::int32_t>(ColossalDefinitions().size());
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string why = ColossalRegionReport(world, player.x, player.z, i);
        // An empty report means there is nothing to explain for that kind, so no line is written.
        if (!why.empty()) LogPrintf("SONDA colosal: en tu región no hay %s", why.c_str());
    }
    const ColossalFootprintRef& inside = world.GetCurrentColossal();
    if (inside == nullptr || inside->plan == nullptr) return;
    LogPrintf("SONDA colosal: dentro: «%s», Y %.0f; carga %u capas de más en su planta (de la %d a la %d)",
              ColossalRoomName(*inside->plan, player.x, player.y, player.z), static_cast<double>(player.y) - 64.0,
              static_cast<unsigned>(world.GetExtraSlotCount()), world.GetFirstExtraSlot(), world.GetLastExtraSlot());
}
