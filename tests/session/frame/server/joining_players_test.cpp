/*
 * Runs the host's side of a guest joining on a small rig with no network: slots are marked as
 * accepted by hand and uploads are pushed straight into the queue. UploadWorldToJoiners is checked
 * by the snapshot it leaves in each slot, KeepGuestCharacterCopies by the file it leaves in the
 * players' folder. Both take the same JoiningPlayersWorld, so what one call changes in the rig is
 * what the next one sees. Log lines are checked too, as they tell the host which path was taken.
 */
#include "session/frame/server/joining_players.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/json_document.h"
#include "core/log.h"
#include "net/lan_session.h"
#include "net/server_config.h"
#include "saves/character_files.h"
#include "session/play/server/server_character_copy.h"
#include "session/state/opening/session_world.h"
#include "session/state/session_hosting.h"
#include "session/panels_fixture.h"
#include "support/temp_folder.h"
#include "support/text_match.h"
#include "support/world_file_fixture.h"

namespace {

using testing_support::MakeItemRegistry;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// A host with guests in some slots, a world without a World, and a players' folder.
struct JoiningRig {
    TempFolder temp;
    LanSession lan;
    SessionWorld world;
    SessionHosting hosting;
    ServerConfig config;
    game::ItemRegistry items = MakeItemRegistry({{"bread", 16}});

