/*
 * Checks how a server ties a player's name to the first installation that uses it. Each name has a
 * file holding that installation's value as 32 lower-case hex digits; LookUpServerName reads it
 * and says whether the name is new, known or refused, and ReserveServerName writes it on first use
 * or compares it later. Anything unreadable or malformed counts as refused, so damage never frees
 * a name. The tests work on real files and count log lines from a LogMarker on.
 */
#include "session/play/server/server_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/log.h"
#include "panels_fixture.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Bytes counting up from first, so the file text is easy to predict: ValueOf(0x40) is written as
// 404142 and so on up to 4f.
NameValue ValueOf(std::uint8_t first)
{
    NameValue value{};
    for (std::size_t i = 0; i < value.size(); ++i) value[i] = static_cast<std::uint8_t>(first + i);
    return value;
}

TEST(ServerNames, OnlyThirtyTwoLowerHexDigitsAreAKnownName)
{
    struct Case {
        const char* content;  // null: no file
        ReservedNameStanding standing;
    };
    // The form is strict: upper-case digits or a trailing line break are enough to refuse a value
    // that is otherwise right.
    const Case cases[] = {
        {nullptr, ReservedNameStanding::New},
        {"000102030405060708090a0b0c0d0e0f", ReservedNameStanding::Known},
        {"000102030405060708090A0B0C0D0E0F", ReservedNameStanding::Refused},
        {"000102030405060708090a0b0c0d0e0f\n", ReservedNameStanding::Refused},
        {"0123456789abcdef", ReservedNameStanding::Refused},  // the old 64-bit digest
        {"0123456789abcde", ReservedNameStanding::Refused},
        {"", ReservedNameStanding::Refused},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const std::string folder = temp.Path().string();
        if (c.content != nullptr) ASSERT_TRUE(WriteBytes(NameFilePath(folder, "Ana"), c.content));
        // Starts as zeros, so the match with ValueOf(0) below can only come from what the lookup
        // read.
        NameValue value{};
        EXPECT_EQ(LookUpServerName(folder, "Ana", value), c.standing) << (c.content ? c.content : "(none)");
        if (c.standing == ReservedNameStanding::Known) EXPECT_EQ(value, ValueOf(0));
        // Only the installation holding the kept value gets in; no file of another form is rewritten.
        const bool reserved = ReserveServerName(folder, "Ana", ValueOf(0));
        // New and known names both succeed here: the first is written with ValueOf(0), the second
        // already holds it.
        EXPECT_EQ(reserved, c.standing != ReservedNameStanding::Refused) << (c.content ? c.content : "(none)");
        if (c.content != nullptr) EXPECT_EQ(ReadBytes(NameFilePath(folder, "Ana")), c.content);
    }
}

TEST(ServerNames, FirstUseKeepsTheValueForItsInstallationOnly)
{
    TempFolder temp;
    const std::string folder = temp.Path().string();
    // Set before the first reservation, so the counts below take in only lines logged from here
    // on.
    const testing_support::LogMarker mark;
    ASSERT_TRUE(ReserveServerName(folder, "Ana", ValueOf(0x40)));
    EXPECT_EQ(ReadBytes(NameFilePath(folder, "Ana")), "404142434445464748494a4b4c4d4e4f");
    const auto mode = std::filesystem::status(NameFilePath(folder, "Ana")).permissions();
    EXPECT_EQ(mode & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none)
        << "the value proves the name: only the server may read it";
    EXPECT_EQ(mark.Count("Servidor: «Ana» estrena su nombre en este servidor"), 1);

    EXPECT_TRUE(ReserveServerName(folder, "Ana", ValueOf(0x40))) << "the same installation again";
    EXPECT_FALSE(ReserveServerName(folder, "Ana", ValueOf(0x41))) << "another installation";
    // Still one: neither the returning installation nor the refused one is logged as a first use.
    EXPECT_EQ(mark.Count("estrena su nombre"), 1);

    // Names that differ only where a file name cannot share one name file.
    EXPECT_TRUE(ReserveServerName(folder, "Ana?", ValueOf(0x41)));
    // Ana? and Ana* lead to the same file, which now holds 0x41. The value that owns plain Ana is
    // therefore refused, while the holder of 0x41 gets in under both spellings.
    EXPECT_FALSE(ReserveServerName(folder, "Ana*", ValueOf(0x40)));
    EXPECT_TRUE(ReserveServerName(folder, "Ana*", ValueOf(0x41)));
    // One line for Ana and one for Ana?. Ana* adds none, since its file was already there.
    EXPECT_EQ(mark.Count("estrena su nombre"), 2);
}

TEST(ServerNames, AFileThatCannotBeReadOrWrittenRefusesTheName)
{
    TempFolder temp;
    const std::string folder = temp.Path().string();
    std::filesystem::create_directories(NameFilePath(folder, "Bo"));  // there, but no file to read
    EXPECT_FALSE(ReserveServerName(folder, "Bo", ValueOf(1)));
    // The folder must survive the attempt: a path that cannot be read is refused, not replaced.
    EXPECT_TRUE(std::filesystem::is_directory(NameFilePath(folder, "Bo")));

    const testing_support::LogMarker mark;
    // A name that could not be stored is refused too. Letting it in would leave it unclaimed, and
    // another installation could take it next time.
    EXPECT_FALSE(ReserveServerName(temp.File("no/such/folder"), "Cai", ValueOf(1)));
    EXPECT_EQ(mark.Count("Servidor: no se pudo reservar el nombre «Cai» ("), 1);
}

TEST(ServerNames, ADamagedNameFileStillRefusesAndTellsTheOperatorWhatToMove)
{
    struct Case {
        const char* name;
        std::string content;  // empty with `folder`: a folder stands there
        bool folder;
        const char* fault;
    };
    // The random bytes are cut to 32, the length of a valid file, so the digits must be what
    // refuses them. The explicit length is also needed because the text holds a zero byte, where a
    // plain C string would end.
    const Case cases[] = {
        {"empty", "", false, "está vacío"},
        {"random bytes", std::string("\x9c\x00\xffz\x13 not hex at all, 32 bytes long!!", 32), false,
         "no guarda las 32 cifras hexadecimales de su dueño"},
        {"a folder", "", true, "es una carpeta"},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const std::string folder = temp.Path().string();
        const std::string path = NameFilePath(folder, "Ana");
        if (c.folder)
            std::filesystem::create_directories(path);
        else
            ASSERT_TRUE(WriteBytes(path, c.content));
        const testing_support::LogMarker mark;
        NameValue value{};
        // Both this lookup and the reservation after it log the fault, which makes the two lines
        // counted below.
        EXPECT_EQ(LookUpServerName(folder, "Ana", value), ReservedNameStanding::Refused) << c.name;
        EXPECT_FALSE(ReserveServerName(folder, "Ana", ValueOf(0))) << c.name;
        const std::string line = "Servidor: el archivo de nombre " + path + " " + c.fault +
                                 "; el nombre queda reservado hasta que se aparte ese archivo";
        EXPECT_EQ(mark.Count(line), 2) << c.name << ": one line for each refusal";
        if (!c.folder) EXPECT_EQ(ReadBytes(path), c.content) << c.name << ": the file is never rewritten";

        // Moved aside, the name is free again for whoever comes first.
        std::filesystem::rename(path, path + ".aparte");
        // With nothing left at the path the name counts as new, so the operator frees it by moving
        // the file, with no change to the server's state.
        EXPECT_TRUE(ReserveServerName(folder, "Ana", ValueOf(0))) << c.name;
    }
}

}  // namespace
