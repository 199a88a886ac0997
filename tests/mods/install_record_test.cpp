/*
 * Pins down the text format of install records and the calls that write, read, list and forget
 * them. The fixture points a set of mod paths into a temporary folder, and the tests work on it
 * from both sides: some write a record through the library and compare raw bytes, others write raw
 * bytes and look at the parsed record. Reading is expected to be lenient with odd lines but strict
 * with paths. Records and backups share one installed folder, which exists only while some record
 * does, so the tests on forgetting also check what is left on disk.
 */
#include "mods/install_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Compared byte for byte with what the writer puts out, so the wording, the UTF-8 accents and the
// CRLF ends are part of the format. Parsing gives these lines no meaning: a file holding nothing
// else reads as an empty record.
constexpr const char* kHeader =
    "# Kit de mods de Velk Orvane: lo que instaló este mod en la carpeta mods del juego.\r\n"
    "# No lo borres: «Quitar» lo usa para dejarlo todo como estaba.\r\n";

class InstallRecords : public ::testing::Test {
protected:
    InstallRecords() : paths_(mods::ModsFolders(temp_.File("juego/mods"))) {}

    fs::path RecordFile(const std::string& name) const { return fs::path(paths_.installedFolder) / name; }

    // Uses EXPECT because an ASSERT cannot return from a function with a result. After a failed
    // read the test goes on with the record as it stands, and the id in the message tells which
    // read failed.
    mods::InstallRecord ReadBack(const std::string& id)
    {
        mods::InstallRecord record;
        EXPECT_TRUE(mods::ReadInstallRecord(paths_, id, record)) << id;
        return record;
    }

    // Must stay declared before paths_: members are initialised in this order, and paths_ is built
    // from a path that temp_ supplies.
    TempFolder temp_;
    mods::ModPaths paths_;
};

TEST_F(InstallRecords, WrittenTextIsTheDocumentedFormat)
{
    mods::InstallRecord record;
    record.id = "espadas";
    // Fields are split by tabs and records by lines, so such characters in a name would break the
    // format. Each one becomes a space: the tab gives one, the CR and LF give two, hence "Espadas
    // de  fuego".
    record.name = "Espadas\tde\r\nfuego";
    record.folder = "/juego/mis_mods/Espadas";
    record.date = "2025-01-31 09:05";
    record.added = {"items/Espada.json", "items/sin_hash.json"};
    record.replaced = {"recipes/pan.json"};
    record.createdFolders = {"items"};
    // Hash keys are lower-case while the added list keeps "items/Espada.json" as spelled, so the
    // writer has to fold case to pair them. The empty hash stands for "not known" and leaves its
    // line without a third field.
    record.hashes = {{"items/espada.json", "0123456789abcdef"}, {"recipes/pan.json", "fedcba9876543210"},
                     {"items/sin_hash.json", ""}};
    ASSERT_TRUE(mods::WriteInstallRecord(paths_, record));
    EXPECT_EQ(ReadBytes(RecordFile("espadas.txt")),
              std::string(kHeader) +
                  "mod\tespadas\r\n"
                  "nombre\tEspadas de  fuego\r\n"
                  "carpeta\t/juego/mis_mods/Espadas\r\n"
                  "fecha\t2025-01-31 09:05\r\n"
                  "nuevo\titems/Espada.json\t0123456789abcdef\r\n"
                  "nuevo\titems/sin_hash.json\r\n"
                  "sustituido\trecipes/pan.json\tfedcba9876543210\r\n"
                  "carpeta_creada\titems\r\n");

    const mods::InstallRecord back = ReadBack("espadas");
    EXPECT_EQ(back.name, "Espadas de  fuego");
    EXPECT_EQ(back.folder, record.folder);
    EXPECT_EQ(back.date, record.date);
    EXPECT_EQ(back.added, record.added);
    EXPECT_EQ(back.replaced, record.replaced);
    EXPECT_EQ(back.createdFolders, record.createdFolders);
    // Only two entries come back: a line without a hash field adds no key, not a key with empty
    // text.
    const std::map<std::string, std::string> hashes = {{"items/espada.json", "0123456789abcdef"},
                                                       {"recipes/pan.json", "fedcba9876543210"}};
    EXPECT_EQ(back.hashes, hashes);
}

