// Adding the packs the player drops into mis_mods as .zip archives: where the packs inside are
// found, where each one goes, what an update keeps, and that nothing outside mis_mods is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "mods/mod_info.h"
#include "mods/zip_import.h"
#include "support/english_expectation.h"
#include "support/system_tool.h"
#include "support/temp_folder.h"
#include "zip_pack_fixture.h"

namespace {

using mods::ZipEntry;
using mods_testing::FilesUnder;
using mods_testing::ModJson;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// Runs one import to its end and returns the player's messages in the order they were given. The
// check on the flag applies to each import in these tests, so a run that refuses everything has to
// report itself finished as well.
std::vector<std::string> AddAll(const mods::ModPaths& paths)
{
    std::vector<std::string> messages;
    mods::ZipImportProgress progress;
    mods::AddModsFromZip(paths, messages, progress);
    EXPECT_TRUE(progress.finished.load());
    return messages;
}

TEST(ZipImport, APackAtTheTopOfTheArchiveIsAddedAndTheArchiveMovedAside)
{
    mods_testing::ZipPackFolders game;
    game.DropArchive("Pack.zip", {{"mod.json", ModJson("Mi Pack", "Ana")}, {"mods/", ""},
                                  {"mods/items/hacha.json", "{\"id\": \"hacha\"}"}});
    // Taken after the archive is dropped, so the listing already holds Pack.zip and the game's own
    // file. Comparing whole listings also catches files written where nobody would look for them.
    const std::set<std::string> before = FilesUnder(game.temp.Path());

    EXPECT_EQ(AddAll(game.paths), std::vector<std::string>{"Añadido «Mi Pack» (de Pack.zip)"});

    // The pack is a folder of mis_mods named after the archive, the archive sits in
    // zips_sacados, the scratch folder is gone and nothing else changed.
    std::set<std::string> expected = before;
    expected.erase("mis_mods/Pack.zip");
    expected.insert(
        {"mis_mods/Pack/mod.json", "mis_mods/Pack/mods/items/hacha.json", "mis_mods/zips_sacados/Pack.zip"});
    EXPECT_EQ(FilesUnder(game.temp.Path()), expected);
    // Asked separately because FilesUnder lists files, and an empty scratch folder would not
    // appear in it.
    EXPECT_FALSE(std::filesystem::exists(game.UserMods() / ".sacando"));
    EXPECT_EQ(ReadBytes(game.temp.Path() / "mods" / std::string(mods_testing::kGameFile)),
              mods_testing::kGameFileBytes);
    // The archive now lies in zips_sacados, where the import does not look, so a second run has
    // nothing to say.
    EXPECT_TRUE(AddAll(game.paths).empty());  // handled once
}

struct LayoutCase {
    const char* label;
    std::vector<ZipEntry> entries;
    std::vector<std::string> messages;
    std::set<std::string> packFiles;  // added below mis_mods, zips_sacados left out
};

TEST(ZipImport, FindsThePacksOfTheArchiveAtTheTopOrInsideOneWrappingFolder)
{
    // A folder counts as a pack because it has a "mods" folder. mod.json is optional, and without
    // it the folder's name stands in for the pack's, as with "zeta". Messages follow the folder
    // names, not the order of the entries: "alfa" comes first although "zeta" is stored before it.
    const std::vector<LayoutCase> cases = {
        {"two packs side by side, in the order of their folder names",
         {{"zeta/mods/a.json", "{}"}, {"alfa/mod.json", ModJson("Alfa", "")}, {"alfa/mods/b.json", "{}"}},
         {"Añadido «Alfa» (de x.zip)", "Añadido «zeta» (de x.zip)"},
         {"alfa/mod.json", "alfa/mods/b.json", "zeta/mods/a.json"}},
        {"one wrapping folder",
         {{"envoltorio/uno/mods/a.json", "{}"}, {"envoltorio/dos/mods/b.json", "{}"}},
         {"Añadido «dos» (de x.zip)", "Añadido «uno» (de x.zip)"},
         {"dos/mods/b.json", "uno/mods/a.json"}},
        {"two wrapping folders are not looked through",
         {{"a/b/pack/mods/a.json", "{}"}},
         {"«x.zip» no trae ningún mod: un mod es una carpeta con otra carpeta «mods» dentro"},
         {}},
        {"\".\" and empty parts of a path are dropped",
         {{"./pack/mods/a.json", "{}"}, {"pack//mods/./b.json", "{}"}},
         {"Añadido «pack» (de x.zip)"},
         {"pack/mods/a.json", "pack/mods/b.json"}},
        {"a name that only contains two dots is an ordinary name",
         {{"pack/mods/a..b.json", "{}"}},
         {"Añadido «pack» (de x.zip)"},
         {"pack/mods/a..b.json"}},
    };
    for (const LayoutCase& row : cases) {
        SCOPED_TRACE(row.label);
        // New folders for each row, so that no pack or moved archive of an earlier row influences
        // the next.
        mods_testing::ZipPackFolders game;
        game.DropArchive("x.zip", row.entries);
        EXPECT_EQ(AddAll(game.paths), row.messages);
        std::set<std::string> added = FilesUnder(game.UserMods());
        // erase returns how many elements it removed, so this line both proves that the archive
        // was moved and takes it out of the set before the packs are compared.
        EXPECT_EQ(added.erase("zips_sacados/x.zip"), 1u) << "an archive without packs is moved aside too";
        EXPECT_EQ(added, row.packFiles);
    }
}

TEST(ZipImport, APackWithNothingInItYetIsStillAPackOnceAdded)
{
    mods_testing::ZipPackFolders game;
    game.DropArchive("x.zip", {{"vacio/mod.json", ModJson("Vacío", "")}, {"vacio/mods/", ""}});
    EXPECT_EQ(AddAll(game.paths), std::vector<std::string>{"Añadido «Vacío» (de x.zip)"});
    mods::ModInfo added;
    // The empty "mods" folder would not appear in a list of files, so the pack is read back
    // through ReadModInfo instead.
    EXPECT_TRUE(mods::ReadModInfo((game.UserMods() / "vacio").string(), added));
    EXPECT_EQ(added.name, "Vacío");
}

// One row per way of choosing the folder. The author decides whether an existing folder holds the
// same pack; the verb in the message tells an update from an addition.
struct DestinationCase {
    const char* label;
    const char* folderInArchive;
    const char* author;
    const char* expectedFolder;
    const char* verb;
};

TEST(ZipImport, APackGoesToItsOwnNameUnlessAnotherPackOrAReservedNameHoldsIt)
{
    // Only the folder with the wanted name is compared: "libre" has the name and author of the
    // pack already in "pack", and is still added as a new one. Numbers start at 2 and skip
    // whatever exists, so Eva's pack passes pack_2 and gets pack_3. Reserved names are matched
    // without regard to case, as ZIPS_SACADOS shows.
    const std::vector<DestinationCase> cases = {
        {"a free name", "libre", "Ana", "libre", "Añadido"},
        {"the same pack again", "pack", "Ana", "pack", "Actualizado"},
        {"another author's pack of that name", "pack", "Eva", "pack_3", "Añadido"},
        {"a name only a file holds", "archivo", "Ana", "archivo_2", "Añadido"},
        {"the sharing folder's name", "compartir", "Ana", "compartir_2", "Añadido"},
        {"the moved-archives folder's name", "ZIPS_SACADOS", "Ana", "ZIPS_SACADOS_2", "Añadido"},
    };
    for (const DestinationCase& row : cases) {
        SCOPED_TRACE(row.label);
        mods_testing::ZipPackFolders game;
        const std::filesystem::path packs = game.UserMods();
        WriteBytes(packs / "pack" / "mod.json", ModJson("Pack", "Ana"));
        WriteBytes(packs / "pack" / "mods" / "viejo.json", "{}");
        // Any folder blocks its name, whether or not it is a pack.
        WriteBytes(packs / "pack_2" / "nota.txt", "not a pack, but a folder of that name");
        WriteBytes(packs / "archivo", "a plain file");
        const std::string folder = row.folderInArchive;
        game.DropArchive("x.zip",
                         {{folder + "/mod.json", ModJson("Pack", row.author)}, {folder + "/mods/nuevo.json", "{}"}});

        EXPECT_EQ(AddAll(game.paths), std::vector<std::string>{std::string(row.verb) + " «Pack» (de x.zip)"});
        const std::set<std::string> files = FilesUnder(packs / row.expectedFolder);
        EXPECT_EQ(files, (std::set<std::string>{"mod.json", "mods/nuevo.json"}))
            << "an update takes the place of the old copy, files the new one lacks included";
        EXPECT_EQ(ReadBytes(packs / "archivo"), "a plain file");
        EXPECT_EQ(FilesUnder(packs / "pack_2"), std::set<std::string>{"nota.txt"});
        // In the update row the old files are meant to disappear, so only additions require that
        // the pack already there keeps its files.
        if (std::string(row.verb) == "Añadido" && std::string(row.expectedFolder) != "pack") {
            EXPECT_EQ(FilesUnder(packs / "pack"), (std::set<std::string>{"mod.json", "mods/viejo.json"}));
        }
    }
}

TEST(ZipImport, WhenEveryNumberedNameIsTakenNoOtherPackIsTouched)
{
    mods_testing::ZipPackFolders game;
    const std::filesystem::path packs = game.UserMods();
    // This pack has no mod.json, so it does not match the «Otro» that arrives, and a numbered name
    // has to be looked for.
    WriteBytes(packs / "pack" / "mods" / "suyo.json", "{}");
    // 2 to 999 are the numbers that must be taken before the import gives up. Empty folders are
    // enough for that.
    for (int number = 2; number <= 999; ++number)
        std::filesystem::create_directories(packs / ("pack_" + std::to_string(number)));
    game.DropArchive("x.zip", {{"pack/mod.json", ModJson("Otro", "")}, {"pack/mods/mio.json", "{}"}});

    EXPECT_EQ(AddAll(game.paths),
              std::vector<std::string>{"«Otro»: no se pudo añadir: ya hay demasiadas carpetas llamadas «pack»"});
    // The numbered folders are empty and therefore do not appear. The archive is moved aside even
    // though its pack found no place.
    EXPECT_EQ(FilesUnder(packs), (std::set<std::string>{"pack/mods/suyo.json", "zips_sacados/x.zip"}));
}

TEST(ZipImport, AFailedUpdateLeavesTheOldPackWhole)
{
    mods_testing::ZipPackFolders game;
    const std::filesystem::path packs = game.UserMods();
    WriteBytes(packs / "pack" / "mod.json", ModJson("Pack", "Ana"));
    WriteBytes(packs / "pack" / "mods" / "items" / "viejo.json", "{\"old\": 1}");
    // Listed before the import, so that it can be compared with what remains after the failed
    // copy.
    const std::set<std::string> oldFiles = FilesUnder(packs / "pack");
    // A file over the 64 MiB a pack's file may have cannot be copied out of the scratch folder.
    const std::string tooBig(64u * 1024u * 1024u + 1u, 'x');
    // The new version also contains a small file that could be copied. If the update wrote
    // straight into the old folder, nuevo.json would appear there or viejo.json would be gone.
    game.DropArchive("pack.zip", {{"pack/mod.json", ModJson("Pack", "Ana")}, {"pack/mods/items/nuevo.json", "{}"},
                                  {"pack/mods/grande.bin", tooBig}});

    EXPECT_EQ(AddAll(game.paths), std::vector<std::string>{"«Pack»: no se pudieron copiar todos sus archivos"});
    EXPECT_EQ(FilesUnder(packs / "pack"), oldFiles);
    EXPECT_EQ(ReadBytes(packs / "pack" / "mods" / "items" / "viejo.json"), "{\"old\": 1}");
    // No half-made copy is left beside it, and an archive too big to move aside stays to be tried again.
    std::set<std::string> folders;
    // Goes through the direct children instead of calling FilesUnder, because an empty leftover
    // folder would escape a list of files. The exact set also rules out a remaining .sacando and
    // an empty zips_sacados.
    for (const auto& entry : std::filesystem::directory_iterator(packs))
        folders.insert(entry.path().filename().string());
    EXPECT_EQ(folders, (std::set<std::string>{"pack", "pack.zip"}));
}

TEST(ZipImport, ANewPackWhoseCopyFailsLeavesNothingBehind)
{
    mods_testing::ZipPackFolders game;
    const std::filesystem::path packs = game.UserMods();
    WriteBytes(packs / "otro" / "mods" / "suyo.json", "{}");
    const std::string tooBig(64u * 1024u * 1024u + 1u, 'x');
    // mod.json and a.json can be copied and grande.bin cannot, so a copy that was begun has to be
    // cleared away as a whole.
    game.DropArchive("pack.zip", {{"pack/mod.json", ModJson("Pack", "Ana")}, {"pack/mods/items/a.json", "{}"},
                                  {"pack/mods/grande.bin", tooBig}});

    EXPECT_EQ(AddAll(game.paths), std::vector<std::string>{"«Pack»: no se pudieron copiar todos sus archivos"});
    // Neither the pack nor any half of it is there to be listed; the other pack is untouched.
    std::set<std::string> entries;
    // Looks at folders as well as files, so that even an empty "pack" would be noticed.
    for (const auto& entry : std::filesystem::directory_iterator(packs))
        entries.insert(entry.path().filename().string());
    EXPECT_EQ(entries, (std::set<std::string>{"otro", "pack.zip"}));
    EXPECT_EQ(FilesUnder(packs / "otro"), std::set<std::string>{"mods/suyo.json"});
}

struct DotNameCase {
    const char* label;
    const char* archive;
    std::vector<ZipEntry> entries;
    std::string message;
};

TEST(ZipImport, APackInAFolderWhoseNameStartsWithADotIsNeverAddedUnderAHiddenName)
{
    // The folder name comes from the archive's entries in the first row and from the archive's
    // file name in the second, where mod.json lies at the top. Both ways must run into the same
    // refusal. The first name is also that of the scratch folder in mis_mods.
    const std::vector<DotNameCase> cases = {
        {"a folder named as the scratch folder", "x.zip",
         {{".sacando/mod.json", ModJson("Oculto", "")}, {".sacando/mods/a.json", "{}"}},
         "«Oculto»: no se pudo añadir: su carpeta «.sacando» empieza por un punto y no sería un mod"},
        {"an archive whose own name starts with a dot", ".oculto.zip",
         {{"mod.json", ModJson("Oculto", "")}, {"mods/a.json", "{}"}},
         "«Oculto»: no se pudo añadir: su carpeta «.oculto» empieza por un punto y no sería un mod"},
    };
    for (const DotNameCase& row : cases) {
        SCOPED_TRACE(row.label);
        mods_testing::ZipPackFolders game;
        game.DropArchive(row.archive, row.entries);
        EXPECT_EQ(AddAll(game.paths), std::vector<std::string>{row.message});
        // Nothing but the archive is left, and it is moved aside although its pack was refused:
        // trying again would not change the name.
        EXPECT_EQ(FilesUnder(game.UserMods()), std::set<std::string>{"zips_sacados/" + std::string(row.archive)});
    }
}

// Serves both to build an archive that is too deep and, with fewer levels, to spell the shortened
// path in the expected message.
std::string DeepPath(int levels)
{
    std::string path = "pack/mods/";
    for (int level = 0; level < levels; ++level)
        path += "a/";
    return path + "x.json";
}

struct RefusedNameCase {
    const char* label;
    std::vector<ZipEntry> entries;
    std::string message;
    // True for the name that is no UTF-8: there the archive itself is refused, as a damaged one
    // is, whereas the other rows fail while it is being unpacked.
    bool archiveStays;  // else it is moved aside, as after any failed unpack
};

TEST(ZipImport, AnArchiveWhoseNamesCannotBeUnpackedSaysWhyAndWritesNoPack)
{
    // Long names are cut in the message: the 10 bytes of "pack/mods/", 107 more and the 3 of "…"
    // make 120. DeepPath(54) has 108 bytes of "a/" after that prefix, just enough to take 107
    // from, so the shown path ends in "a" and not in a slash.
    const std::vector<RefusedNameCase> cases = {
        {"a name that is no UTF-8", {{"\xff\xfe/mods/a.json", "{}"}},
         "«x.zip»: trae un archivo con una ruta peligrosa («\xEF\xBF\xBD\xEF\xBF\xBD/mods/a.json»): no se abre", true},
        {"a name of 65,000 bytes", {{"pack/mods/" + std::string(65000, 'n'), ""}},
         "«x.zip»: no se pudo sacar: «pack/mods/" + std::string(107, 'n') + "…» tiene un nombre demasiado largo",
         false},
        {"3,000 folders deep", {{DeepPath(3000), "{}"}},
         "«x.zip»: no se pudo sacar: la ruta de «pack/mods/" + std::string(DeepPath(54).substr(10, 107)) +
             "…» es demasiado larga",
         false},
        {"one name both a file and a folder", {{"pack/mods/a", "x"}, {"pack/mods/a/b.json", "{}"}},
         "«x.zip»: no se pudo sacar: «pack/mods/a» es a la vez un archivo y una carpeta", false},
    };
    for (const RefusedNameCase& row : cases) {
        SCOPED_TRACE(row.label);
        mods_testing::ZipPackFolders game;
        game.DropArchive("x.zip", row.entries);
        EXPECT_EQ(AddAll(game.paths), std::vector<std::string>{row.message});
        const std::string archivePlace = row.archiveStays ? "x.zip" : "zips_sacados/x.zip";
        EXPECT_EQ(FilesUnder(game.UserMods()), std::set<std::string>{archivePlace});
        // The scratch folder has to go after a refusal too, and an empty one would not appear in
        // the list of files above.
        EXPECT_FALSE(std::filesystem::exists(game.UserMods() / ".sacando"));
    }
}

TEST(ZipImport, AMovedArchivesFolderThatIsALinkIsNotWrittenThrough)
{
    mods_testing::ZipPackFolders game;
    testing_support::TempFolder elsewhere;
    std::filesystem::create_directories(game.UserMods());
    // The link leads to a real folder, so a check that follows links would accept it and the
    // archive would end up outside mis_mods.
    std::filesystem::create_directory_symlink(elsewhere.Path(), game.UserMods() / "zips_sacados");
    game.DropArchive("x.zip", {{"pack/mods/a.json", "{}"}});

    // The link stops only the moving of the archive. The pack is added all the same, and the
    // second message tells the player why the archive stays.
    EXPECT_EQ(AddAll(game.paths), (std::vector<std::string>{"Añadido «pack» (de x.zip)",
                                                            "«x.zip» se queda en mis_mods: «zips_sacados» no es una carpeta"}));
    EXPECT_TRUE(FilesUnder(elsewhere.Path()).empty());
    // The link itself must survive: it is neither removed nor replaced by a real folder.
    EXPECT_TRUE(std::filesystem::is_symlink(game.UserMods() / "zips_sacados"));
    EXPECT_TRUE(std::filesystem::exists(game.UserMods() / "x.zip"));
}

using ZipImportInEnglish = testing_support::ShippedEnglishTest;

TEST_F(ZipImportInEnglish, EveryRefusalReadsInEnglish)
{
    mods_testing::ZipPackFolders game;
    testing_support::TempFolder elsewhere;
    std::filesystem::create_directories(game.UserMods());
    // With a link in place of zips_sacados, each archive that would be moved aside produces a
    // second message, so that text is covered as well.
    std::filesystem::create_directory_symlink(elsewhere.Path(), game.UserMods() / "zips_sacados");
    game.DropArchive("a.zip", {{".oculto/mods/a.json", "{}"}});
    game.DropArchive("b.zip", {{"pack/mods/a", "x"}, {"pack/mods/a/b.json", "{}"}});
    // 300 bytes are over the 255 that a single name may have.
    game.DropArchive("c.zip", {{"pack/mods/" + std::string(300, 'n'), ""}});
    game.DropArchive("d.zip", {{DeepPath(3000), ""}});
    game.DropArchive("e.zip", {{"\xff/mods/a.json", ""}});

    const std::vector<std::string> messages = AddAll(game.paths);
    // a.zip to d.zip give two messages each, the refusal and the note that the archive stays.
    // e.zip gives one, because an archive with a dangerous name is not moved anyway: 4 * 2 + 1 =
    // 9.
    ASSERT_EQ(messages.size(), 9u);
    for (const std::string& message : messages)
        ExpectEnglish(message);
}

TEST(ZipImport, ADamagedArchiveStaysAndOnlyZipFilesAreTaken)
{
    mods_testing::ZipPackFolders game;
    const std::filesystem::path packs = game.UserMods();
    WriteBytes(packs / "roto.zip", "this is not an archive");
    WriteBytes(packs / "notas.txt", "not an archive either");
    // The extension counts in capitals too, while notas.txt is passed over without a message.
    game.DropArchive("GRANDE.ZIP", {{"grande/mods/a.json", "{}"}});

    EXPECT_EQ(AddAll(game.paths), (std::vector<std::string>{"Añadido «grande» (de GRANDE.ZIP)",
                                                            "«roto.zip»: no es un .zip (o está incompleto)"}));
    EXPECT_EQ(ReadBytes(packs / "roto.zip"), "this is not an archive");
    EXPECT_EQ(ReadBytes(packs / "notas.txt"), "not an archive either");
    EXPECT_TRUE(std::filesystem::exists(packs / "zips_sacados" / "GRANDE.ZIP"));
    // Each time the screen opens the damaged one says so again.
    EXPECT_EQ(AddAll(game.paths), std::vector<std::string>{"«roto.zip»: no es un .zip (o está incompleto)"});
}

TEST(ZipImport, AnArchiveMadeByTheSystemZipToolIsAdded)
{
    const std::filesystem::path zip = testing_support::FindSystemTool("zip");
    if (zip.empty())
        GTEST_SKIP() << "zip is not installed";
    mods_testing::ZipPackFolders game;
    testing_support::TempFolder elsewhere;
    const std::filesystem::path pack = elsewhere.Path() / "mi_pack";
    WriteBytes(pack / "mod.json", ModJson("Mi Pack", "Ana"));
    WriteBytes(pack / "mods" / "items" / "hacha.json", std::string(5000, 'a'));  // long enough to be deflated
    WriteBytes(pack / "mods" / "recipes" / "hacha.json", "{\"result\": \"hacha\"}");
    // zip runs in the folder above the pack, so the stored names begin with "mi_pack/" and the
    // pack gets that folder name, while the message takes «Mi Pack» from mod.json.
    ASSERT_EQ(testing_support::RunSystemTool(zip, {"-r", "-9", "x.zip", "mi_pack"}, elsewhere.Path()), 0);
    std::filesystem::create_directories(game.UserMods());
    std::filesystem::copy_file(elsewhere.Path() / "x.zip", game.UserMods() / "x.zip");

    EXPECT_EQ(AddAll(game.paths), std::vector<std::string>{"Añadido «Mi Pack» (de x.zip)"});
    // Both listings are relative to their own folder, so equal sets mean that no file is missing
    // and none was added; the loop then compares the contents.
    EXPECT_EQ(FilesUnder(game.UserMods() / "mi_pack"), FilesUnder(pack));
    for (const std::string& file : FilesUnder(pack))
        EXPECT_EQ(ReadBytes(game.UserMods() / "mi_pack" / file), ReadBytes(pack / file)) << file;
}

}  // namespace
