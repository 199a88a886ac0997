/*
 * Drives a guide's conversation panel through key and mouse sequences and checks its state after
 * the steps. Books are built in memory; OpenDialogue takes the book, the topics already read and a
 * seed, and UpdateDialoguePanel then answers one frame of input. Text has to be laid out before
 * its pages can be counted or turned, so PanelRig repeats the layout after a press that leaves the
 * panel open. The last test uses the real drawing instead, because its click needs the rectangles
 * that drawing stores.
 */
#include "session/view/panels/dialogue_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "render/ui_batch.h"

namespace {

using screens::DialogueInput;
using screens::DialoguePanel;
using screens::GuideBook;

// Gives one page per text. The list is taken by value so that its strings can be moved into the
// pages.
screens::GuideTopic TopicOf(const std::string& id, std::vector<std::string> texts)
{
    screens::GuideTopic topic;
    topic.id = id;
    topic.title = "Tema " + id;
    for (std::string& text : texts) topic.pages.push_back({std::move(text), {}, false, {}});
    return topic;
}

GuideBook ThreeTopics()
{
    GuideBook book;
    book.topics = {TopicOf("A", {"uno"}), TopicOf("B", {"dos"}), TopicOf("C", {"tres"})};
    return book;
}

// A panel laid out in a text area of the given height, as the drawing would do.
struct PanelRig {
    UiBatch batch;
    DialoguePanel panel;
    screens::PlaceholderResolver resolver;

