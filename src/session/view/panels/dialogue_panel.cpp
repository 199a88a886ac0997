/*
 * Runs a guide conversation that is either a topic list under a greeting or the pages of one
 * topic. OpenDialogue resets the panel, UpdateDialoguePanel turns one frame's input into a new
 * selection, page or mode, and LayoutDialogueText cuts the current text into pages. The two share
 * the pages, the page index and the revealed count, so a layout must follow a choice of topic
 * before the next update: with no pages, a press of next would count the topic as finished. The
 * rectangles tested for hits are only read here.
 */
#include "session/view/panels/dialogue_panel.h"

#include <algorithm>
#include <cmath>

#include "core/translation.h"
#include "render/ui_batch.h"

namespace screens {

namespace {

// In characters, as PageCharacters counts them: a page of 110 takes two seconds.
constexpr float kRevealPerSecond = 55.0f;
constexpr float kRevealAll = 1000000000.0f;
constexpr float kLineSpacing = 1.25f;
constexpr float kKeyCapScale = 0.9f;
constexpr float kKeyCapPadding = 14.0f;
constexpr float kSameWidth = 0.5f;
constexpr std::string_view kClansRequirement = "clans";
constexpr const char* kAskFirst = "¿Qué quieres saber?";
constexpr const char* kAskMore = "¿Qué más quieres saber?";

// This game has no clans: what needs them is never shown.
bool Allowed(const std::string& requirement) { return requirement != kClansRequirement; }

// A key cap counts as one and a word as its code points plus one. The space before a word is part
// of its text, so "Hola" and " yo" give 5 + 4 = 9.
std::size_t PageCharacters(const DialogueScreenPage& page)
{
    std::size_t total = 0;
    for (const DialogueLine& line : page)
        for (const TextRun& run : line) total += run.keyCap ? 1 : CountCodePoints(run.text) + 1;
    return total;
}

void RevealAll(DialoguePanel& panel) { panel.revealed = kRevealAll; }

// Clearing the key forces the next layout to replace the topic's pages with the greeting; until
// then the old pages stay in place.
void BackToTopics(DialoguePanel& panel)
{
    panel.reading = false;
    panel.layoutKey.clear();
    panel.revealed = 0.0f;
}

const GuideTopic& CurrentTopic(const DialoguePanel& panel) { return panel.book->topics[panel.topic]; }

// The choice is a position among the visible topics, not an index into the book: with visible
// topics 0, 2 and 5, choice 1 opens topic 2.
void ChooseTopic(DialoguePanel& panel, const std::vector<std::uint32_t>& visible, std::uint32_t choice)
{
    panel.selection = choice;
    panel.topic = visible[choice];
    panel.reading = true;
    panel.page = 0;
    panel.focus = kNoDialogueButton;
    panel.pages.clear();
    panel.revealed = 0.0f;
}

bool UpdateReading(DialoguePanel& panel, const DialogueInput& input, std::int32_t hit, bool nextUsed)
{
    // A next press already spent on the focused button does not count again. A click on the text
    // counts as next only when it hit no button.
    const bool goNext = (input.next && !nextUsed) || hit == kDialogueNext ||
                        (input.click && hit == kNoDialogueButton && PointInRect(panel.textRect, input.mouseX, input.mouseY));
    bool goBack = input.back || hit == kDialogueBack;
    if (input.topics || hit == kDialogueTopics) {
        BackToTopics(panel);
        panel.greeting = TranslateString(kAskMore);
        return false;
    }
    // On a page still being revealed, next only completes the text; a second press turns the page.
    if (goNext) {
        if (!IsPageRevealing(panel)) {
            AdvanceDialoguePage(panel);
            return false;
        }
        RevealAll(panel);
    }
    // Going back from the first page returns to the list with the greeting unchanged.
    if (goBack) {
        if (panel.page > 0) {
            --panel.page;
            panel.revealed = 0.0f;
        } else {
            BackToTopics(panel);
        }
    }
    return false;
}

void UpdateTopicList(DialoguePanel& panel, const DialogueInput& input, const std::vector<std::uint32_t>& visible)
{
    const auto count = static_cast<std::uint32_t>(visible.size());
    // The row rectangles may not match the current number of topics, so the smaller count bounds
    // both loops.
    const auto rows = std::min<std::size_t>(panel.rowRects.size(), count);
    // Hovering selects only when the mouse moves, so a resting mouse does not undo the up and down
    // keys.
    if (input.mouseMoved) {
        for (std::size_t row = 0; row < rows; ++row)
            if (PointInRect(panel.rowRects[row], input.mouseX, input.mouseY)) panel.selection = static_cast<std::uint32_t>(row);
    }
    if (input.up && panel.selection > 0) --panel.selection;
    if (input.down && panel.selection + 1 < count) ++panel.selection;
    std::int64_t choice = -1;
    // Digits count from 1: with two topics, 2 picks position 1 and 3 does nothing.
    if (input.digit >= 1 && static_cast<std::uint32_t>(input.digit) <= count) choice = input.digit - 1;
    if (input.click) {
        for (std::size_t row = 0; row < rows; ++row)
            if (PointInRect(panel.rowRects[row], input.mouseX, input.mouseY)) choice = static_cast<std::int64_t>(row);
    }
    // Without a direct pick, next first completes the greeting and only then opens the selected
    // topic. The state is read once, so a click that completes the text cannot let next choose in
    // the same frame.
    if (choice < 0) {
        const bool revealing = IsPageRevealing(panel);
        if (input.click && revealing && PointInRect(panel.textRect, input.mouseX, input.mouseY)) RevealAll(panel);
        if (input.next) {
            if (revealing)
                RevealAll(panel);
            else if (count > 0)
                choice = panel.selection;
        }
    }
    if (choice >= 0) ChooseTopic(panel, visible, static_cast<std::uint32_t>(choice));
}

// The texts a layout starts from and the key that names them.
std::vector<std::string_view> LayoutTexts(const DialoguePanel& panel, std::string& key)
{
    std::vector<std::string_view> texts;
    // The key joins the mode and every text, such as "P2" followed by the pages of topic 2, so a
    // change in any of them is noticed. The returned views point into the book or the greeting and
    // hold only while those stay unchanged.
    if (panel.reading) {
        key = "P" + std::to_string(panel.topic);
        for (const GuidePage* page : VisibleTopicPages(CurrentTopic(panel))) texts.emplace_back(PageDisplayText(*page));
    } else {
        key = "T";
        texts.emplace_back(panel.greeting);
    }
    for (const std::string_view text : texts) {
        key += '\n';
        key += text;
    }
    return texts;
}

// The space before a run is kept as a mark, since only the wrapping knows whether the run starts a
// line and drops it.
struct PlannedRun {
    TextRun run;
    bool marked = false;
};

// The words and key caps of one text, each marked when a space came before it.
std::vector<PlannedRun> SplitRuns(std::string_view text, const UiBatch& batch, float scale,
                                  const PlaceholderResolver& resolvePlaceholder)
{
    std::vector<PlannedRun> runs;
    std::string word;
    bool spaceBefore = false;
    // An empty word leaves the space mark alone, so it passes on to a key cap that follows. In "a
    // {x}b" the cap is marked and "b" is not, which keeps "b" against the cap.
    const auto endWord = [&] {
        if (word.empty()) return;
        runs.push_back({{word, false, batch.MeasureText(word.c_str(), scale)}, spaceBefore && !runs.empty()});
        word.clear();
        spaceBefore = false;
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == ' ' || c == '\n') {
            endWord();
            spaceBefore = true;
            continue;
        }
        // A brace with no closing partner, or a name that resolves to nothing, falls through and
        // stays as plain text.
        if (c == '{' && resolvePlaceholder) {
            const std::size_t close = text.find('}', at + 1);
            if (close != std::string_view::npos) {
                const std::string cap = resolvePlaceholder(text.substr(at + 1, close - at - 1));
                if (!cap.empty()) {
                    endWord();
                    const float width = batch.MeasureText(cap.c_str(), kKeyCapScale * scale) + kKeyCapPadding * scale;
                    runs.push_back({{cap, true, width}, spaceBefore && !runs.empty()});
                    spaceBefore = false;
                    // The loop's own increment then steps past the closing brace.
                    at = close;
                    continue;
                }
            }
        }
        word += c;
    }
    endWord();
    return runs;
}

// Fills lines greedily and moves the runs out of the input. With width 100 and space 5, runs of 60
// and 30 share a line (95) and a run of 20 starts the next. A run wider than the limit gets a line
// to itself, and no runs give one empty line.
std::vector<DialogueLine> WrapRuns(std::vector<PlannedRun>& runs, float wrapWidth, float spaceWidth)
{
    std::vector<DialogueLine> lines(1);
    float x = 0.0f;
    for (PlannedRun& planned : runs) {
        TextRun& run = planned.run;
        if (lines.back().empty()) {
            x = run.width;
            lines.back().push_back(std::move(run));
            continue;
        }
        const float gap = planned.marked ? spaceWidth : 0.0f;
        if (x + gap + run.width > wrapWidth) {
            lines.emplace_back();
            x = run.width;
            lines.back().push_back(std::move(run));
            continue;
        }
        // The separator goes into the text but not into the run's width; only x accounts for it.
        if (planned.marked) run.text.insert(run.text.begin(), run.keyCap ? kKeyCapSeparator : ' ');
        x += gap + run.width;
        lines.back().push_back(std::move(run));
    }
    return lines;
}

}  // namespace

