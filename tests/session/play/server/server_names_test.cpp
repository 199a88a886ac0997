#include "session/play/server/server_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/log.h"
#include "session/panels_fixture.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Bytes counting up from `first`.
template <typename Bytes>
Bytes CountingFrom(std::uint8_t first)
{
    Bytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(first + i);
    return bytes;
}

NameVerifier VerifierOf(std::uint8_t first) { return CountingFrom<NameVerifier>(first); }
OldNameValue OldValueOf(std::uint8_t first) { return CountingFrom<OldNameValue>(first); }

constexpr char kVerifierDigits[] = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
constexpr char kOldDigits[] = "000102030405060708090a0b0c0d0e0f";

TEST(ServerNames, OnlyAVerifiersOrAnOldValuesLowerHexDigitsAreAKnownName)
{
    struct Case {
        const char* content;  // null: no file
        ReservedNameStanding standing;
        bool oldForm;
    };
    const Case cases[] = {
        {nullptr, ReservedNameStanding::New, false},
        {kVerifierDigits, ReservedNameStanding::Known, false},
        {kOldDigits, ReservedNameStanding::Known, true},
        {"000102030405060708090A0B0C0D0E0F", ReservedNameStanding::Refused, false},
        {"000102030405060708090a0b0c0d0e0f\n", ReservedNameStanding::Refused, false},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1", ReservedNameStanding::Refused, false},
        {"0123456789abcdef", ReservedNameStanding::Refused, false},  // the old 64-bit digest
        {"0123456789abcde", ReservedNameStanding::Refused, false},
        {"", ReservedNameStanding::Refused, false},
    };
    for (const Case& c : cases) {
        const std::string what = c.content ? c.content : "(none)";
        TempFolder temp;
        const std::string folder = temp.Path().string();
        if (c.content != nullptr) ASSERT_TRUE(WriteBytes(NameFilePath(folder, "Ana"), c.content));
        NameOwnerRecord owner;
        ASSERT_EQ(LookUpServerName(folder, "Ana", owner), c.standing) << what;
        EXPECT_EQ(owner.oldForm, c.oldForm) << what;
        if (c.standing == ReservedNameStanding::Known && !c.oldForm) EXPECT_EQ(owner.verifier, VerifierOf(0)) << what;
        if (c.oldForm) EXPECT_EQ(owner.oldValue, OldValueOf(0)) << what;
        // Without the old value proven, only the kept verifier, or a new name, takes the name,
        // and no file is rewritten.
        const bool reserved = ReserveServerName(folder, "Ana", VerifierOf(0), nullptr);
        EXPECT_EQ(reserved, c.standing == ReservedNameStanding::New || (c.standing == ReservedNameStanding::Known &&
                                                                        !c.oldForm))
            << what;
        if (c.content != nullptr) EXPECT_EQ(ReadBytes(NameFilePath(folder, "Ana")), c.content) << what;
    }
}

TEST(ServerNames, FirstUseKeepsTheVerifierForItsInstallationOnly)
{
    TempFolder temp;
    const std::string folder = temp.Path().string();
    const testing_support::LogMarker mark;
    ASSERT_TRUE(ReserveServerName(folder, "Ana", VerifierOf(0x40), nullptr));
    EXPECT_EQ(ReadBytes(NameFilePath(folder, "Ana")),
              "404142434445464748494a4b4c4d4e4f505152535455565758595a5b5c5d5e5f");
    const auto mode = std::filesystem::status(NameFilePath(folder, "Ana")).permissions();
    EXPECT_EQ(mode & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none)
        << "only the server may read or change who holds the name";
    EXPECT_EQ(mark.Count("Servidor: «Ana» estrena su nombre en este servidor"), 1);

    EXPECT_TRUE(ReserveServerName(folder, "Ana", VerifierOf(0x40), nullptr)) << "the same installation again";
    EXPECT_FALSE(ReserveServerName(folder, "Ana", VerifierOf(0x41), nullptr)) << "another installation";
    const OldNameValue any = OldValueOf(0x40);
    EXPECT_FALSE(ReserveServerName(folder, "Ana", VerifierOf(0x41), &any)) << "a verifier is never replaced";
    EXPECT_EQ(mark.Count("estrena su nombre"), 1);

    // Names that differ only where a file name cannot share one name file.
    EXPECT_TRUE(ReserveServerName(folder, "Ana?", VerifierOf(0x41), nullptr));
    EXPECT_FALSE(ReserveServerName(folder, "Ana*", VerifierOf(0x40), nullptr));
    EXPECT_TRUE(ReserveServerName(folder, "Ana*", VerifierOf(0x41), nullptr));
    EXPECT_EQ(mark.Count("estrena su nombre"), 2);
}

