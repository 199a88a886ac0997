/*
 * Checks the entries and card lines that the Mods screen builds from its state, without drawing
 * anything. The ModsMenu tests fill a ModsScreenState by hand, call RebuildModsMenu and compare
 * text, action number and enabled flag row by row. The ModsCard tests go through ShowModDetails
 * and ShowCheckOnCard, which also write detailLines. Some results depend on the disk as well as
 * the state, so those packs point at a temporary folder. The menu is a snapshot: after a change to
 * the state it must be rebuilt before its rows are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mods/screen/mods_screen_state.h"
#include "support/temp_folder.h"

namespace {

using screens::ModsScreenState;

// One menu entry joined with its action number, so that a whole menu can be compared in a single
// expectation. The defaulted comparison covers the three fields, so a wrong enabled flag fails
// just as a wrong text does.
struct Row {
    std::string text;
    std::int32_t action;
    bool enabled;

    bool operator==(const Row&) const = default;
};

// Pairs menu.entries with actions by index, the rule the screen relies on to turn a chosen entry
// into an action. A difference in length is reported but does not stop the test; the loop then
// ends at the shorter of the two, so neither is read past its end.
std::vector<Row> Rows(const ModsScreenState& state)
{
    EXPECT_EQ(state.menu.entries.size(), state.actions.size());
    std::vector<Row> rows;
    for (std::size_t i = 0; i < state.menu.entries.size() && i < state.actions.size(); ++i)
        rows.push_back({state.menu.entries[i].text, state.actions[i], state.menu.entries[i].enabled});
    return rows;
}

// Builds a pack in memory only: the file names need not exist on disk, and folder stays empty
// until a test sets it.
mods::ModInfo Pack(std::string name, mods::ModStateKind state, std::vector<std::string> files)
{
    mods::ModInfo mod;
    // The id is copied before name is moved from on the next line; the other way round it could
    // end up empty.
    mod.id = name;
    mod.name = std::move(name);
    mod.state = state;
    mod.files = std::move(files);
    return mod;
}

// Selects the pack and rebuilds the entries, nothing more. Unlike ShowModDetails it leaves
// deleteArmed, reportShown and detailLines as the test set them, which is how an armed card can be
// looked at.
void OpenCard(ModsScreenState& state, std::int32_t index)
{
    state.selectedMod = index;
    screens::RebuildModsMenu(state, 0);
}

TEST(ModsMenu, TheListHasARowPerPackThenTheScreensOwnEntries)
{
    ModsScreenState state;
    screens::RebuildModsMenu(state, 0);
    // With no packs the menu starts at the screen's own entries. There is no restart row because
    // modsChanged is still false.
    EXPECT_EQ(Rows(state), (std::vector<Row>{{"Nuevo mod", 8, true}, {"Añadir mods", 5, true}, {"Listo", 7, true}}));
    EXPECT_EQ(state.menu.entries.back().description, "");

    state.mods = {Pack("Alfa", mods::ModStateKind::Active, {"mobs/a.json"}),
                  Pack("Beta", mods::ModStateKind::NotActive, {})};
    state.modsChanged = true;
    screens::RebuildModsMenu(state, 0);
    // A pack's action is 11 plus its index in state.mods, so Alfa is 11 and Beta 12. The numbers
    // from 0 to 10 belong to fixed actions and must stay below the first row's. The changed flag
    // adds the restart row just before Listo.
    EXPECT_EQ(Rows(state), (std::vector<Row>{{"[x] Alfa", 11, true},
                                             {"[  ] Beta", 12, true},
                                             {"Nuevo mod", 8, true},
                                             {"Añadir mods", 5, true},
                                             {"Reiniciar el juego ahora", 6, true},
                                             {"Listo", 7, true}}));
    // The description joins the pack's state with what its files hold, and one file under mobs
    // counts as one creature. An empty file list has its own wording instead of a zero.
    EXPECT_EQ(state.menu.entries[0].description, "activo · 1 criatura");
    EXPECT_EQ(state.menu.entries[1].description, "sin activar · nada todavía");
    EXPECT_EQ(state.menu.entries.back().description, "los cambios valen al volver a abrir el juego");
}

TEST(ModsMenu, ACardOffersWhatItsStateAllows)
{
    testing_support::TempFolder folder;
    // The file has to be on disk as well as in the packs' lists, because Editar looks at the
    // pack's folder. The three packs share this one folder.
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "mods/items/a.json", "{}"));
    ModsScreenState state;
    state.mods = {Pack("Cambiado", mods::ModStateKind::ActiveChanged, {"items/a.json"}),
                  Pack("Activo", mods::ModStateKind::Active, {"items/a.json"}),
                  Pack("Nuevo", mods::ModStateKind::NotActive, {"items/a.json"})};
    for (mods::ModInfo& mod : state.mods)
        mod.folder = folder.Path().string();

    OpenCard(state, 0);
    // ActiveChanged is the state that offers both updating and removing, which makes this the
    // longest of the three menus before any restart row.
    EXPECT_EQ(Rows(state), (std::vector<Row>{{"Editar", 9, true},
                                             {"Poner al día", 1, true},
                                             {"Quitar del juego", 0, true},
                                             {"Revisar", 10, true},
                                             {"Compartir (.zip)", 2, true},
                                             {"Borrar el mod", 3, true},
                                             {"Volver", 4, true}}));
    OpenCard(state, 1);
    // Without the update row, the entries after Editar move up by one: action 0 is at index 1 here
    // and was at index 2 above. Entries therefore have to be found by action, not by a fixed
    // position.
    EXPECT_EQ(Rows(state)[1], (Row{"Quitar del juego", 0, true}));
    EXPECT_EQ(Rows(state).size(), 6u);

    state.modsChanged = true;
    state.deleteArmed = true;
    OpenCard(state, 2);
    // Arming the deletion changes the text of action 3 but not its number or place, so a second
    // press lands on the same entry. The restart row goes in before Volver, and Activar replaces
    // Quitar del juego for a pack that is not in the game.
    EXPECT_EQ(Rows(state), (std::vector<Row>{{"Editar", 9, true},
                                             {"Activar", 0, true},
                                             {"Revisar", 10, true},
                                             {"Compartir (.zip)", 2, true},
                                             {"¿Seguro? Toca otra vez para borrarlo", 3, true},
                                             {"Reiniciar el juego ahora", 6, true},
                                             {"Volver", 4, true}}));
}

TEST(ModsMenu, APackWithoutFilesCanOnlyBeEditedWhenItsFolderIsThereAndRemoved)
{
    testing_support::TempFolder folder;
    ModsScreenState state;
    state.mods = {Pack("Vacío", mods::ModStateKind::NotActive, {}), Pack("Perdido", mods::ModStateKind::Active, {})};
    // The first pack's folder exists but is empty, while the second's path was never created.
    // Neither pack lists any files.
    state.mods[0].folder = folder.Path().string();
    state.mods[1].folder = (folder.Path() / "ya_no_existe").string();

    OpenCard(state, 0);
    EXPECT_EQ(Rows(state), (std::vector<Row>{{"Editar", 9, false},
                                             {"Activar", 0, false},
                                             {"Revisar", 10, false},
                                             {"Compartir (.zip)", 2, false},
                                             {"Borrar el mod", 3, true},
                                             {"Volver", 4, true}}));
    // Entry 0 was requested, but 0 to 3 are disabled, so the cursor moves down to Borrar el mod at
    // index 4.
    EXPECT_EQ(state.menu.selection, 4) << "the first enabled entry";

    // The folder named mods inside the pack is what enables Editar; the pack's own folder was
    // already there and was not enough. The second OpenCard is needed because the disk is looked
    // at during the rebuild.
    std::filesystem::create_directories(folder.Path() / "mods");
    OpenCard(state, 0);
    EXPECT_TRUE(state.menu.entries[0].enabled);

    OpenCard(state, 1);
    // An active pack can still be taken out of the game with its folder gone and no files listed,
    // so action 0 stays enabled here, while the same action as Activar is disabled for the empty
    // pack above.
    EXPECT_EQ(Rows(state), (std::vector<Row>{{"Editar", 9, false},
                                             {"Quitar del juego", 0, true},
                                             {"Revisar", 10, false},
                                             {"Compartir (.zip)", 2, false},
                                             {"Borrar el mod", 3, true},
                                             {"Volver", 4, true}}));
}

TEST(ModsMenu, TheReportOffersACheckAgainAndTheWayBack)
{
    ModsScreenState state;
    state.mods = {Pack("Alfa", mods::ModStateKind::Active, {"items/a.json"})};
    state.selectedMod = 0;
    state.reportShown = true;
    screens::RebuildModsMenu(state, 0);
    // reportShown wins over the selected pack's card entries. Going back keeps action 4, the one
    // Volver has on the card; the text and the state tell the two steps apart.
    EXPECT_EQ(Rows(state), (std::vector<Row>{{"Revisar otra vez", 10, true}, {"Volver a la ficha", 4, true}}));
}

TEST(ModsMenu, TheRequestedEntryIsClampedAndDisabledOnesAreSkipped)
{
    ModsScreenState state;
    state.mods = {Pack("A", mods::ModStateKind::NotActive, {}), Pack("B", mods::ModStateKind::NotActive, {})};
    screens::RebuildModsMenu(state, 99);
    // Two packs and three fixed entries make the last index 4, so 99 becomes 4 and -3 becomes 0.
    // Packs without files are still selectable in the list.
    EXPECT_EQ(state.menu.selection, 4);
    screens::RebuildModsMenu(state, -3);
    EXPECT_EQ(state.menu.selection, 0);

    // A card without files: Activar, Revisar and Compartir are disabled, so the cursor moves on to Borrar.
    state.mods[0].folder = "/nonexistent/pack";
    state.selectedMod = 0;
    screens::RebuildModsMenu(state, 1);
    EXPECT_EQ(state.menu.selection, 4);
}

TEST(ModsMenu, TheStatusIsGreenOnSuccessAndAmberOnFailureForSixSeconds)
{
    screens::ModsStatus status;
    screens::SetModsStatus(status, "Activado «A»", true);
    // The colour packs its bytes as alpha, blue, green, red: in the amber 0xFF28C8F0 red is F0,
    // green C8 and blue 28.
    EXPECT_EQ(status.color, 0xFFA0E696u);
    EXPECT_EQ(status.secondsLeft, 6.0f);
    screens::SetModsStatus(status, "No se pudo", false);
    EXPECT_EQ(status.text, "No se pudo");
    EXPECT_EQ(status.color, 0xFF28C8F0u);
}

// Holds one inactive pack, with no files, whose folder is a real temporary one. Tests add files
// with Write, change the pack in place and call ShowModDetails again, since a change to the pack
// does not reach detailLines by itself.
class ModsCard : public ::testing::Test {
protected:
    void SetUp() override
    {
        mods::ModInfo mod = Pack("Mi pack", mods::ModStateKind::NotActive, {});
        mod.folder = folder.Path().string();
        state.mods = {mod};
    }
    // Keeps disk and pack in step: the bytes go under the pack's mods folder and the path relative
    // to it is added to files. A failed write leaves this helper but not the calling test, which
    // then goes on without the file.
    void Write(const std::string& relative, const std::string& bytes)
    {
        ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "mods" / relative, bytes));
        state.mods[0].files.push_back(relative);
    }

    testing_support::TempFolder folder;
    ModsScreenState state;
};

TEST_F(ModsCard, TheAuthorAndVersionLineHasEachPartOnlyWhenGiven)
{
    Write("items/a.json", "{}");
    state.mods[0].author = "Irene";
    state.mods[0].version = "1.2";
    screens::ShowModDetails(state, 0);
    // No summary was given, so the author line comes first. Missing parts leave no blank line
    // behind.
    EXPECT_EQ(state.detailLines, (std::vector<std::string>{"De Irene · versión 1.2", "Trae 1 archivo de objetos"}));

    state.mods[0].author.clear();
    state.mods[0].summary = "Espadas nuevas";
    screens::ShowModDetails(state, 0);
    EXPECT_EQ(state.detailLines,
              (std::vector<std::string>{"Espadas nuevas", "Versión 1.2", "Trae 1 archivo de objetos"}));

    state.mods[0].version.clear();
    state.mods[0].author = "Irene";
    screens::ShowModDetails(state, 0);
    // The summary set above is still there and holds index 0, which puts the author line at index
    // 1.
    EXPECT_EQ(state.detailLines[1], "De Irene");
}

TEST_F(ModsCard, AnActivePackWithoutProblemsSaysSoAndAnInactiveOneDoesNot)
{
    Write("items/a.json", "{}");
    // The problem names a file this pack does not have, so it must not count against it.
    state.gameProblems = {"recipes/otra.json: ingrediente desconocido"};
    state.mods[0].state = mods::ModStateKind::Active;
    screens::ShowModDetails(state, 0);
    EXPECT_EQ(state.detailLines.back(), "Sin problemas al arrancar el juego");
    state.mods[0].state = mods::ModStateKind::NotActive;
    screens::ShowModDetails(state, 0);
    EXPECT_EQ(state.detailLines.back(), "Trae 1 archivo de objetos");
    state.mods[0].state = mods::ModStateKind::ActiveChanged;
    screens::ShowModDetails(state, 0);
    // ActiveChanged gets no all-clear line: the pack's present files differ from what the game
    // loaded at its start.
    EXPECT_EQ(state.detailLines.back(), "Trae 1 archivo de objetos");
}

TEST_F(ModsCard, ProblemsAreCountedAndTheFirstFourListed)
{
    for (const char* name : {"a", "b", "c", "d", "e"})
        Write(std::string("items/") + name + ".json", "{ roto");
    // Problems are matched to the pack by the file named before the colon. The first one is
    // counted because items/a.json is the pack's, the second is not.
    state.gameProblems = {"items/a.json: otro problema", "mobs/ajeno.json: no es suyo"};

    state.mods[0].state = mods::ModStateKind::Active;
    screens::ShowModDetails(state, 0);
    // One line for the contents, one for the count and four problems. The total of 6 is five
    // broken files plus one problem from the game; the problems found in the files come first, so
    // a to d are listed while e and the game's own are only counted.
    ASSERT_EQ(state.detailLines.size(), 6u);
    EXPECT_EQ(state.detailLines[1], "6 problema(s): el juego se salta lo que está mal");
    EXPECT_TRUE(state.detailLines[2].starts_with("  items/a.json, línea 1: ")) << state.detailLines[2];
    EXPECT_TRUE(state.detailLines[5].starts_with("  items/d.json, línea 1: ")) << state.detailLines[5];

    // Only an active pack's files are in the game, so only then do the game's problems count.
    state.mods[0].state = mods::ModStateKind::NotActive;
    screens::ShowModDetails(state, 0);
    EXPECT_EQ(state.detailLines[1], "5 problema(s): el juego se salta lo que está mal");
}

// Back from a check, the load line tells of the check just run, not of the game's start; the
// card opened again tells of the start once more.
TEST_F(ModsCard, BackFromACheckTheLoadLineTellsOfTheCheck)
{
    Write("items/a.json", "{}");
    state.mods[0].state = mods::ModStateKind::Active;
    screens::ShowModDetails(state, 0);
    ASSERT_EQ(state.detailLines.back(), "Sin problemas al arrancar el juego");

    state.report.errorCount = 5;
    // The summary and the hints are mixed in to show that neither is listed on the card: the four
    // lines expected below come from Error lines alone, and the fifth error shows up just in the
    // count.
    state.report.lines = {{mods::ReportLineKind::ErrorSummary, "5 errores"}};
    for (const char* error : {"uno", "dos", "tres", "cuatro", "cinco"}) {
        state.report.lines.push_back({mods::ReportLineKind::Error, error});
        state.report.lines.push_back({mods::ReportLineKind::Hint, "consejo"});
    }
    state.reportShown = true;
    screens::ShowCheckOnCard(state);
    EXPECT_FALSE(state.reportShown);
    EXPECT_EQ(state.detailLines,
              (std::vector<std::string>{"Trae 1 archivo de objetos",
                                        "Revisado ahora: 5 problema(s): el juego se salta lo que está mal", "  uno",
                                        "  dos", "  tres", "  cuatro"}));
    EXPECT_EQ(state.menu.entries.front().text, "Editar") << "the card's entries, not the report's";

    // A fresh report drops the old error count along with the lines.
    state.report = mods::CheckReport{};
    state.report.lines = {{mods::ReportLineKind::AllClear, "todo bien"}};
    screens::ShowCheckOnCard(state);
    EXPECT_EQ(state.detailLines.back(), "Revisado ahora: sin errores");

    // Opening the card works its lines out afresh from the pack and gameProblems, so the report
    // still held in the state has no say.
    screens::ShowModDetails(state, 0);
    EXPECT_EQ(state.detailLines.back(), "Sin problemas al arrancar el juego");
}

// No card holds more lines than the room its entries leave above them.
TEST_F(ModsCard, TheFullestCardFitsItsRoom)
{
    for (const char* name : {"a", "b", "c", "d", "e"})
        Write(std::string("items/") + name + ".json", "{ roto");
    state.mods[0].state = mods::ModStateKind::Active;
    state.mods[0].summary = "Espadas nuevas";
    state.mods[0].author = "Irene";
    screens::ShowModDetails(state, 0);
    // Summary, author, contents and count make 4 lines, and four listed problems bring it to 8.
    // The layout reserves exactly this room, so a new kind of line on the card needs
    // kModsCardLineRoom raised with it.
    EXPECT_EQ(state.detailLines.size(), screens::kModsCardLineRoom);
    state.mods[0].files.clear();
    screens::ShowModDetails(state, 0);
    EXPECT_LE(state.detailLines.size(), screens::kModsCardLineRoom);
}

TEST_F(ModsCard, OpeningACardClearsTheArmingAndTheReport)
{
    state.mods[0].files.clear();
    state.deleteArmed = true;
    state.reportShown = true;
    screens::ShowModDetails(state, 0);
    EXPECT_FALSE(state.deleteArmed);
    EXPECT_FALSE(state.reportShown);
    EXPECT_EQ(state.detailLines, (std::vector<std::string>{"Trae nada todavía",
                                                           "No se encuentra su carpeta: sólo se puede quitar del juego"}));
    // The plain wording shows that the entries were rebuilt after the arming was cleared; in the
    // opposite order the question would still stand here.
    EXPECT_EQ(state.menu.entries[4].text, "Borrar el mod");
}

}  // namespace
