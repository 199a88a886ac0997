/*
 * Runs the migration under the progress callback, times it and turns its result into a log line, a
 * notice and a bool. Cancelling and failing both give false and differ only in their texts.
 */
#include "session/frame/opening/world_migration_step.h"

#include "core/log.h"
#include "platform/frame_pacing.h"

bool MigrateOpenedWorld(const std::string& worldFolder, WorldInfo& info, BackupProgress& progress,
                        std::string& notice)
{
    // The screen's answer goes straight back to the migration, which is how a cancel reaches it.
    const MigrationProgress copied = [&progress](unsigned done, unsigned total) {
        return ShowBackupProgress(progress, done, total);
    };
    // Copied first because the migration may change `info`; the log and notices keep the earlier
    // name.
    const std::string name = info.name;
    const std::int64_t start = platform::SteadyNanoseconds();
    // The progress screen may run on its own clock, so the logged seconds are measured from
    // `start` instead.
    progress.startNanoseconds = progress.now ? progress.now() : start;
    progress.screensDrawn = 0;
    std::string error;
    const int result = MigrateWorld024(worldFolder, info, copied, error);
    const double seconds = static_cast<double>(platform::SteadyNanoseconds() - start) * 1e-9;
    const std::string outcome = result == kMigrationDone        ? std::string("hecha")
                                : result == kMigrationCancelled ? std::string("cancelada")
                                                                : error;
    LogPrintf("Mundo «%s»: migración al mundo vertical: %u regiones en %.2f s, %u pantallas de progreso (%s)",
              name.c_str(), progress.totalRegions, seconds, progress.screensDrawn, outcome.c_str());
    if (result == kMigrationDone)
        return true;
    if (result == kMigrationCancelled)
        notice = "«" + name + "»: copia de seguridad cancelada; el mundo sigue como estaba";
    else
        notice = "«" + name + "»: no se pudo preparar el mundo, sigue como estaba: " + error;
    return false;
}
