// The saves of a running session through its frame's triggers: the save key queued for the
// disk writer, its failure shown on the next frame, the shutdown save, and a --no-save run.
#include "session/frame/saving/session_saving.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/file_write.h"
#include "core/log.h"
#include "platform/app_window.h"
#include "saves/key_bindings.h"
#include "saves/settings.h"
#include "session/state/app_context.h"
#include "session/frame/game_session.h"
#include "session/frame/saving/save_session.h"
#include "session/frame/step/room_worlds.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// A quarter of a second has an exact binary form, so adding it up over many frames brings no
// rounding error.
constexpr double kFrame = 0.25;

// The mark is the number of log lines counted before the action under test. If it is not below the
// present count, the whole list is searched from the start.
bool LoggedSince(std::size_t mark, const std::string& text)
{
    const std::vector<std::string> lines = GetRecentLogLines();
    for (std::size_t i = mark < lines.size() ? mark : 0; i < lines.size(); ++i) {
        if (lines[i].find(text) != std::string::npos)
            return true;
    }
    return false;
}

// Folders are entered with a fixed text in place of contents, so comparing two of these maps also
// reveals an added or removed empty folder.
std::map<std::string, std::string> FolderBytes(const fs::path& root)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        files[entry.path().string()] = entry.is_regular_file() ? ReadBytes(entry.path()) : std::string("<carpeta>");
    return files;
}

// The session is declared last and so destroyed first, while the window, settings and folder it
// works with still exist. That order matters because ending the session clears the handler it left
// in the window.
struct SessionRig {
    TempFolder root;
    platform::AppWindow window;
    Settings settings;
    AppContext app;
    GameStart start;
    std::unique_ptr<GameSession> session;

    SessionRig()
    {
        // A constructor cannot use the ASSERT macros, which return from the function, so a failure
        // here is recorded and the set-up goes on.
        EXPECT_TRUE(window.CreateHiddenWindow());
        ResetKeyBindings(settings);
        app.window = &window;
        app.settings = &settings;
        session = std::make_unique<GameSession>(app, start);
        SessionWorld& world = session->world;
        world.folder = root.File("saves/Mundo");
        fs::create_directories(world.folder);
        world.mayBeSaved = true;
        world.world = std::make_unique<World>();
        session->character.playerName = "Aria";
        // The disk writer is shared by the whole process. An error left by an earlier test is
        // taken out here, or the first frame would show it as its own.
        std::string stale;
        GetDiskWriter().TakeError(stale);
    }
    fs::path File(const char* name) const { return fs::path(session->world.folder) / name; }
    void Frame(bool saveKey = false)
    {
        // The key code comes from the current bindings, and it is released after the triggers have
        // run, so one call is one key press.
        const std::uint8_t code = settings.keys[FindKeyAction("save")];
        window.keyPressed[code] = saveKey;
        session->timing.frameDt = kFrame;
        session->timing.simDt = kFrame;
        RunSessionSaveTriggers(SavingOf(*session), session->timing.frameDt, session->timing.simDt,
                               [this] { SaveAtSystemShutdown(SavingOf(*session)); });
        window.keyPressed[code] = false;
    }
};

TEST(SessionSaving, ASaveKeyWhoseWriteFailsShowsWhyOnTheNextFrameAndTheNextSaveWritesAll)
{
    SessionRig rig;
    // A folder occupies the temporary name lava.bin.tmp that the write needs, so this one file
    // fails while the others can be written.
    const fs::path squat = rig.File("lava.bin").string() + ".tmp";
    fs::create_directories(squat);
    rig.Frame(true);
    EXPECT_EQ(rig.session->panels.statusText, "Partida guardada") << "a queued save reports success at once";
    // The failure happens on the writer's thread. Waiting here makes sure the next frame finds it.
    GetDiskWriter().WaitIdle();
    const std::size_t mark = GetRecentLogLines().size();
    rig.Frame();
    const SessionPanels& panels = rig.session->panels;
    EXPECT_EQ(panels.statusText.rfind("No se pudo guardar: ", 0), 0u) << panels.statusText;
    EXPECT_NE(panels.statusText.find("lava.bin"), std::string::npos) << panels.statusText;
    // The message starts at 8 seconds and the same frame already counts down its own 0.25, which
    // leaves 7.75.
    EXPECT_FLOAT_EQ(panels.statusTimer, 8.0f - static_cast<float>(kFrame));
    EXPECT_TRUE(LoggedSince(mark, "Guardado: no se pudo"));
    EXPECT_TRUE(rig.session->world.map.needsFullWrite) << "the map is written whole next time";

    fs::remove(squat);
    rig.Frame(true);
    GetDiskWriter().WaitIdle();
    std::string error;
    EXPECT_FALSE(GetDiskWriter().TakeError(error)) << error;
    for (const char* name : {"world.json", "lava.bin", "orientaciones.bin", "players.json", "map.bin"})
        EXPECT_TRUE(fs::is_regular_file(rig.File(name))) << name;
    EXPECT_FALSE(rig.session->world.map.needsFullWrite);
}

