#pragma once

#include <string>

#include "saves/world_info.h"
#include "saves/world_migration.h"
#include "session/play/saving/backup_progress.h"

// Moving a world of the old generator to the vertical world before it is played, under the
// backup's progress screen, which may cancel the copy.

// Migrates the world folder with `progress` as the copy's callback (its start taken here,
// just before the copy), logs the outcome with the regions, the seconds and the progress
// screens drawn, and gives true when it finished. A cancelled or failed migration sets the
// notice; the world stays as it was.
bool MigrateOpenedWorld(const std::string& worldFolder, WorldInfo& info, BackupProgress& progress,
                        std::string& notice);
