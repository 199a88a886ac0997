/*
 * Checks that menhir lists survive a save and a load, that damaged files fail in a known way, and
 * who may use a menhir. Bytes for the file cases come from FileText and Header, spliced so that
 * the header can disagree with the records behind it. LoadMenhirs reports a damaged file but keeps
 * the records it could read; LoadWorldMenhirs also sets that file aside, so a later save cannot
 * overwrite it. The remaining tests cover lookup, access, cutting text and the English of the
 * problem lines.
 */
#include "session/state/world_objects/menhir_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/english_expectation.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Derives two fields from x: z is -x, and the menhir is public when x is even. Menhir(4, ...) is
// public at z -4, while Menhir(-7, ...) is private at z 7, because -7 % 2 is -1. Tests about
// access choose x by its parity.
TravelMenhir Menhir(std::int32_t x, std::int32_t y, std::string name, std::string owner,
                    std::vector<std::string> shared = {})
{
    TravelMenhir menhir;
    menhir.x = x;
    menhir.y = y;
    menhir.z = -x;
    menhir.name = std::move(name);
    menhir.owner = std::move(owner);
    menhir.isPublic = x % 2 == 0;
    menhir.shared = std::move(shared);
    return menhir;
}

std::string FileText(const MenhirList& list)
{
    const std::vector<std::uint8_t> bytes = BuildMenhirsFile(list);
    return std::string(bytes.begin(), bytes.end());
}

// The header with a version and count, little-endian.
std::string Header(std::uint32_t version, std::uint32_t count)
{
    // Four letters and two 4-byte numbers make 12 bytes, which is what substr(12) removes from a
    // built file to leave its records. The inner loop writes the lowest byte first.
    std::string header = "VOMN";
    for (std::uint32_t value : {version, count})
        for (int shift = 0; shift < 32; shift += 8)
            header += static_cast<char>((value >> shift) & 0xFF);
    return header;
}

TEST(MenhirsFile, SavedListsLoadBackInOrder)
{
    TempFolder temp;
    const std::string path = temp.File("menhirs.bin");
    const MenhirList list = {Menhir(10, 64, "Puerto", "Ana", {"Bruno", "Carla"}), Menhir(-7, -448, "Menhir", ""),
                             Menhir(3, 319, "Cima ñ", "Dámaso")};
    std::string error;
    ASSERT_TRUE(SaveMenhirs(list, path, error)) << error;
    // The list starts with an old entry, so a size of 3 afterwards shows that loading replaces the
    // contents.
    MenhirList loaded = {Menhir(1, 1, "viejo", "")};
    ASSERT_TRUE(LoadMenhirs(loaded, path, error)) << error;
    ASSERT_EQ(loaded.size(), 3u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(loaded[i].x, list[i].x);
        EXPECT_EQ(loaded[i].y, list[i].y);
        EXPECT_EQ(loaded[i].z, list[i].z);
        EXPECT_EQ(loaded[i].name, list[i].name);
        EXPECT_EQ(loaded[i].owner, list[i].owner);
        EXPECT_EQ(loaded[i].isPublic, list[i].isPublic);
        EXPECT_EQ(loaded[i].shared, list[i].shared);
    }
    EXPECT_EQ(ReadBytes(path).size(), BuildMenhirsFile(list).size());
}

TEST(MenhirsFile, EmptyListsAndMissingFiles)
{
    EXPECT_EQ(FileText({}), Header(1, 0));
    TempFolder temp;
    MenhirList list = {Menhir(1, 1, "a", "")};
    std::string error;
    // A missing file counts as an empty list, not as a failure, and the entry already in the list
    // is cleared.
    EXPECT_TRUE(LoadMenhirs(list, temp.File("menhirs.bin"), error));
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(error.empty());
}

