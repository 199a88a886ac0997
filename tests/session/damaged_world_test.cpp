// A saved world with each of its files damaged in turn, opened and saved the way the
// dedicated server opens and saves it.
#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/farming.h"
#include "content/furniture_catalog.h"
#include "core/log.h"
#include "net/server_config.h"
#include "saves/region_file.h"
#include "session/frame/loop/set_up.h"
#include "session/frame/opening/old_villages_file.h"
#include "session/frame/game_session.h"
#include "session/frame/saving/save_session.h"
#include "session/frame/saving/session_saving.h"
#include "session/play/server/server_orders.h"
#include "session/frame/step/room_worlds.h"
#include "set_up_rig.h"
#include "support/joined_lines.h"
#include "support/temp_folder.h"
#include "support/world_file_fixture.h"
#include "world/simulation_cells.h"
#include "world/world.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

constexpr char kWorldName[] = "Prueba";
constexpr uid_t kNobody = 65534;

// What start-up hands the dedicated server's session, with a chest, a crop and the items
// the world's files name; no render device, so the player is not placed (no terrain).
struct ServerRig : set_up_testing::SetUpRig {
    game::FurnitureCatalog furniture;
    game::CropBook farming;
    ServerConfig config;

    ServerRig()
    {
        for (const char* id : {"chest", "wheat_seeds", "copper_sword"}) {
            game::ItemDefinition item;
            item.id = id;
            std::string message;
            EXPECT_NE(items.Register(std::move(item), message), game::kNoItem) << message;
        }
        game::FurniturePiece chest;
        chest.id = "chest";
        chest.use = game::FurnitureUse::kStorage;
        chest.slots = 9;
        furniture.pieces.push_back(chest);
        furniture.items.push_back({0, game::kNoFurnitureMaterial, ItemId("chest")});
        furniture.itemIndex[ItemId("chest")] = 0;
        game::CropDefinition wheat;
        wheat.id = "wheat";
        wheat.seedItem = ItemId("wheat_seeds");
        wheat.produceItem = ItemId("bread");
        farming.crops.push_back(wheat);

        config.world = kWorldName;
        device.reset();
        app.furniture = &furniture;
        app.farming = &farming;
        app.serverConfig = &config;
        start.mode = kGameModeHost;
        start.worldFolder = WorldFolder().string();
        start.playerName = kServerPlayerName;
    }

    std::uint16_t ItemId(const char* id) const { return items.FindByName(id); }
    fs::path WorldFolder() const { return temp.Path() / "saves" / kWorldName; }
};

// The server's session over the rig's world: its set-up phases, as RunGame runs them.
std::unique_ptr<GameSession> OpenServerSession(ServerRig& rig)
{
    auto session = std::make_unique<GameSession>(rig.app, rig.start);
    session->character.playerName = kServerPlayerName;
    session->server.config = rig.app.serverConfig;
    EXPECT_TRUE(RunSetUpPhases(*session));
    // Without terrain the placement does not run: the body stands where it was saved.
    if (session->world.savedPlayer)
        session->player.playerBody.position = {session->world.savedPlayer->x, session->world.savedPlayer->y,
                                               session->world.savedPlayer->z};
    return session;
}

