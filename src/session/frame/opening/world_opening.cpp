/*
 * Decides which world a session plays and whether it may write to it. The record starts from
 * defaults, is filled from world.json when the session has a folder, and then passes the
 * generator, damage, lock and migration steps in that order. Those steps can withdraw `mayBeSaved`
 * but never give it back. A world that loses it can still be played, while an unknown generator or
 * an unfinished migration refuses the opening. The clock is loaded after the record, because it
 * uses the load result and the saved time.
 */
#include "session/frame/opening/world_opening.h"

#include <cstring>

#include "core/file_write.h"
#include "core/log.h"
#include "net/lan_session.h"
#include "saves/world_file_support.h"

namespace {

constexpr std::uint8_t kModeJoin = 2;
constexpr int kWorldJsonMissing = 0;
constexpr int kWorldJsonRead = 1;
constexpr int kWorldJsonDamaged = 2;
constexpr char kWorldJsonFileName[] = "world.json";
constexpr char kMissingRecordText[] = ": no está, pero la carpeta tiene archivos de un mundo guardado";
constexpr char kOpenElsewhereText[] = "el mundo está abierto en otra ventana del juego o en el servidor";

constexpr char kLockRefusedLine[] =
    "Mundo: ya está abierto en otra ventana del juego o en el servidor; desde aquí no se guarda";

bool KnownGenerator(std::int32_t version)
{
    return version == kGeneratorVersionOld || version == kGeneratorVersionMigrated ||
           version == kGeneratorVersionCurrent;
}

}  // namespace

void TakeHostWorld(const LanSession& lan, WorldOpeningRequest& request)
{
    // The length is bounded by the array, so a name that fills it without a terminator is still
    // read correctly.
    request.hostName = std::string(lan.gameName.data(), strnlen(lan.gameName.data(), lan.gameName.size()));
    request.hostSeed = lan.hostWorldSeed;
    request.hostClassicSurface = lan.terrainVariant;
}