TEST_F(InstallRecords, ARecordWithNoFilesEndsAfterTheDate)
{
    mods::InstallRecord record;
    record.id = "vacio";
    ASSERT_TRUE(mods::WriteInstallRecord(paths_, record));
    // The four leading keys are written with their tab even when the value is empty; only the file
    // and folder lines depend on the lists.
    EXPECT_EQ(ReadBytes(RecordFile("vacio.txt")), std::string(kHeader) + "mod\tvacio\r\nnombre\t\r\ncarpeta\t\r\nfecha\t\r\n");
}

TEST_F(InstallRecords, LinesReadTheSameWithLfOrCrLf)
{
    // One odd case per line. The later "nombre" wins; a line without a tab, an unknown key and a
    // blank line are passed over. The repeated "nuevo" is listed twice, but its single hash key
    // keeps the later value. A created folder takes the rest of its line, tab included.
    const std::string body =
        "mod\totro_id\n"
        "nombre\tPrimero\n"
        "nombre\tSegundo\n"
        "sin tabulador\n"
        "clave_nueva\tse ignora\n"
        "nuevo\tItems/Espada.json\t0123456789abcdef\n"
        "nuevo\tItems/Espada.json\tfedcba9876543210\n"
        "sustituido\trecipes/pan.json\n"
        "carpeta_creada\titems/con\ttab\n"
        "\n"
        "fecha\t2025-01-31 09:05";  // no line end at all
    std::string crlf;
    for (char c : body) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    for (const std::string& text : {body, crlf}) {
        ASSERT_TRUE(WriteBytes(RecordFile("m.txt"), std::string(kHeader) + text));
        const mods::InstallRecord record = ReadBack("m");
        // The id comes from the file name m.txt, not from the "mod" line, which says otro_id.
        EXPECT_EQ(record.id, "m");
        EXPECT_EQ(record.name, "Segundo");
        EXPECT_EQ(record.date, "2025-01-31 09:05");
        EXPECT_EQ(record.added, (std::vector<std::string> {"Items/Espada.json", "Items/Espada.json"}));
        EXPECT_EQ(record.replaced, std::vector<std::string> {"recipes/pan.json"});
        EXPECT_EQ(record.createdFolders, std::vector<std::string> {"items/con\ttab"});
        EXPECT_EQ(record.hashes, (std::map<std::string, std::string> {{"items/espada.json", "fedcba9876543210"}}));
    }
}

TEST_F(InstallRecords, PathsThatWouldLeaveTheDataFolderAreSkipped)
{
    // Covers parent steps at the start and in the middle, absolute paths, a drive letter, an empty
    // path and a "./" start. "..bien.json" stays because two dots count only as a whole path
    // component.
    ASSERT_TRUE(WriteBytes(RecordFile("m.txt"),
                           "nuevo\t../fuera.json\t0123456789abcdef\n"
                           "nuevo\t/etc/passwd\n"
                           "nuevo\tC:/x.json\n"
                           "sustituido\titems/../../x.json\n"
                           "sustituido\t\n"
                           "carpeta_creada\t..\n"
                           "carpeta_creada\t./items\n"
                           "nuevo\titems/bien.json\n"
                           "nuevo\titems/..bien.json\n"));
    const mods::InstallRecord record = ReadBack("m");
    EXPECT_EQ(record.added, (std::vector<std::string> {"items/bien.json", "items/..bien.json"}));
    EXPECT_TRUE(record.replaced.empty());
    EXPECT_TRUE(record.createdFolders.empty());
    // The first skipped line carried a hash, which must be dropped along with its path.
    EXPECT_TRUE(record.hashes.empty());
}