// Something of every kind a world keeps, laid into a session's world.
void FillTheWorld(const ServerRig& rig, GameSession& session)
{
    SessionWorld& sessionWorld = session.world;
    World& world = *sessionWorld.world;
    RecordBlockEdit(world.blocks.editLists, 3, 70, 5, 12);
    RecordBlockEdit(world.blocks.editLists, -600, -20, 40, 7);  // a second region, below zero

    PlacedFurniture chest;
    chest.x = 10;
    chest.y = 71;
    chest.z = 10;
    chest.item = rig.ItemId("chest");
    ASSERT_TRUE(world.marks.pieceStore.Place(chest));
    game::ItemStack bread;
    bread.item = rig.ItemId("bread");
    bread.count = 7;
    auto& slots = GetContainerSlots(sessionWorld.sideFiles.furniture.containers, MakeBlockPosKey(10, 71, 10), 9);
    slots[2] = bread;
    sessionWorld.sideFiles.furniture.looted.insert(MakeBlockPosKey(40, 65, -8));

    world.marks.cropRecords[MakeBlockPosKey(12, 70, 12)] = CropRecord{0, 3.5f, 1700000000};

    BoatRecord boat;
    boat.type = "barca";
    boat.x = 20.5f;
    boat.y = 62.0f;
    boat.z = -4.5f;
    boat.cargo.push_back(bread);
    session.rules.savedVehicles.orphans.push_back(boat);  // a kind this data folder lacks: kept as saved

    DropRecord drop;
    drop.x = 5000.5f;
    drop.y = 70.0f;
    drop.z = 5000.5f;
    drop.stack.item = rig.ItemId("copper_sword");
    drop.stack.count = 1;
    drop.seconds = 3000.0f;
    sessionWorld.drops.push_back(drop);

    sessionWorld.water.levels[MakeCellKey(30, 64, 30)] = 5;
    sessionWorld.water.levels[MakeCellKey(31, 64, 30)] = 3;
    sessionWorld.lava.levels[MakeCellKey(-30, -100, 8)] = 4;
    sessionWorld.lava.levels[MakeCellKey(-31, -100, 8)] = 2;

    TravelMenhir menhir;
    menhir.x = 50;
    menhir.y = 66;
    menhir.z = 50;
    menhir.name = "Piedra del valle";
    menhir.owner = "Aria";
    menhir.shared = {"Bo"};
    sessionWorld.menhirs.push_back(menhir);

    world.SetBlockFacing(11, 71, 10, 3);
    world.SetBlockFacing(12, 71, 10, 1);

    sessionWorld.map.markers.push_back({2, 100, -40, "Casa", false});
    sessionWorld.map.dirty = true;

    session.player.playerBody.position = {8.5f, 71.0f, 8.5f};
}

// The text without the line of a key.
void EraseKeyLine(std::string& text, const char* key)
{
    const std::size_t start = text.find(std::string("\"") + key + "\"");
    if (start != std::string::npos)
        text.erase(start, text.find('\n', start) - start);
}

// Every file below a folder with its bytes.
using FolderBytes = std::vector<std::pair<std::string, std::string>>;
FolderBytes ReadFolder(const fs::path& folder)
{
    FolderBytes files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::string bytes = ReadBytes(entry.path());
        files.emplace_back(fs::relative(entry.path(), folder).string(), std::move(bytes));
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The log lines written by `action`.
std::vector<std::string> LinesLoggedBy(const std::function<void()>& action)
{
    static int mark = 0;
    const std::string marker = "PRUEBA mundo dañado " + std::to_string(++mark);
    LogPrintf("%s", marker.c_str());
    action();
    std::vector<std::string> lines = GetRecentLogLines();
    auto start = std::find_if(lines.begin(), lines.end(),
                              [&marker](const std::string& line) { return line.find(marker) != std::string::npos; });
    EXPECT_NE(start, lines.end()) << "more than the log keeps";
    lines.erase(lines.begin(), start == lines.end() ? start : start + 1);
    return lines;
}

struct ServerRun {
    std::vector<std::string> openingLines;
    bool saved = false;  // both saves said they wrote the world
};

// Opens the world as the server does, then runs the orders `save` and `stop`: the save
// seen through to the disk, then the final save.
ServerRun OpenSaveAndStop(ServerRig& rig)
{
    std::unique_ptr<GameSession> session;
    ServerRun run;
    run.openingLines = LinesLoggedBy([&] { session = OpenServerSession(rig); });
    const bool ordered = SaveAndWaitForTheDisk(SavingOf(*session), kServerSaveReason).empty();
    run.saved = SaveSession(SavingOf(*session), "Partida guardada", false) && ordered;
    return run;
}

// How a file is damaged; each writes over the file at `path` that holds `bytes`.
struct Damage {
    const char* name;
    std::function<void(const fs::path& path, const std::string& bytes)> apply;
};

std::string FlipBits(std::string bytes)
{
    if (!bytes.empty()) {
        bytes[0] = static_cast<char>(bytes[0] ^ 0x01);
        bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x10);
    }
    return bytes;
}