// A name file of older servers: only the old value it holds, as the join proved it, lets the
// verifier take its place; then the file holds the verifier alone.
TEST(ServerNames, AnOldValueIsReplacedByTheVerifierOnlyWhenThatValueWasProven)
{
    struct Case {
        const char* what;
        bool proven;
        std::uint8_t provenFirst;
        bool replaced;
    };
    const Case cases[] = {
        {"nothing proven", false, 0, false},
        {"another value proven", true, 1, false},
        {"its value proven", true, 0, true},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const std::string folder = temp.Path().string();
        const std::string path = NameFilePath(folder, "Ana");
        ASSERT_TRUE(WriteBytes(path, kOldDigits));
        const OldNameValue proven = OldValueOf(c.provenFirst);
        const testing_support::LogMarker mark;
        EXPECT_EQ(ReserveServerName(folder, "Ana", VerifierOf(0), c.proven ? &proven : nullptr), c.replaced) << c.what;
        EXPECT_EQ(ReadBytes(path), c.replaced ? kVerifierDigits : kOldDigits) << c.what;
        EXPECT_EQ(mark.Count("Servidor: el nombre «Ana» guarda ya la clave pública de su dueño en lugar de su valor "
                             "de antes"),
                  c.replaced ? 1 : 0)
            << c.what;
        if (!c.replaced) continue;
        const auto mode = std::filesystem::status(path).permissions();
        EXPECT_EQ(mode & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
                  std::filesystem::perms::none);
        NameOwnerRecord owner;
        ASSERT_EQ(LookUpServerName(folder, "Ana", owner), ReservedNameStanding::Known);
        EXPECT_FALSE(owner.oldForm);
        EXPECT_FALSE(ReserveServerName(folder, "Ana", VerifierOf(1), &proven)) << "the old value proves no more";
    }
}

TEST(ServerNames, AFileThatCannotBeReadOrWrittenRefusesTheName)
{
    TempFolder temp;
    const std::string folder = temp.Path().string();
    std::filesystem::create_directories(NameFilePath(folder, "Bo"));  // there, but no file to read
    EXPECT_FALSE(ReserveServerName(folder, "Bo", VerifierOf(1), nullptr));
    EXPECT_TRUE(std::filesystem::is_directory(NameFilePath(folder, "Bo")));

    const testing_support::LogMarker mark;
    EXPECT_FALSE(ReserveServerName(temp.File("no/such/folder"), "Cai", VerifierOf(1), nullptr));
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
    const Case cases[] = {
        {"empty", "", false, "está vacío"},
        {"random bytes", std::string("\x9c\x00\xffz\x13 not hex at all, 32 bytes long!!", 32), false,
         "no guarda las cifras hexadecimales de su dueño (64, o 32 las de antes)"},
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
        NameOwnerRecord owner;
        EXPECT_EQ(LookUpServerName(folder, "Ana", owner), ReservedNameStanding::Refused) << c.name;
        EXPECT_FALSE(ReserveServerName(folder, "Ana", VerifierOf(0), nullptr)) << c.name;
        const std::string line = "Servidor: el archivo de nombre " + path + " " + c.fault +
                                 "; el nombre queda reservado hasta que se aparte ese archivo";
        EXPECT_EQ(mark.Count(line), 2) << c.name << ": one line for each refusal";
        if (!c.folder) EXPECT_EQ(ReadBytes(path), c.content) << c.name << ": the file is never rewritten";

        // Moved aside, the name is free again for whoever comes first.
        std::filesystem::rename(path, path + ".aparte");
        EXPECT_TRUE(ReserveServerName(folder, "Ana", VerifierOf(0), nullptr)) << c.name;
    }
}

}  // namespace
