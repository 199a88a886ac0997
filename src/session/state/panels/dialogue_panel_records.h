#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/guide_book.h"

// The conversation panel's records: what one conversation with a talking villager shows,
// where its last drawing put the hit rectangles, and one frame's input. The panel's
// functions live in session/view/panels/dialogue_panel.h.

namespace screens {

struct DialogueRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// One word or key cap of a laid-out line. After a space the text begins with one
// separator byte: a space before a word, kKeyCapSeparator before a key cap.
struct TextRun {
    std::string text;
    bool keyCap = false;
    float width = 0.0f;  // without the separator
};

inline constexpr char kKeyCapSeparator = '\x01';

using DialogueLine = std::vector<TextRun>;
using DialogueScreenPage = std::vector<DialogueLine>;

enum DialogueButton : std::int32_t {
    kNoDialogueButton = -1,
    kDialogueBack = 0,
    kDialogueTopics = 1,
    kDialogueNext = 2,
    kDialogueGoodbye = 3,
};

struct DialoguePanel {
    const GuideBook* book = nullptr;  // owned by the session, outlives the conversation
    bool open = false;
    bool reading = false;  // false: the topic list; true: the pages of `topic`
    std::string greeting;
    std::string farewell;
    std::vector<std::string> readTopics;
    std::uint32_t topic = 0;      // into the book's topics
    std::uint32_t selection = 0;  // into the visible topics
    std::uint32_t page = 0;       // screen page
    std::int32_t focus = kNoDialogueButton;
    float revealed = 0.0f;  // characters of the page shown so far
    std::vector<DialogueScreenPage> pages;
    std::string layoutKey;
    float layoutWidth = 0.0f;
    DialogueRect panelRect;
    DialogueRect listRect;
    DialogueRect textRect;
    std::array<DialogueRect, 4> buttonRects{};
    std::vector<DialogueRect> rowRects;
};

struct DialogueInput {
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    bool mouseMoved = false;
    bool click = false;
    bool up = false;
    bool down = false;
    bool next = false;
    bool back = false;
    bool topics = false;
    bool goodbye = false;
    bool focusNext = false;
    std::int32_t digit = 0;  // 1 to 9, 0 none
};

}  // namespace screens
