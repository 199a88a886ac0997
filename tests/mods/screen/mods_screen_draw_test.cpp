// A pack's card as the Mods screen draws it, at 1280 x 720 and in the smallest interface, in
// Spanish and in English: its lines never reach its entries, and the entries stand in the same
// places whatever lines the card shows.
#include "mods/screen/mods_screen_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "render/glyph_atlas.h"
#include "render/menu_input.h"
#include "render/menu_list.h"
#include "render/ui_batch.h"
#include "support/english_interface.h"
#include "support/recorded_ui.h"
#include "support/temp_folder.h"
#include "support/text_layout.h"

namespace {

struct Window {
    float width;
    float height;
};
constexpr Window kWindows[] = {{1280.0f, 720.0f}, {1180.0f, 640.0f}};

// A pack with five broken item files: its card is as full as a card gets.
class ModsCardDrawn : public ::testing::Test {
protected:
    // Five broken files matter because a card lists at most four problems: with summary, author,
    // contents and count that makes 8 lines, the whole room.
    void SetUp() override
    {
        mods::ModInfo mod;
        mod.id = "espadas";
        mod.name = "Espadas del norte";
        mod.summary = "Espadas nuevas para los herreros del norte";
        mod.author = "Irene";
        mod.version = "1.2";
        mod.folder = folder.Path().string();
        mod.state = mods::ModStateKind::Active;
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            const std::string relative = std::string("items/") + name + ".json";
            ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "mods" / relative, "{ roto"));
            mod.files.push_back(relative);
        }
        state.mods = {mod};
    }

    // The card drawn in the window: the layout faults, and where each entry's text stands.
    std::vector<std::string> Draw(const Window& window, std::vector<testing_support::RecordedText>& entries)
    {
        UiBatch batch;
        // Set by hand, since no real atlas is built for the test; the GlyphAtlas passed to the
        // drawing is a default one.
        batch.atlasReady = true;
        batch.BeginFrame();
        const screens::ModsLayout layout =
            screens::ComputeModsLayout(state, window.width, window.height, batch.LineAdvance(1.0f));
        state.menu.width = layout.listWidth;
        state.menu.visibleRows = layout.visibleRows;
        UpdateMenuList(state.menu, MenuInput{}, window.width * 0.5f, layout.listTop);
        screens::DrawModsScreen(state, batch, atlas, layout, window.width, window.height);
        entries.clear();
        for (const testing_support::RecordedText& text : testing_support::RecordedTexts(batch)) {
            // The state keeps the Spanish texts while the batch records what was drawn, so each
            // entry is translated before comparing. The match is by text alone: a card line that
            // reads the same as an entry would be collected too.
            const bool entry = std::any_of(state.menu.entries.begin(), state.menu.entries.end(),
                                           [&text](const MenuEntry& e) { return TranslateString(e.text) == text.text; });
            if (entry)
                entries.push_back(text);
        }
        // The faults cover the whole window and not just the entries, so the caller reports each
        // one as its own failure.
        return testing_support::TextLayoutFaults(batch, window.width, window.height);
    }

    testing_support::TempFolder folder;
    screens::ModsScreenState state;
    GlyphAtlas atlas;
};

TEST_F(ModsCardDrawn, TheLinesNeverReachTheEntriesWhichStayPut)
{
    for (const char* language : {"Spanish", "English"}) {
        // Holds the English texts for one pass of the language loop, through both windows, and
        // releases them at its end. The Spanish pass leaves it null.
        std::unique_ptr<testing_support::ShippedEnglishFiles> english;
        if (std::string(language) == "English")
            english = std::make_unique<testing_support::ShippedEnglishFiles>();
        for (const Window& window : kWindows) {
            const std::string where = std::string(language) + " at " + std::to_string(static_cast<int>(window.width));
            // The fullest card, the same pack with one line fewer, and back from a check.
            std::vector<testing_support::RecordedText> full;
            // Set again on each pass, because the shorter card below clears it.
            state.mods[0].summary = "Espadas nuevas para los herreros del norte";
            screens::ShowModDetails(state, 0);
            // Guards the premise: if the card stopped filling its room, the comparison would no
            // longer cover the tightest case.
            ASSERT_EQ(state.detailLines.size(), screens::kModsCardLineRoom);
            for (const std::string& fault : Draw(window, full))
                ADD_FAILURE() << where << ", fullest card: " << fault;

            std::vector<testing_support::RecordedText> shorter;
            state.mods[0].summary.clear();
            screens::ShowModDetails(state, 0);
            for (const std::string& fault : Draw(window, shorter))
                ADD_FAILURE() << where << ", shorter card: " << fault;

            std::vector<testing_support::RecordedText> checked;
            state.report = mods::CheckReport{};
            // The report has a count but no Error lines, and the summary is still cleared, so this
            // card is far shorter than the full one. That makes it the strongest test of entries
            // that must not move.
            state.report.errorCount = 3;
            screens::ShowCheckOnCard(state);
            for (const std::string& fault : Draw(window, checked))
                ADD_FAILURE() << where << ", back from a check: " << fault;

            // With nothing collected the loop below would compare nothing and pass. The equal
            // sizes also keep its indexing within the three vectors.
            ASSERT_FALSE(full.empty()) << where;
            ASSERT_EQ(full.size(), shorter.size()) << where;
            ASSERT_EQ(full.size(), checked.size()) << where;
            for (std::size_t i = 0; i < full.size(); ++i) {
                // Heights are compared exactly, without tolerance. Index i is the same entry in
                // the three draws because the texts are collected in the order they were recorded.
                EXPECT_EQ(full[i].y, shorter[i].y) << where << ": «" << full[i].text << "» moved";
                EXPECT_EQ(full[i].y, checked[i].y) << where << ": «" << full[i].text << "» moved";
            }
        }
    }
}

}  // namespace
