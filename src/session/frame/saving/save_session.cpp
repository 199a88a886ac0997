#include "session/frame/saving/save_session.h"

#include <array>
#include <string>
#include <vector>

#include "content/farming.h"
#include "core/file_read.h"
#include "core/file_write.h"
#include "core/log.h"
#include "platform/frame_pacing.h"
#include "session/state/world_objects/menhir_list.h"
#include "saves/character_files.h"
#include "saves/map_file.h"
#include "session/frame/opening/character_load.h"
#include "session/frame/opening/side_file_sequence.h"
#include "net/bulk_chunks.h"
#include "net/lan_bulk.h"
#include "net/lan_session.h"
#include "saves/save_files.h"
#include "session/frame/saving/save_records.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/session_panels.h"
#include "session/state/upkeep/upkeep_state.h"
#include "world/liquid_state_files.h"

namespace {

constexpr std::string_view kFailedStart = "No se pudo guardar";
constexpr std::int64_t kNanosecondsPerMillisecond = 1000000;

// Logs the main thread's share of the save when it goes out of scope, also when an
// exception leaves the save.
class SaveTimingLine {
public:
    SaveTimingLine() : start_(platform::SteadyNanoseconds()) {}
    ~SaveTimingLine()
    {
        const long long ms = (platform::SteadyNanoseconds() - start_) / kNanosecondsPerMillisecond;
        LogPrintf("Guardado: %lld ms en el hilo del juego", ms);
    }
    SaveTimingLine(const SaveTimingLine&) = delete;
    SaveTimingLine& operator=(const SaveTimingLine&) = delete;

private:
    std::int64_t start_;
};

void LogLines(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        LogPrintf("%s", line.c_str());
}

bool SaveHero(const SaveContext& context, std::string& error)
{
    const Character saved = BuildSavedCharacter(context);
    return SaveCharacterFile(context.hero->load.characterFolder, saved, *context.items, error);
}

// A host that keeps this guest's character gets the file just saved, read back whole once
// the disk writer has written it; the upload itself skips a file that did not change. A
// save the host cannot take (it closed or was lost) marks the copy here as newer than the
// host's, so the next join plays it instead of the host's older one; an upload clears the mark.
void UploadSavedHero(LanSession& lan, const SaveContext& context)
{
    if (lan.Role() != LanRole::kClient || !lan.charactersKept || context.hero == nullptr)
        return;
    const std::string file = context.hero->load.characterFolder + "/" + SanitizeFileName(context.hero->hero.name);
    const std::string mark = file + kNotUploadedSuffix;
    std::string error;
    if (lan.ClientState() != LanClientState::kConnected) {
        constexpr char kMark[] = "1";
        if (!WriteFileAtomicOrQueue(mark, kMark, sizeof kMark - 1, error))
            LogPrintf("Servidor: no se pudo marcar la copia sin subir (%s)", error.c_str());
        return;
    }
    GetDiskWriter().WaitIdle();
    std::vector<std::uint8_t> bytes;
    if (!ReadBinaryFile(file + ".json", bytes, kCharacterUploadMaxBytes))
        return;
    LanUploadGuestData(lan, bytes);
    if (FileExists(mark))
        DeleteFileOrQueue(mark);
}

// The world folder's files, one step each; a step that does not apply succeeds.
bool WriteWorldJson(const SaveContext& context, std::string& error)
{
    SessionWorld& world = context.world;
    World* blocks = world.world.get();
    const EditLists noEdits;  // before the World is built there are no edits
    return SaveWorldJson(world.folder, world.info, blocks != nullptr ? blocks->SavedEdits() : noEdits, world.regions,
                         error);
}

bool WriteFurniture(const SaveContext& context, std::string& error)
{
    SessionWorld& world = context.world;
    if (!world.opening.saveFurniture || context.items == nullptr)
        return true;
    // The World holds the placed pieces; the session keeps their contents.
    const World* blocks = world.world.get();
    const PieceStore& pieces = blocks != nullptr ? blocks->marks.pieceStore : world.sideFiles.furniture.pieces;
    return SaveFurnitureFile(world.folder, pieces, world.sideFiles.furniture, *context.items, error,
                             &world.sideFiles.dormantFurniture);
}

bool WriteLiquids(const SaveContext& context, std::string& error)
{
    const SessionWorld& world = context.world;
    return SaveWaterState(world.water, JoinPath(world.folder, kWaterStateFileName), error) &&
           SaveLavaState(world.lava, JoinPath(world.folder, kLavaStateFileName), error);
}

bool WriteMenhirs(const SaveContext& context, std::string& error)
{
    return !context.writeMenhirs || context.writeMenhirs(JoinPath(context.world.folder, kMenhirsFileName), error);
}

bool WriteBlockStates(const SaveContext& context, bool deferred, std::string& error)
{
    World* blocks = context.world.world.get();
    return blocks == nullptr ||
           blocks->SaveBlockStates(JoinPath(context.world.folder, kBlockFacingsFileName), error, !deferred);
}

bool WriteCrops(const SaveContext& context, std::string& error)
{
    const SessionWorld& world = context.world;
    if (!world.opening.saveCrops || world.world == nullptr)
        return true;
    static const game::CropBook kNoCrops;
    const game::CropBook& book = context.farming != nullptr ? *context.farming : kNoCrops;
    return SaveCropsFile(world.folder, world.world->marks.cropRecords, book, error);
}

bool WriteBoats(const SaveContext& context, std::string& error)
{
    if (!context.world.opening.saveBoats || context.items == nullptr)
        return true;
    return SaveBoatsJson(context.world.folder, CollectBoatsForSave(context), *context.items, error);
}

bool WriteDrops(const SaveContext& context, std::string& error)
{
    if (context.items == nullptr)
        return true;
    std::vector<std::string> problems;
    const bool saved = SaveDropsJson(context.world.folder, CollectDropsForSave(context), *context.items, problems, error);
    LogLines(problems);
    return saved;
}

bool WritePlayerRecord(const SaveContext& context, std::string& error)
{
    SessionWorld& world = context.world;
    const std::string_view heroName = context.heroName;
    if (heroName.empty() || world.world == nullptr)
        return true;
    const PlayerWorldRecord record = BuildPlayersEntry(context);
    std::vector<std::string> problems;
    const bool stored = StorePlayerRecord(world.folder, heroName, record, problems, error);
    LogLines(problems);
    if (!stored && error.empty())
        error = kPlayersFileName;
    if (stored)
        world.savedPlayer = record;
    return stored;
}

// The world folder's files in their order, up to the first that fails.
bool WriteWorldFileChain(const SaveContext& context, bool deferred, std::string& error)
{
    return WriteWorldJson(context, error) && WriteFurniture(context, error) && WriteLiquids(context, error) &&
           WriteMenhirs(context, error) && WriteBlockStates(context, deferred, error) && WriteCrops(context, error) &&
           WriteBoats(context, error) && WriteDrops(context, error) && WritePlayerRecord(context, error);
}

// The chain, then the map, as one batch of writes: every file's temporary is written
// before any replaces its target, so a save that fails anywhere leaves the whole world
// folder as it was and no side file is ever newer than the blocks. False with the first
// failure's text in `error`; the session's record of what is on the disk is then dropped,
// so the next save writes everything again.
bool SaveWorldFiles(SaveContext& context, bool deferred, std::string& error)
{
    SessionWorld& world = context.world;
    if (world.opening.newerWorld)
        return true;
    BuildWorldRecord(context);
    WriteBatchScope batch;
    bool saved = WriteWorldFileChain(context, deferred, error);
    std::string mapError;
    if (saved && !SaveWorldMap(world.map, JoinPath(world.folder, kWorldMapFileName), mapError, !deferred)) {
        LogPrintf("Guardado: el mapa no se pudo escribir (%s)", mapError.c_str());
        saved = false;
        error = mapError;
    }
    if (saved)
        saved = batch.Commit(error);
    if (!saved) {
        MarkMapForRewrite(world);
        MarkWorldForRewrite(world);
    }
    return saved;
}

bool WorldMayBeWritten(const SessionWorld& world) { return world.mayBeSaved && !world.folder.empty(); }

// The session's own world that the opening stopped from being written: every save of it
// fails with the reason, so none is reported that did not happen.
bool WorldLeftUnsaved(const SaveContext& context, std::string& error)
{
    const std::string& reason = context.world.opening.unsavedReason;
    if (context.joinedClient || reason.empty() || WorldMayBeWritten(context.world))
        return false;
    error = "esta sesión no guarda el mundo (" + reason + ")";
    return true;
}

// A falling column has already left its cells: on the host it lands at once, so that the
// save keeps its blocks; the water hears of the landing here, the other players from the
// frame's drain of the world's edits.
void LandFallingColumns(const SavingWorld& saving)
{
    if (saving.world.world == nullptr || saving.lan.Role() == LanRole::kClient)
        return;
    World& world = *saving.world.world;
    std::vector<BlockChange> changes;
    if (LandColumnsInFlight(saving.upkeep.falling, world, changes) == 0)
        return;
    std::vector<Vector3i> written;
    for (const BlockChange& change : changes)
        written.push_back({change.x, change.y, change.z});
    NotifyChanges(saving.world.water, written, world);
}

void ShowOutcome(SessionPanels& panels, bool saved, std::string_view reason, const std::string& error)
{
    if (saved) {
        panels.statusText = std::string(reason);
        panels.statusTimer = kSavedNoticeSeconds;
    } else {
        panels.statusText = std::string(kSaveFailedPrefix) + error;
        panels.statusTimer = kFailedNoticeSeconds;
    }
}

bool RunSave(SaveContext& context, std::string_view reason, bool deferred)
{
    // The reason's line comes once the save has held: a failed save logs only its failure,
    // never a "Partida guardada" before it.
    const std::string reasonText(reason);
    const DeferredWritesScope scope(deferred);
    const SaveTimingLine timing;  // logs before the scope closes
    std::string error;
    const bool heroRuns = context.hero != nullptr && context.items != nullptr;
    const bool heroSaved = !heroRuns || SaveHero(context, error);
    const bool worldRuns = WorldMayBeWritten(context.world) && !context.joinedClient;
    std::string worldError;
    const bool worldUnsaved = WorldLeftUnsaved(context, worldError);
    if (!heroRuns && !worldRuns && !worldUnsaved) {
        LogPrintf("Guardar: %s", reasonText.c_str());
        return true;
    }
    const bool worldSaved = worldRuns ? SaveWorldFiles(context, deferred, worldError) : !worldUnsaved;
    const bool saved = heroSaved && worldSaved;
    ShowOutcome(context.panels, saved, reason, heroSaved ? worldError : error);
    // The dedicated server shows no status line: its log says it.
    if (saved)
        LogPrintf("Guardar: %s", reasonText.c_str());
    else
        LogPrintf("%s", context.panels.statusText.c_str());
    return saved;
}

}  // namespace

bool SaveSession(SaveContext& context, std::string_view reason, bool deferred)
{
    return RunSave(context, reason, deferred);
}

bool SaveSession(const SavingWorld& saving, std::string_view reason, bool deferred)
{
    if (WorldMayBeWritten(saving.world))
        LandFallingColumns(saving);
    SaveContext context = MakeSaveContext(saving);
    const bool saved = RunSave(context, reason, deferred);
    if (saved)
        UploadSavedHero(saving.lan, context);
    return saved;
}

void MarkMapForRewrite(SessionWorld& world) { world.map.needsFullWrite = true; }

void MarkWorldForRewrite(SessionWorld& world)
{
    world.regions.fingerprints.clear();
    if (world.world != nullptr)
        world.world->blocks.statesNeedFullWrite = 1;
}

bool IsSaveFailureText(std::string_view text)
{
    return text.starts_with(kFailedStart);
}
