/*
 * Gathers what one save needs from the session's records. Most of the context points into those
 * records, so they must outlive it; the vehicle records are its own list, built at this moment.
 */
#include "session/play/saving/save_context.h"

#include "session/play/vehicles/vehicle_storage.h"
#include "session/state/app_context.h"
#include "session/state/inventory/inventory_state.h"
#include "session/state/loop/frame_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/use/session_use.h"

SaveContext MakeSaveContext(const SavingWorld& saving)
{
    SaveContext context(saving.world, saving.panels, saving.player);
    // Any one of these conditions failing leaves `hero` null, though the hero's name is still
    // filled in below.
    const bool heroWritable = saving.character.load.saveCharacterAtExit && !saving.flow.noSave &&
                              !saving.character.load.characterFolder.empty();
    context.hero = heroWritable ? &saving.character : nullptr;
    context.heroName = saving.character.playerName;
    context.items = saving.items;
    context.skillTrees = saving.app.skillTrees;
    context.carried = &saving.inventory.cursorStack;
    context.farming = saving.app.farming;
    context.joinedClient = saving.flow.joinedAsClient;
    // Without a respawn point the optional stays empty, which is how the save tells no bed from a
    // bed at the origin.
    if (saving.use.hasRespawnPoint) context.bed = saving.use.respawnPoint;
    context.furniture = saving.app.furniture;
    context.boats = KeptVehicleRecords(saving.rules.vehicles, saving.shared, saving.world.sideFiles.furniture.containers,
                                       saving.rules.savedVehicles);
    const SessionWorld& world = saving.world;
    // The capture refers to the session's world itself, not to `saving`, so the writer still works
    // after this function returns. It reads the menhirs when called, not now.
    context.writeMenhirs = [&world](const std::string& path, std::string& error) {
        return SaveSessionMenhirs(world, path, error);
    };
    return context;
}
