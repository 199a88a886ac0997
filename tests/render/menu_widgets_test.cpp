/*
 * Checks how key and mouse state becomes menu input, how a text field edits and draws itself, and
 * how a menu list selects, scrolls, activates and draws its rows. Input tests set fields on an
 * AppWindow, call ReadMenuInput, and look both at the flags returned and at what was cleared in
 * the window. Drawing tests fill a UiBatch and search its quads by colour, position or atlas cell.
 * List tests share a fixture that builds lists, updates them at a fixed place and records the
 * sounds they play. A list needs one update before it has a position to hit-test against.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/app_window.h"
#include "render/menu_input.h"
#include "render/menu_list.h"
#include "render/menu_sounds.h"
#include "render/text_field.h"
#include "ui_test_support.h"

namespace {

using ui_test::ColorOf;
using ui_test::TextBatch;

// These are Windows virtual-key codes, used directly as indexes into keyPressed. A letter key has
// the code of its uppercase ASCII character, whatever the state of Shift.
constexpr std::uint8_t kW = 'W';
constexpr std::uint8_t kS = 'S';
constexpr std::uint8_t kSpace = 32;
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEscape = 27;
constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kLeft = 0x25;
constexpr std::uint8_t kUp = 0x26;
constexpr std::uint8_t kRight = 0x27;
constexpr std::uint8_t kDown = 0x28;
constexpr std::uint8_t kDelete = 0x2E;

struct PlayedSound {
    std::uint16_t id;
    float volume;
    float pitch;
};

// Records the sounds the lists play while a test runs.
class MenuListTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The player is set globally and captures this, so it must not outlive the fixture;
        // TearDown clears it before sounds_ is destroyed.
        SetMenuSoundPlayer([this](std::uint16_t id, float volume, float pitch) {
            sounds_.push_back({id, volume, pitch});
        });
    }
    void TearDown() override { SetMenuSoundPlayer(nullptr); }

    // A list of the given entries (false marks a disabled one), laid out with its left edge at 0 and top at 100.
    static MenuList MakeList(const std::vector<bool>& enabled, std::uint32_t visibleRows = 0)
    {
        // Entry names are numbered from 0, so "Entrada 2" is the entry at index 2, and
        // SetMenuEntries then picks the first selection.
        std::vector<MenuEntry> entries;
        for (std::size_t i = 0; i < enabled.size(); ++i) {
            entries.push_back({"Entrada " + std::to_string(i), "", enabled[i]});
        }
        MenuList list;
        // Zero stands for no limit on the rows shown; it is the default for tests that do not
        // scroll.
        list.visibleRows = visibleRows;
        SetMenuEntries(list, std::move(entries));
        return list;
    }

    static MenuInput MouseAt(float x, float y)
    {
        MenuInput input;
        input.mouseX = x;
        input.mouseY = y;
        return input;
    }

    // The list centred so that its left edge is at 0, top at 100.
    static std::int32_t Update(MenuList& list, const MenuInput& input)
    {
        // UpdateMenuList takes the horizontal centre, not the left edge. With a width of 380 the
        // centre is 190, which puts the rows at x from 0 to 380.
        return UpdateMenuList(list, input, list.width / 2.0f, 100.0f);
    }

    std::vector<PlayedSound> sounds_;
};

TEST(MenuInput, KeysMapToTheirFlagsAndAreConsumed)
{
    // Letters and Space count as navigation only while nothing is being typed, whereas arrows and
    // Enter work in both states. Either blocking flag suppresses all the keys tried with it.
    const struct {
        std::vector<std::uint8_t> keys;
        bool typing;
        bool inputBlocked;
        bool keysBlocked;
        MenuInput expected;
    } cases[] = {
        {{kW}, false, false, false, {.up = true}},
        {{kS}, false, false, false, {.down = true}},
        {{kSpace}, false, false, false, {.confirm = true}},
        {{kW, kS, kSpace}, true, false, false, {}},  // typed letters do not navigate
        {{kUp}, true, false, false, {.up = true}},
        {{kDown}, true, false, false, {.down = true}},
        {{kEnter}, true, false, false, {.confirm = true}},
        {{kEscape, kLeft, kRight, kTab, kDelete}, false, false, false,
         {.back = true, .left = true, .right = true, .tab = true, .del = true}},
        {{kUp, kEnter, kEscape}, false, true, false, {}},
        {{kUp, kEnter, kEscape}, false, false, true, {}},
    };
    for (const auto& c : cases) {
        platform::AppWindow window;
        window.inputBlocked = c.inputBlocked;
        window.keysBlocked = c.keysBlocked;
        for (std::uint8_t key : c.keys) {
            window.keyPressed[key] = true;
        }
        const MenuInput input = ReadMenuInput(window, c.typing);
        const MenuInput& e = c.expected;
        EXPECT_EQ(input.up, e.up);
        EXPECT_EQ(input.down, e.down);
        EXPECT_EQ(input.confirm, e.confirm);
        EXPECT_EQ(input.back, e.back);
        EXPECT_EQ(input.left, e.left);
        EXPECT_EQ(input.right, e.right);
        EXPECT_EQ(input.tab, e.tab);
        EXPECT_EQ(input.del, e.del);
        // The pressed flags must be cleared even where no input was reported, as in the typing and
        // blocked cases; otherwise the key press would act on a later read.
        for (std::uint8_t key : c.keys) {
            EXPECT_FALSE(window.keyPressed[key]) << "key " << int(key);
        }
    }
}

TEST(MenuInput, ALetterTypedIntoAFieldDoesNotNavigateAfterTheFieldLosesFocus)
{
    platform::AppWindow window;
    window.keyPressed[kW] = true;
    window.keyPressed[kSpace] = true;
    // The first read happens while typing: it reports nothing for W but still clears it. The
    // second read, with typing off, therefore finds no old press to turn into a move or a confirm.
    EXPECT_FALSE(ReadMenuInput(window, true).up);
    const MenuInput next = ReadMenuInput(window, false);
    EXPECT_FALSE(next.up);
    EXPECT_FALSE(next.confirm);
}

TEST(MenuInput, MouseIsInUiUnitsAndClickAndWheelAreConsumed)
{
    platform::AppWindow window;
    window.width = 2560;
    window.height = 1440;
    // At scale 2 the pixel position (300, 201) becomes (150, 100.5). The half unit must survive,
    // so the division has to be done in floating point.
    window.uiScale = 2.0f;
    window.mouseX = 300;
    window.mouseY = 201;
    window.leftClicked = true;
    window.wheel = -2.0f;
    const MenuInput input = ReadMenuInput(window, false);
    EXPECT_FLOAT_EQ(input.mouseX, 150.0f);
    EXPECT_FLOAT_EQ(input.mouseY, 100.5f);
    EXPECT_TRUE(input.click);
    EXPECT_FLOAT_EQ(input.wheel, -2.0f);
    EXPECT_FALSE(window.leftClicked);
    EXPECT_FLOAT_EQ(window.wheel, 0.0f);

    // While input is blocked, a click and a wheel turn are discarded, not kept: they are missing
    // from the result and also cleared in the window, so they cannot fire once the block ends.
    window.inputBlocked = true;
    window.leftClicked = true;
    window.wheel = 1.0f;
    const MenuInput blocked = ReadMenuInput(window, false);
    EXPECT_FALSE(blocked.click);
    EXPECT_FLOAT_EQ(blocked.wheel, 0.0f);
    EXPECT_FALSE(window.leftClicked);
    EXPECT_FLOAT_EQ(window.wheel, 0.0f);
}

// The limit counts UTF-8 bytes, not characters. "ab" with a limit of 3 has room for "c" but not
// for the two bytes of ñ, which is then left out whole instead of being cut in half.
TEST(TextField, TypedUnitsEditWholeCharactersWithinTheLength)
{
    const struct {
        std::string before;
        std::uint64_t maxLength;
        std::u16string typed;
        std::string after;
    } cases[] = {
        {"a\xC3\xB1", 10, u"\b", "a"},               // Backspace takes the whole ñ
        {"ab\x80", 10, u"\b", "a"},                  // a stray continuation goes with the byte before it
        {"", 10, u"\b\b", ""},
        {"ab", 3, u"c", "abc"},
        {"ab", 3, u"\u00F1", "ab"},                  // ñ needs two bytes
        {"ab", 4, u"\u00F1", "ab\xC3\xB1"},
        {"", 10, u"\u00A1Hola!", "\xC2\xA1Hola!"},
        {"", 10, u"a\tb\x7F" u"c\u0100\u20AC\r", "abc"},  // controls, DEL and beyond Latin-1 are dropped
        {"x", 10, u"yz\b\bw", "xw"},
    };
    for (const auto& c : cases) {
        TextField field{c.before, c.maxLength};
        // Units are applied in the order typed. From "x", the input y, z, Backspace, Backspace, w
        // passes through "xyz" and back to "x" before it ends as "xw".
        EditTextField(field, c.typed);
        EXPECT_EQ(field.text, c.after) << c.before;
    }
}

bool HasQuadOfColor(const UiBatch& batch, std::uint32_t color)
{
    // A quad takes four consecutive vertices, so stepping by four visits its first corner, whose
    // colour is taken for the whole quad.
    for (std::size_t i = 0; i < batch.vertices.size(); i += 4) {
        if (ColorOf(batch.vertices[i]) == color) {
            return true;
        }
    }
    return false;
}

TEST(TextField, FocusFramesTheBoxAndBlinksTheCaret)
{
    const TextField field{"Mundo", 32};
    // The caret is on at 0.2 s, off at 0.7 s and on again at 1.1 s, and stays off without focus
    // even at a time when it would be lit. The box fill depends on focus alone, not on the blink.
    const struct {
        bool focused;
        double time;
        std::uint32_t fill;
        bool caret;
    } cases[] = {
        {true, 0.2, 0xEB1C2216u, true},
        {true, 0.7, 0xEB1C2216u, false},
        {true, 1.1, 0xEB1C2216u, true},
        {false, 0.2, 0xE118120Eu, false},
    };
    for (const auto& c : cases) {
        UiBatch batch = TextBatch();
        DrawTextField(field, batch, 10.0f, 20.0f, 300.0f, "Nombre", "Escribe", c.focused, c.time);
        EXPECT_TRUE(HasQuadOfColor(batch, c.fill));
        // The caret stands one unit after the text: 10 inset + 5 glyphs of 8.
        bool caret = false;
        for (std::size_t i = 0; i < batch.vertices.size(); i += 4) {
            const UiVertex& v = batch.vertices[i];
            // The box starts at x 10, the text inset adds 10 and "Mundo" adds 40, so the text ends
            // at 60. The caret then runs from 61 to 63; checking both edges tells it apart from
            // other quads of the same colour.
            if (ColorOf(v) == 0xFF00FF7Cu && v.x == 61.0f && batch.vertices[i + 1].x == 63.0f) {
                caret = true;
            }
        }
        EXPECT_EQ(caret, c.caret) << c.time;
    }
}

TEST(TextField, PlaceholderShowsOnlyWhileEmpty)
{
    // Returns whether the unfocused and the focused placeholder colours were found, in that order.
    // An empty field shows exactly one of them, and a field with text shows neither.
    const auto placeholderColors = [](const TextField& field, bool focused) {
        UiBatch batch = TextBatch();
        DrawTextField(field, batch, 0.0f, 0.0f, 200.0f, "Nombre", "Escribe", focused, 0.7);
        return std::pair{HasQuadOfColor(batch, 0xFF8A8078u), HasQuadOfColor(batch, 0xFF6C625Au)};
    };
    EXPECT_EQ(placeholderColors(TextField{"", 8}, false), std::pair(true, false));
    EXPECT_EQ(placeholderColors(TextField{"", 8}, true), std::pair(false, true));
    EXPECT_EQ(placeholderColors(TextField{"a", 8}, false), std::pair(false, false));
}

TEST_F(MenuListTest, EntriesAreMovedInAndTheFirstEnabledOneIsSelected)
{
    // Entry 0 is disabled, so the initial selection has to be 1 and not simply the first index.
    std::vector<MenuEntry> entries = {{"a", "", false}, {"b", "", true}};
    MenuList list;
    SetMenuEntries(list, std::move(entries));
    EXPECT_TRUE(entries.empty());  // NOLINT: the list leaves it empty on purpose
    EXPECT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.selection, 1);
    // Replacing the entries with none must also drop the old selection: index 1 would point past
    // the end, so it becomes -1.
    SetMenuEntries(list, {});
    EXPECT_EQ(list.selection, -1);
    EXPECT_FLOAT_EQ(MenuListHeight(list), 0.0f);
}

TEST_F(MenuListTest, SelectionClampsAndSkipsDisabledEntriesForward)
{
    // An index out of range is brought to the nearest end, 7 to 2 and -3 to 0. A disabled entry
    // passes the selection on to the next enabled one, and the search goes round at most once, so
    // a list with nothing enabled still ends.
    const struct {
        std::vector<bool> enabled;
        std::int32_t asked;
        std::int32_t selected;
    } cases[] = {
        {{true, true, true}, 7, 2},
        {{true, true, true}, -3, 0},
        {{true, false, true}, 1, 2},
        {{true, true, false}, 2, 0},  // wraps around
        {{false, false, false}, 1, 1},  // nothing enabled: stays where it started
    };
    for (const auto& c : cases) {
        MenuList list = MakeList(c.enabled);
        SelectMenuEntry(list, c.asked);
        EXPECT_EQ(list.selection, c.selected) << c.asked;
    }
}

TEST_F(MenuListTest, ScrollingKeepsTheSelectionInView)
{
    MenuList list = MakeList({true, true, true, true, true}, 3);
    // Three rows of 50 with two gaps of 10 between them make 170; there is no gap after the last
    // row.
    EXPECT_FLOAT_EQ(MenuListHeight(list), 170.0f);
    SelectMenuEntry(list, 4);
    // Scrolling moves just far enough. Selecting 4 makes it the last of three rows, so the first
    // is 4 - 2 = 2; selecting 1 then lies above that window and becomes its first row.
    EXPECT_EQ(list.firstVisibleRow, 2);
    SelectMenuEntry(list, 1);
    EXPECT_EQ(list.firstVisibleRow, 1);
    list.visibleRows = 9;  // more than the entries: all are shown
    EXPECT_EQ(MenuVisibleRowCount(list), 5u);
    // With all five rows shown, the largest valid first row is 5 - 5 = 0, so the earlier offset of
    // 1 has to be pulled back even though the selection was already in view.
    ScrollMenuToSelection(list);
    EXPECT_EQ(list.firstVisibleRow, 0);
}

TEST_F(MenuListTest, HitTestFindsRowBoxesButNotTheGapsBetweenThem)
{
    MenuList list = MakeList({true, false, true, true}, 3);
    EXPECT_EQ(MenuListEntryAt(list, 10.0f, 110.0f), -1) << "not laid out yet";
    Update(list, MouseAt(-1.0f, -1.0f));
    // Rows start 60 apart from y 100. With the first visible row at 1, y 100 hits entry 1 and y
    // 160 hits entry 2.
    list.firstVisibleRow = 1;
    // Left and top edges belong to a row, right and bottom edges do not: 379.9 and 149.9 hit, 380
    // and 150 miss. Entry 1 is disabled and still found, so callers have to check for that
    // themselves.
    const struct {
        float x;
        float y;
        std::int32_t entry;
    } cases[] = {
        {0.0f, 100.0f, 1},    {379.9f, 149.9f, 1}, {10.0f, 150.0f, -1}, {10.0f, 159.9f, -1}, {10.0f, 160.0f, 2},
        {10.0f, 220.0f, 3},   {10.0f, 280.0f, -1}, {380.0f, 110.0f, -1}, {-0.1f, 110.0f, -1}, {10.0f, 99.9f, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MenuListEntryAt(list, c.x, c.y), c.entry) << c.x << ", " << c.y;
    }
}

TEST_F(MenuListTest, ArrowsStepOverDisabledEntriesWithWrapAround)
{
    MenuList list = MakeList({true, true, true, false});
    MenuInput up;
    up.up = true;
    // Going up from 0 wraps to 3, which is disabled, so the step continues to 2. Going down from 2
    // passes 3 again and wraps to 0. Each press makes one sound, however many entries it skips.
    Update(list, up);
    EXPECT_EQ(list.selection, 2);
    MenuInput down;
    down.down = true;
    Update(list, down);
    EXPECT_EQ(list.selection, 0);
    ASSERT_EQ(sounds_.size(), 2u);
    EXPECT_EQ(sounds_[0].id, kSoundUiHover);
    EXPECT_FLOAT_EQ(sounds_[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(sounds_[0].pitch, 1.0f);
}

TEST_F(MenuListTest, OnlyAMovedMouseTakesTheSelection)
{
    MenuList list = MakeList({true, true, true});
    Update(list, MouseAt(50.0f, 110.0f));  // over row 0, already selected: no sound
    EXPECT_TRUE(sounds_.empty());
    // Row 1 covers y 160 to 210, so moving to 170 takes the selection and plays the hover sound
    // once.
    Update(list, MouseAt(50.0f, 170.0f));
    EXPECT_EQ(list.selection, 1);
    ASSERT_EQ(sounds_.size(), 1u);
    EXPECT_EQ(sounds_[0].id, kSoundUiHover);

    // The mouse rests over row 1 while the arrows move on.
    MenuInput down = MouseAt(50.0f, 170.0f);
    down.down = true;
    Update(list, down);
    EXPECT_EQ(list.selection, 2);
    // The position equals that of the previous update, so it does not count as movement. Without
    // this rule a resting pointer would pull the selection back to row 1 and make the arrow keys
    // useless.
    Update(list, MouseAt(50.0f, 170.0f));
    EXPECT_EQ(list.selection, 2);
}

TEST_F(MenuListTest, ClicksAndConfirmActivateOnlyEnabledEntries)
{
    // A click acts on the row under the pointer, while confirm acts on the selection. With the
    // pointer over disabled row 2, a click therefore returns -1 but confirm still activates entry
    // 0.
    const struct {
        float y;
        bool click;
        bool confirm;
        std::int32_t activated;
        std::size_t clickSounds;
    } cases[] = {
        {170.0f, true, false, 1, 1},     // row 1
        {155.0f, true, false, -1, 0},    // the gap under row 0
        {230.0f, true, false, -1, 0},    // row 2 is disabled
        {230.0f, false, true, 0, 1},     // Enter takes the selection
        {155.0f, false, false, -1, 0},
    };
    for (const auto& c : cases) {
        sounds_.clear();
        MenuList list = MakeList({true, true, false});
        // This first update lays the list out and records a pointer position outside it, so the
        // next one sees the mouse arrive over the row under test.
        Update(list, MouseAt(-5.0f, -5.0f));
        MenuInput input = MouseAt(-5.0f, -5.0f);
        input.mouseY = c.y;
        input.mouseX = 50.0f;
        input.click = c.click;
        input.confirm = c.confirm;
        EXPECT_EQ(Update(list, input), c.activated) << c.y;
        // Moving onto row 1 also changes the selection and can add a hover sound, so click sounds
        // are counted by id and not by the length of sounds_.
        const auto clicks = std::count_if(sounds_.begin(), sounds_.end(),
                                          [](const PlayedSound& s) { return s.id == kSoundUiClick; });
        EXPECT_EQ(static_cast<std::size_t>(clicks), c.clickSounds) << c.y;
        if (c.clickSounds > 0) {
            const auto click = std::find_if(sounds_.begin(), sounds_.end(),
                                            [](const PlayedSound& s) { return s.id == kSoundUiClick; });
            EXPECT_FLOAT_EQ(click->volume, 0.75f);
        }
    }
    MenuList disabledSelection = MakeList({false, false});
    MenuInput confirm;
    confirm.confirm = true;
    // The selection can rest on a disabled entry when nothing is enabled, so confirm has to check
    // the entry itself before returning its index.
    EXPECT_EQ(Update(disabledSelection, confirm), -1);
}

TEST_F(MenuListTest, WheelScrollsRowsWithoutMovingTheSelection)
{
    // Starting from row 1 of six, a negative wheel scrolls down. Fractions are dropped towards
    // zero: -1.7 moves one row and 0.6 none. With three rows visible the result stays between 0
    // and 6 - 3 = 3. With no row limit, nothing scrolls.
    const struct {
        std::uint32_t visibleRows;
        float wheel;
        std::int32_t firstRow;
    } cases[] = {
        {3, -1.0f, 2}, {3, -1.7f, 2}, {3, -9.0f, 3}, {3, 0.6f, 1}, {3, 1.0f, 0}, {3, 4.0f, 0}, {0, -1.0f, 0},
    };
    for (const auto& c : cases) {
        MenuList list = MakeList({true, true, true, true, true, true}, c.visibleRows);
        list.firstVisibleRow = c.visibleRows == 0 ? 0 : 1;
        MenuInput input;
        input.wheel = c.wheel;
        Update(list, input);
        EXPECT_EQ(list.firstVisibleRow, c.firstRow) << c.wheel;
        // The wheel may leave the selected row out of view; updating must not scroll back to it or
        // choose another.
        EXPECT_EQ(list.selection, 0);
    }
}

TEST_F(MenuListTest, EmptyListAnswersNothing)
{
    MenuList list;
    SetMenuEntries(list, {});
    MenuInput input = MouseAt(10.0f, 110.0f);
    input.click = true;
    input.confirm = true;
    input.down = true;
    EXPECT_EQ(Update(list, input), -1);
    // An empty list still counts as laid out, so the -1 from the hit test below comes from having
    // no rows and not from a missing update.
    EXPECT_TRUE(list.laidOut);
    EXPECT_EQ(MenuListEntryAt(list, 10.0f, 110.0f), -1);
    UiBatch batch = TextBatch();
    DrawMenuList(list, batch, true);
    EXPECT_TRUE(batch.vertices.empty());
    EXPECT_TRUE(sounds_.empty());
}

// Counts the visible (not shadow) text quads of one atlas cell.
int CountCell(const UiBatch& batch, int cell)
{
    int count = 0;
    for (std::size_t i = 0; i < batch.vertices.size(); i += 4) {
        const UiVertex& v = batch.vertices[i];
        // The atlas is 256 texels wide with cells of 16, so a u of 0.875 gives 224 / 16 = column
        // 14. Integer division keeps this right for coordinates slightly inside a cell.
        const int column = static_cast<int>(v.u * 256.0f) / 16;
        const int row = static_cast<int>(v.v * 256.0f) / 16;
        if (v.u != kWhiteTexel && row * 16 + column == cell && ColorOf(v) != 0xBE000000u) {
            ++count;
        }
    }
    return count;
}

TEST_F(MenuListTest, ScrollHintsShowWhereRowsAreHidden)
{
    // The hints drawn as one-glyph translations, so that they can be counted.
    ui_test::ScopedEnglish english{{"más arriba", "^"}, {"más abajo", "_"}};
    // Five entries share three rows. Selection 2 still fits in rows 0 to 2, selection 3 shows rows
    // 1 to 3 with entries hidden on both sides, and selection 4 shows rows 2 to 4 with none below.
    const struct {
        std::int32_t selection;
        int above;
        int below;
    } cases[] = {{0, 0, 1}, {2, 0, 1}, {3, 1, 1}, {4, 1, 0}};
    for (const auto& c : cases) {
        MenuList list = MakeList({true, true, true, true, true}, 3);
        Update(list, MouseAt(-1.0f, -1.0f));
        SelectMenuEntry(list, c.selection);
        UiBatch batch = TextBatch();
        DrawMenuList(list, batch, true);
        // Atlas cells start at the space character, code 32, so '^' with code 94 is cell 62: row
        // 3, column 14.
        EXPECT_EQ(CountCell(batch, '^' - 32), c.above) << c.selection;
        EXPECT_EQ(CountCell(batch, '_' - 32), c.below) << c.selection;
    }
}

TEST_F(MenuListTest, OnlyTheFocusedSelectionIsHighlighted)
{
    const struct {
        bool focused;
        bool enabled;
        std::uint32_t fill;
        bool marker;
    } cases[] = {
        {true, true, 0xEB2C3A24u, true},
        {false, true, 0xD71C1612u, false},
        {true, false, 0x961C1612u, false},
    };
    for (const auto& c : cases) {
        MenuList list = MakeList({c.enabled});
        Update(list, MouseAt(-1.0f, -1.0f));
        list.selection = 0;
        UiBatch batch = TextBatch();
        DrawMenuList(list, batch, c.focused);
        bool filled = false;
        bool marker = false;
        bool glow = false;
        for (std::size_t i = 0; i < batch.vertices.size(); i += 4) {
            const UiVertex& v = batch.vertices[i];
            // The second vertex lies across the quad and the third at its bottom, so these
            // differences give width and height.
            const float w = batch.vertices[i + 1].x - v.x;
            const float h = batch.vertices[i + 2].y - v.y;
            filled |= ColorOf(v) == c.fill && v.x == 0.0f && v.y == 100.0f && w == 380.0f && h == 50.0f;
            // The marker is centred in the row: 100 + (50 - 8) / 2 = 121.
            marker |= ColorOf(v) == 0xFF00FF7Cu && v.x == 10.0f && v.y == 121.0f && w == 8.0f && h == 8.0f;
            // The glow reaches 5 units beyond the row on all sides, hence 390 by 60. The mask
            // leaves out the top byte, so the test does not fix its opacity.
            glow |= (ColorOf(v) & 0xFFFFFFu) == 0x00FF7Cu && v.x == -5.0f && v.y == 95.0f && w == 390.0f && h == 60.0f;
        }
        EXPECT_TRUE(filled) << c.focused << c.enabled;
        EXPECT_EQ(marker, c.marker);
        EXPECT_EQ(glow, c.marker);
    }
}

}  // namespace
