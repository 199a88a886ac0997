/*
 * Opens a session's world record and decides whether the session may write to it. OpenWorldRecord
 * fills in default info, lets a stored record replace it, then checks the generator, takes the
 * lock and migrates, in that order. mayBeSaved starts true only for a session with its own folder,
 * and later steps can only withdraw it. LoadOpeningClock has to run afterwards, because it reads
 * the load result left in world.opening.
 */
#include "session/opening/world_opening.h"

#include "core/log.h"
#include "saves/world_file_support.h"

namespace {

constexpr std::uint8_t kModeJoin = 2;

constexpr char kLockRefusedLine[] =
    "Mundo: ya está abierto en otra ventana del juego o en el servidor; desde aquí no se guarda";

bool KnownGenerator(std::int32_t version)
{
    return version == kGeneratorVersionOld || version == kGeneratorVersionMigrated ||
           version == kGeneratorVersionCurrent;
}

}  // namespace

// The first matching case names the world, so joining wins over an unsaved session, and a
// dedicated server with an empty name falls through to the general one.
WorldInfo DefaultWorldInfo(const WorldOpeningRequest& request)
{
    WorldInfo info;
    if (request.mode == kModeJoin)
        info.name = request.hostName;
    else if (request.noSave)
        info.name = "Mundo de prueba";
    else if (request.dedicatedServer && !request.serverWorldName.empty())
        info.name = request.serverWorldName;
    else
        info.name = "Mundo";
    info.seed = request.mode == kModeJoin ? request.hostSeed : kDefaultWorldSeed;
    info.generatorVersion = kGeneratorVersionCurrent;
    return info;
}

WorldOpenResult OpenWorldRecord(const WorldOpeningRequest& request, SessionWorld& world,
                                std::vector<std::string>& problems, std::string& notice,
                                const OpeningMigration& migrate)
{
    const bool joined = request.mode == kModeJoin;
    WorldOpeningState& opening = world.opening;
    // Reset first: when no load runs below, a result left from an earlier opening would otherwise
    // be taken for this one's.
    opening = WorldOpeningState{};
    world.info = DefaultWorldInfo(request);
    // A joined or unsaved session has no folder of its own.
    world.folder = request.noSave || joined ? std::string() : request.worldFolder;
    world.mayBeSaved = !world.folder.empty();

    std::string loadError;
    if (!request.noSave && !joined && !request.worldFolder.empty())
        opening.worldLoadResult = LoadWorldJson(request.worldFolder, world.info, loadError);

    // A reference, not a copy, so the checks and log lines below see whatever the migration
    // changes in the record.
    const WorldInfo& info = world.info;
    // This comes before the folder and lock steps, so a world from an unknown generator is refused
    // without either being touched.
    if (opening.worldLoadResult == 1 && !KnownGenerator(info.generatorVersion)) {
        LogPrintf("Mundo «%s»: de otra versión (generador %u; éste es el %u): no se abre", info.name.c_str(),
                  static_cast<unsigned>(info.generatorVersion), static_cast<unsigned>(kGeneratorVersionCurrent));
        notice = "«" + info.name + "»: " + "De otra versión del juego: no se abre en ésta";
        world.mayBeSaved = false;
        return WorldOpenResult::Refused;
    }

    // Every world this session will write is locked, a new one included.
    if (world.mayBeSaved) {
        std::string folderError;
        if (!CreateWorldFolder(request.worldFolder, folderError)) {
            world.mayBeSaved = false;
            problems.push_back("Mundo: " + folderError + "; esta sesión no se guarda");
        } else {
            world.lock = OpenWorldLock(WorldFilePath(request.worldFolder, kSessionLockName));
            // A lock held elsewhere does not stop the world from opening; the session just plays
            // without saving.
            if (!world.lock.Held()) {
                world.mayBeSaved = false;
                problems.push_back(kLockRefusedLine);
            }
        }
    }

    // mayBeSaved is still true here only if the lock is held, so a migration never runs on a world
    // that another process has locked. With no migrate function an old world opens as it is.
    if (migrate && world.mayBeSaved && opening.worldLoadResult == 1 &&
        info.generatorVersion == kGeneratorVersionOld && !migrate(world, notice)) {
        world.mayBeSaved = false;
        return WorldOpenResult::Refused;
    }

    // Result 2 is a record that failed to load. The session still opens, but saving is barred so
    // the stored file is not overwritten.
    if (opening.worldLoadResult == 2) {
        world.mayBeSaved = false;
        problems.push_back("Mundo: " + loadError + ". No se guardará encima; esta sesión no se guarda");
    }

    LogPrintf("Partida: personaje «%s», %s, mundo «%s», semilla %u", request.playerName.c_str(),
              joined ? "uniéndose a la LAN" : "mundo propio", info.name.c_str(), static_cast<unsigned>(info.seed));

    // A guest follows the host's choice. Otherwise any generator but the current one means the
    // classic surface, judged after the migration.
    opening.classicSurface =
        joined ? request.hostClassicSurface != 0 : info.generatorVersion != kGeneratorVersionCurrent;
    LogPrintf("Terreno: %s (generador %u)", opening.classicSurface ? "superficie clásica" : "superficie nueva",
              static_cast<unsigned>(info.generatorVersion));
    return WorldOpenResult::Open;
}

void LoadOpeningClock(const std::string& dataFolder, SessionWorld& world, game::SleepRules& sleep,
                      std::vector<std::string>& problems)
{
    WorldClock& clock = world.clock;
    float daySeconds = game::kDefaultDaySeconds;
    if (!dataFolder.empty())
        game::LoadWorldTime(dataFolder, daySeconds, sleep, problems);
    clock.SetSecondsPerDay(daySeconds);
    // Without a loaded record the clock keeps the hour and day it already has.
    if (world.opening.worldLoadResult == 1) {
        clock.hour = 0.0f;
        clock.day = 0;
        clock.Advance(world.info.timeOfDay);
        // Added rather than assigned, so days that Advance itself may count are kept.
        clock.day += world.info.day;
    }
}
