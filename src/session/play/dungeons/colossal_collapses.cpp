/*
 * Changes the blocks round a living colossal boss at fixed intervals, either dropping sand or
 * opening ice, depending on the structure's shape. RunColossalCollapses is called with the frame's
 * data and picks the effect; the effect counts its timer, asks the shape for candidate cells and
 * writes those that qualify. Timers and counters live in the session's collapse record, and a
 * different plan key starts the counters again. WriteBlock makes the changes, so the world and the
 * list of dungeon changes stay in step.
 */
#include "session/play/dungeons/colossal_collapses.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/dunas_runtime.h"
#include "colossal/shapes/guarida_runtime.h"
#include "core/log.h"
#include "core/translation.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_world.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

constexpr float kDuneCollapseSeconds = 6.0f;
constexpr std::uint32_t kMostDuneCollapses = 10;
constexpr float kIceOpenSeconds = 4.0f;
constexpr std::uint32_t kMostIceCells = 160;
constexpr float kIceInnerRadius = 2.5f;
constexpr float kIceOuterRadius = 5.0f;

// Counts the frame time up to the period; true (and back to 0) once it is reached.
bool PeriodReached(float& timer, float dt, float period)
{
    // The time beyond the period is dropped: 5.9 s plus a frame of 0.3 s reaches 6 s and restarts
    // at 0, not at 0.2.
    timer += dt;
    if (timer < period) return false;
    timer = 0.0f;
    return true;
}

// Expects a world, which RunColossalCollapses has checked. A block set without going through here
// would be absent from the dungeon changes.
void WriteBlock(DungeonPlay& play, const Vector3i& cell, BlockId block)
{
    play.fight.world.world->SetBlock(cell.x, cell.y, cell.z, block, BlockEditCause::kWorldBreak);
    play.dungeons.dungeonChanges.push_back({cell.x, cell.y, cell.z, block});
}

void DropDuneSand(DungeonPlay& play, const DungeonEncounter& encounter, const DungeonPlan& plan,
                  const ColossalTheme& theme, const Vector3& boss, std::span<const Vector3> players)
{
    ColossalCollapses& c = play.dungeons.collapses;
    if (!PeriodReached(c.duneTimer, play.frameSeconds, kDuneCollapseSeconds)) return;
    // Another plan key means another fight, which gets its full number of collapses again.
    if (encounter.planKey != c.duneKey) {
        c.duneKey = encounter.planKey;
        c.duneCount = 0;
    }
    if (c.duneCount >= kMostDuneCollapses) return;
    std::vector<Vector3i> cells;
    // The number of earlier collapses goes in as the index, 0 to 9 within one fight.
    DunasCollapseCells(plan, boss, static_cast<std::int32_t>(c.duneCount), cells);
    World& world = *play.fight.world.world;
    std::uint32_t fell = 0;
    for (const Vector3i& cell : cells) {
        // Sand replaces nothing but air, and leaves out the cells round a player so that he is not
        // buried.
        if (world.GetBlock(cell.x, cell.y, cell.z) != blocks::kAir || CellTakenByPlayer(cell, players)) continue;
        WriteBlock(play, cell, theme.sand);
        ++fell;
    }
    const bool first = c.duneCount == 0;
    // Counts even when no sand fell, so a collapse without a free cell uses up one of the ten.
    ++c.duneCount;
    if (fell == 0) return;
    if (first) PushHudMessage(play.fight.messages, TranslateString("¡El techo del Vientre se derrumba!"));
    // The logged height is 64 below the world's: a boss at y 100 is printed as 36.
    LogPrintf("Mar de Dunas Hueco: derrumbe %u (%u bloques de arena) junto a la Scolopendra en %.0f %.0f %.0f",
              c.duneCount, fell, static_cast<double>(boss.x), static_cast<double>(boss.y - 64.0f),
              static_cast<double>(boss.z));
}

void OpenLakeIce(DungeonPlay& play, const DungeonEncounter& encounter, const DungeonPlan& plan,
                 const ColossalTheme& theme, const Vector3& boss)
{
    ColossalCollapses& c = play.dungeons.collapses;
    if (!PeriodReached(c.iceTimer, play.frameSeconds, kIceOpenSeconds)) return;
    if (encounter.planKey != c.iceKey) {
        c.iceKey = encounter.planKey;
        c.iceOpened = 0;
    }
    std::vector<Vector3i> cells;
    GuaridaRuneCellsAround(plan, boss, kIceInnerRadius, kIceOuterRadius, cells);
    World& world = *play.fight.world.world;
    std::uint32_t opened = 0;
    for (const Vector3i& cell : cells) {
        // The limit holds for the whole fight, not for one opening: after 150 cells, the next
        // opening gets 10 at most.
        if (c.iceOpened >= kMostIceCells) break;
        // Cells already turned to water fail this test and do not count twice.
        if (world.GetBlock(cell.x, cell.y, cell.z) != theme.iceDark) continue;
        WriteBlock(play, cell, blocks::kWater);
        ++opened;
        ++c.iceOpened;
    }
    if (opened == 0) return;
    // The two are equal only at the first opening of the fight: 12 of 12 shows the message, while
    // 8 more make 20 and show none.
    if (opened == c.iceOpened)
        PushHudMessage(play.fight.messages,
                       TranslateString("¡El hielo del Lago Helado se abre bajo los saltos de Sköll!"));
    LogPrintf("Guarida de la Aurora: el hielo se abre junto a Sköll (%u celdas; %u en la pelea) en %.0f %.0f %.0f",
              opened, c.iceOpened, static_cast<double>(boss.x), static_cast<double>(boss.y - 64.0f),
              static_cast<double>(boss.z));
}

}  // namespace

// The bounds are exclusive. Cell x 10 has its centre at 10.5, so it is taken for a player between
// 8.5 and 12.5; with feet at y 64 the heights 63 to 66 are taken.
bool CellTakenByPlayer(const Vector3i& cell, std::span<const Vector3> players)
{
    const float x = static_cast<float>(cell.x) + 0.5f;
    const float z = static_cast<float>(cell.z) + 0.5f;
    const float y = static_cast<float>(cell.y);
    return std::any_of(players.begin(), players.end(), [&](const Vector3& p) {
        return std::fabs(p.x - x) < 2.0f && std::fabs(p.z - z) < 2.0f && y > p.y - 2.0f && y < p.y + 3.0f;
    });
}

void RunColossalCollapses(DungeonPlay& play, const DungeonEncounter& encounter, const DungeonPlan& plan,
                          const Vector3& bossCentre, std::span<const Vector3> players)
{
    // The effects below use the world and the definition without testing them again. A shape other
    // than these two changes nothing.
    if (play.fight.world.world == nullptr || plan.colossal == nullptr || plan.colossal->definition == nullptr) return;
    const ColossalDefinition& definition = *plan.colossal->definition;
    if (definition.shape == kShapeDunas)
        DropDuneSand(play, encounter, plan, definition.blocks, bossCentre, players);
    else if (definition.shape == kShapeGuarida)
        OpenLakeIce(play, encounter, plan, definition.blocks, bossCentre);
}
