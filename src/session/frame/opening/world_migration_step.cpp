#include "session/frame/opening/world_migration_step.h"

#include "core/log.h"
#include "platform/frame_pacing.h"

bool MigrateOpenedWorld(const std::string& worldFolder, WorldInfo& info, const MigrationProgress& frame,
                        std::string& notice)
{
    unsigned frames = 0;
    unsigned regions = 0;
    const MigrationProgress progress = [&](unsigned done, unsigned total) {
        ++frames;
        regions = total;
        return frame ? frame(done, total) : true;
    };
    const std::string name = info.name;
    const std::int64_t start = platform::SteadyNanoseconds();
    std::string error;
    const int result = MigrateWorld024(worldFolder, info, progress, error);
    const double seconds = static_cast<double>(platform::SteadyNanoseconds() - start) * 1e-9;
    const std::string outcome = result == kMigrationDone        ? std::string("hecha")
                                : result == kMigrationCancelled ? std::string("cancelada")
                                                                : error;
    LogPrintf("Mundo «%s»: migración al mundo vertical: %u regiones en %.2f s, %u pantallas de progreso (%s)",
              name.c_str(), regions, seconds, frames, outcome.c_str());
    if (result == kMigrationDone)
        return true;
    if (result == kMigrationCancelled)
        notice = "«" + name + "»: copia de seguridad cancelada; el mundo sigue como estaba";
    else
        notice = "«" + name + "»: no se pudo preparar el mundo, sigue como estaba: " + error;
    return false;
}
