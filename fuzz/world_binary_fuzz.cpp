// Input: one byte that picks a binary file of a world folder (map.bin or its journal,
// agua.bin, lava.bin, orientaciones.bin or its journal, menhirs.bin, aldeas_viejas.bin),
// then that file's bytes. A journal goes beside a sound base file that the game's own writer
// made. The file is read by the loader the game opens a world with, which must never crash;
// what it read is saved by the game's writer and read again, and must come back the same.
// The map's files carry checksums, so each map input is also read with them made right, to
// reach the checks behind them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_read.h"
#include "core/hash.h"
#include "saves/map_file.h"
#include "saves/world_map.h"
#include "session/frame/opening/old_villages_file.h"
#include "session/frame/opening/side_file_sequence.h"
#include "session/state/world_objects/menhir_list.h"
#include "world/liquid_state_files.h"
#include "world/simulation_cells.h"
#include "world/world.h"
#include "scratch_folder.h"

namespace {

using fuzzing::Check;
using fuzzing::Scratch;

constexpr const char* kMapName = kWorldMapFileName;
constexpr const char* kWaterName = kWaterStateFileName;
constexpr const char* kLavaName = kLavaStateFileName;
constexpr const char* kFacingsName = kBlockFacingsFileName;
// The block facings' journal, as their store names it.
constexpr char kFacingsJournalName[] = "orientaciones.bin.cambios";

constexpr std::size_t kChecksumBytes = 4;

std::string_view Text(const std::vector<std::uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::uint32_t ReadU32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void WriteU32(std::uint8_t* p, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The last four bytes of the image become the FNV-1a sum of the ones before.
void FixChecksum(std::uint8_t* image, std::size_t size)
{
    if (size < kChecksumBytes) return;
    WriteU32(image + size - kChecksumBytes, Fnv1a32(image, size - kChecksumBytes));
}

// Every whole record of a map journal gets its checksum made right.
void FixJournalChecksums(std::vector<std::uint8_t>& journal)
{
    std::size_t at = 0;
    while (journal.size() - at >= 4) {
        const std::uint64_t length = ReadU32(journal.data() + at);
        at += 4;
        if (length > journal.size() - at) return;
        FixChecksum(journal.data() + at, static_cast<std::size_t>(length));
        at += static_cast<std::size_t>(length);
    }
}

bool SameMap(const WorldMap& a, const WorldMap& b)
{
    return a.columns == b.columns && a.markers == b.markers;
}

// A small explored map: two columns of varied samples and a marker of each kind in use.
WorldMap SmallMap()
{
    WorldMap map;
    MapColumn column{};
    for (std::size_t i = 0; i < column.size(); ++i) {
        column[i] = {static_cast<std::uint8_t>(i % 7), static_cast<std::uint8_t>(60 + i % 5),
                     static_cast<std::uint8_t>(i % 3)};
    }
    map.columns[MapColumnKey(0, 0)] = column;
    column.fill({kMapWaterBlock, 62, 4});
    map.columns[MapColumnKey(-1, 3)] = column;
    map.markers.push_back({0, 16, -40, "Casa", false});
    map.markers.push_back({1, -300, 12, "Bandidos (incursión)", true});
    return map;
}

const std::vector<std::uint8_t>& SoundMapBase()
{
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> out;
        WriteMapFile(SmallMap(), nullptr, out);
        return out;
    }();
    return bytes;
}

// The map, changed as exploring changes it, is saved and read again into a fresh map.
void CheckMapSavesBack(WorldMap& map)
{
    const std::string path = Scratch().File(kMapName);
    const WorldMap loaded = map;
    map.dirty = true;
    std::string error;
    Check(SaveWorldMap(map, path, error, true));
    WorldMap again;
    Check(LoadWorldMap(again, path, error));
    Check(SameMap(again, loaded));
}

void LoadMap(const std::vector<std::uint8_t>& base, const std::vector<std::uint8_t>* journal)
{
    Scratch().Reset();
    Scratch().Write(kMapName, Text(base));
    if (journal != nullptr) Scratch().Write(MapJournalPath(kMapName), Text(*journal));
    WorldMap map;
    std::string error;
    if (!LoadWorldMap(map, Scratch().File(kMapName), error)) {
        Check(!error.empty() && map.columns.empty() && map.markers.empty());
        Check(!Scratch().Exists(kMapName));
        return;
    }
    CheckMapSavesBack(map);
}

void CheckMapFile(std::string_view bytes)
{
    std::vector<std::uint8_t> base(bytes.begin(), bytes.end());
    LoadMap(base, nullptr);
    FixChecksum(base.data(), base.size());
    LoadMap(base, nullptr);
}

void CheckMapJournal(std::string_view bytes)
{
    std::vector<std::uint8_t> journal(bytes.begin(), bytes.end());
    LoadMap(SoundMapBase(), &journal);
    FixJournalChecksums(journal);
    LoadMap(SoundMapBase(), &journal);
}

template <class Simulation>
void CheckLiquidFile(std::string_view bytes, const char* name,
                     bool (*load)(Simulation&, const std::string&, std::string&),
                     bool (*save)(const Simulation&, const std::string&, std::string&))
{
    Scratch().Write(name, bytes);
    const std::string path = Scratch().File(name);
    Simulation simulation;
    std::string message;
    if (!load(simulation, path, message)) {
        Check(!message.empty() && simulation.levels.empty() && !Scratch().Exists(name));
        return;
    }
    Check(save(simulation, path, message));
    Simulation again;
    Check(load(again, path, message));
    Check(again.levels == simulation.levels);
}

void CheckWaterFile(std::string_view bytes)
{
    CheckLiquidFile<WaterSimulation>(bytes, kWaterName, LoadWaterState, SaveWaterState);
}

void CheckLavaFile(std::string_view bytes)
{
    CheckLiquidFile<LavaSimulation>(bytes, kLavaName, LoadLavaState, SaveLavaState);
}

const std::vector<std::uint8_t>& SoundFacingsBase()
{
    static const std::vector<std::uint8_t> bytes = [] {
        fuzzing::ScratchFolder scratch;
        World world;
        world.SetBlockFacing(4, 70, -9, 2);
        world.SetBlockFacing(4, 71, -9, 2);
        world.MarkSecondHalf(4, 71, -9);
        world.SetBlockFacing(-1200, -30, 5000, 3);
        std::string error;
        Check(world.SaveBlockStates(scratch.File(kFacingsName), error, true));
        const std::string text = scratch.Read(kFacingsName);
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }();
    return bytes;
}

// What the world read is written again as the session's save does and read by a new world.
void CheckFacingsSaveBack()
{
    const std::string path = Scratch().File(kFacingsName);
    World world;
    world.LoadBlockStates(path);
    std::string error;
    Check(world.SaveBlockStates(path, error, true));
    World again;
    again.LoadBlockStates(path);
    Check(again.blocks.blockStates == world.blocks.blockStates);
}

void CheckFacingsFile(std::string_view bytes)
{
    Scratch().Write(kFacingsName, bytes);
    CheckFacingsSaveBack();
}

void CheckFacingsJournal(std::string_view bytes)
{
    Scratch().Write(kFacingsName, Text(SoundFacingsBase()));
    Scratch().Write(kFacingsJournalName, bytes);
    CheckFacingsSaveBack();
}

void CheckMenhirsFile(std::string_view bytes)
{
    Scratch().Write(kMenhirsFileName, bytes);
    const std::string path = Scratch().File(kMenhirsFileName);
    MenhirList list;
    std::vector<std::string> problems;
    if (!LoadWorldMenhirs(Scratch().Path(), list, problems) || !problems.empty()) {
        Check(!problems.empty());
        return;
    }
    const std::vector<std::uint8_t> built = BuildMenhirsFile(list);
    std::string error;
    Check(SaveMenhirs(list, path, error));
    MenhirList again;
    Check(LoadMenhirs(again, path, error));
    Check(BuildMenhirsFile(again) == built);
}

void CheckOldVillagesFile(std::string_view bytes)
{
    Scratch().Write(kOldVillagesFileName, bytes);
    std::vector<std::uint64_t> keys;
    std::vector<std::string> problems;
    const OldVillagesState state = LoadOldVillages(Scratch().Path(), keys, problems);
    if (state != OldVillagesState::Loaded) {
        Check(keys.empty() && !problems.empty());
        return;
    }
    std::string error;
    Check(SaveOldVillages(Scratch().Path(), keys, error));
    std::vector<std::uint64_t> again;
    Check(LoadOldVillages(Scratch().Path(), again, problems) == OldVillagesState::Loaded);
    Check(again == keys);
}

constexpr fuzzing::FileCheck kFileChecks[] = {
    CheckMapFile,       CheckMapJournal,     CheckWaterFile,   CheckLavaFile,
    CheckFacingsFile,   CheckFacingsJournal, CheckMenhirsFile, CheckOldVillagesFile,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::CheckPickedFile(kFileChecks, data, size);
    return 0;
}