WorldInfo DefaultWorldInfo(const WorldOpeningRequest& request)
{
    WorldInfo info;
    // The first match wins: joining beats noSave, and noSave beats the server's name, so an
    // unsaved dedicated server still shows "Mundo de prueba".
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
    // Clears an earlier opening's state. An old `unsavedReason` would otherwise win, as
    // StopWorldSaves keeps the first one.
    opening = WorldOpeningState{};
    world.info = DefaultWorldInfo(request);
    // A joined or unsaved session has no folder of its own.
    world.folder = request.noSave || joined ? std::string() : request.worldFolder;
    // An empty folder in the request has the same effect as noSave: nothing is read, locked or
    // written.
    world.mayBeSaved = !world.folder.empty();

    std::string loadError;
    if (!world.folder.empty()) {
        opening.worldLoadResult = LoadWorldJson(request.worldFolder, world.info, loadError);
        // What a save wrote is there but its record is not: a new world would write
        // empty side files over the old ones.
        if (opening.worldLoadResult == kWorldJsonMissing && FolderHoldsSavedFiles(request.worldFolder)) {
            // Treated as damaged from here on, so saving stops below. A missing record in a folder
            // without saved files stays missing and counts as a new world.
            opening.worldLoadResult = kWorldJsonDamaged;
            loadError = WorldFilePath(request.worldFolder, kWorldJsonFileName) + kMissingRecordText;
        }
    }

    // A reference, not a copy: after `migrate` changes the record, the lines below see the new
    // values.
    const WorldInfo& info = world.info;
    // Only a record that was really read is judged. This comes before the folder and lock steps,
    // so a refused world gets neither.
    if (opening.worldLoadResult == kWorldJsonRead && !KnownGenerator(info.generatorVersion)) {
        LogPrintf("Mundo «%s»: de otra versión (generador %u; éste es el %u): no se abre", info.name.c_str(),
                  static_cast<unsigned>(info.generatorVersion), static_cast<unsigned>(kGeneratorVersionCurrent));
        notice = "«" + info.name + "»: " + "De otra versión del juego: no se abre en ésta";
        world.mayBeSaved = false;
        return WorldOpenResult::Refused;
    }

    if (opening.worldLoadResult == kWorldJsonDamaged) {
        // This clears `mayBeSaved`, so the lock and the migration are skipped for this world too.
        StopWorldSaves(world, loadError);
        problems.push_back("Mundo: " + loadError + ". No se guardará encima; esta sesión no se guarda");
    }

    // Every world this session will write is locked, a new one included.
    if (world.mayBeSaved) {
        std::string folderError;
        // The lock file lies inside the folder, so the folder has to exist first.
        if (!CreateWorldFolder(request.worldFolder, folderError)) {
            StopWorldSaves(world, folderError);
            problems.push_back("Mundo: " + folderError + "; esta sesión no se guarda");
        } else {
            const std::string lockPath = WorldFilePath(request.worldFolder, kSessionLockName);
            world.lock = OpenWorldLock(lockPath);
            // Tested before Held() to tell a world open elsewhere from a lock file that couldn't
            // be created. Both go on without saving, but with different reasons.
            if (world.lock.HeldElsewhere()) {
                StopWorldSaves(world, kOpenElsewhereText);
                problems.push_back(kLockRefusedLine);
            } else if (!world.lock.Held()) {
                const std::string lockError =
                    "no se pudo crear " + lockPath + " (" + FileErrorText(world.lock.OpenError()) + ")";
                StopWorldSaves(world, lockError);
                problems.push_back("Mundo: " + lockError + "; esta sesión no se guarda");
            }
        }
    }

    // `migrate` is called last in the chain, so it runs only when it was given, the world may be
    // saved and its generator is the old one. An old world that is locked elsewhere is therefore
    // played without being migrated.
    if (migrate && world.mayBeSaved && opening.worldLoadResult == kWorldJsonRead &&
        info.generatorVersion == kGeneratorVersionOld && !migrate(world, notice)) {
        world.mayBeSaved = false;
        return WorldOpenResult::Refused;
    }

    LogPrintf("Partida: personaje «%s», %s, mundo «%s», semilla %u", request.playerName.c_str(),
              joined ? "uniéndose a la LAN" : "mundo propio", info.name.c_str(), static_cast<unsigned>(info.seed));

    // A migrated world keeps the classic surface, because only the current generator number
    // selects the new one. When joining, the host's flag decides and the local record is ignored.
    opening.classicSurface =
        joined ? request.hostClassicSurface != 0 : info.generatorVersion != kGeneratorVersionCurrent;
    LogPrintf("Terreno: %s (generador %u)", opening.classicSurface ? "superficie clásica" : "superficie nueva",
              static_cast<unsigned>(info.generatorVersion));
    return WorldOpenResult::Open;
}

void StopWorldSaves(SessionWorld& world, const std::string& reason)
{
    world.mayBeSaved = false;
    // Without a folder nothing would have been saved anyway, so no reason is recorded.
    if (!world.folder.empty() && world.opening.unsavedReason.empty())
        world.opening.unsavedReason = reason;
}

void LoadOpeningClock(const std::string& dataFolder, SessionWorld& world, game::SleepRules& sleep,
                      std::vector<std::string>& problems)
{
    WorldClock& clock = world.clock;
    // Stays in force when there is no data folder.
    float daySeconds = game::kDefaultDaySeconds;
    if (!dataFolder.empty())
        game::LoadWorldTime(dataFolder, daySeconds, sleep, problems);
    // Set before the saved time goes through Advance, so that the clock already has its final day
    // length.
    clock.SetSecondsPerDay(daySeconds);
    // Any other load result leaves the clock's hour and day as they were.
    if (world.opening.worldLoadResult == 1) {
        // Start from zero, or the saved time would be added to whatever the clock already showed.
        clock.hour = 0.0f;
        clock.day = 0;
        clock.Advance(world.info.timeOfDay);
        // Added rather than assigned, so a day that Advance itself counts is kept.
        clock.day += world.info.day;
    }
}