std::string Garbage(std::size_t size)
{
    std::string bytes(std::max<std::size_t>(size, 16), '\0');
    std::uint32_t state = 2166136261u;
    for (char& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

const std::vector<Damage>& Damages()
{
    static const std::vector<Damage> damages = {
        {"truncated", [](const fs::path& p, const std::string& b) { WriteBytes(p, b.substr(0, b.size() / 2)); }},
        {"empty", [](const fs::path& p, const std::string&) { WriteBytes(p, ""); }},
        {"flipped bits", [](const fs::path& p, const std::string& b) { WriteBytes(p, FlipBits(b)); }},
        {"garbage", [](const fs::path& p, const std::string& b) { WriteBytes(p, Garbage(b.size())); }},
        {"a folder in its place",
         [](const fs::path& p, const std::string&) {
             fs::remove(p);
             WriteBytes(p / "dentro.txt", "algo del jugador");
         }},
        {"unreadable", [](const fs::path& p, const std::string&) { fs::permissions(p, fs::perms::none); }},
    };
    return damages;
}

// The world every case starts from, written once by a session that filled it and then
// opened and saved once more, so that its files are as a save writes them.
const FolderBytes& SavedWorld(ServerRig& rig)
{
    {
        std::unique_ptr<GameSession> session = OpenServerSession(rig);
        FillTheWorld(rig, *session);
        EXPECT_TRUE(SaveSession(SavingOf(*session), "Partida guardada", false)) << session->panels.statusText;
    }
    // The village cells an old generator left, which only the opening writes.
    const std::uint64_t keptVillageCells[] = {0x0000000100000002ull, 0x0000000300000004ull};
    std::string error;
    EXPECT_TRUE(SaveOldVillages(rig.WorldFolder().string(), keptVillageCells, error)) << error;
    OpenSaveAndStop(rig);
    static FolderBytes saved;
    saved = ReadFolder(rig.WorldFolder());
    return saved;
}

// The bytes of a folder's file or of the folder put in its place, wherever the opening
// moved them: under its own name or under a ".damaged-" name beside it.
bool KeptSomewhere(const fs::path& path, const std::string& damagedBytes, bool isFolder)
{
    std::vector<fs::path> places{path};
    for (const std::string& name : testing_support::DamagedCopiesOf(path.parent_path(), path.filename().string()))
        places.push_back(path.parent_path() / name);
    for (const fs::path& place : places) {
        if (isFolder ? ReadBytes(place / "dentro.txt") == "algo del jugador"
                     : fs::is_regular_file(place) && ReadBytes(place) == damagedBytes)
            return true;
    }
    return false;
}

// While alive, this thread reaches files as the unprivileged "nobody" when it runs as
// root, whom no permission bit stops; the world folder is handed to "nobody" first.
class UnprivilegedFiles {
public:
    explicit UnprivilegedFiles(const fs::path& worldFolder)
    {
        if (geteuid() != 0)
            return;
        for (const auto& entry : fs::recursive_directory_iterator(worldFolder))
            lchown(entry.path().c_str(), kNobody, kNobody);
        lchown(worldFolder.c_str(), kNobody, kNobody);
        setfsuid(kNobody);
        dropped_ = true;
    }
    ~UnprivilegedFiles()
    {
        if (dropped_)
            setfsuid(0);
    }
    UnprivilegedFiles(const UnprivilegedFiles&) = delete;
    UnprivilegedFiles& operator=(const UnprivilegedFiles&) = delete;

private:
    bool dropped_ = false;
};

bool CanRead(const fs::path& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file != nullptr)
        std::fclose(file);
    return file != nullptr;
}

// What the files hold, to compare: world.json without the time of the save, which changes
// with the clock, and without the count of edits, which the world only reports; the
// records of the liquid files in order, as their writers follow their maps, whose order
// is free.
FolderBytes WhatTheyHold(FolderBytes files)
{
    constexpr std::size_t kLiquidHeader = 12;
    constexpr std::size_t kLiquidRecord = 13;
    for (auto& [name, bytes] : files) {
        if (name == "world.json") {
            EraseKeyLine(bytes, "lastSaved");
            EraseKeyLine(bytes, "edits");
        }
        if ((name != "agua.bin" && name != "lava.bin") || bytes.size() < kLiquidHeader)
            continue;
        std::vector<std::string> records;
        for (std::size_t at = kLiquidHeader; at + kLiquidRecord <= bytes.size(); at += kLiquidRecord)
            records.push_back(bytes.substr(at, kLiquidRecord));
        std::sort(records.begin(), records.end());
        std::string sorted = bytes.substr(0, kLiquidHeader);
        for (const std::string& record : records)
            sorted += record;
        bytes = sorted;
    }
    return files;
}

// One file damaged one way: the server opens the world, logs one line naming the file,
// and after `save` and `stop` every other file holds what it held and the damaged bytes
// are still there, in place or set aside.
void CheckDamagedFile(const FolderBytes& saved, const std::string& file, const Damage& damage)
{
    SCOPED_TRACE(file + ", " + damage.name);
    ServerRig rig;
    for (const auto& [name, bytes] : saved)
        ASSERT_TRUE(WriteBytes(rig.WorldFolder() / name, bytes));
    const fs::path path = rig.WorldFolder() / file;
    const std::string original = ReadBytes(path);
    damage.apply(path, original);
    const bool isFolder = fs::is_directory(path);
    const std::string damagedBytes = isFolder ? std::string() : ReadBytes(path);

    ServerRun run;
    {
        const bool unreadable = std::string(damage.name) == "unreadable";
        std::unique_ptr<UnprivilegedFiles> unprivileged;
        if (unreadable)
            unprivileged = std::make_unique<UnprivilegedFiles>(rig.WorldFolder());
        if (unreadable && CanRead(path)) {
            std::printf("[ SKIPPED  ] %s, unreadable: no unprivileged user here\n", file.c_str());
            return;
        }
        run = OpenSaveAndStop(rig);
    }
    const std::vector<std::string>& lines = run.openingLines;
    // A world without its record is not written, and its saves say so; any other damage
    // costs only its file, and the saves go through.
    EXPECT_EQ(run.saved, file != "world.json");
    const std::string fileName = path.filename().string();
    std::vector<std::string> naming;
    for (const std::string& line : lines)
        if (line.find(fileName) != std::string::npos)
            naming.push_back(line);
    EXPECT_EQ(naming.size(), 1u) << testing_support::JoinedLines(lines);

    EXPECT_TRUE(KeptSomewhere(path, damagedBytes, isFolder)) << "the damaged " << file << " is gone";
    FolderBytes others;
    for (const auto& entry : WhatTheyHold(ReadFolder(rig.WorldFolder())))
        if (entry.first != file && entry.first.find(file + ".damaged-") != 0 && entry.first.find(file + "/") != 0)
            others.push_back(entry);
    FolderBytes expected;
    for (const auto& entry : WhatTheyHold(saved))
        if (entry.first != file)
            expected.push_back(entry);
    EXPECT_EQ(others, expected);
}

TEST(DamagedWorld, EveryFileDamagedEveryWayCostsOnlyThatFile)
{
    ServerRig rig;
    const FolderBytes saved = SavedWorld(rig);
    for (const auto& [file, bytes] : saved)
        for (const Damage& damage : Damages())
            CheckDamagedFile(saved, file, damage);
}

TEST(DamagedWorld, AnUndamagedWorldComesBackAsItWasSaved)
{
    ServerRig rig;
    const FolderBytes saved = SavedWorld(rig);
    std::vector<std::string> names;
    for (const auto& [name, bytes] : saved)
        names.push_back(name);
    for (const char* expected : {"world.json", "players.json", "furniture.json", "crops.json", "boats.json",
                                 "drops.json", "agua.bin", "lava.bin", "menhirs.bin", "orientaciones.bin", "map.bin",
                                 "aldeas_viejas.bin", "regions/r.0.0.bin", "regions/r.-2.0.bin"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    const ServerRun run = OpenSaveAndStop(rig);
    EXPECT_TRUE(run.saved);
    EXPECT_EQ(WhatTheyHold(ReadFolder(rig.WorldFolder())), WhatTheyHold(saved));
    for (const std::string& line : run.openingLines)
        EXPECT_EQ(line.find(".damaged-"), std::string::npos) << line;
}

}  // namespace