TEST_F(InstallRecords, OddFilesStillReadAndAMissingOneLeavesTheRecordAlone)
{
    ASSERT_TRUE(WriteBytes(RecordFile("comentarios.txt"), kHeader));
    const mods::InstallRecord empty = ReadBack("comentarios");
    EXPECT_EQ(empty.name, "");
    EXPECT_TRUE(empty.added.empty());

    // An editor's byte-order mark only hides the first line.
    ASSERT_TRUE(WriteBytes(RecordFile("bom.txt"), "\xEF\xBB\xBFnombre\tX\r\nfecha\tF\r\n"));
    const mods::InstallRecord bom = ReadBack("bom");
    EXPECT_EQ(bom.name, "");
    EXPECT_EQ(bom.date, "F");

    // Filled beforehand, so a reader that cleared its output before finding the file missing would
    // be caught.
    mods::InstallRecord untouched;
    untouched.name = "sigue";
    EXPECT_FALSE(mods::ReadInstallRecord(paths_, "falta", untouched));
    EXPECT_EQ(untouched.name, "sigue");
}

TEST_F(InstallRecords, ListingTakesIdsFromFileNames)
{
    // The extension matches in any case and the id keeps the spelling of the file name. ".txt"
    // leaves no id and "..txt" would leave ".", which names the folder itself, so neither is
    // listed; nor are other extensions or a folder called carpeta.txt.
    ASSERT_TRUE(WriteBytes(RecordFile("Mi_Mod.TXT"), "nombre\tMío\r\n"));
    ASSERT_TRUE(WriteBytes(RecordFile("b.txt"), "nombre\tB\r\n"));
    ASSERT_TRUE(WriteBytes(RecordFile(".txt"), "nombre\tsin id\r\n"));
    ASSERT_TRUE(WriteBytes(RecordFile("..txt"), "nombre\tpunto\r\n"));
    ASSERT_TRUE(WriteBytes(RecordFile("notas.md"), "nombre\tno\r\n"));
    fs::create_directories(RecordFile("carpeta.txt"));
    std::vector<std::string> ids;
    for (const mods::InstallRecord& record : mods::ListInstallRecords(paths_))
        ids.push_back(record.id);
    EXPECT_EQ(ids, (std::vector<std::string> {"Mi_Mod", "b"}));
}

TEST_F(InstallRecords, ForgettingRemovesBackupsAndTheLastRecordTakesTheFolder)
{
    for (const char* id : {"a", "b"}) {
        mods::InstallRecord record;
        record.id = id;
        ASSERT_TRUE(mods::WriteInstallRecord(paths_, record));
        ASSERT_TRUE(WriteBytes(fs::path(mods::BackupFolder(paths_, id)) / "items/x.json", "{}"));
    }
    mods::ForgetInstallRecord(paths_, "a");
    EXPECT_FALSE(fs::exists(RecordFile("a.txt")));
    EXPECT_FALSE(fs::exists(RecordFile("a")));
    EXPECT_TRUE(fs::exists(RecordFile("b.txt")));
    EXPECT_TRUE(fs::exists(fs::path(mods::BackupFolder(paths_, "b")) / "items/x.json"));

    // Ids that name no single entry inside the folder never reach the folder itself.
    for (const char* id : {"", ".", "..", "b/.."})
        mods::ForgetInstallRecord(paths_, id);
    EXPECT_TRUE(fs::exists(RecordFile("b.txt")));

    // With b gone no record remains, so the installed folder goes too. While b was there,
    // forgetting a had to leave it standing.
    mods::ForgetInstallRecord(paths_, "b");
    EXPECT_FALSE(fs::exists(paths_.installedFolder));
}

TEST(InstallRecordTexts, NowTextAndOneLineText)
{
    // Only the shape can be checked, since the value follows the clock. regex_match needs the
    // whole text to fit, so seconds or a line end after the minutes would fail.
    EXPECT_TRUE(std::regex_match(mods::NowText(), std::regex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}")));
    EXPECT_EQ(mods::OneLineText("a\tb\r\nc"), "a b  c");
}

}  // namespace
