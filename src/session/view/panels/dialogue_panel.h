// The conversation panel along the bottom of the screen: a villager's portrait and name,
// its words appearing letter by letter, the topics to ask about and the buttons to go
// back, return to the topics, go on or say goodbye. Immediate mode: the session updates it
// with the frame's input and draws it after the HUD; hit tests use the last drawing's
// rectangles.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "session/state/panels/dialogue_panel_records.h"

struct UiBatch;

namespace screens {

// Maps a placeholder's name to its text; empty for a name it does not know.
using PlaceholderResolver = std::function<std::string(std::string_view)>;

// Starts a conversation over the book; a book without topics leaves the panel closed.
void OpenDialogue(DialoguePanel& panel, const GuideBook& book, const std::vector<std::string>& readTopics,
                  bool firstMeeting, std::uint32_t seed);
// One frame; true when the player said goodbye (the panel is then closed).
bool UpdateDialoguePanel(DialoguePanel& panel, const DialogueInput& input, float dt);

std::vector<std::uint32_t> VisibleDialogueTopics(const GuideBook& book);
std::vector<const GuidePage*> VisibleTopicPages(const GuideTopic& topic);
const std::string& PageDisplayText(const GuidePage& page);
bool IsTopicRead(const DialoguePanel& panel, const GuideTopic& topic);
void MarkTopicRead(DialoguePanel& panel, const GuideTopic& topic);
void AdvanceDialoguePage(DialoguePanel& panel);
bool IsPageRevealing(const DialoguePanel& panel);
// Lays the texts out into screen pages `width` wide at text scale `scale`, unless they
// are laid out already at that width.
void LayoutDialogueText(DialoguePanel& panel, const UiBatch& batch, float width, float scale,
                        const PlaceholderResolver& resolvePlaceholder);
bool PointInRect(const DialogueRect& rect, float x, float y);
std::size_t CountCodePoints(std::string_view text);

// Draws one frame and records the hit rectangles; nothing while closed.
void DrawDialoguePanel(DialoguePanel& panel, UiBatch& batch, float uiWidth, float uiHeight, float time,
                       const PlaceholderResolver& resolvePlaceholder);

}  // namespace screens