std::size_t CountCodePoints(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Skips UTF-8 continuation bytes, 0x80 to 0xBF, so "Qué" has four bytes but counts as
        // three.
        return byte < 0x80u || byte > 0xBFu;
    }));
}

bool PointInRect(const DialogueRect& rect, float x, float y)
{
    // A rectangle without width is never hit. The right and bottom edges are outside, so touching
    // rectangles cannot both match.
    return rect.width > 0.0f && x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

std::vector<const GuidePage*> VisibleTopicPages(const GuideTopic& topic)
{
    std::vector<const GuidePage*> pages;
    if (!Allowed(topic.requirement)) return pages;
    for (const GuidePage& page : topic.pages)
        if (Allowed(page.requirement)) pages.push_back(&page);
    return pages;
}

std::vector<std::uint32_t> VisibleDialogueTopics(const GuideBook& book)
{
    std::vector<std::uint32_t> visible;
    // A topic whose pages are all hidden is left out, so a topic that is listed has at least one
    // page to show.
    for (std::uint32_t i = 0; i < book.topics.size(); ++i)
        if (!VisibleTopicPages(book.topics[i]).empty()) visible.push_back(i);
    return visible;
}

const std::string& PageDisplayText(const GuidePage& page) { return page.text; }

bool IsTopicRead(const DialoguePanel& panel, const GuideTopic& topic)
{
    return std::find(panel.readTopics.begin(), panel.readTopics.end(), topic.id) != panel.readTopics.end();
}

void MarkTopicRead(DialoguePanel& panel, const GuideTopic& topic)
{
    if (!IsTopicRead(panel, topic)) panel.readTopics.push_back(topic.id);
}

// The panel keeps a pointer to the book, which must outlive the conversation, but copies the read
// topics; later marks go into that copy. A book with no topics leaves the panel closed.
void OpenDialogue(DialoguePanel& panel, const GuideBook& book, const std::vector<std::string>& readTopics,
                  bool firstMeeting, std::uint32_t seed)
{
    panel = DialoguePanel{};
    panel.book = &book;
    panel.readTopics = readTopics;
    panel.open = !book.topics.empty();
    if (!panel.open) return;
    const std::vector<std::string>& greetings =
        firstMeeting && !book.firstGreetings.empty() ? book.firstGreetings : book.greetings;
    panel.greeting = greetings.empty() ? TranslateString(kAskFirst) : greetings[seed % greetings.size()];
    // Dividing the seed first keeps the farewell from moving in step with the greeting: seed 10
    // picks greeting 2 of 4 and farewell 1 of 3, counted from 0.
    if (!book.farewells.empty()) panel.farewell = book.farewells[(seed / 7u) % book.farewells.size()];
    const std::vector<std::uint32_t> visible = VisibleDialogueTopics(book);
    // Starts on the first unread topic; when all are read the selection keeps its reset value.
    for (std::uint32_t position = 0; position < visible.size(); ++position) {
        if (!IsTopicRead(panel, book.topics[visible[position]])) {
            panel.selection = position;
            break;
        }
    }
}

bool IsPageRevealing(const DialoguePanel& panel)
{
    if (panel.page >= panel.pages.size()) return false;
    return static_cast<float>(PageCharacters(panel.pages[panel.page])) > panel.revealed;
}

void AdvanceDialoguePage(DialoguePanel& panel)
{
    if (panel.page + 1 < panel.pages.size()) {
        ++panel.page;
        panel.revealed = 0.0f;
        // A topic counts as read on reaching its last page, not on leaving it.
        if (panel.page + 1 == panel.pages.size()) MarkTopicRead(panel, CurrentTopic(panel));
        return;
    }
    MarkTopicRead(panel, CurrentTopic(panel));
    const std::vector<std::uint32_t> visible = VisibleDialogueTopics(*panel.book);
    const auto at = std::find(visible.begin(), visible.end(), panel.topic);
    if (at != visible.end()) {
        const auto position = static_cast<std::uint32_t>(at - visible.begin());
        // Offers the topic after the finished one, or stays on the last: of three, finishing
        // position 1 selects 2, and finishing 2 keeps 2.
        panel.selection = position + 1 < visible.size() ? position + 1 : position;
    }
    BackToTopics(panel);
    panel.greeting = TranslateString(kAskMore);
}

// Returns true only in the frame that ends the conversation.
bool UpdateDialoguePanel(DialoguePanel& panel, const DialogueInput& input, float dt)
{
    if (!panel.open || panel.book == nullptr) return false;
    if (IsPageRevealing(panel)) panel.revealed += kRevealPerSecond * dt;
    if (input.goodbye) {
        panel.open = false;
        return true;
    }
    const std::vector<std::uint32_t> visible = VisibleDialogueTopics(*panel.book);
    const auto count = static_cast<std::uint32_t>(visible.size());
    // The selection must stay a valid position, because next uses it to index the visible topics.
    if (panel.selection >= count) panel.selection = count > 0 ? count - 1 : 0;
    std::int32_t hit = kNoDialogueButton;
    if (input.click) {
        for (std::int32_t button = kDialogueBack; button <= kDialogueGoodbye; ++button)
            if (PointInRect(panel.buttonRects[button], input.mouseX, input.mouseY)) hit = button;
    }
    if (input.focusNext) {
        if (panel.reading)
            panel.focus = panel.focus < 0 || panel.focus == kDialogueGoodbye ? kDialogueBack : panel.focus + 1;
        else
            panel.focus = kDialogueGoodbye;
    }
    bool nextUsed = false;
    // The focused button takes next only once the text is complete. Marking the press as used
    // stops a focused back button from turning the page forward as well.
    if (hit == kNoDialogueButton && input.next && panel.focus >= 0 && !IsPageRevealing(panel)) {
        hit = panel.focus;
        nextUsed = true;
    }
    if (hit == kDialogueGoodbye) {
        panel.open = false;
        return true;
    }
    if (panel.reading) return UpdateReading(panel, input, hit, nextUsed);
    UpdateTopicList(panel, input, visible);
    return false;
}

void LayoutDialogueText(DialoguePanel& panel, const UiBatch& batch, float width, float scale,
                        const PlaceholderResolver& resolvePlaceholder)
{
    if (panel.book == nullptr) return;
    std::string key;
    const std::vector<std::string_view> texts = LayoutTexts(panel, key);
    if (key == panel.layoutKey && std::fabs(width - panel.layoutWidth) < kSameWidth && !panel.pages.empty()) return;
    panel.layoutKey = std::move(key);
    panel.layoutWidth = width;
    panel.pages.clear();
    const float lineAdvance = (batch.lineHeight + 2.0f) * scale * kLineSpacing;
    // At least one line per page, or the paging loop below would never advance. A height of 100
    // with lines of 30 gives 3.
    const auto linesPerPage = std::max<std::size_t>(1, static_cast<std::size_t>(panel.textRect.height / lineAdvance));
    const float spaceWidth = batch.MeasureText(" ", scale);
    for (const std::string_view text : texts) {
        std::vector<PlannedRun> runs = SplitRuns(text, batch, scale, resolvePlaceholder);
        std::vector<DialogueLine> lines = WrapRuns(runs, width, spaceWidth);
        // Each text starts on a new page: 7 lines at 3 per page make pages of 3, 3 and 1.
        for (std::size_t first = 0; first < lines.size(); first += linesPerPage) {
            const std::size_t last = std::min(lines.size(), first + linesPerPage);
            panel.pages.emplace_back(std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(first)),
                                     std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(last)));
        }
    }
    if (panel.pages.empty()) panel.pages.emplace_back();
    const auto lastPage = static_cast<std::uint32_t>(panel.pages.size() - 1);
    // A wider layout can need fewer pages, so the current page is pulled back into range.
    panel.page = std::min(panel.page, lastPage);
    // A topic of one page is never advanced onto its last page, so it is marked here, as soon as
    // it is laid out.
    if (panel.reading && panel.page == lastPage) MarkTopicRead(panel, CurrentTopic(panel));
}

}  // namespace screens