    // The text area keeps its height once given one.
    void Layout(float width = 400.0f)
    {
        // A test that needs a certain page height sets textRect before its first press; otherwise
        // the first layout settles on 100.
        const float height = panel.textRect.height > 0.0f ? panel.textRect.height : 100.0f;
        panel.textRect = {0.0f, 0.0f, width, height};
        screens::LayoutDialogueText(panel, batch, width, 1.0f, resolver);
    }
    // Answers whether the input ended the conversation. A closed panel is not laid out again.
    bool Press(DialogueInput input)
    {
        const bool bye = screens::UpdateDialoguePanel(panel, input, 0.0f);
        if (panel.open) Layout(panel.textRect.width > 0 ? panel.textRect.width : 400.0f);
        return bye;
    }
    static DialogueInput Next()
    {
        DialogueInput input;
        input.next = true;
        return input;
    }
    // Shows the whole page, then presses next once.
    void NextShown()
    {
        // Far beyond the length of any page here, so next turns the page or opens the topic
        // instead of merely completing the text.
        panel.revealed = 1e9f;
        Press(Next());
    }
};

TEST(DialoguePanel, TheSeedPicksTheGreetingAndTheFarewell)
{
    GuideBook book = ThreeTopics();
    book.greetings = {"g0", "g1", "g2"};
    book.farewells = {"f0", "f1"};
    DialoguePanel panel;
    // With seed 10 the greeting fits 10 % 3 = 1. The farewell does not fit 10 % 2 = 0, so the two
    // picks are not the same plain remainder.
    screens::OpenDialogue(panel, book, {}, false, 10);
    EXPECT_TRUE(panel.open);
    EXPECT_EQ(panel.greeting, "g1");
    EXPECT_EQ(panel.farewell, "f1");
}

TEST(DialoguePanel, AFirstMeetingFallsBackToTheGreetingsAndThenToTheQuestion)
{
    const struct {
        std::vector<std::string> first;
        std::vector<std::string> greetings;
        const char* expected;
    } cases[] = {
        {{"primera"}, {"otra"}, "primera"},
        {{}, {"otra"}, "otra"},
        {{}, {}, "¿Qué quieres saber?"},
    };
    // The first list that has an entry wins, and the fixed question stands in when neither has
    // one.
    for (const auto& c : cases) {
        GuideBook book = ThreeTopics();
        book.firstGreetings = c.first;
        book.greetings = c.greetings;
        DialoguePanel panel;
        screens::OpenDialogue(panel, book, {}, true, 0);
        EXPECT_EQ(panel.greeting, c.expected);
    }
}

TEST(DialoguePanel, ABookWithoutTopicsNeverOpens)
{
    DialoguePanel panel;
    // The panel stays closed, and a later next must neither open it nor count as a goodbye.
    screens::OpenDialogue(panel, GuideBook{}, {}, true, 0);
    EXPECT_FALSE(panel.open);
    EXPECT_FALSE(screens::UpdateDialoguePanel(panel, PanelRig::Next(), 1.0f));
}

TEST(DialoguePanel, TheSelectionStartsOnTheFirstUnreadTopicAndMovesOnAfterEachOneRead)
{
    const GuideBook book = ThreeTopics();
    PanelRig rig;
    // "A" is passed as already read, so the selection skips index 0.
    screens::OpenDialogue(rig.panel, book, {"A"}, false, 0);
    rig.Layout();
    EXPECT_EQ(rig.panel.selection, 1u) << "on B";
    rig.NextShown();  // opens B
    ASSERT_TRUE(rig.panel.reading);
    EXPECT_EQ(rig.panel.topic, 1u);
    EXPECT_EQ(rig.panel.readTopics, (std::vector<std::string>{"A", "B"})) << "one short page is read when shown";
    rig.NextShown();  // finishes B
    EXPECT_FALSE(rig.panel.reading);
    EXPECT_EQ(rig.panel.selection, 2u) << "on C";
    EXPECT_EQ(rig.panel.greeting, "¿Qué más quieres saber?");
    // Opens C, the last unread topic. Finishing it leaves nothing to move on to, so the selection
    // keeps index 2.
    rig.NextShown();
    rig.NextShown();  // C read and finished
    EXPECT_EQ(rig.panel.selection, 2u) << "stays on the last";
    EXPECT_EQ(rig.panel.readTopics.size(), 3u);
}

TEST(DialoguePanel, TheFirstNextCompletesTheGreetingAndTheSecondOpensTheTopic)
{
    GuideBook book = ThreeTopics();
    book.greetings = {"un saludo bastante largo"};
    PanelRig rig;
    screens::OpenDialogue(rig.panel, book, {}, false, 0);
    rig.Layout();
    // The greeting must still be appearing here, or the first next would open the topic at once.
    // That is why this test uses Press and not NextShown.
    ASSERT_TRUE(screens::IsPageRevealing(rig.panel));
    rig.Press(PanelRig::Next());
    EXPECT_FALSE(rig.panel.reading);
    EXPECT_FALSE(screens::IsPageRevealing(rig.panel));
    rig.Press(PanelRig::Next());
    EXPECT_TRUE(rig.panel.reading);
}

TEST(DialoguePanel, TabWalksTheButtonsAndEnterActsAsTheFocusedOne)
{
    GuideBook book;
    book.topics = {TopicOf("A", {"uno", "dos"})};
    PanelRig rig;
    screens::OpenDialogue(rig.panel, book, {}, false, 0);
    rig.Layout();
    // The first press opens the topic on page 0 and the second turns to page 1, which leaves a
    // page to go back to.
    rig.NextShown();
    ASSERT_TRUE(rig.panel.reading);
    rig.NextShown();
    ASSERT_EQ(rig.panel.page, 1u);
    DialogueInput tab;
    tab.focusNext = true;
    std::vector<std::int32_t> focus;
    // Five presses over four buttons show both ends: the first tab lands on button 0, and the
    // fifth wraps from 3 to 0.
    for (int i = 0; i < 5; ++i) {
        rig.Press(tab);
        focus.push_back(rig.panel.focus);
    }
    EXPECT_EQ(focus, (std::vector<std::int32_t>{0, 1, 2, 3, 0}));
    // The same next input that turned pages before now acts through button 0, because the focus
    // was left there.
    rig.NextShown();
    EXPECT_TRUE(rig.panel.reading);
    EXPECT_EQ(rig.panel.page, 0u) << "Enter on \"Atrás\" goes back one page";
}

TEST(DialoguePanel, ADigitChoosesAVisibleTopicAndOneBeyondThemDoesNothing)
{
    GuideBook book = ThreeTopics();
    // The requirement is not met, so topic A is hidden and the visible rows are B and C.
    book.topics[0].requirement = "clans";
    PanelRig rig;
    screens::OpenDialogue(rig.panel, book, {}, false, 0);
    rig.Layout();
    DialogueInput digit;
    digit.digit = 3;
    rig.Press(digit);
    EXPECT_FALSE(rig.panel.reading) << "only two topics are visible";
    digit.digit = 2;
    rig.Press(digit);
    ASSERT_TRUE(rig.panel.reading);
    // Digit 2 means the second visible row, but the stored topic is its index in the whole book: C
    // is 2, not 1.
    EXPECT_EQ(rig.panel.topic, 2u);
}

TEST(DialoguePanel, GoodbyeClosesAndAnswersTrue)
{
    PanelRig rig;
    const GuideBook book = ThreeTopics();
    screens::OpenDialogue(rig.panel, book, {}, false, 0);
    DialogueInput bye;
    bye.goodbye = true;
    EXPECT_TRUE(rig.Press(bye));
    EXPECT_FALSE(rig.panel.open);
}

TEST(DialoguePanel, ALongTextSplitsIntoScreenPagesAndTheTopicIsReadOnTheLast)
{
    // Six words, one per line at this width, and an area two lines high: three screen pages.
    GuideBook book;
    book.topics = {TopicOf("A", {"aaaa bbbb cccc dddd eeee ffff"})};
    PanelRig rig;
    // One unit wider than a single word, so a second word cannot share the line.
    const float width = rig.batch.MeasureText("aaaa", 1.0f) + 1.0f;
    // Two line advances of (lineHeight + 2) * 1.25, plus one unit of slack against rounding. Six
    // lines at two a page give three pages.
    const screens::DialogueRect area{0.0f, 0.0f, width, 2.0f * (rig.batch.lineHeight + 2.0f) * 1.25f + 1.0f};
    screens::OpenDialogue(rig.panel, book, {}, false, 0);
    // Has to be in place before the first press, since Press lays the text out with the width and
    // height found here.
    rig.panel.textRect = area;
    rig.NextShown();
    ASSERT_EQ(rig.panel.pages.size(), 3u);
    EXPECT_TRUE(rig.panel.readTopics.empty());
    rig.NextShown();
    EXPECT_EQ(rig.panel.page, 1u);
    EXPECT_TRUE(rig.panel.readTopics.empty());
    rig.NextShown();
    EXPECT_EQ(rig.panel.page, 2u);
    // Arriving at page index 2, the last, marks the topic as read; finishing it is not required.
    EXPECT_EQ(rig.panel.readTopics, std::vector<std::string>{"A"});
    DialogueInput back;
    back.back = true;
    rig.Press(back);
    EXPECT_EQ(rig.panel.readTopics, std::vector<std::string>{"A"}) << "going back keeps it read";
}

TEST(DialoguePanel, AnActionBetweenBracesBecomesAKeyCapAndAnyOtherNameStaysLiteral)
{
    GuideBook book;
    book.topics = {TopicOf("A", {"abre {inventory} ya y {nada} sigue {roto"})};
    PanelRig rig;
    // An empty answer means the name is no known action, and the text then keeps its braces.
    rig.resolver = [](std::string_view name) { return name == "inventory" ? std::string("Tab") : std::string(); };
    screens::OpenDialogue(rig.panel, book, {}, false, 0);
    // Wide enough for the whole sentence on one line; Press reuses this width when the topic
    // opens.
    rig.Layout(1000.0f);
    rig.NextShown();
    ASSERT_EQ(rig.panel.pages.size(), 1u);
    const screens::DialogueLine& line = rig.panel.pages[0].at(0);
    std::vector<std::string> texts;
    for (const screens::TextRun& run : line) texts.push_back(run.text);
    // A space belongs to the run after it, except before a key cap, whose run starts with the \x01
    // marker. The unclosed brace stays as typed. The escape ends before the T, which is not a hex
    // digit.
    EXPECT_EQ(texts, (std::vector<std::string>{"abre", "\x01Tab", " ya", " y", " {nada}", " sigue", " {roto"}));
    EXPECT_TRUE(line[1].keyCap);
    // The cap is measured without its marker, at scale 0.9, with 14 units added around the label.
    EXPECT_FLOAT_EQ(line[1].width, rig.batch.MeasureText("Tab", 0.9f) + 14.0f);
}

TEST(DialoguePanel, CodePointsCountLeadBytesOnly)
{
    // Five characters but seven bytes in UTF-8, as ¿ and é take two each.
    EXPECT_EQ(screens::CountCodePoints("¿Qué?"), 5u);
    EXPECT_EQ(screens::CountCodePoints(""), 0u);
}

TEST(DialoguePanel, TheDrawingPlacesTheButtonsThatTheNextFrameHits)
{
    const GuideBook book = ThreeTopics();
    PanelRig rig;
    screens::OpenDialogue(rig.panel, book, {}, false, 0);
    // Fills rowRects and buttonRects, which the update tests the mouse against; without a draw
    // first the click has nothing to hit.
    screens::DrawDialoguePanel(rig.panel, rig.batch, 1280.0f, 720.0f, 0.0f, rig.resolver);
    ASSERT_EQ(rig.panel.rowRects.size(), 3u);
    EXPECT_LT(rig.panel.listRect.y + rig.panel.listRect.height, rig.panel.panelRect.y) << "the list stands above";
    DialogueInput click;
    click.click = true;
    click.mouseX = rig.panel.rowRects[2].x + 5.0f;
    click.mouseY = rig.panel.rowRects[2].y + 5.0f;
    screens::UpdateDialoguePanel(rig.panel, click, 0.0f);
    ASSERT_TRUE(rig.panel.reading);
    EXPECT_EQ(rig.panel.topic, 2u);
    // Reading shows other controls than the topic list, so the buttons are placed again before one
    // is clicked.
    screens::DrawDialoguePanel(rig.panel, rig.batch, 1280.0f, 720.0f, 0.0f, rig.resolver);
    const screens::DialogueRect bye = rig.panel.buttonRects[screens::kDialogueGoodbye];
    click.mouseX = bye.x + 2.0f;
    click.mouseY = bye.y + 2.0f;
    EXPECT_TRUE(screens::UpdateDialoguePanel(rig.panel, click, 0.0f));
}

}  // namespace