TEST(MenhirsFile, DamagedFilesGiveTheirLineAndKeepWhatWasRead)
{
    const std::string twoWhole = FileText({Menhir(1, 60, "Uno", "Ana"), Menhir(2, 61, "Dos", "Bea")});
    // The cut below keeps 22 bytes of this record: 12 + 1 + 1 + 4 through "Tres", one more before
    // the owner, and 3 of the 7 letters of "Carlota". The header still promises 3 records, so
    // reading fails in the third and returns two.
    const std::string third = FileText({Menhir(3, 62, "Tres", "Carlota")}).substr(12);
    // The third record ends inside its owner text.
    const std::string cutThird = Header(1, 3) + twoWhole.substr(12) + third.substr(0, 12 + 1 + 1 + 4 + 1 + 3);
    // The middle record is whole but sits at y 320. It is passed over, the third is still read,
    // and the result is success with 2 loaded.
    const std::string highRecord = Header(1, 3) + FileText({Menhir(1, 60, "Uno", "")}).substr(12) +
                                   FileText({Menhir(2, 320, "Alto", "")}).substr(12) +
                                   FileText({Menhir(3, 62, "Tres", "")}).substr(12);
    struct Case {
        const char* name;
        std::string bytes;
        bool result;
        std::string error;
        std::size_t loaded;
    };
    // "VOMN\x01" holds 5 of the 12 header bytes, and the foreign file differs in the first four
    // only. Header(1, 1) is a complete header with no record behind it, so it counts as cut,
    // whereas Header(1, 0) is a whole file.
    const Case cases[] = {
        {"12 bytes, N = 0", Header(1, 0), true, "", 0},
        {"a cut third record", cutThird, false, "menhirs.bin: cortado (se cargan los que se leyeron)", 2},
        {"a record at y 320 is skipped", highRecord, true, "", 2},
        {"version 2", Header(2, 0), false, "menhirs.bin: versión 2 no soportada", 0},
        {"short", "VOMN\x01", false, "menhirs.bin: no es un archivo de menhires", 0},
        {"foreign", "XXXX" + Header(1, 0).substr(4), false, "menhirs.bin: no es un archivo de menhires", 0},
        {"count past the end", Header(1, 1), false, "menhirs.bin: cortado (se cargan los que se leyeron)", 0},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const std::string path = temp.File("menhirs.bin");
        ASSERT_TRUE(WriteBytes(path, c.bytes));
        MenhirList list;
        std::string error;
        EXPECT_EQ(LoadMenhirs(list, path, error), c.result) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(list.size(), c.loaded) << c.name;
    }
}

TEST(MenhirsFile, TextsAndSharedNamesAreCappedWhenWritten)
{
    TravelMenhir big = Menhir(1, 1, std::string(300, 'n'), "o");
    big.shared.assign(4100, "p");
    TempFolder temp;
    const std::string path = temp.File("menhirs.bin");
    std::string error;
    ASSERT_TRUE(SaveMenhirs({big}, path, error));
    MenhirList list;
    ASSERT_TRUE(LoadMenhirs(list, path, error)) << error;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, std::string(255, 'n'));
    EXPECT_EQ(list[0].shared.size(), kMenhirSharedNamesMax);
}

TEST(MenhirsFile, TheSessionMovesADamagedFileAsideSoTheNextSaveKeepsIt)
{
    TempFolder temp;
    const std::string folder = temp.Path().string();
    const std::string cut = Header(1, 2) + FileText({Menhir(1, 60, "Uno", "Ana")}).substr(12);
    ASSERT_TRUE(WriteBytes(temp.File("menhirs.bin"), cut));
    MenhirList list;
    std::vector<std::string> problems;
    // The result is true although the file is damaged: its header announces 2 records and one
    // follows. The damage is reported through problems.
    EXPECT_TRUE(LoadWorldMenhirs(folder, list, problems));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "Uno");
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "menhirs.bin"));
    std::size_t aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path()))
        aside += entry.path().filename().string().rfind("menhirs.bin.damaged-", 0) == 0 ? 1 : 0;
    EXPECT_EQ(aside, 1u);
    ASSERT_EQ(problems.size(), 1u) << "one line says what is wrong and where the file went";
    // rfind with position 0 matches only at the start, so the end of the new file name, after
    // "damaged-", is left open.
    EXPECT_EQ(problems[0].rfind("menhirs.bin: cortado (se cargan los que se leyeron); apartado como " +
                                    temp.File("menhirs.bin.damaged-"),
                                0),
              0u)
        << problems[0];

    std::string error;
    ASSERT_TRUE(SaveMenhirs(list, temp.File("menhirs.bin"), error));
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path())) {
        if (entry.path().filename().string().rfind("menhirs.bin.damaged-", 0) == 0)
            EXPECT_EQ(ReadBytes(entry.path()), cut);
    }

    problems.clear();
    EXPECT_TRUE(LoadWorldMenhirs(folder, list, problems));  // a whole file: nothing moves
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(std::filesystem::exists(temp.Path() / "menhirs.bin"));
}

