// The bed a hero rested at lives on through a save: players.json keeps the session's bed,
// the reopened world gives it back, and a hero saved dead is stored standing beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "session/frame/death/player_revival.h"
#include "session/frame/opening/player_entry.h"
#include "session/frame/saving/save_records.h"
#include "session/frame/saving/save_session.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/saving/save_context.h"
#include "support/temp_folder.h"
#include "use_fixture.h"

namespace {

using use_testing::kGroundY;
using use_testing::UseSession;

constexpr std::int32_t kBedX = 12;
constexpr std::int32_t kBedZ = 10;
const Vector3i kBedCell{kBedX, kGroundY + 1, kBedZ};
constexpr char kHero[] = "Aria";

// A saveable world on grass with a bed standing in it; the hero is "Aria".
struct BedWorld : UseSession {
    std::uint16_t bed = AddPiece("bed", game::FurnitureUse::kBed, 1, 2, 1);

    explicit BedWorld(const std::string& folder, bool bedStanding = true)
    {
        if (bedStanding) EXPECT_TRUE(PlacePiece(bed, kBedCell.x, kBedCell.y, kBedCell.z));
        session.world.folder = folder;
        session.world.mayBeSaved = true;
        session.world.info.name = "Mundo";
        session.character.playerName = kHero;
    }
};

bool NextTo(const Vector3& at, const Vector3i& cell)
{
    // A 1×2 bed: the spot is within a block of its two cells, on the floor beside it.
    return at.y == static_cast<float>(cell.y) && std::abs(at.x - (cell.x + 0.5f)) <= 1.5f &&
           std::abs(at.z - (cell.z + 1.0f)) <= 2.0f;
}

TEST(BedKeeping, ABedSleptInIsSavedAndTheReopenedWorldWakesTheDeadHeroBesideIt)
{
    testing_support::TempFolder root;
    const std::string folder = root.File("Mundo");
    {
        BedWorld before(folder);
        before.LookAtCell(kBedX, kGroundY + 1, kBedZ);
        before.session.world.clock.hour = 22.0f;
        before.Frame(true);  // lies down through the use key
        ASSERT_TRUE(before.session.use.inBed);
        ASSERT_TRUE(SaveSession(SavingOf(before.session), "Partida guardada", false));
    }

    BedWorld after(folder);
    std::vector<std::string> problems;
    after.session.world.savedPlayer = LoadSavedPlayer(folder, true, kHero, problems);
    ASSERT_TRUE(after.session.world.savedPlayer.has_value()) << (problems.empty() ? "" : problems[0]);
    EXPECT_TRUE(after.session.world.savedPlayer->hasBed) << "players.json keeps the bed slept in";
    RestoreSavedBed(after.session.world.savedPlayer, after.session.use);
    ASSERT_TRUE(after.session.use.hasRespawnPoint) << "the reopened session has its bed again (/tp cama)";
    EXPECT_EQ(after.session.use.respawnPoint, kBedCell);

    after.session.player.playerDead = true;
    after.session.player.playerBody.position = {3.5f, kGroundY + 1.0f, 3.5f};
    ASSERT_TRUE(RespawnLocalPlayer(after.session));
    EXPECT_TRUE(NextTo(after.session.player.playerBody.position, kBedCell))
        << after.session.player.playerBody.position.x << ' ' << after.session.player.playerBody.position.z;

    // A world whose record names no bed leaves the session without one.
    RestoreSavedBed(std::nullopt, after.session.use);
    EXPECT_FALSE(after.session.use.hasRespawnPoint);
}

TEST(BedKeeping, ThePlayersEntryKeepsTheSessionsBedAndStoresTheDeadBesideIt)
{
    struct Case {
        const char* what;
        bool sessionBed;   // the session's respawn point is the bed cell
        bool bedStanding;  // the piece is still there
        bool dead;
    };
    const Case cases[] = {
        {"dead with the bed standing: beside the bed", true, true, true},
        {"dead with the bed broken: the spawn, surface found on loading", true, false, true},
        {"dead without a bed: the spawn, though the old record named one", false, true, true},
        {"alive with a bed: where the hero stands", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder root;
        BedWorld fixture(root.File("Mundo"), c.bedStanding);
        GameSession& session = fixture.session;
        // The record the session came with names another bed: only the session's counts.
        PlayerWorldRecord old;
        old.hasBed = true;
        old.bedX = -40;
        old.bedY = 5;
        old.bedZ = 90;
        session.world.savedPlayer = old;
        session.use.hasRespawnPoint = c.sessionBed;
        session.use.respawnPoint = kBedCell;
        session.player.playerDead = c.dead;
        session.player.playerBody.onGround = 1;
        session.player.playerBody.position = {3.5f, kGroundY + 1.0f, 3.5f};

        const SaveContext context = MakeSaveContext(SavingOf(session));
        const PlayerWorldRecord record = BuildPlayersEntry(context);
        EXPECT_EQ(record.hasBed, c.sessionBed);
        if (c.sessionBed) {
            EXPECT_EQ((Vector3i{record.bedX, record.bedY, record.bedZ}), kBedCell);
        }
        const Vector3 at{record.x, record.y, record.z};
        if (!c.dead) {
            EXPECT_FLOAT_EQ(at.x, 3.5f);
            EXPECT_FLOAT_EQ(at.y, kGroundY + 1.0f);
        } else if (c.sessionBed && c.bedStanding) {
            EXPECT_TRUE(NextTo(at, kBedCell)) << at.x << ' ' << at.y << ' ' << at.z;
        } else {
            const Vector3 spawn = fixture.world().FindSpawnPoint(16, 16);
            EXPECT_FLOAT_EQ(at.x, spawn.x);
            EXPECT_FLOAT_EQ(at.y, 192.0f);
            EXPECT_FLOAT_EQ(at.z, spawn.z);
        }
    }
}

}  // namespace