    JoiningRig() { lan.role = LanRole::kHost; }
    // Only sets the path and creates nothing on disk. A rig that skips this call has an empty
    // players' folder name, which stands for a host that keeps no characters.
    void KeepCharacters() { hosting.playersFolder = temp.File("jugadores"); }
    // Leaves the slot as a guest whose snapshot is still due. The name is copied without a length
    // check, so it has to fit the slot's name array.
    void Accept(int slot, const std::string& name)
    {
        LanPeerSlot& peer = lan.slots[static_cast<std::size_t>(slot)];
        peer.used = true;
        peer.needsWorld = true;
        std::copy(name.begin(), name.end(), peer.name.begin());
    }
    // Built afresh for each call from the rig's own members, so the rig has to outlive the result
    // and changes to the slots and queues show up in the rig.
    JoiningPlayersWorld Records() { return {lan, world, hosting, &config, &items, nullptr}; }
    std::string CharacterSent(int slot)
    {
        // A snapshot without a character block gives "(no block)", which keeps it apart from a
        // block that is present but empty, as a guest gets when startCoins is 0.
        const auto block = FindCharacterBlock(lan.slots[static_cast<std::size_t>(slot)].snapshot);
        return block ? std::string(block->character.begin(), block->character.end()) : "(no block)";
    }
    std::string SignedHeroText(const std::string& name, std::int32_t level)
    {
        // Saved in a folder of its own, so that making a signed text never adds a file to the
        // players' folder, whose entries are counted below.
        const std::string folder = temp.File("heroes");
        std::filesystem::create_directories(folder);
        Character hero;
        hero.name = name;
        hero.level = level;
        std::string error;
        EXPECT_TRUE(SaveCharacterFile(folder, hero, items, error)) << error;
        return ReadBytes(CharacterFilePath(folder, name));
    }
    void Upload(const std::string& name, const std::string& text)
    {
        lan.queues.characterUploads.push_back({name, std::vector<std::uint8_t>(text.begin(), text.end())});
    }
    double KeptSaves(const std::string& name)
    {
        data::JsonNode root;
        data::JsonError error;
        // -1 stands for both unreadable JSON and a missing counter, a value that no real count of
        // saves can have.
        if (!data::ParseJsonNode(ReadBytes(KeptCopyPath(hosting.playersFolder, name)), root, error)) return -1.0;
        const data::JsonNode* saves = root.Find(kServerSavesMember);
        return saves != nullptr ? saves->number : -1.0;
    }
};

TEST(JoiningPlayers, EveryAcceptedGuestGetsTheWorldWithHisCharacter)
{
    struct Case {
        std::uint64_t startCoins;
        const char* kept;  // Ana's kept copy; null: none
        std::string sent;
        const char* logged;
    };
    // With no kept copy the guest gets a grant built from startCoins, and 0 coins makes it empty.
    // A kept copy wins over the grant and travels byte for byte; its 15 bytes are logged as 1 KB.
    const Case cases[] = {
        {500, nullptr, R"({"nuevo": true, "wallet": 500})", "Servidor: Ana entra con un personaje nuevo"},
        {0, nullptr, "", "Servidor: Ana entra con un personaje nuevo"},
        {500, "{\"name\": \"Ana\"}", "{\"name\": \"Ana\"}", "Servidor: Ana entra con su personaje del servidor (1 KB)"},
    };
    for (const Case& c : cases) {
        JoiningRig rig;
        rig.KeepCharacters();
        rig.config.startCoins = c.startCoins;
        if (c.kept != nullptr) ASSERT_TRUE(WriteBytes(KeptCopyPath(rig.hosting.playersFolder, "Ana"), c.kept));
        rig.Accept(2, "Ana");
        rig.Accept(5, "Bo");
        // Two cases expect the same log line, so each one counts from a marker of its own, set
        // after the setup and right before the call.
        const testing_support::LogMarker mark;
        UploadWorldToJoiners(rig.Records());
        EXPECT_EQ(rig.CharacterSent(2), c.sent);
        // Bo has no kept copy in any case, so his block depends on startCoins alone, even when Ana
        // plays from hers.
        EXPECT_EQ(rig.CharacterSent(5), c.startCoins != 0 ? NewPlayerGrantText(c.startCoins) : "")
            << "two guests accepted in one frame both get the world";
        EXPECT_EQ(mark.Count(c.logged), 1) << c.logged;
        EXPECT_FALSE(rig.lan.slots[2].needsWorld || rig.lan.slots[5].needsWorld);
        EXPECT_TRUE(rig.lan.slots[3].snapshot.empty()) << "a slot not waiting gets nothing";
    }
}

// A kept copy that cannot be the hero (cut short, huge, a folder) goes aside under its
// damaged name with a line, and the player gets in with the grant that tells his game to
// play the copy it keeps; nothing else in the players' folder changes.
TEST(JoiningPlayers, AKeptCopyThatCannotBeReadIsSetAsideAndThePlayerGetsIn)
{
    enum class Damage { Cut, Huge, Folder };
    struct Case {
        Damage damage;
        const char* logged;
    };
    // A file that reads but does not hold a whole hero is logged as damaged; an oversized file and
    // a folder are logged as not readable.
    const Case cases[] = {
        {Damage::Cut, "Servidor: la copia del personaje de Ana está dañada; apartada como "},
        {Damage::Huge, "Servidor: la copia del personaje de Ana no se lee; apartada como "},
        {Damage::Folder, "Servidor: la copia del personaje de Ana no se lee; apartada como "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        JoiningRig rig;
        rig.KeepCharacters();
        rig.config.startCoins = 500;
        const std::string kept = KeptCopyPath(rig.hosting.playersFolder, "Ana");
        // The first 120 bytes of a really signed hero: the start is genuine and only the rest is
        // lacking.
        const std::string cut = rig.SignedHeroText("Ana", 37).substr(0, 120);
        std::filesystem::create_directories(rig.hosting.playersFolder);
        // The folder holds an entry of its own, so setting it aside has to work on a folder that
        // is not empty.
        if (c.damage == Damage::Folder) std::filesystem::create_directories(std::filesystem::path(kept) / "x");
        if (c.damage != Damage::Folder) ASSERT_TRUE(WriteBytes(kept, cut));
        // Grows the cut file to 1,073,741,824 bytes, so its size is what sets it apart from the
        // Cut case.
        if (c.damage == Damage::Huge) std::filesystem::resize_file(kept, 1ull << 30);  // sparse
        rig.Accept(1, "Ana");
        const testing_support::LogMarker mark;
        UploadWorldToJoiners(rig.Records());
        EXPECT_EQ(rig.CharacterSent(1), SetAsideCopyGrantText(500));
        EXPECT_EQ(mark.Count(c.logged), 1);
        EXPECT_EQ(mark.Count("; entra con la suya"), 1);
        EXPECT_FALSE(std::filesystem::exists(kept));
        std::vector<std::filesystem::path> names;
        for (const auto& entry : std::filesystem::directory_iterator(rig.hosting.playersFolder))
            names.push_back(entry.path());
        // One entry in all means the copy was moved, not duplicated, and that no fresh copy was
        // written in its place.
        ASSERT_EQ(names.size(), 1u);
        EXPECT_TRUE(testing_support::MatchesDigitPattern(names[0].filename().string(),
                                                         "Ana.json.damaged-########-######"))
            << names[0];
        // The damaged bytes must survive the move unchanged. The huge file is compared by size
        // alone, which spares reading a gigabyte.
        if (c.damage == Damage::Cut) EXPECT_EQ(ReadBytes(names[0]), cut);
        if (c.damage == Damage::Huge) EXPECT_EQ(std::filesystem::file_size(names[0]), 1ull << 30);
    }

    // Without a players' folder the world goes bare.
    JoiningRig menuHost;
    menuHost.Accept(1, "Ana");
    UploadWorldToJoiners(menuHost.Records());
    // The expected bytes come from the same world with a null character, so the whole snapshot is
    // compared and any added block would show.
    std::vector<std::uint8_t> bare = BuildSessionWorldSnapshot(menuHost.world, menuHost.items, nullptr);
    EXPECT_EQ(menuHost.lan.slots[1].snapshot, bare);
}

TEST(JoiningPlayers, OnlyASignedCharacterReplacesTheKeptCopy)
{
    JoiningRig rig;
    rig.KeepCharacters();
    // The counter starts at 3, so a replaced copy shows as 4 and a refused one stays at 3.
    ASSERT_TRUE(WriteBytes(KeptCopyPath(rig.hosting.playersFolder, "Ana"), "{\"serverSaves\": 3, \"name\": \"Ana\"}"));
    const std::string good = rig.SignedHeroText("Ana", 37);
    std::string tampered = good;
    // The text replaced is 12 characters long and so is the new one, so only the two digits differ
    // and the signature no longer matches. If the file's spacing changed, find would return npos
    // and replace would throw, so the test cannot pass by accident.
    tampered.replace(tampered.find("\"level\": 37,"), 12, "\"level\": 99,");

    const testing_support::LogMarker mark;
    rig.Upload("Ana", tampered);
    KeepGuestCharacterCopies(rig.Records());
    EXPECT_EQ(rig.KeptSaves("Ana"), 3.0);
    EXPECT_EQ(mark.Count("Servidor: la copia del personaje de Ana no vale (la firma no cuadra); se queda la anterior"), 1);

    rig.Upload("Ana", good);
    KeepGuestCharacterCopies(rig.Records());
    // The accepted upload carries the count on from the copy it replaces: 3 + 1 = 4.
    EXPECT_EQ(rig.KeptSaves("Ana"), 4.0);
    EXPECT_TRUE(rig.lan.queues.characterUploads.empty());

    // A host that keeps no characters drops what arrives.
    JoiningRig menuHost;
    menuHost.Upload("Ana", good);
    KeepGuestCharacterCopies(menuHost.Records());
    EXPECT_TRUE(menuHost.lan.queues.characterUploads.empty());
    // The folder name is the one KeepCharacters would have set; its absence shows that nothing was
    // written there.
    EXPECT_FALSE(std::filesystem::exists(menuHost.temp.File("jugadores")));
}

}  // namespace
