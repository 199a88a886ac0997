/*
 * Checks the first pass over a pack's files, which looks at each file's place, size, JSON syntax
 * and clashes with other packs without loading any content. The tests build a game folder, install
 * records and a pack in CheckFolders, run the pass through FirstPass and compare the findings with
 * the exact texts. The last test skips the pass and calls CheckPlace for the files the game ships,
 * so a place rule that is too strict shows on real data.
 */
#include "mods/check/pack_file_pass.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "check_fixture.h"
#include "mods/check/place_rules.h"

namespace {

using check_testing::CheckFolders;

// Runs the pass with the records read from disk. The names of broken files go to broken when the
// caller gives a list, and otherwise to a local one that is thrown away.
mods::ModCheckFindings FirstPass(const CheckFolders& folders, std::vector<std::string>* broken = nullptr)
{
    mods::ModCheckFindings findings;
    std::vector<std::string> names;
    // The pack's own id goes along with the paths so that its own record can be told from those of
    // other packs.
    mods::CheckPackFiles(folders.paths, folders.pack, mods::ReadPackRecords(folders.paths, folders.pack.id), findings,
                         broken != nullptr ? *broken : names);
    return findings;
}

struct PlaceCase {
    // The path is relative to the pack's mods folder. The two texts below leave it out, because
    // the test puts the shown path in front of them.
    std::string_view file;
    std::string_view warning;  // empty: none
    std::string_view note;     // empty: none
};

constexpr std::string_view kNotRead = ": el juego no lee este archivo en esa carpeta";

TEST(CheckPackFiles, PlaceRulesWarnAboutFilesTheGameDoesNotReadThere)
{
    // A folder is suggested only when its name is close: "itmes" is two edits from "items" and
    // "hordes" one from "horde", while "sonidos" is near none. The other warnings come from a
    // folder too deep, no folder at all, a wrong extension or a translation without its original.
    // Notes are for files in a right place that need an entry elsewhere. "Horde/Hordes" shows that
    // case doesn't matter.
    const PlaceCase cases[] = {
        {"itmes/x.json", ": el juego no lee este archivo en esa carpeta (¿quisiste decir mods/items?)", ""},
        {"hordes/x.json", ": el juego no lee este archivo en esa carpeta (¿quisiste decir mods/horde?)", ""},
        {"items/sub/x.json", kNotRead, ""},
        {"x.json", kNotRead, ""},
        {"models/x.vox", kNotRead, ""},  // "models" itself is never offered for "models"
        {"sonidos/golpe.wav", kNotRead, ""},
        {"items/leeme.txt", kNotRead, ""},
        {"lang/en/items/x.json", ": es una traducción de mods/items/x.json, que no existe (ni en el juego ni en el mod)", ""},
        {"audio/sfx/golpe.wav", "", ": un sonido con nombre nuevo sólo suena si un .json de audio lo nombra"},
        {"structures/torre.vox", "", ": una estructura nueva necesita su entrada en mods/structures/meta/structures.json"},
        {"structures/village/torre.vox", "", ": una estructura nueva necesita su entrada en mods/structures/meta/structures.json"},
        // What the loaders read, in the Part's folders and in their own tables.
        {"items/espada.json", "", ""},
        {"Horde/Hordes/orcos.json", "", ""},
        {"world/generation.json", "", ""},
        {"world/light.json", "", ""},
        {"world/block_names.json", "", ""},
        {"lang/en/x.json", "", ""},
        {"lang/en/items/tools.json", "", ""},
        {"models/mobs/x.vox", "", ""},
        {"models/meta/female.json", "", ""},
        {"models/meta/otro.json", "", ""},
        {"skins/human/head.vox", "", ""},
        {"structures/village/well.vox", "", ""},
        {"dungeons/colosales/anillo.json", "", ""},
        {"stickers/gg.bmp", "", ""},
        {"stickers/gg.png", "", ""},
        {"audio/sfx/jump.wav", "", ""},
        {"audio/music/plains.wav", "", ""},
    };
    // New folders for each case, so no file of an earlier one can change the result.
    for (const PlaceCase& c : cases) {
        CheckFolders folders;
        // Gives lang/en/items/tools.json an original to translate. lang/en/items/x.json has none
        // and gets the warning.
        folders.GameFile("items/tools.json", "[]");
        // Names village/well.vox, so that model needs no note, while village/torre.vox in the same
        // folder does.
        folders.GameFile("structures/meta/structures.json", R"({"structures": [{"id": "well", "file": "village/well.vox"}]})");
        // A .json file gets a valid empty object, because a syntax error would break the check for
        // no errors.
        folders.PackFile(c.file, c.file.ends_with(".json") ? "{}" : "bytes");
        const mods::ModCheckFindings findings = FirstPass(folders);
        const std::string shown = mods::DisplayPath(c.file);
        EXPECT_TRUE(findings.errors.empty()) << c.file;
        // The whole list is compared, so a second warning would fail as well. For "x.json" the
        // only entry must be "mods/x.json" followed by kNotRead.
        EXPECT_EQ(findings.warnings, c.warning.empty() ? std::vector<std::string>{} : std::vector{shown + std::string(c.warning)})
            << c.file;
        EXPECT_EQ(findings.notes, c.note.empty() ? std::vector<std::string>{} : std::vector{shown + std::string(c.note)}) << c.file;
    }
}

TEST(CheckPackFiles, ATranslationOfAFileThePackShipsIsRead)
{
    CheckFolders folders;
    // The original is only in the pack and not in the game folder, and that is enough for the
    // translation to count as read.
    folders.PackFile("items/nuevo.json", "[]");
    folders.PackFile("lang/en/items/nuevo.json", "[]");
    const mods::ModCheckFindings findings = FirstPass(folders);
    EXPECT_TRUE(findings.warnings.empty()) << findings.warnings.front();
}

TEST(CheckPackFiles, AStructureThePacksOwnListNamesNeedsNoNote)
{
    CheckFolders folders;
    // The game's list is empty, so the name can only come from the pack's list. That one writes
    // "Lone/Torre.vox" for the file lone/torre.vox, which has to match in spite of the case.
    folders.GameFile("structures/meta/structures.json", R"({"structures": []})");
    folders.PackFile("structures/meta/structures.json", R"({"structures": [{"id": "torre", "file": "Lone/Torre.vox"}]})");
    folders.PackFile("structures/lone/torre.vox", "bytes");
    const mods::ModCheckFindings findings = FirstPass(folders);
    // The single note is for the list itself, which replaces the game's file. A second one would
    // mean that the new structure wasn't recognised.
    EXPECT_EQ(findings.notes, std::vector<std::string>{"mods/structures/meta/structures.json: cambia el archivo del juego (se "
                                                        "guarda una copia y vuelve al quitar el mod)"});
    EXPECT_TRUE(findings.warnings.empty()) << findings.warnings.front();
}

TEST(CheckPackFiles, AReplacedGameFileGetsItsNoteAndNoPlaceWarning)
{
    CheckFolders folders;
    folders.GameFile("items/espada.json");
    folders.GameFile("rara/x.txt");
    // The game has this path in small letters, so it must be found without regard to case. The
    // note still shows the pack's spelling.
    folders.PackFile("Items/Espada.json");
    // The game's loaders don't read this folder, yet replacing a file the game already has there
    // brings the note and no place warning.
    folders.PackFile("rara/x.txt", "bytes");
    const mods::ModCheckFindings findings = FirstPass(folders);
    const std::string note = ": cambia el archivo del juego (se guarda una copia y vuelve al quitar el mod)";
    EXPECT_EQ(findings.notes, (std::vector<std::string>{"mods/Items/Espada.json" + note, "mods/rara/x.txt" + note}));
    EXPECT_TRUE(findings.warnings.empty());
}

TEST(CheckPackFiles, AFileThePackItselfAddedIsNoGameFile)
{
    CheckFolders folders;
    folders.GameFile("mislugar/x.json");  // the installed copy
    // The record says the pack added this file, so the copy in the data folder isn't the game's.
    // Without that the file would pass for a replaced one, get the note and lose its place
    // warning.
    folders.Record("pack", "nombre\tMi pack\nnuevo\tmislugar/x.json\n");
    folders.PackFile("mislugar/x.json");
    const mods::ModCheckFindings findings = FirstPass(folders);
    EXPECT_TRUE(findings.notes.empty());
    EXPECT_EQ(findings.warnings, std::vector<std::string>{"mods/mislugar/x.json" + std::string(kNotRead)});
}

TEST(CheckPackFiles, AClashNamesTheOtherPackAndWhetherTheGameHasTheFile)
{
    CheckFolders folders;
    // The other pack's folder has to exist, or the message would add the remark about a missing
    // folder that the pack "viejo" gets below.
    CreateFolders(folders.Folder("espadas"));
    folders.GameFile("items/tools.json", "[]");
    // "sustituido" means the game has the file too, so the advice is to remove one pack or join
    // the changes. With "nuevo" the file is new to the game, and renaming one of the two is
    // enough.
    folders.Record("espadas", "nombre\tEspadas\ncarpeta\t" + folders.Folder("espadas") + "\nsustituido\titems/tools.json\n");
    // With no name in the record, its id stands in the message.
    folders.Record("viejo", "nuevo\titems/espada.json\n");  // no name, no folder
    folders.PackFile("items/espada.json");
    folders.PackFile("ITEMS/Tools.json", "[]");
    const mods::ModCheckFindings findings = FirstPass(folders);
    ASSERT_EQ(findings.errors.size(), 2u);
    // ITEMS/Tools.json comes first although it was written second. This fits byte order, in which
    // capitals come before small letters.
    EXPECT_EQ(findings.errors[0],
              "mods/ITEMS/Tools.json: ya lo puso el mod «Espadas». Dos mods no pueden cambiar el mismo archivo del juego; "
              "quita uno o junta sus cambios en un mod.");
    EXPECT_EQ(findings.errors[1],
              "mods/items/espada.json: ya lo puso el mod «viejo» (sin carpeta en mis_mods: si es una versión antigua de "
              "este mod, quítala del juego». Dos mods no pueden traer el mismo archivo; cambia el nombre de uno.");
}

TEST(CheckPackFiles, ThePacksOwnRecordIsNoClash)
{
    CheckFolders folders;
    // This record names the very file the pack ships, as it does when an installed pack is checked
    // again.
    folders.Record("pack", "nombre\tMi pack\nnuevo\titems/espada.json\n");
    folders.PackFile("items/espada.json");
    EXPECT_TRUE(FirstPass(folders).errors.empty());
}

TEST(CheckPackFiles, AMissingCommaIsShownWithItsPlaceAndHint)
{
    CheckFolders folders;
    std::string text = "{\n";
    for (int line = 2; line <= 11; ++line) text += "    \"k" + std::to_string(line) + "\": 1" + (line < 11 ? ",\n" : "\n");
    text += "    \"name\": \"Espada\"\n}\n";
    folders.PackFile("items/espada.json", text);
    std::vector<std::string> broken;
    const mods::ModCheckFindings findings = FirstPass(folders, &broken);
    EXPECT_EQ(findings.errors, std::vector<std::string>{"mods/items/espada.json, línea 12, columna 5: se esperaba ',' o '}' en "
                                                         "el objeto (¿falta una coma al final de la línea anterior?)"});
    // Only the file name is kept, without its folder, as AddLoaderMessages expects it.
    EXPECT_EQ(broken, std::vector<std::string>{"espada.json"});
}

TEST(CheckPackFiles, SizeLimitsOfJsonFiles)
{
    // Two brackets around 1048574 blanks make a valid empty list of exactly 1048576 bytes.
    const std::string exactly1MiB = "[" + std::string(1048576 - 2, ' ') + "]";
    struct SizeCase {
        std::string text;
        std::string_view error;
    };
    // The limit itself is still accepted, and one byte more is refused although the JSON is valid.
    // The last text, one byte over 8 MiB, is reported as unreadable instead, with no further error
    // about its size or its blank content.
    const SizeCase cases[] = {
        {exactly1MiB, ""},
        {exactly1MiB + " ", ": pasa de 1 MB y el juego no lo lee; pártelo en varios archivos"},
        {std::string(8 * 1048576 + 1, ' '), ": no se puede leer"},
    };
    for (const SizeCase& c : cases) {
        CheckFolders folders;
        folders.PackFile("items/grande.json", c.text);
        const mods::ModCheckFindings findings = FirstPass(folders);
        EXPECT_EQ(findings.errors,
                  c.error.empty() ? std::vector<std::string>{} : std::vector{"mods/items/grande.json" + std::string(c.error)})
            << c.text.size();
        EXPECT_TRUE(findings.warnings.empty());
    }
}

TEST(CheckPackFiles, AnUnreadableFileStillGetsThePlaceRule)
{
    CheckFolders folders;
    // Put straight on the list with no file written, so reading it has to fail.
    folders.pack.files.push_back("itmes/perdido.json");  // listed, gone since
    const mods::ModCheckFindings findings = FirstPass(folders);
    EXPECT_EQ(findings.errors, std::vector<std::string>{"mods/itmes/perdido.json: no se puede leer"});
    // The place is judged from the path alone, so an unreadable file still gets its warning.
    EXPECT_EQ(findings.warnings.size(), 1u);
}

TEST(CheckPackFiles, EnglishChangesTheTextsNeverTheFindings)
{
    CheckFolders folders;
    folders.GameFile("items/tools.json", "[]");
    folders.Record("otro", "nombre\tOtro\nnuevo\tx/a.json\n");
    // One file with two findings: it replaces a game file, which gives a note, and its list is
    // never closed, which gives an error.
    folders.PackFile("items/tools.json", "[");
    folders.PackFile("itmes/x.json");
    folders.PackFile("x/a.json");
    const mods::ModCheckFindings spanish = FirstPass(folders);
    check_testing::EnglishInterface english;
    const mods::ModCheckFindings inEnglish = FirstPass(folders);
    EXPECT_EQ(inEnglish.errors.size(), spanish.errors.size());
    EXPECT_EQ(inEnglish.warnings.size(), spanish.warnings.size());
    EXPECT_EQ(inEnglish.notes.size(), spanish.notes.size());
    EXPECT_EQ(inEnglish.warnings[0], "mods/itmes/x.json: the game doesn't read this file in that folder (did you mean mods/items?)");
    // Column 2 is the place just after the single "[", where the text ends.
    EXPECT_EQ(inEnglish.errors[0], "mods/items/tools.json, line 1, column 2: unexpected end of file (is a '}' or ']' left unclosed?)");
    EXPECT_EQ(inEnglish.errors[1],
              "mods/x/a.json: the mod 'Otro' (no folder in mis_mods: if it's an old version of this mod, remove it from the game' "
              "already put it in. Two mods can't ship the same file; rename one.");
}

}  // namespace

namespace {

TEST(CheckPlace, EveryShippedFileLiesWhereTheGameReadsIt)
{
    const std::filesystem::path shipped = testing_support::SourceFolder() / "mods";
    check_testing::CheckFolders folders;
    mods::PlaceContext context;
    context.gameDataFolder = folders.paths.gameDataFolder;  // empty: nothing is a replaced file
    // The shipped folder plays the part of the pack, so translations find their originals and
    // structures their list in it.
    context.packModsFolder = shipped.string();
    context.namedStructures = mods::NamedStructureModels(context.gameDataFolder, context.packModsFolder, true);
    std::vector<std::string> misplaced;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped)) {
        if (!entry.is_regular_file()) continue;
        // Forward slashes and no leading folder, the same form as the paths in a pack's file list.
        const std::string relative = std::filesystem::relative(entry.path(), shipped).generic_string();
        const mods::PlaceFinding place = mods::CheckPlace(relative, context);
        // Notes count as well as warnings here: a shipped file may give neither.
        if (place.kind != mods::PlaceFindingKind::None) misplaced.push_back(relative + place.text);
    }
    EXPECT_TRUE(misplaced.empty()) << misplaced.size() << ", first " << misplaced.front();
}

}  // namespace
