#pragma once

#include <string>

#include "saves/world_info.h"
#include "saves/world_migration.h"

// Moving a world of the old generator to the vertical world before it is played, under
// a progress screen. The progress screen is not drawn yet: `frame` stands for it and may
// cancel; without one the migration always runs to the end.

// Migrates the world folder, logs the outcome with its regions, seconds and progress
// frames, and gives true when it finished. A cancelled or failed migration sets the
// notice; the world stays as it was.
bool MigrateOpenedWorld(const std::string& worldFolder, WorldInfo& info, const MigrationProgress& frame,
                        std::string& notice);