TEST(SessionSaving, TheSystemsShutdownSavesAtOnceOnTheMainThreadAndTheHandlerGoesWithTheSession)
{
    SessionRig rig;
    // The handler is installed by the save triggers, so a frame has to run before the signal is
    // raised.
    rig.Frame();
    ASSERT_TRUE(rig.window.onEndSession) << "the first frame installs the shutdown save";
    const std::size_t mark = GetRecentLogLines().size();
    // The raise returns only after the signal handler has finished, so the next check sees what
    // the handler alone did. The save itself waits for the window's message pump, which then
    // returns false.
    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_FALSE(fs::exists(rig.File("world.json"))) << "nothing is saved inside the signal handler";
    EXPECT_FALSE(rig.window.PumpWindowMessages());
    EXPECT_TRUE(fs::is_regular_file(rig.File("world.json"))) << "written at once, not queued";
    EXPECT_EQ(rig.session->panels.statusText, "Guardado al apagar el sistema");
    EXPECT_TRUE(LoggedSince(mark, "El sistema se apaga: se guarda la partida"));
    EXPECT_FALSE(LoggedSince(mark, "Windows"));
    // The window outlives the session here, and a handler left in it would call into a destroyed
    // session.
    rig.session.reset();
    EXPECT_FALSE(rig.window.onEndSession);
}

TEST(SessionSaving, ANoSaveRunPastAnAutosaveLeavesItsFoldersByteIdentical)
{
    SessionRig rig;
    GameSession& session = *rig.session;
    session.flow.noSave = true;
    session.world.mayBeSaved = false;  // as the opening leaves a --no-save world
    session.character.load.saveCharacterAtExit = true;
    session.character.load.characterFolder = rig.root.File("characters");
    fs::create_directories(session.character.load.characterFolder);
    // Both files hold short texts that a real save would not produce, so any rewrite would change
    // their bytes.
    ASSERT_TRUE(WriteBytes(fs::path(session.character.load.characterFolder) / "Aria.json", "{\"name\": \"Aria\"}"));
    ASSERT_TRUE(WriteBytes(rig.File("world.json"), "{\"seed\": 1}"));
    // The no-save flag wins over saveCharacterAtExit: the context gets no hero even though the
    // character is marked for saving.
    EXPECT_EQ(MakeSaveContext(SavingOf(session)).hero, nullptr);
    const std::map<std::string, std::string> before = FolderBytes(rig.root.Path());
    const std::size_t mark = GetRecentLogLines().size();

    // 1201 frames of 0.25 seconds make 300.25 seconds, enough to reach the autosave, and the save
    // key is pressed once on the fourth frame.
    for (int frame = 0; frame < 1201; ++frame)
        rig.Frame(frame == 3);
    GetDiskWriter().WaitIdle();
    // These log lines prove that a save was really attempted; without them, unchanged folders
    // could just mean that no trigger fired.
    EXPECT_TRUE(LoggedSince(mark, "Guardar: Guardado automático"));
    EXPECT_TRUE(LoggedSince(mark, "ms en el hilo del juego"));
    EXPECT_EQ(FolderBytes(rig.root.Path()), before);
}

}  // namespace
