/*
 * Runs one frame of the water, lava, fire and falling-block steps and collects what they wrote.
 * The world's edits are drained once and handed to each simulation in turn; fire also receives the
 * magma written this frame, falling blocks receive fire's writes, and the writes of both go back
 * to water at the end. The order of calls is therefore part of the behaviour.
 */
#include "world/block_simulations.h"

#include "world/water_probe.h"
#include "world/world.h"

namespace {

// Moves every entry of from to the end of to.
void Append(std::vector<BlockChange>& to, std::vector<BlockChange>& from)
{
    to.insert(to.end(), from.begin(), from.end());
    from.clear();
}

void StepLiquids(const BlockSimulationParts& sims, World& world, const BlockSimulationFrame& frame,
                 const std::vector<Vector3i>& edits, BlockSimulationResults& results,
                 std::vector<Vector3i>& lavaWritten)
{
    NotifyChanges(sims.water, edits, world);
    // Set again each frame before water steps, so the pointer names the lava passed in with this
    // call.
    sims.water.lava = &sims.lava;
    std::vector<Vector3i> openings;
    world.TakeLiquidCandidates(kLiquidCandidateSections, kLiquidCandidatePositions, openings);
    if (!openings.empty()) {
        NotifyChanges(sims.water, openings, world);
        sims.gapsWokenAtLoad += openings.size();
    }

    std::vector<BlockChange> changes;
    Step(sims.water, frame.dt, world, changes);
    RunProbe(sims.water, frame.dt, world, frame.localPlayer, sims.gapsWokenAtLoad);
    Append(results.changes, changes);

    NotifyChanges(sims.lava, edits, world);
    Step(sims.lava, frame.dt, world, changes, frame.bodies);
    // Append emptied the list after the water step, so this scan does not pick up water's writes
    // again.
    for (const BlockChange& change : changes) {
        if (change.id == blocks::kMagma) {
            lavaWritten.push_back({change.x, change.y, change.z});
        }
    }
    Append(results.changes, changes);

    Append(results.contacts, sims.water.contacts);
    Append(results.contacts, sims.lava.contacts);
}

}  // namespace

// Binds the members by reference, so the wake counter of the owning struct is updated too.
void StepBlockSimulations(BlockSimulations& sims, World& world,
                          const BlockSimulationFrame& frame, BlockSimulationResults& results)
{
    StepBlockSimulations(BlockSimulationParts{sims.water, sims.lava, sims.fire, sims.falling, sims.gapsWokenAtLoad},
                         world, frame, results);
}

void StepBlockSimulations(const BlockSimulationParts& sims, World& world,
                          const BlockSimulationFrame& frame, BlockSimulationResults& results)
{
    results.changes.clear();
    results.contacts.clear();
    std::vector<Vector3i> edits;
    world.TakeChangedBlocks(edits);
    std::vector<BlockChange> changes;

    // The edits were already drained above, so a guest does not pile them up. Its liquids are not
    // stepped and contacts stays empty.
    if (!frame.isHost) {
        NotifyRemoteChanges(sims.fire, edits, world);
        Update(sims.fire, frame.dt, world, false, frame.rain, frame.bodies, changes);
        UpdateFallingBlocks(sims.falling, frame.dt, world, frame.fallEffects, false, frame.bodies, changes);
        Append(results.changes, changes);
        return;
    }

    std::vector<Vector3i> lavaWritten;
    StepLiquids(sims, world, frame, edits, results, lavaWritten);

    NotifyChanges(sims.fire, edits, world);
    QueueLavaCells(sims.fire, lavaWritten);
    Update(sims.fire, frame.dt, world, true, frame.rain, frame.bodies, changes);
    Append(results.changes, changes);

    NotifyChanges(sims.falling, edits, world);
    NotifyChanges(sims.falling, sims.fire.writtenPositions, world);
    UpdateFallingBlocks(sims.falling, frame.dt, world, frame.fallEffects, true, frame.bodies, changes);
    Append(results.changes, changes);

    // Water has already stepped, so these cells are acted on in the next frame.
    NotifyChanges(sims.water, sims.fire.writtenPositions, world);
    NotifyChanges(sims.water, sims.falling.writtenPositions, world);
}
