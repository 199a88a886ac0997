/*
 * Drives the checklist that edits a list of biome ids inside an element's JSON. Each test writes
 * and opens an element through the fixture, shows the checklist on a dotted key, and activates
 * entries as the screen would. Results are read from the editor's document, from the menu entries
 * and, where saving matters, from the pack file. The rule behind several tests is that a tick
 * saves at once, while the last remaining id can't be removed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mods/editor/editor_state.h"
#include "mods/editor/pick_lists.h"
#include "views_fixture.h"

namespace {

using BiomeChecklist = testing_support::EditorViewsTest;
using screens::View;

// Opens the checklist of a biome field of a creature or a dungeon.
void ShowChecklist(screens::EditorState& editor, const std::string& key, bool allBiomes)
{
    // The rebuild works from the key, the flag and the current view, so these are set before it.
    editor.biomeKey = key;
    editor.biomeShowAll = allBiomes;
    screens::SwitchView(editor.nav, View::BiomeChecklist);
    screens::RebuildEntries(editor, 0);
}

TEST_F(BiomeChecklist, ACreatureOffersTheSurfaceBiomesADungeonEveryBiome)
{
    OpenOn(mods::ElementKind::Dungeon, "dungeons/cripta.json", "cripta", R"({"id": "cripta", "biomes": ["forest"]})",
           {}, View::ElementSheet);
    const auto& biomes = mods::BiomePickList();
    // Stops the test before the list is indexed up to 39 below.
    ASSERT_EQ(biomes.size(), 40u);

    struct Case {
        bool allBiomes;
        std::size_t offered;
    };
    // The same dungeon document serves both cases, so the flag decides what is offered, not the
    // kind of element. With 11 biomes there are 12 entries counting "Listo", and entry 10 must be
    // biomes[10]: the entries follow the order of the pick list.
    for (const Case& c : {Case{false, 11}, Case{true, 40}}) {
        ShowChecklist(editor, "biomes", c.allBiomes);
        ASSERT_EQ(Labels().size(), c.offered + 1);
        EXPECT_EQ(Labels().back(), "Listo");
        EXPECT_EQ(Entry(c.offered - 1).text, "[  ] " + std::string(biomes[c.offered - 1].labelEs));
    }
    EXPECT_EQ(editor.heading, "Toca para marcar o desmarcar");
}

TEST_F(BiomeChecklist, TickingAppendsTheIdAndSavesAtOnceKeepingTheCursor)
{
    OpenOn(mods::ElementKind::Creature, "mobs/lobo.json", "lobo", R"({"id": "lobo", "spawn": {"biomes": ["forest"]}})",
           {}, View::ElementSheet);
    ShowChecklist(editor, "spawn.biomes", false);

    Activate(2);  // plains, after ocean and beach
    EXPECT_TRUE(saved);
    // Parsing the file again, instead of looking at editor.doc, proves that the tick reached the
    // disk.
    data::JsonNode onDisk;
    data::JsonError error;
    ASSERT_TRUE(data::ParseJsonNode(ReadPackFile("mobs/lobo.json"), onDisk, error));
    const data::JsonNode* ids = onDisk.FindPath("spawn.biomes");
    ASSERT_NE(ids, nullptr);
    ASSERT_EQ(ids->elements.size(), 2u);
    // The new id goes after those already there, so the author's order is kept.
    EXPECT_EQ(ids->elements[0].text, "forest");
    EXPECT_EQ(ids->elements[1].text, "plains");
    // The entries are rebuilt after a tick; the cursor must not jump back to the top.
    EXPECT_EQ(editor.nav.menu.selection, 2);
    EXPECT_TRUE(SelectedLabel().starts_with("[x] "));
}

TEST_F(BiomeChecklist, AMissingListIsCreatedByTheFirstTick)
{
    OpenOn(mods::ElementKind::Creature, "mobs/lobo.json", "lobo", R"({"id": "lobo"})", {}, View::ElementSheet);
    // The document has neither "spawn" nor "biomes", so the tick has to create both levels.
    ShowChecklist(editor, "spawn.biomes", false);
    Activate(0);
    const data::JsonNode* ids = editor.doc.FindPath("spawn.biomes");
    ASSERT_NE(ids, nullptr);
    ASSERT_EQ(ids->elements.size(), 1u);
    EXPECT_EQ(ids->elements[0].text, "ocean");
    EXPECT_NE(ReadPackFile("mobs/lobo.json").find("ocean"), std::string::npos);
}

TEST_F(BiomeChecklist, TheLastBiomeCannotBeUntickedAndNothingIsWritten)
{
    // Kept in a variable to compare the file byte for byte at the end: even a rewrite with the
    // same content but another layout would fail.
    const std::string json = R"({"id": "lobo", "spawn": {"biomes": ["ocean"]}})";
    OpenOn(mods::ElementKind::Creature, "mobs/lobo.json", "lobo", json, {}, View::ElementSheet);
    ShowChecklist(editor, "spawn.biomes", false);

    Activate(0);
    EXPECT_EQ(editor.status.text, "Hace falta al menos un bioma: sin él el juego no la carga");
    EXPECT_EQ(editor.status.colour, screens::StatusErrorColour);
    EXPECT_TRUE(Entry(0).text.starts_with("[x] "));
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadPackFile("mobs/lobo.json"), json);
}

TEST_F(BiomeChecklist, IdsTheChecklistDoesNotShowCountTowardsTheLastBiome)
{
    OpenOn(mods::ElementKind::Creature, "mobs/lobo.json", "lobo",
           R"({"id": "lobo", "spawn": {"biomes": ["ocean", "volcan_de_otro_mod"]}})", {}, View::ElementSheet);
    ShowChecklist(editor, "spawn.biomes", false);
    // The list holds two ids, though one has no entry on the screen. Counting just the visible
    // ticks would take "ocean" for the last biome and refuse; here it goes, and the unknown id
    // survives.
    Activate(0);
    EXPECT_TRUE(Entry(0).text.starts_with("[  ] "));
    const data::JsonNode* ids = editor.doc.FindPath("spawn.biomes");
    ASSERT_EQ(ids->elements.size(), 1u);
    EXPECT_EQ(ids->elements[0].text, "volcan_de_otro_mod");
}

TEST_F(BiomeChecklist, DoneGoesBackToTheSheet)
{
    OpenOn(mods::ElementKind::Creature, "mobs/lobo.json", "lobo", R"({"id": "lobo"})", {}, View::ElementSheet);
    ShowChecklist(editor, "spawn.biomes", false);
    Activate("Listo");
    EXPECT_EQ(editor.nav.view, View::ElementSheet);
}

}  // namespace