TEST(Menhirs, FindAddAndWhoMayUseThem)
{
    MenhirList list;
    TravelMenhir& added = FindOrAddMenhir(list, 4, 70, 9, "Propietaria con un nombre largo", "");
    EXPECT_EQ(added.name, "Menhir");
    EXPECT_EQ(added.owner.size(), kMenhirOwnerBytes);
    EXPECT_FALSE(added.isPublic);
    added.shared.push_back("Bruno");
    // The same cell finds the existing entry, and the name "Nuevo" is ignored. The reference
    // points into the list, so the name shared above shows in list[0].
    TravelMenhir& again = FindOrAddMenhir(list, 4, 70, 9, "Otro", "Nuevo");
    EXPECT_EQ(&again, &list[0]);
    EXPECT_EQ(again.name, "Menhir");
    EXPECT_EQ(FindMenhirAt(list, 4, 70, 8), nullptr);

    TravelMenhir wild = Menhir(0, 0, "Piedra", "");
    wild.isPublic = true;
    EXPECT_FALSE(MenhirAllowsPlayer(wild, ""));  // an empty owner matches nobody; public plays no part
    EXPECT_TRUE(MenhirAllowsPlayer(list[0], "Bruno"));
    EXPECT_TRUE(MenhirAllowsPlayer(list[0], list[0].owner));
    EXPECT_FALSE(MenhirAllowsPlayer(list[0], "bruno"));
}

// A listed menhir glows for the player who may travel there: his own, one he discovered, or
// a public one; an unlisted piece, or another's private menhir, stays dark.
TEST(Menhirs, TheOnesOpenToThePlayerGlow)
{
    // Only x 4 is even, so only "Plaza" is public. z is -x, which is why the check below passes
    // -c.x.
    MenhirList list{Menhir(1, 60, "Casa", "Ana"), Menhir(3, 60, "Pozo", "", {"Bea", "Ana"}),
                    Menhir(4, 60, "Plaza", "Bea"), Menhir(5, 60, "Torre", "Bea")};
    struct Case {
        std::int32_t x;
        const char* player;
        bool glows;
    } const cases[] = {
        {1, "Ana", true},   // owned
        {1, "Bea", false},  // another's, private
        {3, "Ana", true},   // discovered
        {3, "Cid", false},  // found by others only
        {4, "Cid", true},   // public
        {5, "Ana", false},  // private
        {7, "Ana", false},  // not listed
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsMenhirOpenAt(list, c.x, 60, -c.x, c.player), c.glows) << c.x << " " << c.player;
    EXPECT_FALSE(IsMenhirOpenAt(list, 1, 61, -1, "Ana"));  // the exact cell only
}

TEST(CutUtf8, NeverSplitsACharacter)
{
    struct Case {
        std::string text;
        std::size_t limit;
        std::string cut;
    };
    // The limit counts bytes. With limit 5 the second euro sign would need bytes 4 to 6, so the
    // first 3 bytes remain. The literals are split before "b" because a hex escape takes in every
    // hex digit that follows, and b is one.
    const Case cases[] = {
        {"abc", 5, "abc"},
        {"abcdef", 3, "abc"},
        {"a\xC3\xA9" "b", 2, "a"},            // é would be cut in half
        {"a\xC3\xA9" "b", 3, "a\xC3\xA9"},    // é fits whole
        {"\xE2\x82\xAC\xE2\x82\xAC", 5, "\xE2\x82\xAC"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutUtf8(c.text, c.limit), c.cut) << c.text << " " << c.limit;
}

using MenhirTextsInEnglish = testing_support::ShippedEnglishTest;

TEST_F(MenhirTextsInEnglish, LoadProblemLines)
{
    for (const char* text : {"menhirs.bin: no se pudo leer", "menhirs.bin: no es un archivo de menhires",
                             "menhirs.bin: cortado (se cargan los que se leyeron)", "menhirs.bin: versión 2 no soportada"})
        ExpectEnglish(text);
}

}  // namespace
